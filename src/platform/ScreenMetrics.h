#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>

// The screen's size, in pixels and in twips (1440 per inch).
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;

    // The whole primary screen, in logical pixels.
    virtual QRect geometry() = 0;
    QSize sizePixels() { return geometry().size(); }

    // 1440 / logical dots per inch: 15 at 96 dpi.
    virtual double twipsPerPixelX() = 0;
    virtual double twipsPerPixelY() = 0;

    // The time between two frames of the display (1/60 s on most screens): the pace of
    // animations.
    virtual double frameSeconds() { return 1.0 / 60.0; }

    QSizeF sizeTwips() {
        const QSize px = sizePixels();
        return {px.width() * twipsPerPixelX(), px.height() * twipsPerPixelY()};
    }
};
