/*
 * Keeps a window's frame on screen after its first placement. KeepOnScreen makes the platform
 * window and hangs a one-shot FirstPlacementWatch on it; at the first real exposure the watch asks
 * FrameInside for a fitting rectangle, then resizes and moves the window to it and deletes itself.
 */
#include "shell/on_screen.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace shell {

namespace {

// Waits for the window's first exposure: the window manager has placed the window and framed it
// by then, and the frame's extents are known.
class FirstPlacementWatch : public QObject
{
public:
    FirstPlacementWatch(QWidget *window, const QWidget *reference, std::function<void()> shrunk)
        : QObject(window), m_window(window), m_reference(reference), m_shrunk(std::move(shrunk))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            // Removed at once, so that later exposures, such as after restoring the window, never
            // move it again.
            watched->removeEventFilter(this);
            fit();
            // Deleted later because this object is still running its own eventFilter.
            deleteLater();
        }
        // The exposure still reaches the window.
        return false;
    }

private:
    void fit()
    {
        const QScreen *screen = m_reference ? m_reference->screen() : m_window->screen();
        const QRect frame = m_window->frameGeometry();
        const QRect inside = FrameInside(frame, screen->availableGeometry());
        if (inside == frame)
            return;
        if (inside.size() != frame.size()) {
            // resize takes the size without the frame, so the frame's excess is taken off that
            // size.
            m_window->resize(m_window->size() - (frame.size() - inside.size()));
            m_shrunk();
        }
        m_window->move(inside.topLeft());
    }

    QWidget *m_window;
    // Becomes null if the reference is deleted before the exposure; fit then uses the window's own
    // screen.
    QPointer<const QWidget> m_reference;
    std::function<void()> m_shrunk;
};

} // namespace

QRect FrameInside(QRect frame, const QRect &available)
{
    frame.setWidth(std::min(frame.width(), available.width()));
    frame.setHeight(std::min(frame.height(), available.height()));
    frame.moveLeft(
        std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(
        std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame;
}

void KeepOnScreen(QWidget *window, const QWidget *reference, std::function<void()> shrunk)
{
    window->winId(); // makes the platform window, whose exposure is watched
    window->windowHandle()->installEventFilter(
        new FirstPlacementWatch(window, reference, std::move(shrunk)));
}

} // namespace shell
