#include "shell/standard_error.h"

#include <QByteArray>

#include <cstdio>

namespace shell {

void SayOnStandardError(const QString &notice)
{
    // One write for the whole line, so that it never mixes with another process's output.
    const QByteArray line = QByteArrayLiteral("periodic-table: ") + notice.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace shell
