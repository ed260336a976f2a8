#pragma once

#include <QCheckBox>
#include <QColor>
#include <QSize>
#include <QString>

class QAbstractItemView;

// The program's look: colours that read at WCAG AA contrast or better, targets a student can hit,
// and the sizes that grow with the screen.
namespace look {

// The contrast ratio of two colours as WCAG 2 defines it: 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// How much larger than at 1024 × 768 the program draws what a student touches and reads: 1 up to
// that size, then the smaller of the width's and the height's ratio.
double screenScale(QSize screen);

// The least width and height of a control a student touches: 44 px at 1024 × 768, growing with
// the screen.
int studentTarget(QSize screen);

// Whether the desktop's GTK theme (GTK_THEME, "Adwaita:dark", "HighContrast", "HighContrastInverse")
// is a high-contrast one.
bool highContrastTheme(const QString& gtkTheme);

// The selected entry of every list: white text on this blue (6.1:1), where the desktop style's
// lighter blue gave 3.7:1.
QColor selectedRow();
// The outline of option circles and tick boxes: 6.0:1 on the light panels (non-text needs 3:1).
QColor indicatorOutline();

// Installs the program's palette and style on the application: the colours above, or the
// high-contrast look (white and yellow on black). Call once, after the application object is made.
void apply(bool highContrast);
bool highContrast();

// Every row of the view at least this high.
void setLeastRowHeight(QAbstractItemView* view, int pixels);

// A tick box a student can hit: at least `pixels` high, and a press anywhere on it counts (a plain
// box takes a press only on its square and its text).
class TargetCheckBox : public QCheckBox {
public:
    TargetCheckBox(const QString& text, int pixels, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace look
