#include "shell/fonts.h"

#include "shell/standard_error.h"
#include "shell/twips.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <iterator>

#ifdef PERIODIC_TABLE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace shell {

namespace {

// The Debian stand-in for 宋体. Like SimSun it carries hand-tuned one-bit bitmaps ("strikes")
// for the sizes from 11 to 16 pixels per em.
constexpr char kSongTiStandIn[] = "AR PL UMing CN";

#ifdef PERIODIC_TABLE_FONTCONFIG
// A fontconfig rule for the family %1 at %2 pixels per em.
constexpr char kStrikeRule[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="family"><string>%1</string></test>
    <test name="pixelsize" compare="eq"><double>%2</double></test>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
)";
#endif

struct FaceNames
{
    const char *name;           // as the windows name it
    const char *substitutes[3]; // Windows' own name first, then the Debian CJK stand-in
};

// Indexed by FontFace. This is the only place that knows which installed fonts stand in.
constexpr FaceNames kFaces[] = {
    {"宋体", {"SimSun", kSongTiStandIn, nullptr}},
    {"黑体", {"SimHei", "WenQuanYi Zen Hei", nullptr}},
    {"楷体_GB2312", {"KaiTi_GB2312", "KaiTi", "AR PL UKai CN"}},
};

QStringList Substitutes(const FaceNames &face)
{
    QStringList substitutes;
    for (const char *substitute : face.substitutes) {
        if (substitute)
            substitutes << QString::fromUtf8(substitute);
    }
    return substitutes;
}

// Whether one of the face's fonts is installed. Fontconfig lists a font under its name in the
// user's language (WenQuanYi Zen Hei as 文泉驿正黑 under zh_CN); hasFamily knows its other names
// too. Asked once per face: the fonts do not change while the program runs.
bool Installed(FontFace face)
{
    static const std::array<bool, std::size(kFaces)> installed = [] {
        std::array<bool, std::size(kFaces)> result{};
        for (std::size_t i = 0; i < std::size(kFaces); ++i) {
            const QStringList names =
                QStringList{QString::fromUtf8(kFaces[i].name)} + Substitutes(kFaces[i]);
            result[i] = std::any_of(names.begin(), names.end(), &QFontDatabase::hasFamily);
        }
        return result;
    }();
    return installed[static_cast<std::size_t>(face)];
}

// The installed font from which Qt draws the Chinese text of `font`, or an empty string when
// none has the glyphs.
QString ChineseStandIn(const QFont &font)
{
    // A platform without fonts (minimal) draws boxes from a font that has no name to ask.
    if (QFontDatabase::families().isEmpty())
        return QString();
    const QString sample = QStringLiteral("元素周期表");
    QTextLayout layout(sample, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        if (std::all_of(sample.begin(), sample.end(),
                        [&rawFont](QChar c) { return rawFont.supportsCharacter(c); }))
            return rawFont.familyName();
    }
    return QString();
}

} // namespace

void InstallFontSubstitutes()
{
    for (const FaceNames &face : kFaces)
        QFont::insertSubstitutions(QString::fromUtf8(face.name), Substitutes(face));

    // Said once, for the faces that are missing.
    for (const FontFace face : {FontFace::SongTi, FontFace::HeiTi, FontFace::KaiTi}) {
        if (Installed(face))
            continue;
        const FaceNames &names = kFaces[static_cast<int>(face)];
        const QString standIn = ChineseStandIn(ProgramFont(face, 9));
        if (standIn.isEmpty()) {
            SayOnStandardError(QStringLiteral("没有安装中文字体，中文将显示为空白方框"));
            return;
        }
        SayOnStandardError(QStringLiteral("没有安装%1（%2），改用 %3")
                               .arg(QString::fromUtf8(names.name),
                                    Substitutes(names).join(QStringLiteral("、")), standIn));
    }
}

void UseBitmapStrikes()
{
#ifdef PERIODIC_TABLE_FONTCONFIG
    // Glyphs drawn without anti-aliasing come out garbled on a screen of fewer than 24 bits per
    // pixel (a plain QLabel's as much as ours): there the text stays anti-aliased.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() < 24)
        return;
    // Qt draws anti-aliased text from a font's outlines and takes its bitmaps only for text that
    // is not anti-aliased. At 9 pt, 12 device pixels, 宋体's stand-in is therefore drawn without
    // anti-aliasing: solid strokes in the text colour. Every other size, those of a zoomed table
    // and of a scale factor of 2 among them, and every other face stay anti-aliased, drawn from
    // hinted outlines.
    const QByteArray rule = QString::fromUtf8(kStrikeRule)
                                .arg(QString::fromUtf8(kSongTiStandIn))
                                .arg(PointsToPixels(9))
                                .toUtf8();
    if (!FcConfigParseAndLoadFromMemory(
            FcConfigGetCurrent(), reinterpret_cast<const FcChar8 *>(rule.constData()), FcTrue))
        SayOnStandardError(
            QStringLiteral("fontconfig 不接受宋体点阵字形的规则，宋体小字将显示为灰色的平滑笔画"));
#endif
}

QFont ProgramFont(FontFace face, int points, bool bold, qreal zoom)
{
    const FaceNames &names = kFaces[static_cast<int>(face)];
    QFont font(QString::fromUtf8(names.name));
    font.setPixelSize(std::max(1, PointsToPixels(points, zoom)));
    // Each face covers every character the program shows (the tests check it), so Qt need not
    // look for fallback fonts, a search through all installed fonts for every script. A face
    // that is not installed leaves Qt to find whatever installed font has the glyphs.
    // Said either way, so that a widget's font never takes it from the one around it.
    font.setStyleStrategy(Installed(face) ? QFont::NoFontMerging : QFont::PreferDefault);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont DefaultFont(qreal zoom)
{
    return ProgramFont(FontFace::SongTi, 9, false, zoom);
}

} // namespace shell
