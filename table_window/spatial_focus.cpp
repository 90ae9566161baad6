#include "table_window/spatial_focus.h"

#include <QWidget>

#include <limits>

namespace table_window {

QWidget *NearestInDirection(const QWidget *from, const QList<QWidget *> &candidates, int arrowKey)
{
    // The direction as a unit step; distances along it and across it are then a dot product
    // and a cross product.
    QPoint step;
    switch (arrowKey) {
    case Qt::Key_Right:
        step = {1, 0};
        break;
    case Qt::Key_Left:
        step = {-1, 0};
        break;
    case Qt::Key_Down:
        step = {0, 1};
        break;
    case Qt::Key_Up:
        step = {0, -1};
        break;
    default:
        return nullptr;
    }
    const QPoint origin = from->geometry().center();
    QWidget *nearest = nullptr;
    int bestCost = std::numeric_limits<int>::max();
    for (QWidget *candidate : candidates) {
        const QPoint offset = candidate->geometry().center() - origin;
        const int along = QPoint::dotProduct(offset, step);
        const int across = std::abs(offset.x() * step.y() - offset.y() * step.x());
        if (candidate == from || along <= 0 || across > along)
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
