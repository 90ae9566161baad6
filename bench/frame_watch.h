#pragma once

#include <QObject>

#include <cstdint>
#include <unordered_set>

class QWidget;

namespace bench {

/// Notes the first frame of every top-level window: its first paint once the window system has
/// exposed it. The time is taken after the frame has been flushed and the X server has answered
/// a request sent after it, so the frame is on screen.
class FrameWatch : public QObject
{
    Q_OBJECT

public:
    /// Watches the events of the whole application.
    explicit FrameWatch(QObject *parent = nullptr);

signals:
    void firstFrame(QWidget *window, std::int64_t monotonicNanoseconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Windows whose first frame has been seen; a window is forgotten when it is destroyed.
    std::unordered_set<const QObject *> m_framed;
};

} // namespace bench
