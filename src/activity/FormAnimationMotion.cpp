// How the program moves pictures: one pixel per step at the pace the calibrated delay gives each
// step, drawn once per frame of the display, and exactly onto the target at the end.

#include <QCursor>

#include "activity/FormAnimation.h"
#include "activity/Placement.h"
#include "app/Globvars.h"
#include "app/Killtime.h"
#include "app/PictureWidgets.h"
#include "platform/Services.h"

FormAnimation::Flow FormAnimation::glide(QWidget* control, activity::GlidePath path, double delay) {
    const double perStep = secondsPerStep(delay, killtimeSecondsPerCount(), kPictureStepDrawingSeconds);
    const std::optional<QPoint> snap = path.snap;
    activity::GlideWalk walk(std::move(path));
    const double start = platform::clock().monotonicSeconds();
    long done = 0;
    for (;;) {
        const long due = stepsDue(platform::clock().monotonicSeconds() - start, perStep, done);
        bool arrived = false;
        // The position is read again before every step: a handler may have moved the control.
        for (; done < due; ++done) {
            const std::optional<QPoint> next = walk.next(control->pos());
            if (!next) {
                arrived = true;
                break;
            }
            control->move(*next);
        }
        if (arrived) break;
        co_await run_.frame();
    }
    if (snap) control->move(*snap);
}

FormAnimation::Flow FormAnimation::moveSelectedPicture(int slot) {
    if (slot < 1 || slot > Task.StepCount) co_return;
    enterPhase(activity::Phase::Moving);
    ImScanPointer->hide();
    ImArrowPointer->hide();
    PicScan->hide();
    activity::BoardState s = board();
    const activity::SelectedMove move = activity::beginSelectedMove(s, slot);
    storeBoard(s);
    if (move.box == 0) co_return;

    if (move.takeOut) {
        PicSeq[move.box]->hide();
        co_await returnHome(slot, activity::HomeVariant::TakeOut);
        // After an exit the board is gone and the move no longer counts.
        if (ExitRequested == 1) co_return;
        s = board();
        activity::finishSelectedMove(s, options_, slot, move);
        storeBoard(s);
        showBoxAgain(move.box);
        co_return;
    }

    PictureBox* picture = PicBase[slot];
    picture->raise();
    co_await glide(picture, activity::putInPath(options_.layout, picture->size(), PicSeq[move.box]->pos()),
                   StudentOptions.AnimationSpeed);
    if (ExitRequested == 1) co_return;
    s = board();
    const activity::Judgement judgement = activity::finishSelectedMove(s, options_, slot, move);
    storeBoard(s);
    recordPlacement(slot, move.box);
    // Touching the picture again (or the next one) narrates it again.
    sound.LastNarratedPicture = -1;
    if (judgement.reject) co_await rejectPlacement(slot);
}

FormAnimation::Flow FormAnimation::returnHome(int slot, activity::HomeVariant variant) {
    if (slot < 1 || slot > Task.StepCount) co_return;
    PictureBox* picture = PicBase[slot];
    const activity::GlidePath path = activity::returnHomePath(geometry_.home, slot, picture->size(), variant);
    const double delay = StudentOptions.AnimationSpeed;
    if (variant != activity::HomeVariant::Rejection || path.legs.empty()) {
        co_await glide(picture, path, delay);
        co_return;
    }
    // A rejected picture may lie on the boxes: those it touches are hidden while it slides clear
    // of them, then shown again.
    // (Worked out in a function of its own: arrays cannot live in a flow's frame with g++ 12.)
    const std::vector<int> crossed = [this, picture] {
        std::array<QRect, 11> boxes{};
        for (int b = 1; b <= 10; ++b) boxes[b] = PicSeq[b]->geometry();
        return activity::boxesCrossedByRejection(geometry_.home, picture->geometry(), boxes, Task.StepCount);
    }();
    for (const int b : crossed) PicSeq[b]->hide();
    // Built step by step: a braced list's array cannot live in a flow's frame with g++ 12.
    activity::GlidePath clear;
    clear.legs.push_back(path.legs.front());
    activity::GlidePath rest;
    rest.legs.assign(path.legs.begin() + 1, path.legs.end());
    rest.snap = path.snap;
    co_await glide(picture, std::move(clear), delay);
    for (const int b : crossed) showBoxAgain(b);
    co_await glide(picture, std::move(rest), delay);
}

void FormAnimation::showBoxAgain(int box) {
    // After Exit the board stays hidden, even if a picture was still on its way.
    if (ExitRequested != 1) PicSeq[box]->show();
}

void FormAnimation::clearBoxOf(int slot) {
    activity::BoardState s = board();
    activity::clearBoxOf(s, slot);
    storeBoard(s);
}

void FormAnimation::followCursor(int slot) {
    if (slot < 1 || slot > 10) return;
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    PicBase[slot]->move(activity::followCursor(cursor, QPoint(GrabOffsetX, GrabOffsetY)));
}
