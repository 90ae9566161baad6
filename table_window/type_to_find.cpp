#include "table_window/type_to_find.h"

#include "table_window/element_search.h"
#include "table_window/element_tile.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace table_window {

namespace {

// A key that types text: a printable character, no Ctrl, Alt or Meta. Space stays the key that
// activates the focused button.
bool TypesText(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
}

} // namespace

TypeToFind::TypeToFind(const QList<QAbstractButton *> &buttons, QObject *parent) : QObject(parent)
{
    for (QAbstractButton *button : buttons) {
        // Chinese names come through an input method, which serves only widgets that ask.
        button->setAttribute(Qt::WA_InputMethodEnabled);
        button->installEventFilter(this);
        if (auto *tile = qobject_cast<ElementTile *>(button))
            m_tiles.insert(tile->atomicNumber(), tile);
    }
}

bool TypeToFind::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            startAfresh();
            return false;
        }
        if (!TypesText(*key))
            return false;
        type(key->text());
        return true;
    }
    case QEvent::InputMethod: {
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (!input->commitString().isEmpty())
            type(input->commitString());
        input->accept();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void TypeToFind::type(const QString &text)
{
    // The pause that ends the typed text is the one that item views use for their own search.
    if (!m_sinceLastKey.isValid() ||
        m_sinceLastKey.elapsed() >= QApplication::keyboardInputInterval())
        startAfresh();
    m_sinceLastKey.start();
    m_typed += text;
    // Typing the earlier text again moves on only while its element still has the focus.
    const int after = m_typed == m_earlierTyped ? m_cycleFrom : 0;
    // An element found whose tile is not among the watched buttons leaves the focus where it is.
    const int z = FindElement(m_typed, after);
    if (QAbstractButton *tile = m_tiles.value(z)) {
        m_found = z;
        tile->setFocus(Qt::OtherFocusReason);
    }
}

void TypeToFind::startAfresh()
{
    if (!m_typed.isEmpty()) {
        m_earlierTyped = m_typed;
        m_earlierFound = m_found;
    }
    m_typed.clear();
    m_found = 0;
    m_sinceLastKey.invalidate();
    QAbstractButton *focus = m_tiles.value(m_earlierFound);
    m_cycleFrom = focus && focus->hasFocus() ? m_earlierFound : 0;
}

} // namespace table_window
