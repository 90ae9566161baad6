/*
 * Checks GBK encodability by converting the UTF-8 form of `text` with iconv into a buffer of twice
 * its byte count plus four; a failure to open the converter counts as not encodable.
 */
#include "support/gbk.h"

#include <iconv.h>

#include <vector>

namespace test_support {

bool EncodableInGbk(const QString &text)
{
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    QByteArray utf8 = text.toUtf8();
    std::vector<char> output(static_cast<std::size_t>(utf8.size()) * 2 + 4);
    char *in = utf8.data();
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    char *out = output.data();
    std::size_t outLeft = output.size();
    const bool converted =
        iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    // A character with no GBK code makes iconv fail with -1; inLeft must also reach zero, so every
    // input byte was converted.
    return converted && inLeft == 0;
}

} // namespace test_support
