#pragma once

#include <QTextEdit>

namespace detail_window {

/// The text of a detail window: drawn from its top-left corner, left-aligned, a new line at each
/// CR LF and wherever a line is wider than the label, the lines a fixed pitch apart, on the
/// window's face, without frame or scroll bars while the text fits. It can be selected with the
/// mouse and the keyboard and copied as plain text; it cannot be edited.
class DetailLabel : public QTextEdit
{
    Q_OBJECT

public:
    /// Shows `text` (lines joined by CR LF) in `font` with `linePitch` pixels from one line to
    /// the next.
    DetailLabel(const QString &text, const QFont &font, int linePitch, QWidget *parent);

    /// The text shown, as given.
    QString text() const { return m_text; }

    /// Copies the selection, or the whole text where nothing is selected, to the clipboard as
    /// plain text, lines joined by "\n".
    void copyText();

    /// The height the label's whole text takes at `width` pixels, from the label's top.
    int textHeight(int width) const;

    /// How `text` lies in `font` at `width` pixels, as the label lays it out.
    struct TextExtent
    {
        int lines = 0;
        qreal widestLine = 0; ///< the natural width of the widest line, in pixels
    };
    static TextExtent MeasureText(const QString &text, const QFont &font, int width);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString m_text;
};

} // namespace detail_window
