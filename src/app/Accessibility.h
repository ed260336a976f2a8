#pragma once

class QListWidget;

// What assistive technology (a screen reader, switch access software) is told about the program's
// windows beyond what Qt tells by itself. installAccessibility() is called by prepareWindow, so
// every window of the program has it; calling it again does nothing.
//
// - A window of its own is a frame (a full-screen window) or a dialog (a window over another),
//   not an unnamed filler.
// - The entries of every list view (list widgets, drop-down lists): an entry whose tick the user
//   sets is a tick box that says whether it is ticked, and its Toggle action ticks it as a click
//   on its box does; an entry says "focused" only while its list has the keyboard (Qt's own
//   entries keep the mark of the current entry while a button has the keyboard); the entries of
//   a hidden list are hidden (Qt's say "showing" while the list is hidden).
void installAccessibility();

// The list's accessible entries (made by the interface installAccessibility installs): the list
// tells them of a changed tick. Called for a list whose entries the user ticks.
void announceTicks(QListWidget* list);
