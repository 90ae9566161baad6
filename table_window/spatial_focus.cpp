#include "table_window/spatial_focus.h"

#include <QWidget>

#include <limits>

namespace table_window {

QWidget *NearestInDirection(const QWidget *from, const QList<QWidget *> &candidates, int arrowKey)
{
    const QPoint origin = from->geometry().center();
    QWidget *nearest = nullptr;
    int bestCost = std::numeric_limits<int>::max();
    for (QWidget *candidate : candidates) {
        if (candidate == from)
            continue;
        const QPoint offset = candidate->geometry().center() - origin;
        int along = 0;
        int across = 0;
        switch (arrowKey) {
        case Qt::Key_Right:
            along = offset.x(), across = offset.y();
            break;
        case Qt::Key_Left:
            along = -offset.x(), across = offset.y();
            break;
        case Qt::Key_Down:
            along = offset.y(), across = offset.x();
            break;
        case Qt::Key_Up:
            along = -offset.y(), across = offset.x();
            break;
        default:
            return nullptr;
        }
        across = std::abs(across);
        if (along <= 0 || across > along)
            continue;
        // Earlier candidates win ties, so the result does not depend on chance.
        const int cost = along + 2 * across;
        if (cost < bestCost) {
            bestCost = cost;
            nearest = candidate;
        }
    }
    return nearest;
}

} // namespace table_window
