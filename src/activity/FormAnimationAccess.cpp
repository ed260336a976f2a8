// The activity window as assistive technology reads it: each step picture a button named by its
// description, each box named with its number and what it holds, the highlight as the selected
// picture or menu choice, the review, the video, the reward and the menu hiding what they cover.

#include <algorithm>

#include "activity/ActivityAccessible.h"
#include "activity/ActivityWidgets.h"
#include "activity/ContinueMenu.h"
#include "activity/FormAnimation.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"

namespace a11y = activity::access;

void FormAnimation::setUpAccessibility() {
    // Every part is given its reading before assistive technology first asks for it.
    a11y::setPart(this, a11y::Part::Plain);
    for (QWidget* child : findChildren<QWidget*>()) a11y::setPart(child, a11y::Part::Plain);
    for (int k = 1; k <= 10; ++k) {
        a11y::setPart(PicBase[k], a11y::Part::StepPicture);
        a11y::setPart(PicSeq[k], a11y::Part::Box);
    }
    for (QWidget* choice : {ImageContinueNext, ImageContinueReplay, ImageContinueTask}) {
        a11y::setPart(choice, a11y::Part::Choice);
    }
    a11y::setPart(PicRewardMain, a11y::Part::Verdict);
    for (QWidget* layer : {static_cast<QWidget*>(FrameLesson), static_cast<QWidget*>(PicTV),
                           static_cast<QWidget*>(PicRewardMain), static_cast<QWidget*>(FrameContinue)}) {
        a11y::setCoveringLayer(layer);
    }
}

void FormAnimation::refreshBoardAccessibility() {
    const int steps = std::clamp<int>(Task.StepCount, 0, 10);
    for (int b = 1; b <= steps; ++b) {
        const int number = activity::expectedStep(b, steps, options_.layout);
        const int step = BoxStep[b];
        const QString held = step >= 1 && step <= steps ? Task.StepDescription[step] : QString();
        a11y::setName(PicSeq[b],
                      held.isEmpty() ? tr("Box %1, empty").arg(number) : tr("Box %1: %2").arg(number).arg(held));
    }
    for (int k = 1; k <= steps; ++k) {
        int inBox = 0;
        for (int b = 1; b <= steps && inBox == 0; ++b) {
            if (BoxSlot[b] == k) inBox = activity::expectedStep(b, steps, options_.layout);
        }
        const QString where = inBox == 0 ? QString() : tr("In box %1").arg(inBox);
        if (PicBase[k]->accessibleDescription() != where) PicBase[k]->setAccessibleDescription(where);
    }
    // The highlight is on the picture it surrounds, and on none while it is not shown.
    for (int k = 1; k <= 10; ++k) {
        a11y::setHighlighted(PicBase[k], !PicScan->isHidden() && k == highlightedSlot_ && k <= steps);
    }
}

void FormAnimation::highlightChoiceForAccess(int choice) {
    a11y::setHighlighted(ImageContinueNext, choice == static_cast<int>(activity::MenuChoice::NextTask));
    a11y::setHighlighted(ImageContinueReplay, choice == static_cast<int>(activity::MenuChoice::SameTask));
    a11y::setHighlighted(ImageContinueTask, choice == static_cast<int>(activity::MenuChoice::TaskList));
}
