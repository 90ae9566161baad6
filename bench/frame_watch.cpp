#include "bench/frame_watch.h"

#include "bench/monotonic_clock.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace bench {

namespace {

// A round trip to the X server: it answers only after it has carried out every request sent
// before, the frame's image among them.
void WaitForXServer()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return; // another platform: the flush is the last step we can see
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

FrameWatch::FrameWatch(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || !widget->windowHandle() || !widget->windowHandle()->isExposed())
        return false;
    if (!m_framed.insert(widget).second)
        return false;
    connect(widget, &QObject::destroyed, this, [this, widget] { m_framed.erase(widget); });

    // The window's own paint comes first; its children are painted and the whole frame flushed
    // before the event loop takes the next posted call.
    QPointer<QWidget> window(widget);
    QMetaObject::invokeMethod(
        this,
        [this, window] {
            WaitForXServer();
            const std::int64_t now = MonotonicNanoseconds();
            if (window)
                emit firstFrame(window, now);
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace bench
