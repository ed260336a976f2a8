#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

// A step picture keeps its proportions on its card: a portrait photograph in a landscape card is
// shown whole, as large as fits, centred, with the card's white around it; a picture whose shape
// is the card's (within two percent) fills it.

// Where a picture of shape `picture` is drawn inside an area of size `area`.
QRect fittedRect(QSize picture, QSize area);

// The picture as the card shows it, exactly `area` in size. A picture with transparent parts (the
// board's pointers and arrows, which are drawn over what lies under them) is stretched as before.
QImage fittedPicture(const QImage& picture, QSize area, const QColor& background = Qt::white);
