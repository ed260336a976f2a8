/*
 * Gives the activity window's widgets accessibility interfaces whose role, state, children and
 * actions are read from dynamic properties on each widget. setPart, setCoveringLayer and
 * setHighlighted write those properties, and PartAccessible reads them again at every query, so a
 * property set after the interface exists still takes effect. The factory is installed once, on
 * the first prepare or setPart call, and serves any widget that has a part or lives in a window
 * inheriting FormAnimation. isCovered climbs to the widget's ancestor on the window and looks for
 * a shown layer stacked above it that overlaps it.
 */
#include "activity/ActivityAccessible.h"

#include "activity/ActivityWidgets.h"
#include "app/PictureWidgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace activity::access {
namespace {

// The part is stored as its int value, and the layer mark and highlight as bools; all three are
// read back through QObject::property.
constexpr const char* kPartProperty = "stepwickAccessPart";
constexpr const char* kLayerProperty = "stepwickCoveringLayer";
constexpr const char* kHighlightProperty = "stepwickHighlighted";

// A widget with no part property gives toInt() == 0, which is Part::Plain, the first enumerator.
Part partOf(const QWidget* widget) { return static_cast<Part>(widget->property(kPartProperty).toInt()); }

// These are the widgets that get the press action and the focusable and selectable states: step
// pictures, menu choices and any QAbstractButton.
bool takesAPress(const QWidget* widget) {
    const Part part = partOf(widget);
    return part == Part::StepPicture || part == Part::Choice || qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

// A role chosen by the part wins; a Plain widget falls through to checks on its own type, with the
// window checked first.
QAccessible::Role roleOf(const QWidget* widget) {
    switch (partOf(widget)) {
        case Part::StepPicture:
        case Part::Choice:
            return QAccessible::Button;
        case Part::Box:
            return QAccessible::Graphic;
        case Part::Verdict:
            return QAccessible::StaticText;
        case Part::Plain:
            break;
    }
    if (widget->isWindow()) return QAccessible::Window;
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr) return QAccessible::Button;
    if (qobject_cast<const CaptionLabel*>(widget) != nullptr) return QAccessible::StaticText;
    if (qobject_cast<const PictureBox*>(widget) != nullptr) return QAccessible::Graphic;
    return QAccessible::Pane;
}

// A press as a mouse would make it, in the middle of the widget, so that it takes every way a
// real click takes (the window's own filter, the widget's handlers).
void clickInTheMiddle(QWidget* widget) {
    // Buttons are clicked directly, so their clicked signal fires without any synthesized mouse
    // events.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return;
    }
    // Positions are local to the widget. For example, a 120×80 widget is pressed at (60, 40).
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so both press and release are handled before this returns.
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

class PartAccessible : public QAccessibleWidget {
public:
    explicit PartAccessible(QWidget* widget) : QAccessibleWidget(widget, roleOf(widget)) {}

    // The part may be given after the interface was made.
    QAccessible::Role role() const override { return roleOf(widget()); }

