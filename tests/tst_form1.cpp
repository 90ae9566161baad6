// The main window: its tiles, headings, legend and title, as built and as drawn.
#include "catalogue/catalogue.h"
#include "shell/shell.h"
#include "support/test_application.h"
#include "support/text_checks.h"
#include "support/windows.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"
#include "table_window/form1_layout.h"

#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QToolTip>

using namespace table_window;

namespace {

// The colours of the legend's categories, in legend order, as the table gives them.
const QColor kExpectedColours[] = {{255, 0, 0},     {0, 255, 0},     {0, 0, 255},
                                   {255, 255, 0},   {192, 0, 192},   {255, 255, 255},
                                   {192, 255, 255}, {255, 224, 192}, {255, 192, 192}};

// The grid rule, in pixels.
QRect ExpectedTileRect(const catalogue::TablePosition &p)
{
    using Area = catalogue::TablePosition::Area;
    // Main-grid tiles step 48 px across and 40 px down from (32, 80), so Kr in period 4, column 18
    // lands at 32 + 48·17 = 848 and 80 + 40·3 = 200. Each tile is 49 × 41, one pixel more than the
    // step, so neighbouring tiles share their edge pixels.
    if (p.area == Area::MainGrid)
        return {32 + 48 * (p.column - 1), 80 + 40 * (p.period - 1), 49, 41};
    // The two f-block rows start at x 96 and go by their place in the row: Lu at place 14 gives 96
    // + 48·14 = 768. The lanthanides sit at y 416 and the actinides at y 456.
    return {96 + 48 * p.place, p.area == Area::LanthanideRow ? 416 : 456, 49, 41};
}

QColor Pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

// Every test gets a freshly built, shown Form1 from init(), and cleanup() deletes it again, so no
// test sees state left by another.
class Form1Test : public QObject
{
    Q_OBJECT

private:
    Form1 *m_form = nullptr;

    // Looks up a child by object name, with QWidget as the default type. A missing name calls
    // qFatal, which ends the whole run rather than failing one row.
    template <typename T = QWidget> T *Child(const QString &name)
    {
        auto *child = m_form->findChild<T *>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }

private slots:
    void init()
    {
        test_support::FailOnUnexpectedWarnings();
        m_form = new Form1;
        m_form->show();
        // Geometry and the grab() images in later tests are only meaningful once the window is
        // really exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    void cleanup() { shell::DeleteAllWindows(); }

    void window()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Zelvo2.0喜迎Kestra版正式版"));
        QCOMPARE(m_form->size(), QSize(895, 561));
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(128, 128, 255));
        // QFontInfo reports the family actually matched, not the one requested, so this fails when
        // that face is not installed.
        QCOMPARE(QFontInfo(m_form->font()).family(), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(m_form->font().pixelSize(), 12);
        QVERIFY(!m_form->font().bold());
        QVERIFY(m_form->parentWidget() == nullptr);
    }

    void everyElementHasOneTileByTheRules()
    {
        const auto tiles = m_form->findChildren<ElementTile *>();
        // 118 tiles and the duplicate check below together give one tile for each atomic number
        // the tiles report.
        QCOMPARE(tiles.size(), 118);
        QSet<int> seen;
        for (const ElementTile *tile : tiles) {
            const auto &entry =
                catalogue::ElementCatalogue::EntryByAtomicNumber(tile->atomicNumber());
            const QString symbol = QString::fromUtf8(entry.record.symbol.data());
            QVERIFY(!seen.contains(tile->atomicNumber()));
            seen.insert(tile->atomicNumber());
            QCOMPARE(tile->geometry(), ExpectedTileRect(entry.position));
            // The caption comes from the same catalogue function the form is expected to use, so
            // this checks the wiring rather than the caption text itself.
            QCOMPARE(tile->text(), QString::fromStdString(catalogue::TileCaption(entry.record)));
            QVERIFY(!tile->text().contains(QLatin1Char('*')));
            // The category's enum value indexes kExpectedColours, so the categories must be
            // declared in legend order.
            QCOMPARE(tile->faceColour(), kExpectedColours[int(entry.category)]);
            // Bold marks exactly the radioactive elements: Tc and Pm are bold below, while their
            // neighbours are not.
            QCOMPARE(tile->font().bold(), entry.record.radioactive);
            QCOMPARE(tile->font().pixelSize(), 12);
            QCOMPARE(tile->focusPolicy(), Qt::StrongFocus);
            QVERIFY2(!tile->objectName().isEmpty(), qPrintable(symbol));
        }
    }

