/*
 * Builds the widgets of the options panels: a radio button whose caption wraps and which reports
 * its height for a given width, a checkable colour patch, a slider with a plain focus frame, and a
 * label that prints a slider's scale under the handle positions. The custom-painted widgets share
 * drawFocusFrame, so each shows the same highlight-coloured frame round its whole rect when it has
 * the focus. The radio button clears the style's own focus state so that frame is the only focus
 * mark. displayedCaption collapses "&&" to "&", so accessible names and label texts match what is
 * displayed. Push buttons show their focus through the style sheet instead, and Enter clicks them
 * through an event filter.
 */
#include "students/OptionWidgets.h"

#include "platform/Services.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>

namespace {
// The margin is kept on every side of the radio button's indicator and text, so the frame drawn on
// rect() does not cover them.
constexpr int kMargin = 3;  // room for the focus frame
// A caption wider than this on one line asks for no more width and wraps instead.
constexpr int kPreferredTextWidth = 620;
// The same flags are used to measure and to paint the text, so the measured box matches the
// painted lines.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The rect is inset by one pixel because a pen of width two is centred on the line, so the frame
// stays inside the widget.
void drawFocusFrame(QPainter& p, const QWidget& w, const QRect& r) {
    QPen pen(w.palette().color(QPalette::Highlight), 2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -1, -1));
}
}  // namespace

// On "&&" the loop steps past the first "&" and copies the second, so "Salt && pepper" becomes
// "Salt & pepper"; a lone "&" is copied as it is.
QString displayedCaption(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] == u'&') ++i;
        out += caption[i];
    }
    return out;
}

// The label holds the displayed form of the text, and plain text format keeps any markup-like
// characters from being read as rich text.
QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(displayedCaption(text), parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

namespace {
// Enter presses the button that has the focus, as Space does. (A default button would do it
// too, but would draw a second frame inside the focus frame.)
class EnterPresses : public QObject {
public:
    using QObject::QObject;
    // Both Return and keypad Enter click the button, and auto-repeat is ignored so a held key
    // clicks once; returning true stops the key from going on to the window. The filter is only
    // installed on buttons by namedButton, so the cast holds.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
                static_cast<QAbstractButton*>(watched)->click();
                return true;
            }
        }
        return false;
    }
};
}  // namespace

// With autoDefault off, the button never turns into the window's default button. The filter is
// parented to the button and is deleted with it.
QPushButton* namedButton(QWidget* parent, const char* objectName, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAccessibleName(displayedCaption(caption));
    b->setAutoDefault(false);
    b->installEventFilter(new EnterPresses(b));
    b->setMinimumHeight(36);
    return b;
}

// The font size is 11 points times scale, rounded, so a scale of 1.5 gives 17pt. The focused
// border grows from 1 to 3 pixels while the padding shrinks by 2, so 5+1 and 3+3 are both 6 and
// 12+1 and 10+3 are both 13, and the button keeps its size when it takes the focus.
QString optionsStyleSheet(double scale) {
    return QStringLiteral("QWidget { font-size: %1pt; }").arg(qRound(11 * scale)) +
           QStringLiteral(
               "QGroupBox { font-weight: bold; }"
               "QPushButton { padding: 5px 12px; border: 1px solid #8a8a8a; border-radius: 4px; background: #f2f2f2; }"
               "QPushButton:hover { background: #e4ecf7; }"
               "QPushButton:pressed { background: #c9d8ee; }"
               "QPushButton:focus { border: 3px solid #1e5fc8; padding: 3px 10px; }"
               "QPushButton:disabled { color: #9a9a9a; border-color: #c4c4c4; }");
}

// Uses the window's current size, so the window must already have its final size; a window larger
// than the screen gets a negative position.
void centreOnScreen(QWidget* window) {
    const QRect screen = platform::screen().geometry();
    window->move(screen.center() - QPoint(window->width() / 2, window->height() / 2));
}

// Setting height-for-width in the size policy makes layouts call heightForWidth, so a narrower
// button gets more lines.
WrapRadioButton::WrapRadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    setAccessibleName(displayedCaption(caption));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The text starts after margin, indicator, label spacing and another margin, and its width is what
// is left less the right margin, never under 40. With an indicator of 13 and spacing of 6, left is
// 25, and a width of 300 gives 272. The height comes from wrapping the text in a box that is far
// taller than needed.
QRect WrapRadioButton::textRect(int width) const {
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    const int left = kMargin + indicator + spacing + kMargin;
    const int textWidth = std::max(40, width - left - kMargin);
    const QRect bound = fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), kTextFlags, text());
    return {left, kMargin, textWidth, bound.height()};
}

