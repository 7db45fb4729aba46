#ifndef PENCOLOURS_H
#define PENCOLOURS_H

#include <QColor>

// The pen colours the tool tests paint with: distinct from each other and from the images'.
inline const QColor foreground(Qt::red);
inline const QColor penBackground(Qt::blue);

#endif // PENCOLOURS_H