    void tellingTiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("bold");
        QTest::newRow("H") << "Command1"
                           << "氢 H 1" << QRect(32, 80, 49, 41) << false;
        QTest::newRow("Kr") << "Command14"
                            << "氪 Kr 36" << QRect(848, 200, 49, 41) << false;
        QTest::newRow("As") << "ms"
                            << "砷 As 33" << QRect(704, 200, 49, 41) << false;
        QTest::newRow("He") << "Command96"
                            << "氦 He 2" << QRect(848, 80, 49, 41) << false;
        QTest::newRow("Tc") << "Command47"
                            << "锝 Tc 43" << QRect(320, 240, 49, 41) << true;
        QTest::newRow("Cn") << "Command72"
                            << "钅哥 Cn 112" << QRect(560, 320, 49, 41) << true;
        QTest::newRow("Nh") << "Command136"
                            << "钅尔 Nh 113" << QRect(608, 320, 49, 41) << true;
        QTest::newRow("Og") << "Command141"
                            << "气奥 Og 118" << QRect(848, 320, 49, 41) << true;
        QTest::newRow("La") << "Command111"
                            << "镧 La 57" << QRect(96, 416, 49, 41) << false;
        QTest::newRow("Pm") << "Command107"
                            << "钷 Pm 61" << QRect(288, 416, 49, 41) << true;
        QTest::newRow("Lu") << "Command97"
                            << "镥 Lu 71" << QRect(768, 416, 49, 41) << false;
        QTest::newRow("Ac") << "Command126"
                            << "锕 Ac 89" << QRect(96, 456, 49, 41) << true;
        QTest::newRow("Lr") << "Command112"
                            << "铹 Lr 103" << QRect(768, 456, 49, 41) << true;
        // Both placeholders sit in column 3: x 32 + 48·2 = 128, with y 280 for period 6 and 320
        // for period 7.
        QTest::newRow("lanthanide placeholder")
            << "Command69"
            << "镧系 La-Lu 57-71" << QRect(128, 280, 49, 41) << false;
        QTest::newRow("actinide placeholder")
            << "Command81"
            << "锕系 Ac-Lr 89-103" << QRect(128, 320, 49, 41) << false;
    }
    void tellingTiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        QFETCH(bool, bold);
        auto *button = Child<GraphicalButton>(name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), rect);
        QCOMPARE(button->font().bold(), bold);
    }

    void tilesTellTheNameWithItsPinyin_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Fe") << 26 << "铁 tiě";
        QTest::newRow("Al, ü with its tone") << 13 << "铝 lǚ";
        QTest::newRow("Hf") << 72 << "铪 hā";
        QTest::newRow("Lu") << 71 << "镥 lǔ";
        QTest::newRow("Rf, the character beside the radical") << 104 << "钅卢 lú";
        QTest::newRow("Mt") << 109 << "钅麦 mài";
        QTest::newRow("Ds") << 110 << "钅达 dá";
        QTest::newRow("Cn") << 112 << "钅哥 gē";
        QTest::newRow("Mc, one character") << 115 << "镆 mò";
        QTest::newRow("Ts") << 117 << "石田 tián";
        QTest::newRow("Og") << 118 << "气奥 ào";
    }
    void tilesTellTheNameWithItsPinyin()
    {
        QFETCH(int, z);
        QFETCH(QString, tip);
        ElementTile *tile = test_support::TileOf(m_form, z);
        QCOMPARE(tile->toolTip(), tip);
        // Resting the pointer on the tile shows the tip.
        const QPoint centre = tile->rect().center();
        // Sending a ToolTip help event straight to the tile stands in for the pointer resting on
        // it, so no real cursor movement is needed.
        QHelpEvent help(QEvent::ToolTip, centre, tile->mapToGlobal(centre));
        QCoreApplication::sendEvent(tile, &help);
        // Polled, since the tip window can become visible only after pending events are processed.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        // Hidden again so that the next row does not start with a tip already showing.
        QToolTip::hideText();
    }

    void placeholdersTakeTheirSeriesColours()
    {
        // The placeholders take the last two legend colours, which are the lanthanide and actinide
        // categories' colours.
        QCOMPARE(Child<GraphicalButton>(QStringLiteral("Command69"))->faceColour(),
                 QColor(255, 224, 192));
        QCOMPARE(Child<GraphicalButton>(QStringLiteral("Command81"))->faceColour(),
                 QColor(255, 192, 192));
    }

    void controlNames()
    {
        // Command14 through Command141 is 128 names. Leaving out 17 and 127 gives 126, and
        // Command1, ms and Command17 bring the total to 129.
        QSet<QString> expected = {QStringLiteral("Command1"), QStringLiteral("ms"),
                                  QStringLiteral("Command17")};
        for (int n = 14; n <= 141; ++n) {
            if (n != 17 && n != 127)
                expected.insert(QStringLiteral("Command%1").arg(n));
        }
        QSet<QString> names;
        for (const auto *button : m_form->findChildren<QAbstractButton *>())
            names.insert(button->objectName());
        QCOMPARE(names, expected);
        // A set hides repeated names, so this count checks that no two buttons share one.
        QCOMPARE(m_form->findChildren<QAbstractButton *>().size(), 129);
    }

    void labelsAsTheTablesGiveThem()
    {
        for (const LabelSpec &spec : Labels()) {
            auto *label = Child<QLabel>(QString::fromUtf8(spec.controlName));
            QCOMPARE(label->text(), QString::fromUtf8(spec.caption));
            // The subtitle's geometry is left out because it is sized to its text;
            // titleSubtitleAndCredits checks it instead.
            if (spec.style != LabelStyle::Subtitle)
                QCOMPARE(label->geometry(),
                         shell::TwipsRect(spec.left, spec.top, spec.width, spec.height));
            QCOMPARE(label->frameShape(), spec.framed ? QFrame::Box : QFrame::NoFrame);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::Window), QColor(128, 128, 255));
        }
        for (const SwatchSpec &swatch : Swatches()) {
            auto *button = Child<GraphicalButton>(swatch.controlName);
            // Each swatch is a text-free GraphicalButton whose colour is its category's colour.
            // Its label sits 24 px to its right and shows the category's name.
            QCOMPARE(button->geometry(), shell::TwipsRect(swatch.left, swatch.top, 255, 255));
            QCOMPARE(button->faceColour(), kExpectedColours[int(swatch.category)]);
            QVERIFY(button->text().isEmpty());
            auto *label = Child<QLabel>(swatch.labelName);
            QCOMPARE(label->geometry().topLeft(), button->geometry().topLeft() + QPoint(24, 0));
            QCOMPARE(label->size(), QSize(57, 17));
            QCOMPARE(label->text(), QString::fromUtf8(catalogue::CategoryName(swatch.category)));
        }
        // Three columns of three, in legend order from the top left down.
        QCOMPARE(Child<GraphicalButton>(QStringLiteral("Command17"))->geometry().topLeft(),
                 QPoint(288, 80));
        QCOMPARE(Child<GraphicalButton>(QStringLiteral("Command131"))->geometry().topLeft(),
                 QPoint(368, 128));
        QCOMPARE(Child<GraphicalButton>(QStringLiteral("Command128"))->geometry().topLeft(),
                 QPoint(448, 128));
    }

    void tellingLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        // The trailing spaces are part of the captions and must not be trimmed.
        QTest::newRow("corner, two trailing spaces") << "Label2(0)"
                                                     << "周期  " << QRect(0, 48, 33, 33);
        QTest::newRow("title, one trailing space") << "Label1"
                                                   << "元素周期表 " << QRect(280, 0, 257, 49);
        // 145 = 3·48 + 1, the width of three tiles sharing their edges.
        QTest::newRow("VIII spans three columns") << "zl(1)"
                                                  << "VIII" << QRect(368, 168, 145, 33);
        QTest::newRow("0 over column 18") << "Label2(3)"
                                          << "0" << QRect(848, 48, 49, 33);
        // The bottom is 88 + 33 − 1 = 120, the top of the period 2 tile in column 13 (x 32 + 48·12
        // = 608).
        QTest::newRow("III A") << "Label3"
                               << "III A" << QRect(608, 88, 49, 33);
        // Period 7's heading spans the same rows as its tiles (y 320, height 41). Its right edge,
        // 0 + 33 − 1 = 32, is column 1's left edge.
        QTest::newRow("period 7") << "Label2(7)"
                                  << "7" << QRect(0, 320, 33, 41);
        QTest::newRow("actinide row") << "Label2(1)"
                                      << "锕系" << QRect(64, 456, 33, 41);
        QTest::newRow("legend note") << "Label5"
                                     << "加粗的是放射性元素" << QRect(352, 56, 113, 17);
        QTest::newRow("alkali metals") << "Label11"
                                       << "碱金属" << QRect(312, 104, 57, 17);
    }
    void tellingLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        auto *label = Child<QLabel>(name);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->geometry(), rect);
    }

    void titleSubtitleAndCredits()
    {
        auto *title = Child<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(QFontInfo(title->font()).family(), QStringLiteral("WenQuanYi Zen Hei"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->alignment(), Qt::AlignHCenter | Qt::AlignTop);

        auto *subtitle = Child<QLabel>(QStringLiteral("Label4"));
        QCOMPARE(QFontInfo(subtitle->font()).family(), QStringLiteral("AR PL UKai CN"));
        QCOMPARE(subtitle->font().pixelSize(), 24);
        QCOMPARE(subtitle->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(subtitle->pos(), QPoint(304, 24));
        // The subtitle is exactly as wide as its text.
        QCOMPARE(subtitle->width(), subtitle->fontMetrics().horizontalAdvance(subtitle->text()));
        // Within the title's width, below the title's own line of text.
        QVERIFY(subtitle->x() >= title->x() &&
                subtitle->geometry().right() <= title->geometry().right());
        // The subtitle must start below the first line of the title's text, so the two do not
        // overlap.
        QVERIFY(subtitle->y() >= title->fontMetrics().height());

        for (const char *name : {"Label17", "Label13", "Label18", "Label19"}) {
            auto *credit = Child<QLabel>(QString::fromLatin1(name));
            QVERIFY(credit->font().bold());
            QVERIFY2(credit->fontMetrics().horizontalAdvance(credit->text()) <= credit->width(),
                     name);
        }
        // The credits come in two pairs showing the same text.
        QCOMPARE(Child<QLabel>(QStringLiteral("Label17"))->text(),
                 Child<QLabel>(QStringLiteral("Label18"))->text());
        QCOMPARE(Child<QLabel>(QStringLiteral("Label13"))->text(),
                 Child<QLabel>(QStringLiteral("Label19"))->text());
        // Stacking: the title beneath the subtitle and the credits, every label beneath the
        // buttons.
        const QObjectList children = m_form->children();
        // Among siblings, a later child paints over an earlier one. The title therefore must come
        // before the subtitle and the credits, and every label must come before every button.
        for (const char *name : {"Label4", "Label17", "Label18"})
            QVERIFY(children.indexOf(title) < children.indexOf(Child(QString::fromLatin1(name))));
        const auto buttons = m_form->findChildren<QAbstractButton *>();
        for (const QLabel *label : m_form->findChildren<QLabel *>()) {
            for (const QAbstractButton *button : buttons)
                QVERIFY(children.indexOf(label) < children.indexOf(button));
        }
    }

    void headingsOverlapTheirFirstTilesByOnePixel()
    {
        // Group headings: one pixel above the first tile of their column.
        for (const QString &name :
             {QStringLiteral("Label2(4)"), QStringLiteral("Label2(22)"),
              QStringLiteral("Label2(2)"), QStringLiteral("Label3"), QStringLiteral("Label2(3)")}) {
            // A heading "overlaps" a tile when its bottom row, which is top + height − 1, is the
            // tile's top row, and their left edges match.
            const QRect heading = Child(name)->geometry();
            bool overlapsATile = false;
            for (const ElementTile *tile : m_form->findChildren<ElementTile *>()) {
                const QRect tileRect = tile->geometry();
                if (tileRect.left() == heading.left() && tileRect.top() == heading.bottom())
                    overlapsATile = true;
            }
            QVERIFY2(overlapsATile, qPrintable(name));
        }
        // Period headings: their right edge under the tile of column 1.
        QCOMPARE(Child(QStringLiteral("Label2(13)"))->geometry().right(),
                 Child(QStringLiteral("Command1"))->x());
        QCOMPARE(Child(QStringLiteral("Label2(5)"))->geometry().right(),
                 Child(QStringLiteral("Command111"))->x());
        // Neighbouring frames share one line.
        QCOMPARE(Child(QStringLiteral("Label2(13)"))->geometry().bottom(),
                 Child(QStringLiteral("Label2(12)"))->y());
        QCOMPARE(Child(QStringLiteral("Label2(2)"))->geometry().right(),
                 Child(QStringLiteral("Label2(21)"))->x());
    }

    void rendering()
    {
        const QImage image = m_form->grab().toImage();
        QCOMPARE(image.size(), QSize(895, 561));
        for (const ElementTile *tile : m_form->findChildren<ElementTile *>()) {
            // Sampling 5 px in from the corner keeps the sample clear of the tile's light and dark
            // bevel edges.
            const QPoint corner = tile->geometry().topLeft() + QPoint(5, 5);
            // This keeps the sample from reading beyond the grabbed image.
            if (corner.x() < image.width())
                QCOMPARE(Pixel(image, corner.x(), corner.y()), tile->faceColour());
        }
        const QColor background(128, 128, 255);
        QCOMPARE(Pixel(image, 200, 100), background); // period 1, column 4
        QCOMPARE(Pixel(image, 100, 84), background);  // period 1, column 2, above "II A"
        QCOMPARE(Pixel(image, 650, 390), background); // between period 7 and the lanthanides
        QCOMPARE(Pixel(image, 880, 520), background);
        // The tile's edge lies over the period heading's frame along their shared pixel.
        QCOMPARE(Pixel(image, 32, 100), QColor(Qt::white));
        QCOMPARE(Pixel(image, 0, 100), QColor(Qt::black)); // the heading's frame elsewhere
        // The subtitle shows in red within the title's rectangle.
        bool red = false;
        const QRect subtitle = Child(QStringLiteral("Label4"))->geometry();
        for (int x = subtitle.left(); x <= subtitle.right() && !red; ++x) {
            for (int y = subtitle.top(); y <= subtitle.bottom() && !red; ++y)
                red = Pixel(image, x, y) == QColor(255, 0, 0);
        }
        QVERIFY(red);
        // The right author credit draws its text inside the title's rectangle.
        bool dark = false;
        // The right credit is searched for in a 41 × 17 block. Any pixel with lightness below 60
        // counts as drawn text.
        for (int x = 496; x <= 536 && !dark; ++x) {
            for (int y = 24; y <= 40 && !dark; ++y)
                dark = Pixel(image, x, y).lightness() < 60;
        }
        QVERIFY(dark);
    }

    void columnEighteenIsCutOffUntilTheWindowWidens()
    {
        auto *helium = Child(QStringLiteral("Command96"));
        // He's tile ends at 848 + 49 − 1 = 896, which is beyond the last column (894) of the
        // 895-px-wide window.
        QCOMPARE(helium->geometry().right(), 896);
        m_form->resize(1000, 600);
        // Widening the window moves nothing: the tiles keep fixed positions.
        QCOMPARE(helium->geometry(), QRect(848, 80, 49, 41));
        const QImage image = m_form->grab().toImage();
        // Once the window is wider, the tile's dark lower-right edge shows at x 896, and x 950 is
        // plain background.
        QVERIFY(Pixel(image, 896, 100).lightness() < 100); // the tile's dark lower-right edge
        QCOMPARE(Pixel(image, 950, 100), QColor(128, 128, 255));
    }

    void everyTextIsGbk()
    {
        // Window title, label texts, button texts and tooltips must all be encodable in GBK.
        QVERIFY(test_support::EncodableInGbk(m_form->windowTitle()));
        for (const QLabel *label : m_form->findChildren<QLabel *>())
            QVERIFY2(test_support::EncodableInGbk(label->text()), qPrintable(label->objectName()));
        for (const QAbstractButton *button : m_form->findChildren<QAbstractButton *>()) {
            QVERIFY2(test_support::EncodableInGbk(button->text()),
                     qPrintable(button->objectName()));
            QVERIFY2(test_support::EncodableInGbk(button->toolTip()),
                     qPrintable(button->objectName()));
        }
    }

    void everyCharacterIsInItsOwnFont()
    {
        // The fonts are used without fallback, so each must have every glyph it shows.
        QString missing;
        for (const QLabel *label : m_form->findChildren<QLabel *>())
            missing += test_support::CharactersMissingFrom(label->font(), label->text());
        for (const QAbstractButton *button : m_form->findChildren<QAbstractButton *>()) {
            missing += test_support::CharactersMissingFrom(button->font(), button->text());
            // Tooltips are checked against QToolTip::font(), because that is the font the tips are
            // drawn in.
            missing += test_support::CharactersMissingFrom(QToolTip::font(), button->toolTip());
        }
        QCOMPARE(missing, QString());
        // This proves the helper really does report missing characters, so the empty result above
        // is not just a helper that never finds any.
        QVERIFY(
            !test_support::CharactersMissingFrom(m_form->font(), QStringLiteral("😀")).isEmpty());
    }

    void pressedAndFocusedLooks()
    {
        auto *iron = Child<GraphicalButton>(QStringLiteral("Command24"));
        QCOMPARE(iron->text(), QStringLiteral("铁 Fe 26"));
        const QImage raised = iron->grab().toImage();
        // setDown changes only the drawn state and emits no pressed or clicked signal, so the grab
        // shows the sunken look without triggering the tile.
        iron->setDown(true);
        const QImage sunken = iron->grab().toImage();
        // The tile is released before focusing, so the last comparison isolates the focus look
        // from the pressed look.
        iron->setDown(false);
        QVERIFY(raised != sunken);
        QCOMPARE(raised.pixelColor(0, 0), QColor(Qt::white)); // light upper-left edge
        QVERIFY(sunken.pixelColor(0, 0).lightness() < 100);   // dark when pressed
        iron->setFocus();
        QVERIFY(iron->grab().toImage() != raised);
    }
};

PERIODIC_TABLE_TEST_MAIN(Form1Test)
#include "tst_form1.moc"
