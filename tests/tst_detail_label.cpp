// The text of a detail window: how it looks at rest, recorded in tests/fixtures/detail_windows;
// selecting it with the keyboard and the mouse, copying it, and its context menu.
#include "catalogue/catalogue.h"
#include "detail_window/detail_label.h"
#include "support/test_application.h"
#include "support/windows.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>

namespace {

// Element Z's detail text as it is copied: one line per field, joined by "\n".
QString CopiedText(int z)
{
    // Copied text is compared with '\n' breaks, so any "\r\n" in the built text is turned into
    // '\n' here. ctrlCWithNothingSelectedCopiesTheWholeText checks that the clipboard holds no
    // '\r'.
    const auto &record = catalogue::ElementCatalogue::EntryByAtomicNumber(z).record;
    return QString::fromStdString(catalogue::BuildDetailText(record))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Element Z's window, open and active, and its label.
detail_window::DetailLabel *OpenLabel(int z)
{
    // Returns nullptr if the window is not found or never becomes active, so each caller must
    // QVERIFY the result.
    test_support::ShowDetailWindow(z);
    QWidget *window = test_support::OpenWindowNamed(test_support::ExpectedWindowName(z));
    if (!window || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window->findChild<detail_window::DetailLabel *>();
}

// Opens the label's context menu as a right click at `where` would.
QMenu *OpenContextMenu(detail_window::DetailLabel *label, QPoint where = QPoint(5, 5))
{
    // The event goes to the viewport, where the label receives its mouse events, with the global
    // position mapped from the same point. The menu is found as the active popup, and this gives
    // nullptr if no QMenu opened.
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, label->viewport()->mapToGlobal(where));
    QApplication::sendEvent(label->viewport(), &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Chooses the action named `name` from the menu with the mouse.
void Choose(QMenu *menu, const QString &name)
{
    // A failed QVERIFY here ends only this helper. The failure is still recorded for the running
    // test.
    QAction *action = menu->findChild<QAction *>(name);
    QVERIFY(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// Where two pictures of the same size differ: the number of pixels and the first of them.
QByteArray Differences(const QImage &actual, const QImage &expected)
{
    // Pixels are scanned row by row over the expected size, which the caller has already checked
    // against the actual size. count++ == 0 is true only for the first differing pixel, so first
    // is the topmost, then leftmost, difference.
    int count = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
        }
    }
    return QByteArray::number(count) + " pixels differ, the first at (" +
           QByteArray::number(first.x()) + ", " + QByteArray::number(first.y()) + ")";
}

} // namespace

class DetailLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test row. Setting the clipboard to "before" makes a copy that did
        // nothing show up as a mismatch.
        test_support::FailOnUnexpectedWarnings();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    // Each row then opens a fresh window rather than reusing one from an earlier row.
    void cleanup() { shell::DeleteAllWindows(); }

    void theWindowAtRestLooksAsRecorded_data()
    {
        QTest::addColumn<int>("z");
        QTest::newRow("H, its label below and beyond the window") << 1;
        QTest::newRow("Fe") << 26;
        QTest::newRow("Cu, the tallest") << 29;
        QTest::newRow("Og, the last") << 118;
    }
    // The fixture is looked up by the window's object name. Both images are converted to RGB32 so
    // only pixel values are compared, and sizes are compared first so Differences never reads out
    // of range.
    void theWindowAtRestLooksAsRecorded()
    {
        QFETCH(int, z);
        test_support::ShowDetailWindow(z);
        QWidget *window = test_support::OpenWindowNamed(test_support::ExpectedWindowName(z));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QImage expected = QImage(QStringLiteral(FIXTURES "/%1.png").arg(window->objectName()))
                                    .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        const QImage actual = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY2(actual == expected, Differences(actual, expected));
    }

    void keysSelectAndCtrlCCopiesTheSelection_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("copied");
        const auto shift = Qt::ShiftModifier;
        const auto ctrl = Qt::ControlModifier;
        // The first label is four characters long, so four Shift+Right moves select exactly it.
        QTest::newRow("Shift+Right four times: the first label")
            << QList<QKeyCombination>(4, shift | Qt::Key_Right) << "原子序数";
        QTest::newRow("Shift+End: the first line")
            << QList<QKeyCombination>{shift | Qt::Key_End} << "原子序数：29";
        QTest::newRow("Down, then Shift+End: the second line")
            << QList<QKeyCombination>{Qt::Key_Down, shift | Qt::Key_End} << "元素符号：Cu";
        // Two Shift+Down moves from the start end at the start of the third line, so both line
        // breaks are included.
        QTest::newRow("Shift+Down twice: two lines and their breaks")
            << QList<QKeyCombination>{shift | Qt::Key_Down, shift | Qt::Key_Down}
            << "原子序数：29\n元素符号：Cu\n";
        QTest::newRow("End, then Shift+Home: the first line backwards")
            << QList<QKeyCombination>{Qt::Key_End, shift | Qt::Key_Home} << "原子序数：29";
        QTest::newRow("Ctrl+A: everything")
            << QList<QKeyCombination>{ctrl | Qt::Key_A} << CopiedText(29);
        QTest::newRow("Ctrl+End, then Ctrl+Shift+Home: everything")
            << QList<QKeyCombination>{ctrl | Qt::Key_End, ctrl | shift | Qt::Key_Home}
            << CopiedText(29);
    }
    void keysSelectAndCtrlCCopiesTheSelection()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, copied);
        detail_window::DetailLabel *label = OpenLabel(29);
        QVERIFY(label);
        // The label must hold focus when the window activates, or the key clicks below would go
        // elsewhere.
        QCOMPARE(QApplication::focusWidget(), label);
        for (const QKeyCombination key : keys)
            QTest::keyClick(label, key.key(), key.keyboardModifiers());
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(label->toPlainText(), CopiedText(29)); // nothing can be typed over
    }

    void ctrlCWithNothingSelectedCopiesTheWholeText_data()
    {
        QTest::addColumn<int>("z");
        QTest::newRow("H") << 1;
        QTest::newRow("Be, its label named Be") << 4;
        QTest::newRow("Cu") << 29;
        QTest::newRow("Og") << 118;
    }
    void ctrlCWithNothingSelectedCopiesTheWholeText()
    {
        QFETCH(int, z);
        detail_window::DetailLabel *label = OpenLabel(z);
        QVERIFY(label);
        // Ctrl+C with an empty selection copies the whole text. The later checks require plain
        // text with '\n' breaks and no HTML.
        QTest::keyClick(label, Qt::Key_Down); // the caret moves, nothing is selected
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), CopiedText(z));
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1Char('\r')));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml()); // plain text only
    }

    void theMouseSelectsAcrossLines()
    {
        detail_window::DetailLabel *label = OpenLabel(29);
        QVERIFY(label);
        // From the first line's start to the middle of the second line's third character:
        // 原子序数：29 and 元素.
        QWidget *text = label->viewport();
        // The points depend on the label's font and layout. The extra move in between drags the
        // way a user would, not jumping straight to the end.
        QTest::mousePress(text, Qt::LeftButton, {}, QPoint(1, 6));
        QTest::mouseMove(text, QPoint(20, 12));
        QTest::mouseMove(text, QPoint(29, 18));
        QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(29, 18));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("原子序数：29\n元素"));
        // A click clears the selection: Ctrl+C copies everything again.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), CopiedText(29));
    }

    void theContextMenuOffersCopyAndSelectAll()
    {
        detail_window::DetailLabel *label = OpenLabel(26);
        QVERIFY(label);
        QMenu *menu = OpenContextMenu(label);
        QVERIFY(menu);
        // Object names and accessible names are both checked. Screen readers see the menu through
        // the accessible interface, and it must list exactly the two actions in this order.
        QCOMPARE(menu->objectName(), QStringLiteral("textMenu"));
        QStringList spoken;
        QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(menuInterface->text(QAccessible::Name), QStringLiteral("文字菜单"));
        for (int i = 0; i < menuInterface->childCount(); ++i)
            spoken << menuInterface->child(i)->text(QAccessible::Name);
        QCOMPARE(spoken, (QStringList{QStringLiteral("复制"), QStringLiteral("全选")}));
        const auto actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->objectName(), QStringLiteral("copyAction"));
        QCOMPARE(actions[0]->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(actions[1]->objectName(), QStringLiteral("selectAllAction"));
        QCOMPARE(actions[1]->shortcut(), QKeySequence(QKeySequence::SelectAll));

        // 复制 with nothing selected: the whole text.
        Choose(menu, QStringLiteral("copyAction"));
        // The menu closes only after the click has been handled. QTRY_VERIFY keeps the event loop
        // running until then, before the clipboard is read.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QGuiApplication::clipboard()->text(), CopiedText(26));

        // 全选, then 复制 after a part was selected: the part.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Each menu closes after a choice, so a fresh one is opened for every action.
        Choose(OpenContextMenu(label), QStringLiteral("selectAllAction"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Select all selects the whole text but copies nothing, so the clipboard still holds
        // "before".
        QCOMPARE(label->textCursor().selectedText().size(), CopiedText(26).size());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // Ctrl+Home then Shift+End replaces the full selection with just the first line, which is
        // what the next Copy must take.
        QTest::keyClick(label, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_End, Qt::ShiftModifier);
        Choose(OpenContextMenu(label), QStringLiteral("copyAction"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("原子序数：26"));
    }
};

PERIODIC_TABLE_TEST_MAIN(DetailLabelTest)
#include "tst_detail_label.moc"
