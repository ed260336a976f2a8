/*
 * Provides the picture widgets. readPicture decodes a file by its contents and turns a failure
 * into an error naming the file. PictureBox and PictureButton both load through it, keep the
 * decoded image, and paint it stretched or fitted to their size. PictureBox also lets callers
 * paint into its stored image and forwards its mouse events as signals. PictureButton draws its
 * caption when it holds no image, and outlines itself while it has focus.
 */
#include "app/PictureWidgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

Result<QImage> readPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return Error{QCoreApplication::translate("PictureWidgets", "The picture %1 cannot be shown: %2")
                         .arg(path, reader.errorString())};
    return image;
}

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
    // paintEvent fills the whole rectangle first, so Qt need not clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Status PictureBox::loadPicture(const QString& path) {
    auto image = readPicture(path);
    // A failed load clears both the path and the picture, replacing any picture shown before.
    path_ = image ? path : QString();
    setPicture(image ? *image : QImage());
    if (!image) return Error{image.error()};
    return {};
}

void PictureBox::setPicture(const QImage& image) {
    image_ = image;
    update();
}

void PictureBox::clearPicture() {
    image_ = QImage();
    path_.clear();
    update();
}

void PictureBox::drawOnPicture(const QRect& area, const std::function<void(QPainter&)>& draw) {
    // Without a picture, draw is not called and nothing is repainted.
    if (image_.isNull()) return;
    {
        // The painter is scoped so that it finishes before the box repaints from the image.
        QPainter painter(&image_);
        draw(painter);
    }
    // The picture is stretched to the box: the area as the box shows it, a pixel more all round
    // for the smoothing.
    const double sx = double(width()) / image_.width();
    const double sy = double(height()) / image_.height();
    // Example: a 100×50 picture in a 200×200 box gives sx 2 and sy 4; area (10,10,5,5) maps to
    // (20,40,10,20), which is grown to (19,39,12,22).
    const QRect shown = QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy)
                            .toAlignedRect()
                            .adjusted(-1, -1, 1, 1);
    repaint(shown);
}

void PictureBox::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void PictureBox::setBorder(int width, const QColor& color) {
    borderWidth_ = width;
    borderColor_ = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (!image_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), image_);
    }
    if (borderWidth_ > 0) {
        QPen pen(borderColor_, borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        // The pen is centred on the rectangle's edge, so it is inset by half the width; even
        // widths lose one more pixel on the right and bottom. Width 4 gives adjusted(2, 2, -3,
        // -3).
        const int half = borderWidth_ / 2;
        p.drawRect(rect().adjusted(half, half, -half - (borderWidth_ % 2 == 0 ? 1 : 0),
                                   -half - (borderWidth_ % 2 == 0 ? 1 : 0)));
    }
}

// Each mouse event goes only to its signal, not to QWidget's own handler.
void PictureBox::mousePressEvent(QMouseEvent* event) { Q_EMIT mousePressed(event); }
void PictureBox::mouseReleaseEvent(QMouseEvent* event) { Q_EMIT mouseReleased(event); }
void PictureBox::mouseMoveEvent(QMouseEvent* event) { Q_EMIT mouseMoved(event); }

PictureButton::PictureButton(QWidget* parent, const QString& name, const QString& caption) : QAbstractButton(parent) {
    setObjectName(name);
    setText(caption);
    // The caption also serves as the accessible name and the tooltip.
    setAccessibleName(caption);
    setToolTip(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

Status PictureButton::loadPicture(const QString& path) {
    auto image = readPicture(path);
    setPicture(image ? *image : QImage());
    if (!image) return Error{image.error()};
    return {};
}

void PictureButton::setPicture(const QImage& image) {
    image_ = image;
    update();
}

void PictureButton::setFaceFitted(bool fitted) {
    faceFitted_ = fitted;
    update();
}

// Without a picture the hint is 120×100; with one, it is the picture's own size.
QSize PictureButton::sizeHint() const { return image_.isNull() ? QSize(120, 100) : image_.size(); }

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image_.isNull() && faceFitted_) {
        // Example: a 60×30 picture in a 100×100 button becomes 100×50, placed at (0,25).
        const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect face(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        // The margins take the colour of the picture's left-edge pixel at mid-height.
        p.fillRect(rect(), image_.pixelColor(0, image_.height() / 2));
        p.drawImage(face, image_);
    } else if (!image_.isNull()) {
        p.drawImage(rect(), image_);
    } else {
        QPainterPath face;
        face.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 12, 12);
        // Darker blue while the button is pressed.
        p.fillPath(face, isDown() ? QColor(120, 170, 230) : QColor(170, 210, 250));
        p.setPen(QPen(Qt::white, 2));
        p.drawPath(face);
        QFont f = font();
        f.setBold(true);
        // The caption is at least 12 px, and a sixth of the height once the button is taller than
        // 72 px.
        f.setPixelSize(qMax(12, height() / 6));
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
    if (hasFocus()) {
        // The yellow focus frame is drawn over whichever face was painted.
        p.setPen(QPen(QColor(255, 210, 0), 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(2, 2, -2, -2));
    }
}
