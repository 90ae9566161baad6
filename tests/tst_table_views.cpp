// The views of the table (查看 → 着色方式): tiles coloured by their state at a temperature or on
// the colour scale of a property, with their values, legends and accessible texts; the table's
// own look back when the categories are chosen again. Runs on an offscreen screen of
// 3840 x 2160, which holds the window at every zoom step.
#include "catalogue/element_catalogue.h"
#include "shell/shell.h"
#include "support/element_lookup.h"
#include "support/table_fit.h"
#include "support/test_application.h"
#include "support/windows.h"
#include "table_window/colouring.h"
#include "table_window/element_tile.h"
#include "table_window/form1.h"
#include "table_window/property_scale.h"
#include "table_window/table_canvas.h"
#include "table_window/view_colours.h"
#include "table_window/zoom_steps.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

using catalogue::Property;
using table_window::Colouring;
using table_window::ElementTile;
using table_window::Form1;
using test_support::AtomicNumberOf;

// Registering the two types lets them be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(catalogue::Property)
Q_DECLARE_METATYPE(table_window::Colouring)

namespace {

QString SymbolOf(int z)
{
    // The symbol is stored as UTF-8 in the record; it is used to name the scale's ends and to
    // label failure messages.
    return QString::fromUtf8(catalogue::ElementCatalogue::EntryByAtomicNumber(z).record.symbol);
}

// Returns the text an assistive technology would read for `object`; with no accessible interface
// it returns an empty string, so the comparison fails instead of crashing.
QString Spoken(QObject *object, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(text) : QString();
}

Colouring PropertyView(Property property)
{
    // Builds the colouring that shades tiles on the scale of `property`.
    return {Colouring::Kind::Property, property};
}

} // namespace

// init builds a fresh Form1 for each test slot and cleanup deletes every window, so a view chosen
// in one test never carries over to the next.
class TableViewsTest : public QObject
{
    Q_OBJECT

private:
    // Set in init before each test slot; the window it points to is deleted in cleanup.
    Form1 *m_form = nullptr;

    ElementTile *Tile(const QString &symbol) const
    {
        // Goes from the symbol to its atomic number and then to that number's tile on the form.
        return test_support::TileOf(m_form, AtomicNumberOf(symbol));
    }

    // Chooses a view as a user does, from its menu item.
    void Choose(const Colouring &colouring)
    {
        // Finds the menu action by the name ColouringControlName gives this colouring, and
        // triggers it so that the menu path is exercised. It then checks that the action is
        // checked and that the canvas reports the same colouring.
        auto *item = m_form->findChild<QAction *>(table_window::ColouringControlName(colouring));
        QVERIFY(item);
        item->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(m_form->table()->colouring(), colouring);
    }

    QSpinBox *TemperatureBox() const
    {
        // Returns null until the state view is first chosen, since the control is made then
        // (statesAtRoomTemperature relies on this).
        return m_form->findChild<QSpinBox *>(QStringLiteral("temperatureSpinBox"));
    }

