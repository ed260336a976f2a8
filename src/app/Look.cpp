/*
 * Sets up the program's look. apply installs a proxy style over the desktop style, plus a palette:
 * either the standard one with a darker selection and disabled text, or a black, white and yellow
 * high-contrast one. It records the choice in a file-level flag that the style reads each time it
 * paints an indicator. The contrast functions compute WCAG relative luminance, and the size
 * helpers scale targets from a 1024 × 768 base. A row-height delegate and a tick box with a
 * widened hit area make controls easier to hit.
 */
#include "app/Look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace look {

namespace {

// Set only by apply and read by ClearIndicatorStyle at every paint, so a later apply changes the
// indicators from their next paint on.
bool highContrastOn = false;

// Turns an sRGB channel into linear light: 0 gives 0, and 255 gives 1.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    // The weights add up to 1, so white is 1 and black 0; black on white then gives (1 + 0.05) /
    // (0 + 0.05) = 21.
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

// Option circles and tick boxes drawn with a dark outline: the desktop style draws them in a grey
// of about 2:1 on the light panels, which a teacher at a classroom screen hardly sees.
class ClearIndicatorStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Every element other than the radio and tick indicators goes to the wrapped style
        // unchanged.
        if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const bool enabled = option->state.testFlag(State_Enabled);
        const QPalette& pal = option->palette;
        const QColor ink = highContrastOn ? pal.color(QPalette::Text) : indicatorOutline();
        const QColor mark = highContrastOn ? pal.color(QPalette::Highlight) : selectedRow();
        // The indicator is a square with the shorter side, centred; a 20×16 rectangle gives a
        // 16-pixel square starting 2 px in from the left.
        const int side = std::min(option->rect.width(), option->rect.height());
        const QRectF box(option->rect.x() + (option->rect.width() - side) / 2.0,
                         option->rect.y() + (option->rect.height() - side) / 2.0, side, side);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor fill = pal.color(QPalette::Base);
        if (option->state.testFlag(State_Sunken)) fill = fill.darker(110);
        painter->setBrush(fill);
        QColor outline = enabled ? ink : pal.color(QPalette::Disabled, QPalette::Text);
        painter->setPen(QPen(outline, 1.5));
        const QRectF inner = box.adjusted(1, 1, -1, -1);
        // A disabled indicator draws its dot or tick in the same grey as its outline.
        const QColor dot = enabled ? mark : outline;
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(inner);
            if (option->state.testFlag(State_On)) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(dot);
                // The dot is inset by 28 % of the side on every edge; with side 16, the inner
                // circle of 14 leaves a dot about 5 px across.
                const double d = side * 0.28;
                painter->drawEllipse(inner.adjusted(d, d, -d, -d));
            }
        } else {
            painter->drawRoundedRect(inner, 2, 2);
            if (option->state.testFlag(State_On)) {
                QPainterPath tick;
                // The tick's three points are fractions of the side, so it scales with the box.
                tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
                tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.74);
                tick.lineTo(box.left() + side * 0.80, box.top() + side * 0.26);
                painter->setBrush(Qt::NoBrush);
                // The pen is at least 2 px wide, and one seventh of the side once the side passes
                // 14 px.
                painter->setPen(QPen(dot, std::max(2.0, side / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter->drawPath(tick);
            } else if (option->state.testFlag(State_NoChange)) {
                painter->setPen(QPen(dot, std::max(2.0, side / 7.0)));
                painter->drawLine(QPointF(box.left() + side * 0.25, box.center().y()),
                                  QPointF(box.right() - side * 0.25, box.center().y()));
            }
        }
        painter->restore();
    }
};

// Raises each row's height hint to at least pixels_ and leaves the width as the style gives it.
class LeastRowHeight : public QStyledItemDelegate {
public:
    LeastRowHeight(int pixels, QObject* parent) : QStyledItemDelegate(parent), pixels_(pixels) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), pixels_));
        return s;
    }

private:
    int pixels_;
};

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Larger over smaller, so the argument order does not matter and the ratio is never below 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double screenScale(QSize screen) {
    if (screen.width() <= 0 || screen.height() <= 0) return 1.0;
    // Example: 1920×1080 gives min(1.875, 1.40625) = 1.40625; 800×600 gives 0.78, raised to 1.
    return std::max(1.0, std::min(screen.width() / 1024.0, screen.height() / 768.0));
}

// Example: 44 × 1.40625 = 61.875, rounded to 62.
int studentTarget(QSize screen) { return static_cast<int>(std::lround(44 * screenScale(screen))); }

bool highContrastTheme(const QString& gtkTheme) {
    // Only the theme name before a colon counts: "HighContrast:dark" is high contrast,
    // "Adwaita:HighContrast" is not.
    return gtkTheme.section(u':', 0, 0).contains(QLatin1String("HighContrast"), Qt::CaseInsensitive);
}

QColor selectedRow() { return {25, 100, 170}; }

QColor indicatorOutline() { return {88, 88, 88}; }

void apply(bool highContrast) {
    highContrastOn = highContrast;
    // A fresh instance of the current style becomes the proxy's base; the palette below is then
    // taken from the new proxy.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new ClearIndicatorStyle(base));
    QPalette pal = QApplication::style()->standardPalette();
    if (highContrast) {
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        const QColor yellow(255, 255, 0);
        // Backgrounds black and texts white; yellow marks selection and links.
        for (QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase}) {
            pal.setColor(role, black);
        }
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                         QPalette::ToolTipText, QPalette::BrightText}) {
            pal.setColor(role, white);
        }
        pal.setColor(QPalette::Highlight, yellow);
        pal.setColor(QPalette::HighlightedText, black);
        pal.setColor(QPalette::Link, yellow);
        pal.setColor(QPalette::PlaceholderText, QColor(200, 200, 200));
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(170, 170, 170));
        pal.setColor(QPalette::Disabled, QPalette::Text, QColor(170, 170, 170));
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(170, 170, 170));
    } else {
        pal.setColor(QPalette::Highlight, selectedRow());
        pal.setColor(QPalette::HighlightedText, Qt::white);
        // Disabled text a teacher can still read: 4.65:1 on the light panels.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(105, 105, 105));
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(105, 105, 105));
        pal.setColor(QPalette::Disabled, QPalette::Text, QColor(105, 105, 105));
    }
    QApplication::setPalette(pal);
}

bool highContrast() { return highContrastOn; }

// The delegate is parented to the view, so it is deleted with the view.
void setLeastRowHeight(QAbstractItemView* view, int pixels) { view->setItemDelegate(new LeastRowHeight(pixels, view)); }

TargetCheckBox::TargetCheckBox(const QString& text, int pixels, QWidget* parent) : QCheckBox(parent) {
    // The text is set here, not by QCheckBox's constructor: setting it tells assistive technology,
    // which then makes the box's interface, and only now is the box one of these.
    setText(text);
    setMinimumHeight(pixels);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

// Any point inside the widget presses it, not just its square and label.
bool TargetCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace look
