#include "detail_window/detail_label.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace detail_window {

namespace {

// The text as it is copied: one line per field, joined by "\n".
QString PlainText(const QString &text)
{
    QString plain = text;
    return plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Fills `document` as the label shows it: a paragraph per line, `linePitch` pixels from one line
// to the next whatever the font's own spacing, no margins, long lines broken between words or,
// where a word is longer than the line, anywhere.
void Fill(QTextDocument &document, const QString &text, int linePitch)
{
    document.setUndoRedoEnabled(false);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(PlainText(text));
    QTextBlockFormat pitch;
    pitch.setLineHeight(linePitch, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(pitch);
}

// Qt puts the baseline of a line of fixed height four fifths of the pitch below the line's top;
// the label keeps it an ascent below, as a line of QTextLayout has it: the text comes down by as
// much as a line rises above its top, to the nearest pixel, as Qt rounds a frame's margin.
void KeepBaselinesAnAscentDown(QTextDocument &document, int linePitch)
{
    QTextDocument probe;
    probe.setDefaultFont(document.defaultFont());
    Fill(probe, QStringLiteral("中"), linePitch);
    probe.documentLayout()->documentSize(); // lays the line out
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setTopMargin(std::max(0, qRound(-probe.firstBlock().layout()->lineAt(0).y())));
    document.rootFrame()->setFrameFormat(frame);
}

} // namespace

DetailLabel::DetailLabel(const QString &text, const QFont &font, int linePitch, QWidget *parent)
    : QTextEdit(parent), m_text(text)
{
    setFont(font);
    Fill(*document(), text, linePitch);
    KeepBaselinesAnAscentDown(*document(), linePitch);
    moveCursor(QTextCursor::Start);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shown only where the window had to shrink to fit its screen.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setObjectName(QStringLiteral("textScrollBar"));
    verticalScrollBar()->setAccessibleName(QStringLiteral("文字滚动条"));
    // Drawn on the window's face, as a label is; the caret shows once the keyboard moves it.
    viewport()->setAutoFillBackground(false);
    setCursorWidth(0);
    setAccessibleName(text);
}

void DetailLabel::copyText()
{
    const QTextCursor cursor = textCursor();
    QGuiApplication::clipboard()->setText(cursor.hasSelection() ? cursor.selection().toPlainText()
                                                                : PlainText(m_text));
}

int DetailLabel::textHeight(int width) const
{
    const std::unique_ptr<QTextDocument> text(document()->clone());
    text->setTextWidth(width);
    return qCeil(text->size().height());
}

DetailLabel::TextExtent DetailLabel::MeasureText(const QString &text, const QFont &font, int width)
{
    QTextDocument document;
    document.setDefaultFont(font);
    Fill(document, text, 1);
    document.setTextWidth(width);
    document.documentLayout()->documentSize(); // lays the text out
    TextExtent extent;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        extent.lines += layout->lineCount();
        for (int i = 0; i < layout->lineCount(); ++i)
            extent.widestLine = std::max(extent.widestLine, layout->lineAt(i).naturalTextWidth());
    }
    return extent;
}

void DetailLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyText(); // the whole text where nothing is selected
        return;
    }
    const QTextCursor before = textCursor();
    QTextEdit::keyPressEvent(event);
    if (textCursor() != before)
        setCursorWidth(1);
}

void DetailLabel::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("textMenu"));
    menu->setAccessibleName(QStringLiteral("文字菜单"));
    QAction *copy = menu->addAction(QStringLiteral("复制"), this, &DetailLabel::copyText);
    copy->setObjectName(QStringLiteral("copyAction"));
    copy->setShortcut(QKeySequence::Copy);
    QAction *selectAll = menu->addAction(QStringLiteral("全选"), this, &QTextEdit::selectAll);
    selectAll->setObjectName(QStringLiteral("selectAllAction"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    menu->popup(event->globalPos());
}

QMimeData *DetailLabel::createMimeDataFromSelection() const
{
    // Plain text only: the label's font and pitch are no part of what is copied.
    auto *data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

} // namespace detail_window
