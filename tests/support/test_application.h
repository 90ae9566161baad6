#pragma once

#include "shell/forms_runtime.h"

#include <QApplication>
#include <QTest>

namespace test_support {

/// Makes every Qt warning of the running test function a failure, but for the notices that only
/// the offscreen platform gives. Call from init().
void FailOnUnexpectedWarnings();

} // namespace test_support

namespace test_support {

/// Counts the warnings Qt gives while the application starts, when no test is running yet.
void WatchStartUpWarnings();
/// Ends the watch; returns how many warnings there were.
int StartUpWarnings();

} // namespace test_support

/// Like QTEST_MAIN, with the application set up as the program sets up its own; a warning while
/// it starts fails the run.
#define PERIODIC_TABLE_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        test_support::WatchStartUpWarnings();                                                      \
        shell::PrepareRuntime();                                                                   \
        QApplication application(argc, argv);                                                      \
        shell::ConfigureApplication(application);                                                  \
        if (test_support::StartUpWarnings() > 0)                                                   \
            return 1;                                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

namespace test_support {

/// Waits in the event loop for the next modal message box, keeps its title and text (and the
/// captions of its buttons, when asked) and accepts it. When none comes within 20 seconds, fails
/// the test and ends the event loop with kNoMessageBoxExitStatus.
void AcceptNextMessageBox(QString *text, QStringList *buttons = nullptr);

/// The status with which AcceptNextMessageBox ends the event loop when no box came.
inline constexpr int kNoMessageBoxExitStatus = 125;

} // namespace test_support
