// The pointer methods: drag and drop (4), and click to pick up, click to drop (5). The picture,
// its image and its title share the handling; it is always the picture that moves. The button goes
// through the student's switch timing (PointerSwitch): a pick-up or a dropping click counts once
// held for the acceptance time, a bounce after a counted click does nothing.

#include <QMouseEvent>
#include <algorithm>

#include "activity/ActivityWidgets.h"
#include "activity/FormAnimation.h"
#include "activity/Placement.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

namespace {

const QString kDropSound = QStringLiteral("aobj_drop_pic.wav");

}  // namespace

bool FormAnimation::pointerMethod() const { return isPointing(options_.accessMethod); }

void FormAnimation::Picture_MouseDown(int slot, QPoint cursor, std::int64_t atMs) {
    // Click to carry takes its presses in carryPress, before they reach a picture.
    if (options_.accessMethod != Access::DragAndDrop || pictureIgnoresInput(slot)) return;
    usePointerMode();
    pressCursor_ = cursor;
    pointerNow_ = cursor;
    actOnPointer(pointer_.press(slot, atMs));
}

void FormAnimation::pickUp(int slot) {
    // Decided after the press (its acceptance time): the picture may have become untouchable
    // meanwhile (a sentence began).
    if (pictureIgnoresInput(slot)) {
        pointer_.putBack();
        return;
    }
    Dragging = 1;
    PointerButtonDown = 1;
    if (options_.accessMethod == Access::ClickToCarry) HeldSlot = static_cast<std::int16_t>(slot);
    ++pickUps_[slot];
    setCursor(handCursor_);
    // Grabbed where the button went down; the picture catches up with the pointer as it moves.
    const QPoint offset = activity::grabOffset(pressCursor_, PicBase[slot]->pos());
    GrabOffsetX = static_cast<std::int16_t>(offset.x());
    GrabOffsetY = static_cast<std::int16_t>(offset.y());
    // A drag picked up after its acceptance time: the picture comes to the pointer at once.
    if (options_.accessMethod == Access::DragAndDrop && pointerNow_ != pressCursor_) {
        PicBase[slot]->move(activity::followCursor(pointerNow_, offset));
    }
    PicBase[slot]->raise();
    sound.narrateStep(slot);
}

void FormAnimation::Picture_MouseMove(int slot, QPoint cursor) {
    if (options_.accessMethod != Access::DragAndDrop) return;
    pointerNow_ = cursor;  // also while a press waits for its acceptance time
    // A picture picked up before a sentence began stays in the student's hand while it plays.
    if (Dragging != 1 || slot < 1 || slot > Task.StepCount) return;
    if (activity::slotIsPrePlaced(board(), options_, slot)) return;
    PicBase[slot]->move(activity::followCursor(cursor, QPoint(GrabOffsetX, GrabOffsetY)));
}

void FormAnimation::Picture_MouseUp(int, std::int64_t atMs) {
    // Click to carry takes its releases in carryPress.
    if (options_.accessMethod != Access::DragAndDrop) return;
    actOnPointer(pointer_.release(atMs));
}

// Click to carry: every press on a picture, and while a picture is carried every press anywhere
// in the window (the dropping click, wherever it lands), and the releases of those presses.
bool FormAnimation::carryPress(QEvent* event, QWidget* target) {
    if (options_.accessMethod != Access::ClickToCarry) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonRelease) {
        if (!pointer_.down()) return false;
        // Another button still down: the click ends with the last.
        if (mouse->buttons() != Qt::NoButton) return true;
        actOnPointer(pointer_.release(switchTimeOf(mouse)));
        return true;
    }
    if (pointer_.carried() == 0) {
        const int slot = slotOfPictureWidget(target);
        if (slot == 0 || pictureIgnoresInput(slot)) return false;
        usePointerMode();
        pressCursor_ = mapFromGlobal(mouse->globalPosition().toPoint());
        actOnPointer(pointer_.press(slot, switchTimeOf(mouse)));
        return true;
    }
    // Nothing is let go while a sentence plays.
    if (WaitingForSound == 1) return true;
    actOnPointer(pointer_.press(0, switchTimeOf(mouse)));
    return true;
}

int FormAnimation::slotOfPictureWidget(const QWidget* widget) const {
    for (int k = 1; k <= Task.StepCount && k <= 10; ++k) {
        if (widget == PicBase[k] || widget == ImBase[k] || widget == LabShowTitle[k]) return k;
    }
    return 0;
}

