// The main window's menu bar: 查看 and 帮助 with their items, keys and names; the user guide and
// the about box, each built on first use; full screen in and out.
#include "support/test_application.h"
#include "table_window/form1.h"
#include "table_window/user_guide.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBrowser>

using table_window::Form1;

namespace {

// Returns the name a screen reader would announce for the object. If Qt provides no accessible
// interface for it, the result is an empty string, so the comparisons fail instead of
// dereferencing null.
QString Spoken(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// Checks only the first character, so "着色方式(&C)" passes on its first Han character, while a text
// that begins with "&" or a Latin letter fails even if Chinese follows.
bool IsChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("^\\p{Han}"));
    return han.match(text).hasMatch();
}

} // namespace

// Each test starts from a new Form1 that init has shown and made active; cleanup removes it along
// with every window the test opened.
class MainMenuTest : public QObject
{
    Q_OBJECT

private:
    // init sets this anew before every test; the test never deletes it itself and leaves that to
    // cleanup.
    Form1 *m_form = nullptr;

    // Looks an action up by its object name and aborts the whole run with qFatal if it is absent,
    // so callers can dereference the result directly.
    QAction *Action(const QString &name)
    {
        auto *action = m_form->findChild<QAction *>(name);
        if (!action)
            qFatal("no action %s", qPrintable(name));
        return action;
    }

private slots:
    // Later tests send keys to the form and switch activation to other windows, so each test must
    // begin with the form really active, not just shown.
    void init()
    {
        test_support::FailOnUnexpectedWarnings();
        m_form = new Form1;
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    void cleanup() { shell::DeleteAllWindows(); }

    // Compares the literal texts, mnemonic marks such as "(&V)" included; each empty string in the
    // expected lists stands where a separator sits, because a separator's text is empty.
    void menusInTheirOrder()
    {
        auto *bar = m_form->findChild<QMenuBar *>(QStringLiteral("menuBar"));
        QVERIFY(bar);
        QStringList titles;
        for (QAction *menu : bar->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"查看(&V)", "工具(&T)", "帮助(&H)"}));
        QStringList view;
        for (QAction *item : m_form->findChild<QMenu *>(QStringLiteral("viewMenu"))->actions())
            view << item->text();
        QCOMPARE(view, (QStringList{"着色方式(&C)", "", "放大", "缩小", "原始大小", "", "全屏"}));
        QStringList colourings;
        for (QAction *item : m_form->findChild<QMenu *>(QStringLiteral("colouringMenu"))->actions())
            colourings << item->text();
        QCOMPARE(colourings,
                 (QStringList{"元素类别", "", "物态", "", "相对原子质量", "密度", "熔点", "沸点",
                              "原子半径", "电负性", "第一电离能", "发现年份"}));
        QStringList tools;
        for (QAction *item : m_form->findChild<QMenu *>(QStringLiteral("toolsMenu"))->actions())
            tools << item->text();
        QCOMPARE(tools, (QStringList{"性质曲线图(&P)", "相对分子质量计算器(&M)"}));
        QStringList help;
        for (QAction *item : m_form->findChild<QMenu *>(QStringLiteral("helpMenu"))->actions())
            help << item->text();
        QCOMPARE(help, (QStringList{"使用说明", "关于"}));
    }

    // Each row pairs an action's object name with its exact, ordered shortcut list: zoomIn must
    // list Ctrl++ before Ctrl+=, and the empty list for aboutAction asserts it has no key at all.
    void keys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::newRow("放大") << "zoomIn"
                              << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                                     QKeySequence(QStringLiteral("Ctrl+="))};
        QTest::newRow("缩小") << "zoomOut"
                              << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+-"))};
        QTest::newRow("原始大小") << "originalSize"
                                  << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+0"))};
        QTest::newRow("全屏") << "fullScreen"
                              << QList<QKeySequence>{QKeySequence(QStringLiteral("F11"))};
        QTest::newRow("使用说明") << "userGuideAction"
                                  << QList<QKeySequence>{QKeySequence(QStringLiteral("F1"))};
        QTest::newRow("关于") << "aboutAction" << QList<QKeySequence>{};
    }
    void keys()
    {
        QFETCH(QString, action);
        QFETCH(QList<QKeySequence>, keys);
        QCOMPARE(Action(action)->shortcuts(), keys);
    }

    // Walks the menu bar's menus and every submenu found under them, checking object names,
    // accessible names and item texts.
    void everyMenuAndItemHasAChineseName()
    {
        auto *bar = m_form->findChild<QMenuBar *>(QStringLiteral("menuBar"));
        QCOMPARE(Spoken(bar), QStringLiteral("菜单栏"));
        QList<QMenu *> menus;
        for (QAction *title : bar->actions())
            menus << title->menu();
        // An index loop is used because submenus are appended to the list while it is being
        // walked, which makes the walk breadth-first; a range-for over a growing QList would lose
        // its iterators.
        for (qsizetype i = 0; i < menus.size(); ++i) {
            QMenu *menu = menus[i];
            QVERIFY2(!menu->objectName().isEmpty(), qPrintable(menu->title()));
            QVERIFY2(IsChinese(Spoken(menu)), qPrintable(menu->objectName()));
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                QVERIFY2(!item->objectName().isEmpty(), qPrintable(item->text()));
                if (item->menu())
                    menus << item->menu();
                // A screen reader speaks a menu item by its text, without the mnemonic's mark.
                QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(menu);
                // The item counts as spoken if any child of the menu's accessible interface is
                // named by the item's text with every '&' removed, e.g. "着色方式(&C)" must appear as
                // "着色方式(C)".
                bool spoken = false;
                for (int i = 0; i < menuInterface->childCount(); ++i)
                    spoken |= menuInterface->child(i)->text(QAccessible::Name) ==
                              QString(item->text()).remove(u'&');
                QVERIFY2(spoken && IsChinese(item->text()), qPrintable(item->objectName()));
            }
        }
        // The search status has no menu text of its own, so its accessible description is what
        // must begin with a Han character.
        auto *status = m_form->findChild<QWidget *>(QStringLiteral("searchStatus"));
        QVERIFY(IsChinese(status->accessibleDescription()));
    }

    // Having no UserGuide child before F1 proves the guide is created on demand; it is then found
    // as a child of the form.
    void theGuideIsBuiltOnFirstUseAndExplains()
    {
        QVERIFY(!m_form->findChild<table_window::UserGuide *>());
        QTest::keyClick(m_form, Qt::Key_F1);
        auto *guide = m_form->findChild<table_window::UserGuide *>();
        QVERIFY(guide);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        QCOMPARE(guide->windowTitle(), QStringLiteral("使用说明"));
        QCOMPARE(Spoken(guide), QStringLiteral("使用说明"));
        const QString text =
            guide->findChild<QTextBrowser *>(QStringLiteral("userGuideText"))->toPlainText();
        // Every key, every field with its unit, and where the data come from.
        for (const char *needle :
             {"方向键", "Home、End", "Tab、Shift+Tab", "空格、Enter", "Esc", "Ctrl++",
              "Ctrl+=", "Ctrl+-", "Ctrl+0", "F11", "F1", "Alt+V", "质子质量", "kg", "摩尔质量",
              "g/mol", "密度", "g/cm³", "g/L", "熔点、沸点", "℃", "原子半径", "Å", "数据来源",
              "IUPAC", "CRC", "bodr",
              // the views and tools, and which form of an element they use
              "Alt+T", "着色方式", "物态", "对数刻度", "性质曲线图", "相对分子质量计算器",
              "列在最前面", "电负性", "第一电离能"})
            QVERIFY2(text.contains(QString::fromUtf8(needle)), needle);
        // Opened again, it is the same window.
        guide->close();
        // After closing, a second F1 must leave exactly one UserGuide child, so asking again
        // reuses the window instead of adding another.
        QTest::keyClick(m_form, Qt::Key_F1);
        QCOMPARE(m_form->findChildren<table_window::UserGuide *>().size(), 1);
    }

    void theAboutBoxNamesTheProgramVersionAndLicence()
    {
        // The about box is also built only when asked for, so none exists before the action fires.
        QVERIFY(!m_form->findChild<QMessageBox *>());
        Action(QStringLiteral("aboutAction"))->trigger();
        auto *about = m_form->findChild<QMessageBox *>(QStringLiteral("aboutBox"));
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // PROJECT_VERSION is a string literal joined to the surrounding literals at compile time;
        // the text must open with the program name line followed by the version line.
        QVERIFY(about->text().startsWith(QStringLiteral("元素周期表\n版本 " PROJECT_VERSION "\n")));
        QVERIFY(about->text().contains(QStringLiteral("GPL-3.0-or-later")));
        // Exactly one button, labelled 确定, so the box can only be acknowledged.
        QCOMPARE(about->buttons().size(), 1);
        QCOMPARE(about->buttons().first()->text(), QStringLiteral("确定"));
        about->accept();
    }

    // Counts only visible top-level widgets with the given object name, so a window that was
    // closed or hidden does not count as open.
    void theToolsOpenTheirWindows()
    {
        const auto windows = [](const QString &name) {
            QList<QWidget *> found;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == name && window->isVisible())
                    found << window;
            }
            return found;
        };
        // One calculator, brought back to the front when asked for again.
        Action(QStringLiteral("calculatorAction"))->trigger();
        // QTRY_COMPARE keeps processing events until the window appears, because it may be shown
        // only after the trigger returns.
        QTRY_COMPARE(windows(QStringLiteral("formulaCalculator")).size(), 1);
        QWidget *calculator = windows(QStringLiteral("formulaCalculator")).first();
        QCOMPARE(calculator->windowTitle(), QStringLiteral("相对分子质量计算器"));
        QVERIFY(QTest::qWaitForWindowActive(calculator));
        // The form is made active again first, so the second trigger must bring the existing
        // calculator back to the front, and the count staying at 1 shows no second one was built.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        Action(QStringLiteral("calculatorAction"))->trigger();
        QVERIFY(QTest::qWaitForWindowActive(calculator));
        QCOMPARE(windows(QStringLiteral("formulaCalculator")).size(), 1);
        // A new chart each time.
        for (int open = 1; open <= 2; ++open) {
            Action(QStringLiteral("propertyChartAction"))->trigger();
            QTRY_COMPARE(windows(QStringLiteral("propertyChart")).size(), open);
        }
    }

    // The size taken before entering full screen must come back once Escape leaves it; while in
    // full screen, zoomIn is disabled and fullScreen is checked.
    void fullScreenInAndOut()
    {
        const QSize before = m_form->size();
        QTest::keyClick(m_form, Qt::Key_F11);
        QTRY_VERIFY(m_form->isFullScreen());
        QVERIFY(Action(QStringLiteral("fullScreen"))->isChecked());
        QVERIFY(!Action(QStringLiteral("zoomIn"))->isEnabled());
        // Escape goes to whichever widget has focus, as a user's key press would, not necessarily
        // to the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!m_form->isFullScreen());
        QTRY_COMPARE(m_form->size(), before);
        QVERIFY(!Action(QStringLiteral("fullScreen"))->isChecked());
        QVERIFY(Action(QStringLiteral("zoomIn"))->isEnabled());
    }
};

PERIODIC_TABLE_TEST_MAIN(MainMenuTest)
#include "tst_main_menu.moc"