// The taller of the wrapped text and the indicator, plus a margin above and below.
int WrapRadioButton::heightForWidth(int width) const {
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    return std::max(textRect(width).height(), indicator) + 2 * kMargin;
}

// textRect(0) is only used for its left edge, which does not depend on the width. The caption's
// one-line width plus two pixels of slack is capped at kPreferredTextWidth.
QSize WrapRadioButton::sizeHint() const {
    const QRect oneLine = fontMetrics().boundingRect(QRect(0, 0, 100000, 1000), kTextFlags, text());
    const int width = textRect(0).left() + std::min(oneLine.width() + 2, kPreferredTextWidth) + kMargin;
    return {width, heightForWidth(width)};
}

QSize WrapRadioButton::minimumSizeHint() const {
    // Leaves 160 pixels for the text, so a narrow layout wraps the caption rather than cutting it
    // off.
    const int width = textRect(0).left() + 160;
    return {width, heightForWidth(width)};
}

// The indicator and the text are painted separately, because the style's own radio button drawing
// does not wrap the caption.
void WrapRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorW = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    const int indicatorH = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    const QRect text = textRect(width());
    // Centres the indicator on the first line: with a font 17 high and an indicator 13 high, it
    // sits at 3 + 2 = 5. A font shorter than the indicator leaves it at the margin.
    option.rect =
        QRect(kMargin, kMargin + std::max(0, (fontMetrics().height() - indicatorH) / 2), indicatorW, indicatorH);
    // Without the focus state, the style draws no focus mark of its own on the indicator.
    option.state &= ~QStyle::State_HasFocus;
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    p.drawItemText(text, kTextFlags, palette(), isEnabled(), this->text(), QPalette::WindowText);
    if (hasFocus()) drawFocusFrame(p, *this, rect());
}

// Checkable, so a click checks the patch. The text is only its name, for accessibility and the
// tool tip; paintEvent never draws it.
ColourButton::ColourButton(const QString& colourName, QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setText(colourName);
    setAccessibleName(colourName);
    setToolTip(colourName);
    setFocusPolicy(Qt::StrongFocus);
}

void ColourButton::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The four-pixel inset leaves the edge free for the focus frame.
    const QRect face = rect().adjusted(4, 4, -4, -4);
    p.fillRect(face, colour_);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawRect(face);
    if (isChecked()) {
        // A mark that shows on every colour: white on dark ones, black on light ones.
        const QColor mark = colour_.lightness() > 140 ? Qt::black : Qt::white;
        p.setPen(QPen(mark, 3));
        p.drawRect(face.adjusted(3, 3, -3, -3));
        // The tick is drawn as a fixed-size polyline about the face's centre.
        const QPointF c = face.center();
        p.drawPolyline(
            QPolygonF({QPointF(c.x() - 8, c.y()), QPointF(c.x() - 2, c.y() + 6), QPointF(c.x() + 9, c.y() - 7)}));
    }
    if (hasFocus()) drawFocusFrame(p, *this, rect());
}

void FocusSlider::paintEvent(QPaintEvent* event) {
    // The slider is painted as usual first, so the frame lies on top of it.
    QSlider::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        drawFocusFrame(p, *this, rect());
    }
}

SliderScale::SliderScale(const QString& scale, QSlider* slider, QWidget* parent)
    : QLabel(scale, parent), slider_(slider) {
    // One line of numbers plus four pixels.
    setMinimumHeight(fontMetrics().height() + 4);
}

// Fills a slider style option from the slider's own settings and changes only its value, so the
// style reports where the handle would sit for each value without moving the slider. The i-th
// number of the text goes under value minimum + i. The handle centre is mapped through global
// coordinates, so the label may sit anywhere relative to the slider. Each number is centred in a
// box twice its width around that x.
void SliderScale::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    QStyleOptionSlider option;
    option.initFrom(slider_);
    option.orientation = slider_->orientation();
    option.minimum = slider_->minimum();
    option.maximum = slider_->maximum();
    option.tickPosition = slider_->tickPosition();
    option.tickInterval = slider_->tickInterval();
    option.singleStep = slider_->singleStep();
    option.pageStep = slider_->pageStep();
    option.subControls = QStyle::SC_All;
    const QStringList numbers = text().split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < numbers.size(); ++i) {
        const int value = slider_->minimum() + i;
        option.sliderPosition = option.sliderValue = value;
        const QRect handle =
            slider_->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider_);
        const int x = mapFromGlobal(slider_->mapToGlobal(handle.center())).x();
        const int w = fontMetrics().horizontalAdvance(numbers[i]);
        p.drawText(QRect(x - w, 0, 2 * w, height()), Qt::AlignHCenter | Qt::AlignTop, numbers[i]);
    }
}