    // The symbols of the elements whose tile says they are in `state` ("液态").
    QStringList ElementsSaying(const QString &spoken) const
    {
        QStringList symbols;
        for (int z = catalogue::ElementCatalogue::kFirstAtomicNumber;
             z <= catalogue::ElementCatalogue::kLastAtomicNumber; ++z) {
            // Matching the end of the description is needed because it starts with the category:
            // "过渡金属，物态 液态" ends with "物态 液态".
            if (test_support::TileOf(m_form, z)->accessibleDescription().endsWith(spoken))
                symbols << SymbolOf(z);
        }
        return symbols;
    }

private slots:
    void init()
    {
        // The window must be exposed before any test slot clicks tiles or grabs images.
        test_support::FailOnUnexpectedWarnings();
        m_form = new Form1;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    void cleanup() { shell::DeleteAllWindows(); }

    void statesAtRoomTemperature()
    {
        // Nothing of the view exists before it is first chosen.
        QVERIFY(!TemperatureBox());
        // The size is taken before the view is chosen, so the added temperature controls must fit
        // without resizing the window.
        const QSize size = m_form->size();
        Choose({Colouring::Kind::StateOfMatter});
        QCOMPARE(m_form->size(), size);
        // The temperature starts at 25 ℃.
        QCOMPARE(TemperatureBox()->value(), 25);
        // The results come in atomic-number order, since ElementsSaying walks from the first
        // number to the last.
        QCOMPARE(ElementsSaying(QStringLiteral("物态 液态")), (QStringList{"Br", "Hg"}));
        QCOMPARE(ElementsSaying(QStringLiteral("物态 气态")),
                 (QStringList{"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"}));
        // The description keeps the category first; the face shows the state.
        QCOMPARE(Tile(QStringLiteral("Hg"))->accessibleDescription(),
                 QStringLiteral("过渡金属，物态 液态"));
        // Each face takes the colour StateColour gives its state, including Unknown for Og.
        QCOMPARE(Tile(QStringLiteral("Hg"))->faceColour(),
                 table_window::StateColour(catalogue::StateOfMatter::Liquid));
        QCOMPARE(Tile(QStringLiteral("Fe"))->faceColour(),
                 table_window::StateColour(catalogue::StateOfMatter::Solid));
        QCOMPARE(Tile(QStringLiteral("Og"))->faceColour(),
                 table_window::StateColour(catalogue::StateOfMatter::Unknown));
        // The state view shows no values.
        QVERIFY(Tile(QStringLiteral("Fe"))->valueLine().isEmpty());
    }

    // Each row lies just around a point: Ga melts at 29.76, so 29 is solid and 30 is liquid; C
    // sublimes at 3825, which lies between 3800 and 3900.
    void theTemperatureMovesTheStates_data()
    {
        QTest::addColumn<int>("celsius");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("state");
        QTest::newRow("Ga solid at 29 ℃") << 29 << "Ga"
                                          << "固态";
        QTest::newRow("Ga liquid at 30 ℃") << 30 << "Ga"
                                           << "液态";
        QTest::newRow("Hg solid at -39 ℃") << -39 << "Hg"
                                           << "固态";
        QTest::newRow("H liquid at -255 ℃") << -255 << "H"
                                            << "液态";
        QTest::newRow("Fe liquid at 1600 ℃") << 1600 << "Fe"
                                             << "液态";
        QTest::newRow("W gas at 6000 ℃") << 6000 << "W"
                                         << "气态";
        QTest::newRow("C solid below its sublimation") << 3800 << "C"
                                                       << "固态";
        QTest::newRow("C gas above it") << 3900 << "C"
                                        << "气态";
    }
    // Checks that a value set in the spin box reaches the slider, the accessible names and the
    // tiles, and that a value set on the slider comes back the same way.
    void theTemperatureMovesTheStates()
    {
        QFETCH(int, celsius);
        QFETCH(QString, symbol);
        QFETCH(QString, state);
        Choose({Colouring::Kind::StateOfMatter});
        // The checks that follow run with no event-loop turn, so the update must happen at once
        // when the value is set.
        TemperatureBox()->setValue(celsius);
        // The slider keeps in step; both are "温度".
        auto *slider = m_form->findChild<QSlider *>(QStringLiteral("temperatureSlider"));
        QCOMPARE(slider->value(), celsius);
        QCOMPARE(Spoken(slider), QStringLiteral("温度"));
        QCOMPARE(Spoken(TemperatureBox()), QStringLiteral("温度"));
        QVERIFY2(Tile(symbol)->accessibleDescription().endsWith(QStringLiteral("物态 ") + state),
                 qPrintable(Tile(symbol)->accessibleDescription()));
        // And from the slider back to the spin box and the tiles.
        slider->setValue(25);
        // Back at 25, Hg is liquid again, so the tiles followed the slider as well as the spin
        // box.
        QCOMPARE(TemperatureBox()->value(), 25);
        QVERIFY(Tile(QStringLiteral("Hg"))
                    ->accessibleDescription()
                    .endsWith(QStringLiteral("物态 液态")));
    }

    void theStateLegendTakesThePlaceOfTheCategories()
    {
        // These two are found by their object names; only whether each is visible is checked.
        auto *categorySwatch = m_form->findChild<QWidget *>(QStringLiteral("Command129"));
        auto *radioactiveNote = m_form->findChild<QWidget *>(QStringLiteral("Label5"));
        QVERIFY(categorySwatch && categorySwatch->isVisible());
        Choose({Colouring::Kind::StateOfMatter});
        // In the state view the category swatch is hidden while the radioactive note stays shown.
        QVERIFY(!categorySwatch->isVisible());
        QVERIFY(radioactiveNote->isVisible());
        QStringList states;
        // The labels are read in the order solid, liquid, gas, unknown, which is the order of the
        // expected list.
        for (const char *name : {"solidLabel", "liquidLabel", "gasLabel", "unknownLabel"}) {
            auto *label = m_form->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(label && label->isVisible(), name);
            states << Spoken(label);
        }
        QCOMPARE(states, (QStringList{"固态", "液态", "气态", "未知"}));
        // Tab goes from the last tile (Og) to the temperature, as it went to the swatches.
        m_form->activateWindow();
        // The window must be active so that the focus and the Tab key presses land in it.
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        // With the focus on "Command141", the first Tab must reach the spin box and the second the
        // slider.
        m_form->findChild<QWidget *>(QStringLiteral("Command141"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), TemperatureBox());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("temperatureSlider"));
    }

