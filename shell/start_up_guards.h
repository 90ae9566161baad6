#pragma once

namespace shell {

/// Opens /dev/null on any of the standard descriptors 0 to 2 that is closed, so that nothing
/// the program or Qt opens later takes their place: a display connection opened on descriptor
/// 2 would otherwise receive every warning. Call first of all.
void OpenClosedStandardStreams();

/// Drops a QT_SCALE_FACTOR that is not a positive finite number of at most 8, with one line
/// on standard error: Qt would crash or never show a window with it. Call before the
/// application object exists.
void IgnoreInvalidScaleFactor();

/// While it lives, a failure to reach the display ends the program with one line on standard
/// error that names the display and with status 1, instead of Qt's abort; other messages
/// that Qt gives meanwhile are passed on when it ends. Hold one around the construction of
/// the application object.
class DisplayFailureGuard
{
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard &) = delete;
    DisplayFailureGuard &operator=(const DisplayFailureGuard &) = delete;
};

/// Exit status of a program that could not reach its display.
inline constexpr int kNoDisplayExitStatus = 1;

} // namespace shell
