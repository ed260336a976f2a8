/*
 * Works out where a picture sits in an area without distortion, and renders it onto a card of
 * exactly that area. fittedRect decides between filling the area and a centred rectangle that
 * keeps the picture's proportions. fittedPicture uses that rectangle to either stretch the picture
 * or paint it over a filled background.
 */
#include "activity/PictureFit.h"

#include <QPainter>

#include <cmath>

namespace {
// Shapes closer than this are taken as the same: a pixel's rounding is no distortion.
constexpr double kSameShape = 0.02;
}  // namespace

QRect fittedRect(QSize picture, QSize area) {
    if (picture.isEmpty() || area.isEmpty()) return QRect(QPoint(0, 0), area);
    const double pictureShape = double(picture.width()) / picture.height();
    const double areaShape = double(area.width()) / area.height();
    // A 4:3 picture (1.333) in a 170 x 128 area (1.328) differs by about 0.4%, so it fills the
    // area.
    if (std::abs(pictureShape / areaShape - 1.0) <= kSameShape) return QRect(QPoint(0, 0), area);
    const QSize fitted = picture.scaled(area, Qt::KeepAspectRatio);
    // A 300 x 400 picture in a 400 x 300 area is fitted to 225 x 300 and placed at x = 87, y = 0.
    return QRect(QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted);
}

QImage fittedPicture(const QImage& picture, QSize area, const QColor& background) {
    if (picture.isNull() || area.isEmpty()) return picture;
    const QRect target = fittedRect(picture.size(), area);
    // Pictures with an alpha channel are stretched to the full area instead of being boxed on the
    // background.
    if (target.size() == area || picture.hasAlphaChannel()) {
        return picture.size() == area ? picture : picture.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage card(area, QImage::Format_RGB32);
    card.fill(background);
    QPainter painter(&card);
    painter.drawImage(target.topLeft(), picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return card;
}
