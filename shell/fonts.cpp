#include "shell/fonts.h"

#include "shell/twips.h"

#include <QStringList>

namespace shell {

namespace {

struct FaceNames
{
    const char *name;           // as the windows name it
    const char *substitutes[3]; // Windows' own name first, then the Debian CJK stand-in
};

// Indexed by FontFace. This is the only place that knows which installed fonts stand in.
constexpr FaceNames kFaces[] = {
    {"宋体", {"SimSun", "AR PL UMing CN", nullptr}},
    {"黑体", {"SimHei", "WenQuanYi Zen Hei", nullptr}},
    {"楷体_GB2312", {"KaiTi_GB2312", "KaiTi", "AR PL UKai CN"}},
};

} // namespace

void InstallFontSubstitutes()
{
    for (const FaceNames &face : kFaces) {
        QStringList substitutes;
        for (const char *substitute : face.substitutes) {
            if (substitute)
                substitutes << QString::fromUtf8(substitute);
        }
        QFont::insertSubstitutions(QString::fromUtf8(face.name), substitutes);
    }
}

QFont ProgramFont(FontFace face, int points, bool bold)
{
    QFont font(QString::fromUtf8(kFaces[static_cast<int>(face)].name));
    font.setPixelSize(PointsToPixels(points));
    // Each face covers every character the program shows (the tests check it), so Qt need not
    // look for fallback fonts, a search through all installed fonts for every script.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont DefaultFont()
{
    return ProgramFont(FontFace::SongTi, 9);
}

} // namespace shell
