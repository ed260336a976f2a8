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
        const int step = BoxStep[b];
        const QString held = step >= 1 && step <= steps ? Task.StepDescription[step] : QString();
        // The name stays "Box N" (what is heard first); what the box holds is its description.
        const QString holds = held.isEmpty() ? tr("empty") : tr("holds %1").arg(held);
        if (PicSeq[b]->accessibleDescription() != holds) PicSeq[b]->setAccessibleDescription(holds);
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

// ---- The buttons in the scan ----

void FormAnimation::startScanStops() {
    // The profile was read as the task began (a damaged one was reported then).
    scanButtons_ = access_.scanButtons;
    scanButton_ = activity::ScanButton::None;
}

std::vector<activity::ScanButton> FormAnimation::scannedButtons() const {
    using activity::ScanButton;
    if (!scanButtons_) return {};
    std::vector<ScanButton> buttons;
    for (const ScanButton b : {ScanButton::Exit, ScanButton::Review, ScanButton::Video}) {
        if (!scanButtonWidget(b)->isHidden()) buttons.push_back(b);
    }
    return buttons;
}

PictureButton* FormAnimation::scanButtonWidget(activity::ScanButton button) const {
    switch (button) {
        case activity::ScanButton::Review:
            return PicPlayLesson;
        case activity::ScanButton::Video:
            return PicPlayVideo;
        default:
            return PicExit;
    }
}

void FormAnimation::moveScan(bool sayPicture) {
    const activity::ScanStop next =
        activity::nextScanStop(board(), options_, {ScanSlot, scanButton_}, scannedButtons());
    scanButton_ = next.button;
    if (next.button == activity::ScanButton::None) ScanSlot = static_cast<std::int16_t>(next.slot);
    showScanStop(sayPicture);
}

void FormAnimation::showScanStop(bool sayPicture) {
    for (const activity::ScanButton b :
         {activity::ScanButton::Exit, activity::ScanButton::Review, activity::ScanButton::Video}) {
        a11y::setHighlighted(scanButtonWidget(b), b == scanButton_);
    }
    if (scanButton_ == activity::ScanButton::None) {
        highlightSlot(ScanSlot);
        placeTargetArrow();
        if (sayPicture) sayHighlighted();
        return;
    }
    PictureButton* button = scanButtonWidget(scanButton_);
    PicScan->hide();
    ImScanPointer->hide();
    PicScan->setGeometry(activity::highlightSlot(button->geometry(), access_.highlightThickness));
    button->raise();
    PicScan->show();
    PicScan->stackUnder(button);
    highlightedSlot_ = 0;
    refreshBoardAccessibility();
    // Said whatever the narration option: the button's face may be words the student cannot read.
    sound.LastNarratedPicture = 0;
    sound.DirectSS1.stop();
    sound.DirectSS1.speak(button->accessibleName());
}

bool FormAnimation::takeScannedButton() {
    if (scanButton_ == activity::ScanButton::None || SelectRequested != 1) return false;
    SelectRequested = 0;
    const activity::ScanButton button = scanButton_;
    // Back on the first picture after the review or the video.
    if (button != activity::ScanButton::Exit) {
        scanButton_ = activity::ScanButton::None;
        ScanSlot = static_cast<std::int16_t>(activity::nextScanSlot(board(), options_, 0));
    }
    a11y::setHighlighted(scanButtonWidget(button), false);
    switch (button) {
        case activity::ScanButton::Exit:
            PicExit_Click();
            break;
        case activity::ScanButton::Review:
            PicPlayLesson_Click();
            break;
        case activity::ScanButton::Video:
            PicPlayVideo_Click();
            break;
        case activity::ScanButton::None:
            break;
    }
    return true;
}