    // Each row pairs what a tile shows with what it says. "—" on the face goes with "无数据" in the
    // description. Notes such as "升华" and gas units such as g/L appear only in the spoken text.
    void aPropertyViewShowsValues_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        QTest::newRow("Fe 熔点") << Property::MeltingPoint << "Fe"
                                 << "1538 ℃"
                                 << "过渡金属，熔点 1538 ℃";
        QTest::newRow("Hf 电负性 with one decimal") << Property::Electronegativity << "Hf"
                                                    << "1.3"
                                                    << "过渡金属，电负性 1.3";
        QTest::newRow("Cl 电负性") << Property::Electronegativity << "Cl"
                                   << "3.16"
                                   << "卤族元素，电负性 3.16";
        QTest::newRow("He 电负性 none") << Property::Electronegativity << "He"
                                        << "—"
                                        << "稀有气体，电负性 无数据";
        // Too long for the tile with its unit: the legend says gases are in g/L.
        QTest::newRow("H 密度 of a gas") << Property::Density << "H"
                                         << "0.08988"
                                         << "非金属，密度 0.08988 g/L";
        QTest::newRow("Tc 相对原子质量, a mass number")
            << Property::RelativeAtomicMass << "Tc"
            << "[98]"
            << "过渡金属，放射性元素，相对原子质量 [98]";
        QTest::newRow("C 沸点 with its note") << Property::BoilingPoint << "C"
                                              << "3825 ℃"
                                              << "非金属，沸点 3825 ℃ 升华";
    }
    void aPropertyViewShowsValues()
    {
        QFETCH(Property, property);
        QFETCH(QString, symbol);
        QFETCH(QString, value);
        QFETCH(QString, description);
        Choose(PropertyView(property));
        ElementTile *tile = Tile(symbol);
        QCOMPARE(tile->valueLine(), value);
        QCOMPARE(Spoken(tile, QAccessible::Description), description);
        // A tile takes kNoValueColour exactly when its value line is "—", so a missing value never
        // gets a colour from the scale.
        if (value == QStringLiteral("—"))
            QCOMPARE(tile->faceColour(), table_window::kNoValueColour);
        else
            QVERIFY(tile->faceColour() != table_window::kNoValueColour);
    }

    // `position` is the expected fraction along the scale. Linear: (762.5 − 375.7) / (2372.3 −
    // 375.7) ≈ 0.194. Logarithmic: ln(7.874 / 0.00008988) / ln(22.59 / 0.00008988) ≈ 11.38 / 12.43
    // ≈ 0.915; H's 0.00008988 g/cm³ is the 0.08988 g/L the legend shows.
    void theScaleRunsFromTheLowestValueToTheHighest_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<double>("position");
        // Linear: 铁's first ionisation energy, 762.5 kJ/mol, between Cs 375.7 and He 2372.3.
        QTest::newRow("第一电离能") << Property::FirstIonisationEnergy << "Cs"
                                    << "He"
                                    << "Fe" << (762.5 - 375.7) / (2372.3 - 375.7);
        // Logarithmic: 铁's density, 7.874 g/cm³, between H 0.00008988 and Os 22.59 g/cm³.
        QTest::newRow("密度") << Property::Density << "H"
                              << "Os"
                              << "Fe"
                              << std::log(7.874 / 0.00008988) / std::log(22.59 / 0.00008988);
    }
    void theScaleRunsFromTheLowestValueToTheHighest()
    {
        QFETCH(Property, property);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(QString, middle);
        QFETCH(double, position);
        // The scale is built straight from the property, apart from any window, and its ends are
        // then checked against the tiles of the view.
        const table_window::PropertyScale scale(property);
        QCOMPARE(SymbolOf(scale.lowest()), lowest);
        QCOMPARE(SymbolOf(scale.highest()), highest);
        QCOMPARE(*scale.position(AtomicNumberOf(lowest)), 0.0);
        QCOMPARE(*scale.position(AtomicNumberOf(highest)), 1.0);
        // The middle element needs only to fall within 1e-3 of the expected fraction.
        QVERIFY(qAbs(*scale.position(AtomicNumberOf(middle)) - position) < 1e-3);
        // The scale's ends are its darkest and its lightest colour.
        Choose(PropertyView(property));
        QCOMPARE(Tile(lowest)->faceColour(), table_window::ScaleColour(0));
        QCOMPARE(Tile(highest)->faceColour(), table_window::ScaleColour(1));
    }

    // The spoken text names the lowest and highest values with their elements, keeps notes such as
    // "加压下", and adds "对数刻度" for a logarithmic scale.
    void theLegendBarNamesTheRange_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("熔点") << Property::MeltingPoint << "熔点（℃）"
                              << "熔点：最低 -272.2 ℃ 加压下（氦），最高 4489 ℃ 加压下（碳）";
        QTest::newRow("密度") << Property::Density << "密度（g/cm³，气体 g/L；对数刻度）"
                              << "密度：最低 0.08988 g/L（氢），最高 22.59 g/cm³（锇），对数刻度";
        QTest::newRow("第一电离能")
            << Property::FirstIonisationEnergy << "第一电离能（kJ/mol）"
            << "第一电离能：最低 375.7 kJ/mol（铯），最高 2372.3 kJ/mol（氦）";
        QTest::newRow("发现年份") << Property::DiscoveryYear << "发现年份"
                                  << "发现年份：最低 1669（磷），最高 2010（石田）";
    }
    void theLegendBarNamesTheRange()
    {
        QFETCH(Property, property);
        QFETCH(QString, title);
        QFETCH(QString, spoken);
        // The bar does not exist until a property view is first chosen.
        QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("legendBar")));
        Choose(PropertyView(property));
        auto *bar = m_form->findChild<QWidget *>(QStringLiteral("legendBar"));
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(Spoken(bar), spoken);
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("legendTitle"))->text(), title);
        // A property view hides the category swatch, as the state view does.
        QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("Command129"))->isVisible());
    }

    void captionsStayLegibleOnEveryFace_data()
    {
        QTest::addColumn<Colouring>("colouring");
        // One row for each view except the category one, named by ColouringName.
        for (const Colouring &colouring : table_window::AllColourings()) {
            if (colouring.kind != Colouring::Kind::Category)
                QTest::newRow(qPrintable(table_window::ColouringName(colouring))) << colouring;
        }
    }
    void captionsStayLegibleOnEveryFace()
    {
        QFETCH(Colouring, colouring);
        Choose(colouring);
        for (int z = catalogue::ElementCatalogue::kFirstAtomicNumber;
             z <= catalogue::ElementCatalogue::kLastAtomicNumber; ++z) {
            const ElementTile *tile = test_support::TileOf(m_form, z);
            const double contrast =
                table_window::ContrastRatio(tile->faceColour(), tile->textColour());
            // Every tile's text must keep a contrast of at least 4.5:1 against its face; the
            // message gives the symbol and the ratio.
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QStringLiteral("%1: %2:1").arg(SymbolOf(z)).arg(contrast)));
        }
    }

    void valuesFitTheirTilesAtEveryZoom_data()
    {
        QTest::addColumn<Property>("property");
        QTest::addColumn<double>("zoom");
        for (const Property property : catalogue::kProperties) {
            for (const double zoom : table_window::kZoomSteps) {
                // The row name gives the zoom as a rounded percent, so a step of 1.25 would read
                // "125 %".
                QTest::addRow("%s at %d %%", catalogue::PropertyName(property).data(),
                              int(std::lround(zoom * 100)))
                    << property << zoom;
            }
        }
    }
    void valuesFitTheirTilesAtEveryZoom()
    {
        QFETCH(Property, property);
        QFETCH(double, zoom);
        Choose(PropertyView(property));
        // The number of lines in each label is taken before zooming, so the fit check can tell
        // whether text that wrapped at the new zoom wraps differently.
        const QMap<QString, int> labelLines = test_support::LabelLineCounts(m_form->table());
        m_form->zoomTo(zoom);
        // Each text that does not fit is listed, one per line, in the failure message.
        const QStringList faults = test_support::TextsThatDoNotFit(m_form->table(), labelLines);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Every tile shows its value: with its unit where it fits, as a number at least.
        for (int z = catalogue::ElementCatalogue::kFirstAtomicNumber;
             z <= catalogue::ElementCatalogue::kLastAtomicNumber; ++z)
            QVERIFY2(!test_support::TileOf(m_form, z)->valueLine().isEmpty(),
                     qPrintable(SymbolOf(z)));
    }

    void theCategoriesComeBackAsTheyWere()
    {
        // A pixel image of the table is grabbed before any view is chosen.
        const QImage before = m_form->table()->grab().toImage();
        const QString ironSaid = Tile(QStringLiteral("Fe"))->accessibleDescription();
        for (const Colouring &colouring : table_window::AllColourings())
            Choose(colouring);
        // After every view has been gone through, choosing the default Colouring must bring back
        // the same description, an empty value line, both legends hidden and an identical image.
        Choose(Colouring{});
        QCOMPARE(Tile(QStringLiteral("Fe"))->accessibleDescription(), ironSaid);
        QVERIFY(Tile(QStringLiteral("Fe"))->valueLine().isEmpty());
        // Both legends exist by now because every view was chosen, so findChild doesn't return
        // null here.
        QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("legendBar"))->isVisible());
        QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("stateLegend"))->isVisible());
        QCOMPARE(m_form->table()->grab().toImage(), before);
    }

    void tilesStillOpenTheirWindowsInAView()
    {
        Choose(PropertyView(Property::MeltingPoint));
        QTest::mouseClick(Tile(QStringLiteral("Fe")), Qt::LeftButton);
        // QTRY waits for the window, which may appear only after events have been processed.
        QTRY_VERIFY(test_support::OpenWindowNamed(QStringLiteral("Fe")));
    }
};

PERIODIC_TABLE_TEST_MAIN(TableViewsTest)
#include "tst_table_views.moc"
