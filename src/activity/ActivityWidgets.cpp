/*
 * Provides three small painted widgets for the activity board. CaptionLabel keeps a caption,
 * removes its access-key ampersands for display and for its accessible name, and at each paint
 * searches down from its pixel size for the largest font at which the text fits on one line. When
 * wrapping is allowed and the label is tall enough, it also tries two lines. It forwards mouse
 * events as signals. ClickFrame emits clicked on a release inside itself, and ScanShape paints a
 * hollow border that mouse events pass through.
 */
#include "activity/ActivityWidgets.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace {

// How a one-line caption is laid out; its access-key marks are taken out before (shownText).
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextSingleLine;

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    // paintEvent fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::setCaption(const QString& caption) {
    caption_ = caption;
    // The accessible name uses the shown text, so "&&" is read as one ampersand.
    setAccessibleName(shownText());
    update();
}

// For example, "Salt && Pepper" shows as "Salt & Pepper", "&Go" as "Go", and a lone trailing "&"
// is dropped.
QString CaptionLabel::shownTextOf(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is one ampersand; a single "&" marks the next character and is not shown.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == u'&')
            continue;
        shown += caption[i];
    }
    return shown;
}

void CaptionLabel::setColors(const QColor& background, const QColor& text) {
    background_ = background;
    text_ = text;
    update();
}

void CaptionLabel::setPixelSize(int pixels) {
    // Zero and negative sizes become 1, so the font always gets a valid pixel size.
    pixelSize_ = std::max(1, pixels);
    update();
}

void CaptionLabel::setMinimumPixelSize(int pixels) {
    minimumPixelSize_ = std::max(1, pixels);
    update();
}

void CaptionLabel::setWrapsToTwoLines(bool wraps) {
    wraps_ = wraps;
    update();
}

QFont CaptionLabel::fontOfSize(int pixels) const {
    QFont f = font();
    f.setPixelSize(pixels);
    return f;
}

int CaptionLabel::twoLineHeight() const { return 2 * QFontMetrics(fontOfSize(pixelSize_)).lineSpacing() + 2; }

bool CaptionLabel::needsTwoLines(const QString& caption, int width) const {
    // Taking 4 pixels off matches the 2-pixel margins that paintEvent leaves on each side.
    return QFontMetrics(fontOfSize(pixelSize_)).horizontalAdvance(shownTextOf(caption)) > width - 4;
}

QStringList CaptionLabel::linesAt(int pixels, int room, int maxLines, bool* fits) const {
    const QString text = shownText();
    const QFont font = fontOfSize(pixels);
    const QFontMetrics metrics(font);
    *fits = true;
    QStringList lines;
    // A single line is never wrapped; it fits only if the whole text's advance is within the room.
    if (maxLines <= 1) {
        *fits = metrics.horizontalAdvance(text) <= room;
        lines.append(text);
    } else {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            // Once the last allowed line is reached, all the remaining text goes on it; if that
            // text is too wide, the fit fails and the line is elided below.
            if (lines.size() == maxLines - 1) {
                // The last line takes the rest.
                lines.append(text.mid(line.textStart()).trimmed());
                break;
            }
            lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        for (const QString& line : lines) {
            // One line wider than the room fails the fit, for example a single long word that word
            // wrap cannot break.
            if (metrics.horizontalAdvance(line) > room) *fits = false;
        }
    }
    // Lines that already fit come back unchanged; wider ones end in "…".
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, room);
    return lines;
}

CaptionLabel::Fit CaptionLabel::fitted() const {
    const int room = width() - 4;  // as painted
    // When the pixel size is set below the minimum, only the pixel size itself is tried.
    const int smallest = std::min(minimumPixelSize_, pixelSize_);
    const auto twoLinesAt = [this](int pixels) {
        // Two lines are tried only if the label is at least twice the line spacing tall at that
        // size.
        return wraps_ && height() >= 2 * QFontMetrics(fontOfSize(pixels)).lineSpacing();
    };
    bool fits = false;
    // For example, with size 16 and minimum 9, the order is 16 on one line, 16 on two, 15 on one,
    // and so on down to 9; the first fit wins.
    for (int pixels = pixelSize_; pixels >= smallest; --pixels) {
        QStringList lines = linesAt(pixels, room, 1, &fits);
        if (fits) return {pixels, lines};
        if (!twoLinesAt(pixels)) continue;
        lines = linesAt(pixels, room, 2, &fits);
        if (fits) return {pixels, lines};
    }
    // If nothing fits, the smallest size is used with elided lines.
    return {smallest, linesAt(smallest, room, twoLinesAt(smallest) ? 2 : 1, &fits)};
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    const Fit fit = fitted();
    const QFont f = fontOfSize(fit.pixels);
    p.setFont(f);
    p.setPen(text_);
    const int lineHeight = QFontMetrics(f).lineSpacing();
    const QRect room = rect().adjusted(2, 0, -2, 0);
    // The block of lines is centered vertically in the label, and each line is then centered in
    // its own strip.
    int top = room.top() + (room.height() - lineHeight * int(fit.lines.size())) / 2;
    for (const QString& line : fit.lines) {
        p.drawText(QRect(room.left(), top, room.width(), lineHeight), kTextFlags, line);
        top += lineHeight;
    }
}

void CaptionLabel::mousePressEvent(QMouseEvent* event) { Q_EMIT mousePressed(event); }

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT mouseReleased(event);
    // A release outside the label emits no click, so dragging off a press cancels it.
    if (rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

void CaptionLabel::mouseMoveEvent(QMouseEvent* event) { Q_EMIT mouseMoved(event); }

ClickFrame::ClickFrame(QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void ClickFrame::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first, then the click is emitted only for a release inside the frame.
    QFrame::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

ScanShape::ScanShape(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ScanShape::setBorder(int width, const QColor& color) {
    borderWidth_ = width;
    color_ = color;
    update();
}

void ScanShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = borderWidth_;
    const QRect r = rect();
    // Four bars; the middle stays see-through, so the choice shows inside the frame.
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), color_);
    // r.bottom() is height - 1, so with a height of 100 and w = 8 the bar covers rows 92 to 99;
    // the right bar is placed the same way.
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), color_);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), color_);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), color_);
}