void FormAnimation::actOnPointer(const PointerStep& step) {
    switch (step.action) {
        case PointerAction::PickUp:
            pickUp(step.slot);
            break;
        case PointerAction::Settle:
            settleCarried();
            break;
        case PointerAction::Drop:
            letGo(step.slot);
            break;
        case PointerAction::PickUpAndDrop:
            // Held long enough, decided only as it was let go: up and down where it lies.
            pickUp(step.slot);
            if (Dragging == 1) letGo(step.slot);
            break;
        case PointerAction::None:
        case PointerAction::Wait:
            break;
    }
    armPointerTimer();
}

void FormAnimation::settleCarried() {
    // The dropping click counted: the picture comes to where the pointer got to before it caught
    // up, and lands when the button is let go.
    followCursor(HeldSlot);
    droppingSlot_ = HeldSlot;
    HeldSlot = 0;
    Dragging = 1;
    PointerButtonDown = 1;
}

void FormAnimation::letGo(int slot) {
    if (slot < 1 || slot > Task.StepCount || activity::slotIsPrePlaced(board(), options_, slot)) return;
    if (HeldSlot == slot) followCursor(slot);  // carried and dropped at the release at once
    HeldSlot = 0;
    droppingSlot_ = 0;
    if (WaitingForSound == 1) {
        // The picture is let go while a sentence plays: it lands once the sentence is over.
        pendingDrop_ = slot;
        return;
    }
    dropPicture(slot);
}

void FormAnimation::armPointerTimer() {
    armAt(pointerTimer_, pointer_.nextDueMs(), [this] { pointerTimerDue(); });
}

void FormAnimation::pointerTimerDue() {
    {
        activity::ActivityRun::Entry entry;
        const std::int64_t now = switchClockMs();
        for (;;) {
            const PointerStep step = pointer_.due(now);
            if (step.action == PointerAction::None || step.action == PointerAction::Wait) break;
            actOnPointer(step);
        }
        armPointerTimer();
    }
    run_.wakeUp();
}

void FormAnimation::usePointerMode() {
    const PointerMode mode = options_.accessMethod == Access::ClickToCarry ? PointerMode::Carry : PointerMode::Drag;
    if (pointer_.mode() == mode || pointer_.down() || pointer_.carried() != 0) return;
    pointer_ = PointerSwitch(switchTimingOf(access_), mode);
}

void FormAnimation::resetPointerState() {
    // The student's timing for this run's method; a press still down is not the run's.
    pointer_ = PointerSwitch(switchTimingOf(access_),
                             options_.accessMethod == Access::ClickToCarry ? PointerMode::Carry : PointerMode::Drag);
    armPointerTimer();
    HeldSlot = 0;
    Dragging = 0;
    PointerButtonDown = 0;
    droppingSlot_ = 0;
    pendingDrop_ = 0;
    pendingRejections_.clear();
    unsetCursor();
}

void FormAnimation::dropPicture(int slot) {
    pendingDrop_ = 0;
    unsetCursor();
    Dragging = 0;
    PointerButtonDown = 0;
    if (ExitRequested == 1) return;

    std::array<QRect, 11> boxes{};
    for (int b = 1; b <= 10; ++b) boxes[b] = PicSeq[b]->geometry();
    activity::BoardState s = board();
    const activity::DropResult drop =
        activity::dropPicture(s, options_, slot, PicBase[slot]->geometry(), boxes, platform::screen().sizePixels());
    storeBoard(s);
    if (drop.landingBox != 0) recordPlacement(slot, drop.landingBox);
    if (drop.playDropSound) sound.sequence_wave_start(insertPath(kDropSound), QStringLiteral("DONT_LOOP"));
    PicBase[slot]->move(drop.position);
    // The run loop says so and sends the picture home, unless the student has taken it again.
    if (drop.reject) pendingRejections_.emplace_back(slot, pickUps_[slot]);
}

FormAnimation::Flow FormAnimation::finishPendingDrops() {
    if (WaitingForSound == 1) co_return;
    if (pendingDrop_ != 0) dropPicture(pendingDrop_);
    while (!pendingRejections_.empty() && ExitRequested != 1) {
        const auto [slot, pickUps] = pendingRejections_.front();
        pendingRejections_.erase(pendingRejections_.begin());
        const bool takenAgain = pickUps != pickUps_[slot] || HeldSlot == slot;
        if (!takenAgain) co_await rejectPlacement(slot);
    }
    if (ExitRequested == 1) pendingRejections_.clear();
}
