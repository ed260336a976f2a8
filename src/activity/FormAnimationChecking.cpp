// Judging placements: the immediate answer to a wrong one, and the final check once every box
// is filled.

#include "activity/ActivityFiles.h"
#include "activity/ActivityWidgets.h"
#include "activity/Checking.h"
#include "activity/FormAnimation.h"
#include "app/Globvars.h"
#include "app/Killtime.h"
#include "app/PictureWidgets.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

FormAnimation::Flow FormAnimation::rejectPlacement(int slot) {
    // Said whatever the narration option is: the student must know why the picture goes back.
    co_await say(insertPath(activity::files::kThisDoesntGoHere));
    enterPhase(activity::Phase::Moving);
    co_await returnHome(slot, activity::HomeVariant::Rejection);
    clearBoxOf(slot);
    sound.LastNarratedPicture = -1;
}

FormAnimation::FlowOf<int> FormAnimation::checkSequence() {
    // Until every box is filled nothing is checked and nothing on the screen changes: the Exit
    // button stays where the student may be about to press it.
    if (!activity::allBoxesFilled(board())) co_return 1;
    PicExit->hide();
    ImArrowPointer->hide();
    enterPhase(activity::Phase::Checking);
    WaitingForSound = 1;
    const int result = co_await checkBoxes(options_.layout);
    WaitingForSound = 0;
    PicExit->show();
    co_return result;
}

FormAnimation::FlowOf<int> FormAnimation::checkBoxes(activity::BoardLayout layout) {
    const bool vertical = activity::isVertical(layout);
    const QString howDid = insertPath(activity::files::kHowDid);
    if (!vertical) co_await say(howDid);
    PicScan->hide();
    ImScanPointer->hide();
    PicHand->hide();
    showOwnPicture(PicHand, activity::boardPictures(layout).checkHand);
    // Before the first box in reading order (right to left that is the last slot).
    const int first = Task.StepCount >= 1 ? activity::readingOrder(Task.StepCount, layout).front() : 1;
    PicHand->move(activity::checkHandStart(layout, PicHand->size(), PicSeq[first]->geometry(),
                                           LabelTaskTitle->geometry(), geometry_.window.width()));
    PicHand->raise();
    if (vertical) co_await say(howDid);

    bool wrong = false;
    for (const int box : activity::readingOrder(Task.StepCount, layout)) {
        if (!activity::boxNeedsSendingBack(board(), box, layout)) continue;
        if (ExitRequested == 1) break;
        PicSeq[box]->hide();
        PicHand->show();
        co_await glideHand(activity::handToBox(layout, PicHand->size(), PicSeq[box]->geometry(), PicHand->pos()));
        if (ExitRequested == 1) break;
        // Decided when the hand gets there: a pointer student may have moved the picture.
        const activity::BoardState s = board();
        if (!activity::boxNeedsSendingBack(s, box, layout)) {
            showBoxAgain(box);
            continue;
        }
        co_await sendHomeFromBox(box);
        wrong = true;
    }
    if (wrong && ExitRequested != 1) {
        co_await glideHand(activity::handOffScreen(layout, PicHand->size(), geometry_.window.size()));
        co_await say(insertPath(activity::files::kKeepTrying));
    }
    PicHand->hide();
    // Solved only when every box really holds its step (one emptied during the check is not).
    co_return wrong ? 1 : activity::checkResult(board(), layout);
}

FormAnimation::Flow FormAnimation::sendHomeFromBox(int box) {
    const int slot = BoxSlot[box];
    for (const QString& sentence : sound.doesntGoHere(slot)) co_await say(sentence);
    enterPhase(activity::Phase::Checking);
    co_await returnHome(slot, activity::HomeVariant::Check);
    activity::BoardState s = board();
    activity::emptyBox(s, box);
    storeBoard(s);
    showBoxAgain(box);
}

FormAnimation::Flow FormAnimation::glideHand(activity::GlidePath path) {
    // The hand moves slower than a picture; it ends where its last step took it (no snap).
    path.snap.reset();
    co_await glide(PicHand, std::move(path), activity::checkHandDelay(StudentOptions.AnimationSpeed));
}
