#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

class QAbstractButton;

namespace table_window {

/// Type to find on the main window: as the user types on any of its buttons, the keyboard
/// focus moves to the tile of the element that the text typed so far finds (FindElement);
/// typing that finds nothing leaves the focus where it is. Text comes from key presses and from
/// what an input method commits. The text starts afresh after a pause of
/// QApplication::keyboardInputInterval() without typing, or after Esc; typing the same text
/// again then moves on to the next element it finds.
class TypeToFind : public QObject
{
    Q_OBJECT

public:
    /// Watches `buttons` (each element tile among them is a target) and takes them input-method
    /// enabled.
    TypeToFind(const QList<QAbstractButton *> &buttons, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void type(const QString &text);
    void startAfresh();

    QHash<int, QAbstractButton *> m_tiles; // by atomic number
    QElapsedTimer m_sinceLastKey;
    QString m_typed;
    int m_found = 0;        // what the text typed so far has found
    QString m_earlierTyped; // the text before the last fresh start, and what it found
    int m_earlierFound = 0;
    int m_cycleFrom = 0; // where typing the earlier text again moves on from
};

} // namespace table_window
