#pragma once

#include <QStringList>

class QWidget;

// What assistive technology is told about one window, checked as a screen reader and switch
// access software use it: walks the window's QAccessibleInterface tree and names every problem,
// one line each ("[PushButton ''] at 10,20 30x30: touchable but unnamed"); empty when there is none.
//
// Problems: a control a user can touch (a button, box, field, list, entry, slider ...) or a group
// that is showing and has no name; two showing controls of one role with one name in the window; a
// control reported showing although its widget (or its list) is hidden; on a student's screen
// (`studentTargetPixels` > 0), a control a student touches that is smaller than that on a side.
QStringList accessibilityProblems(QWidget* window, int studentTargetPixels = 0);

// The window's tree as text, one node a line, indented (for a failing test's message).
QString accessibilityTreeText(QWidget* window);
