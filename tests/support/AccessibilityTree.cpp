/*
 * Checks and prints the accessibility tree of a widget window by recursing through
 * QAccessibleInterface nodes from the window's own interface. Walk carries the state of one check:
 * the student target size, the problems found so far and a map of role-and-name pairs already
 * seen, so a duplicate is reported against its first occurrence. Every problem line starts with
 * describe's text, and print uses the same text for the indented dump. touchable decides which
 * roles must be named, large enough and unique.
 */
#include "AccessibilityTree.h"

#include <QAccessible>
#include <QHash>
#include <QMetaEnum>
#include <QWidget>

namespace {

// The roles a user can press, type into, drag or pick from; only these (plus Grouping, in places)
// are held to the name, size and uniqueness rules.
bool touchable(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::Dial:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::Table:
        case QAccessible::Cell:
        case QAccessible::Tree:
        case QAccessible::TreeItem:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
        case QAccessible::Link:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
            return true;
        default:
            return false;
    }
}

// Uses the role's enum key when Qt's meta-object knows it and falls back to the plain number, so
// an unlisted role still prints.
QString roleName(QAccessible::Role role) {
    const QMetaEnum e = QMetaEnum::fromType<QAccessible::Role>();
    const char* key = e.valueToKey(role);
    return key != nullptr ? QString::fromLatin1(key) : QString::number(role);
}

// Gives, for example, "[PushButton 'Save'] (saveButton) at 10,20 80x30", adding the widget's
// object name only when the node is a widget and that name is set.
QString describe(QAccessibleInterface* node) {
    const QRect r = node->rect();
    QString what = QStringLiteral("[%1 '%2']").arg(roleName(node->role()), node->text(QAccessible::Name));
    if (auto* w = qobject_cast<QWidget*>(node->object()); w != nullptr && !w->objectName().isEmpty())
        what += QStringLiteral(" (%1)").arg(w->objectName());
    return what + QStringLiteral(" at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The widget a node stands for, or the nearest one above it (a list's entry: the list).
QWidget* widgetOf(QAccessibleInterface* node) {
    for (QAccessibleInterface* n = node; n != nullptr; n = n->parent()) {
        if (auto* w = qobject_cast<QWidget*>(n->object())) return w;
    }
    return nullptr;
}

// Holds one check's results, filled by visit and read once it returns; target 0 turns off the size
// rule.
struct Walk {
    int target = 0;
    QStringList problems;
    QHash<QString, QString> seen;  // role + name -> the first such control

    void visit(QAccessibleInterface* node, bool parentInvisible, int depth) {
        // The depth cap of 60 ends the recursion even if a tree loops back on itself.
        if (node == nullptr || !node->isValid() || depth > 60) return;
        const QAccessible::State state = node->state();
        const QAccessible::Role role = node->role();
        const bool reportedShowing = !state.invisible;
        QWidget* widget = widgetOf(node);
        // A node counts as really showing only if its widget, or for a list entry the list widget,
        // is visible and no ancestor was found not showing.
        const bool reallyShowing = widget != nullptr && widget->isVisible() && !parentInvisible;
        // Qt's scroll bars and their parts name themselves by role; a screen reader says them so.
        if (role == QAccessible::ScrollBar) return;
        // Scroll bars and everything under them are already skipped above, so their parts raise no
        // problem of any kind.
        if (reportedShowing && !reallyShowing) {
            problems.append(describe(node) + QStringLiteral(": reported showing, but hidden"));
        }
        const bool showing = reportedShowing && reallyShowing;
        // Disabled controls are exempt from the name and size rules, but still take part in the
        // duplicate check below.
        if (showing && touchable(role) && !state.disabled) {
            const QString name = node->text(QAccessible::Name).trimmed();
            if (name.isEmpty()) problems.append(describe(node) + QStringLiteral(": touchable but unnamed"));
            if (target > 0 && role != QAccessible::List) {
                const QRect r = node->rect();
                if (r.width() < target || r.height() < target) {
                    problems.append(describe(node) + QStringLiteral(": smaller than %1 px for a student").arg(target));
                }
            }
        }
        // A panel a screen reader enters says what it is.
        if (showing && role == QAccessible::Grouping && node->text(QAccessible::Name).trimmed().isEmpty()) {
            problems.append(describe(node) + QStringLiteral(": a group without a name"));
        }
        // Lists are left out here and from the size rule; a list's entries are checked on their
        // own.
        if (showing && (touchable(role) || role == QAccessible::Grouping) && role != QAccessible::List) {
            const QString name = node->text(QAccessible::Name).trimmed();
            if (!name.isEmpty()) {
                // The newline keeps role and name apart, so no role name plus name can run
                // together into another pair's key.
                const QString key = roleName(role) + u'\n' + name;
                if (seen.contains(key)) {
                    problems.append(describe(node) + QStringLiteral(": same role and name as ") + seen.value(key));
                } else {
                    seen.insert(key, describe(node));
                }
            }
        }
        // A hidden node hides its whole subtree: each child gets parentInvisible set, which makes
        // every visible-looking child a "reported showing, but hidden" problem.
        for (int i = 0; i < node->childCount(); ++i) visit(node->child(i), parentInvisible || !showing, depth + 1);
    }
};

// Indents two spaces per level and marks a node " hidden" only by its own invisible state, not by
// its ancestors'.
void print(QAccessibleInterface* node, int depth, QString& out) {
    if (node == nullptr || !node->isValid() || depth > 60) return;
    out += QString(depth * 2, u' ') + describe(node) +
           (node->state().invisible ? QStringLiteral(" hidden") : QString()) + u'\n';
    for (int i = 0; i < node->childCount(); ++i) print(node->child(i), depth + 1, out);
}

}  // namespace

QStringList accessibilityProblems(QWidget* window, int studentTargetPixels) {
    Walk walk;
    walk.target = studentTargetPixels;
    walk.visit(QAccessible::queryAccessibleInterface(window), false, 0);
    return walk.problems;
}

QString accessibilityTreeText(QWidget* window) {
    QString out;
    print(QAccessible::queryAccessibleInterface(window), 0, out);
    return out;
}
