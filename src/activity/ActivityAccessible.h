#pragma once

// How the activity window reads to assistive technology (a screen reader, a switch program, a
// test walking the accessibility tree). The window's parts are plain drawn widgets; these give
// them roles, states and actions:
// - a step picture is a button named by its step's description; its press action does what a
//   click on it does; the highlighted one is selected and focused;
// - a box is a static item whose name says its number and what it holds;
// - a full-screen layer (the review, the video, the reward, the after-task menu) hides what it
//   covers: a widget under a shown layer reports itself invisible;
// - the reward's verdict is a text a screen reader reads.

class QString;
class QWidget;

namespace activity::access {

enum class Part {
    Plain,        // read as its widget type says (a picture, a caption, a button)
    StepPicture,  // a button: a step picture that can be chosen
    Box,          // a numbered box
    Verdict,      // the reward's words
    Choice,       // a choice of the after-task menu
};

// To be called before the activity window makes its first widget: from then on every widget of
// that window reads through the parts below (a widget tells of its words as it is made).
void prepare();

// Makes `widget` read as `part` (and every widget of the window hide when a layer covers it).
void setPart(QWidget* widget, Part part);

// Marks `widget` as a layer that hides, while shown, the window's widgets stacked under it.
void setCoveringLayer(QWidget* widget);

// The scanning highlight reached (or left) `widget`: its selected and focused states change,
// and assistive technology is told.
void setHighlighted(QWidget* widget, bool highlighted);
bool isHighlighted(const QWidget* widget);

// True when a shown covering layer hides `widget` from assistive technology.
bool isCovered(const QWidget* widget);

// Sets the accessible name and tells assistive technology when it changed.
void setName(QWidget* widget, const QString& name);

// Asks a screen reader to read `widget`'s name now (as for an alert).
void announce(QWidget* widget);

}  // namespace activity::access
