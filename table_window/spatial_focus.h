#pragma once

#include <QList>

class QWidget;

namespace table_window {

/// The widget of `candidates` nearest to `from` in the direction of an arrow key: its centre
/// lies within 45 degrees of that direction, and it is the closest by distance along the
/// direction plus twice the distance across it. Null when there is none.
QWidget *NearestInDirection(const QWidget *from, const QList<QWidget *> &candidates, int arrowKey);

} // namespace table_window
