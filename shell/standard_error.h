#pragma once

#include <QString>

namespace shell {

/// Writes one line to standard error, "periodic-table: " and `notice`, at once. The program
/// says little there: that a font stands in for another, that it could not start, or that it
/// ignored a setting.
void SayOnStandardError(const QString &notice);

} // namespace shell