    // The three checks are independent, so a covered, highlighted picture reports itself
    // invisible, focusable and focused all at once.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (isCovered(widget())) {
            s.invisible = true;
            s.offscreen = true;
        }
        // What the highlight can reach: the pictures, the menu's choices, the buttons.
        if (takesAPress(widget())) {
            s.focusable = true;
            s.selectable = true;
        }
        if (isHighlighted(widget())) {
            s.selected = true;
            s.focused = true;
        }
        return s;
    }

    // A picture or a box reads as one thing: its name says what its parts show.
    int childCount() const override { return hidesItsParts() ? 0 : QAccessibleWidget::childCount(); }
    // Stays consistent with childCount: a hiding widget has no child at any index.
    QAccessibleInterface* child(int index) const override {
        return hidesItsParts() ? nullptr : QAccessibleWidget::child(index);
    }
    // -1 tells the caller that no child of a hiding widget can be found.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return hidesItsParts() ? -1 : QAccessibleWidget::indexOfChild(child);
    }

    // Press-taking widgets offer only the press action, in place of the base list.
    QStringList actionNames() const override {
        if (!takesAPress(widget())) return QAccessibleWidget::actionNames();
        return {pressAction()};
    }
    void doAction(const QString& actionName) override {
        // A disabled widget, or any other action name, goes to the base implementation.
        if (actionName == pressAction() && takesAPress(widget()) && widget()->isEnabled()) {
            clickInTheMiddle(widget());
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    bool hidesItsParts() const {
        const Part part = partOf(widget());
        return part == Part::StepPicture || part == Part::Box;
    }
};

// Every widget of the activity window, from its creation on: its part may be given later and is
// read at each question, so no interface is ever replaced.
QAccessibleInterface* partFactory(const QString&, QObject* object) {
    // Returning nullptr declines the object, so Qt makes its usual interface for it.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    const QWidget* window = widget->window();
    // The window is matched by class name through QObject::inherits, so it works with no header
    // for that class.
    if (!widget->property(kPartProperty).isValid() && (window == nullptr || !window->inherits("FormAnimation"))) {
        return nullptr;
    }
    return new PartAccessible(widget);
}

void installFactoryOnce() {
    // A function-local static is initialized once, even across threads, so repeated calls install
    // the factory only a single time.
    static const bool installed = [] {
        QAccessible::installFactory(partFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

void prepare() { installFactoryOnce(); }

void setPart(QWidget* widget, Part part) {
    installFactoryOnce();
    widget->setProperty(kPartProperty, static_cast<int>(part));
}

void setCoveringLayer(QWidget* widget) { widget->setProperty(kLayerProperty, true); }

void setHighlighted(QWidget* widget, bool highlighted) {
    // The null check must come before isHighlighted, which dereferences the widget. An unchanged
    // value returns early, so no duplicate events are sent.
    if (widget == nullptr || isHighlighted(widget) == highlighted) return;
    widget->setProperty(kHighlightProperty, highlighted);
    // The property is updated even when no assistive technology is listening; only the events are
    // skipped.
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.selected = true;
    changed.focused = true;
    QAccessibleStateChangeEvent change(widget, changed);
    QAccessible::updateAccessibility(&change);
    // Focus moves only to a widget that gains the highlight; losing it sends just the state
    // change.
    if (highlighted) {
        QAccessibleEvent focus(widget, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

bool isHighlighted(const QWidget* widget) { return widget->property(kHighlightProperty).toBool(); }

bool isCovered(const QWidget* widget) {
    const QWidget* window = widget->window();
    // The window itself has nothing above it to cover it.
    if (widget == window) return false;
    // The widget's ancestor that lies directly on the window: layers are the window's children.
    const QWidget* onWindow = widget;
    while (onWindow->parentWidget() != window) {
        // A widget whose ancestor below the window's child is itself marked as a layer is never
        // reported as covered.
        if (onWindow->property(kLayerProperty).toBool()) return false;
        onWindow = onWindow->parentWidget();
    }
    // Children later in the list are stacked higher.
    const QObjectList& siblings = window->children();
    const qsizetype at = siblings.indexOf(const_cast<QWidget*>(onWindow));
    for (qsizetype i = at + 1; i < siblings.size(); ++i) {
        const auto* layer = qobject_cast<const QWidget*>(siblings[i]);
        // Skips children that are not widgets, hidden widgets and widgets not marked as layers.
        if (layer == nullptr || layer->isHidden() || !layer->property(kLayerProperty).toBool()) continue;
        // Both rectangles are in window coordinates because both are children of the window. For
        // example, a child at (0,0,800,600) under a layer at (0,0,1024,768) is covered.
        if (layer->geometry().intersects(onWindow->geometry())) return true;
    }
    return false;
}

void setName(QWidget* widget, const QString& name) {
    // An identical name is not set again.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void announce(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    // An Alert event asks a screen reader to read the widget at once.
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace activity::access
