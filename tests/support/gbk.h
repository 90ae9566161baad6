#pragma once

#include <QString>

namespace test_support {

/// True when every character of `text` has a code in code page 936 (GBK).
bool EncodableInGbk(const QString &text);

} // namespace test_support
