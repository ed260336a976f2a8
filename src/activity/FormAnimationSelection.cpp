// The scanning and clicking methods: the introduction before every run, the clicks and the
// highlight's controls, and the runs of step scanning (1), direct selection (2) and timed
// scanning (3). Handlers only set what they decided; the runs act on it when they wake.

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

#include "activity/ActivityWidgets.h"
#include "activity/BoardState.h"
#include "activity/FormAnimation.h"
#include "activity/ScanOrder.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "core/OptionChoices.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

namespace {

const QString kArrange = QStringLiteral("aobj_arrange.wav");
const QString kSilenceOneSecond = QStringLiteral("aobj_silence_1sec.wav");
const QString kHandCursor = QStringLiteral("aobj_hand.ico");
constexpr double kCueEndCheckSeconds = 0.02;

QString accessInstructions(Access method) { return QStringLiteral("aobj_access_%1.wav").arg(storedValue(method)); }

// A click: the button let go over the control it was pressed on (the control keeps the mouse
// from the press to the release).
bool releasedInside(const QWidget* control, const QMouseEvent* event) {
    return control->rect().contains(event->position().toPoint());
}

}  // namespace

bool FormAnimation::pictureIgnoresInput(int slot) const {
    if (slot < 1 || slot > Task.StepCount) return true;
    // A picture placed in advance never moves, and nothing is taken while a sentence plays.
    return activity::slotIsPrePlaced(board(), options_, slot) || WaitingForSound == 1 ||
           !activity::takesInput(run_.phase(), activity::Input::Picture);
}

void FormAnimation::selectSlot(int slot) {
    if (pictureIgnoresInput(slot)) return;
    if (ClickSelectEnabled == 1) {
        ClickedSlot = static_cast<std::int16_t>(slot);
        ++clicks_;
    }
    run_.wakeUp();
}

void FormAnimation::wireAccessHandlers() {
    for (int k = 1; k <= 10; ++k) {
        // The picture, its image and its title: a click selects (methods 1 to 3); the pointer
        // methods pick the picture up, carry it and drop it.
        const auto press = handle([this, k](QMouseEvent* e) {
            const std::int64_t at = switchTimeOf(e);
            pictureSwitch(k, true, at);
            Picture_MouseDown(k, mapFromGlobal(e->globalPosition().toPoint()), at);
        });
        const auto move = [this, k](QMouseEvent* e) {
            activity::ActivityRun::Entry entry;
            Picture_MouseMove(k, mapFromGlobal(e->globalPosition().toPoint()));
        };
        const auto release = handle([this, k](QMouseEvent* e) {
            const std::int64_t at = switchTimeOf(e);
            pictureSwitch(k, false, at);
            Picture_MouseUp(k, at);
        });
        for (PictureBox* control : {PicBase[k], ImBase[k]}) {
            connect(control, &PictureBox::mousePressed, this, press);
            connect(control, &PictureBox::mouseMoved, this, move);
            connect(control, &PictureBox::mouseReleased, this, release);
        }
        connect(LabShowTitle[k], &CaptionLabel::mousePressed, this, press);
        connect(LabShowTitle[k], &CaptionLabel::mouseMoved, this, move);
        connect(LabShowTitle[k], &CaptionLabel::mouseReleased, this, release);
        connect(LabShowTitle[k], &CaptionLabel::clicked, this, handle([this, k] { LabShowTitle_Click(k); }));
        connect(ImBase[k], &PictureBox::mouseReleased, this, handle([this, k](QMouseEvent* e) {
                    if (releasedInside(ImBase[k], e)) ImBase_Click(k);
                }));
        connect(PicBase[k], &PictureBox::mouseReleased, this, handle([this, k](QMouseEvent* e) {
                    if (releasedInside(PicBase[k], e)) PicBase_Click(k);
                }));
    }
    // A box's frame belongs to the box: a click on it is a click on the box. The boxes, arrows and
    // the status line are the select switch of the scanning methods: their presses go through the
    // switch timing as the pictures' do (kBoxClick).
    const auto boxPress = handle([this](QMouseEvent* e) { pictureSwitch(kBoxClick, true, switchTimeOf(e)); });
    const auto boxClick = [this](QWidget* control, auto clicked) {
        return handle([this, control, clicked](QMouseEvent* e) {
            pictureSwitch(kBoxClick, false, switchTimeOf(e));
            if (releasedInside(control, e)) (this->*clicked)();
        });
    };
    for (int b = 1; b <= 10; ++b) {
        for (PictureBox* control : {ImSeq[b], PicSeq[b]}) {
            connect(control, &PictureBox::mousePressed, this, boxPress);
            connect(control, &PictureBox::mouseReleased, this, boxClick(control, &FormAnimation::ImSeq_Click));
        }
        for (PictureBox* control : {ImSeparator[b], PicSeparator[b]}) {
            connect(control, &PictureBox::mousePressed, this, boxPress);
            connect(control, &PictureBox::mouseReleased, this, boxClick(control, &FormAnimation::ImSeparator_Click));
        }
    }
    connect(LabGeneralInfo, &CaptionLabel::mousePressed, this, boxPress);
    connect(LabGeneralInfo, &CaptionLabel::mouseReleased, this,
            handle([this](QMouseEvent* e) { pictureSwitch(kBoxClick, false, switchTimeOf(e)); }));
    connect(LabGeneralInfo, &CaptionLabel::clicked, this, handle([this] { LabGeneralInfo_Click(); }));
    connect(PicScan, &PictureBox::mousePressed, this,
            handle([this](QMouseEvent* e) { PicScan_MouseDown(switchTimeOf(e)); }));
    connect(PicScan, &PictureBox::mouseReleased, this,
            handle([this](QMouseEvent* e) { PicScan_MouseUp(switchTimeOf(e)); }));
    // The pointers, the task's title and the check's hand are not switches of their own: a click
    // on them is a click on what lies under them (the window's background).
    for (QWidget* w : std::initializer_list<QWidget*>{ImScanPointer, ImArrowPointer, PicHand, LabelTaskTitle}) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // A touch on any control reaches it as a mouse click: no control takes touches itself, so
    // the window system's touches are turned into mouse events for them.
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    for (QWidget* w : findChildren<QWidget*>()) w->setAttribute(Qt::WA_AcceptTouchEvents, false);
    setAttribute(Qt::WA_AcceptTouchEvents, false);
}

// ---- Clicks ----

// The highlight's marquee is a select switch like the window's background: the press is kept
// until the loop acts on it.
void FormAnimation::PicScan_MouseDown(std::int64_t atMs) { Form_MouseDown(atMs); }
void FormAnimation::PicScan_MouseUp(std::int64_t atMs) { Form_MouseUp(atMs); }

// A press on a picture, a box, an arrow or the status line (methods 1 to 3) is the mouse switch
// too: its click (the release over the control) acts only when the press counted (held long
// enough, no bounce).
void FormAnimation::pictureSwitch(int slot, bool down, std::int64_t atMs) {
    if (pointerMethod()) return;
    if (down) {
        mousePictureSlot_ = slot;
        mousePictureTaken_ = false;
        actOnSwitch(switches_.press(SwitchId::Mouse, atMs));
    } else {
        actOnSwitch(switches_.release(SwitchId::Mouse, atMs));
    }
}

bool FormAnimation::pictureClickCounts() {
    const bool counts = mousePictureTaken_;
    mousePictureTaken_ = false;
    mousePictureSlot_ = 0;
    return counts;
}

void FormAnimation::ImBase_Click(int slot) {
    if (pointerMethod() || !pictureClickCounts() || pictureIgnoresInput(slot)) return;
    // Scanning, the highlighted picture is chosen, not the clicked one.
    if (isScanning(options_.accessMethod)) SelectRequested = 1;
    if (ClickSelectEnabled == 1) {
        ClickedSlot = static_cast<std::int16_t>(slot);
        ++clicks_;
    }
}

void FormAnimation::LabShowTitle_Click(int slot) { ImBase_Click(slot); }

void FormAnimation::PicBase_Click(int slot) {
    if (pointerMethod() || !pictureClickCounts()) return;
    selectSlot(slot);
}

void FormAnimation::ImSeq_Click() {
    if (!pictureClickCounts()) return;
    if (isScanning(options_.accessMethod) && activity::takesInput(run_.phase(), activity::Input::Select))
        SelectRequested = 1;
}

void FormAnimation::ImSeparator_Click() { ImSeq_Click(); }
void FormAnimation::LabGeneralInfo_Click() { ImSeq_Click(); }

// ---- The introduction ----

FormAnimation::Flow FormAnimation::introduceTask() {
    enterPhase(activity::Phase::Introduction);
    if (!isNone(Task.TaskIntroFile) && platform::files().exists(insertPath(Task.TaskIntroFile))) {
        co_await say(insertPath(kArrange));
        co_await say(insertPath(Task.TaskIntroFile));
        co_await say(insertPath(kSilenceOneSecond));
    }
    // The cursor of a held picture, whether or not the task has an introduction.
    auto hand = readPicture(insertPath(kHandCursor));
    handCursor_ = hand ? QCursor(QPixmap::fromImage(*hand)) : QCursor(Qt::ClosedHandCursor);
    if (StudentOptions.AudioInstructions == 1) {
        co_await say(insertPath(accessInstructions(accessOf(StudentOptions.AccessMethod))));
    }
    // Over: the run now waits for the student (the cursor says so).
    enterPhase(activity::Phase::Waiting);
}

// ---- The highlight, its pointer, the target box and its arrow ----

void FormAnimation::highlightSlot(int slot) {
    PicScan->hide();
    if (slot < 1 || slot > Task.StepCount) return;
    PicScan->setGeometry(activity::highlightSlot(PicBase[slot]->geometry(), access_.highlightThickness));
    PicBase[slot]->raise();
    PicScan->show();
    PicScan->stackUnder(PicBase[slot]);
    placeScanPointer();
    highlightedSlot_ = slot;
    refreshBoardAccessibility();
}

void FormAnimation::placeScanPointer() {
    ImScanPointer->hide();
    ImScanPointer->setGeometry(
        activity::placeScanPointer(PicScan->geometry(), ImScanPointer->size(), size(), options_.layout));
    ImScanPointer->show();
    ImScanPointer->raise();
}

void FormAnimation::markTargetBox() {
    const activity::TargetMark mark = activity::markTargetBox(board());
    TargetBox = static_cast<std::int16_t>(mark.TargetBox);
    ImArrowPointer->hide();
    for (int b = 1; b <= Task.StepCount; ++b) {
        ImSeq[b]->raise();
        const QColor colour = mark.frame[b] == activity::BoxFrame::Green ? QColor(0, 255, 0) : QColor(255, 0, 0);
        if (PicSeq[b]->background() != colour) PicSeq[b]->setBackground(colour);
    }
    placeTargetArrow();
}

void FormAnimation::placeTargetArrow() {
    ImArrowPointer->hide();
    if (TargetBox < 1 || TargetBox > Task.StepCount) return;
    const std::optional<QRect> arrow =
        activity::placeTargetArrow(TargetBox, PicSeq[TargetBox]->geometry(), ImArrowPointer->size(),
                                   ImScanPointer->pos(), size(), options_.layout);
    if (!arrow) return;
    ImArrowPointer->setGeometry(*arrow);
    ImArrowPointer->show();
    ImArrowPointer->raise();
}

// ---- The runs ----

FormAnimation::FlowOf<bool> FormAnimation::runSelectionLoop() {
    switch (options_.accessMethod) {
        case Access::TwoSwitchScanning:
            co_return co_await runStepScanning();
        case Access::TimedScanning:
            co_return co_await runTimedScanning();
        case Access::Click:
        case Access::DragAndDrop:
        case Access::ClickToCarry:
            break;
    }
    co_return co_await runDirectSelection();
}

FormAnimation::Flow FormAnimation::waitForStudent(double seconds) {
    enterPhase(activity::Phase::Waiting);
    const double reminder = sound.secondsUntilReminder();
    double limit = seconds;
    if (reminder >= 0.0 && (limit < 0.0 || reminder < limit)) limit = reminder;
    co_await run_.wake(limit);
    sound.remindToPress();
    co_await servePlayRequests();
}

FormAnimation::FlowOf<bool> FormAnimation::runStepScanning() {
    const int n = Task.StepCount;
    startScanStops();
    ScanSlot = static_cast<std::int16_t>(activity::nextScanSlot(board(), options_, n));
    for (;;) {
        const int going = co_await checkSequence();
        if (going != 1) co_return true;
        scanButton_ = activity::ScanButton::None;
        highlightSlot(ScanSlot);
        markTargetBox();
        sound.LastActivityTime = platform::clock().timer();
        sayHighlighted();
        while (SelectRequested != 1) {
            co_await waitForStudent();
            if (ExitRequested == 1) co_return false;
            if (ScanRequested == 1) {
                ScanRequested = 0;
                moveScan();
            }
            // A highlighted button pressed: the way out, or the review or the video and then the
            // pictures again.
            if (takeScannedButton()) {
                if (ExitRequested == 1) co_return false;
                co_await servePlayRequests();
                if (ExitRequested == 1) co_return false;
                showScanStop();
            }
        }
        co_await moveSelectedPicture(ScanSlot);
        if (ExitRequested == 1) co_return false;
        // A picture judged right at once is done with: the highlight goes on to the next one.
        if (PlacedCorrectly == 1) {
            ScanSlot = static_cast<std::int16_t>(activity::nextScanSlot(board(), options_, ScanSlot));
        }
        SelectRequested = 0;
        markTargetBox();
    }
}

FormAnimation::FlowOf<bool> FormAnimation::runDirectSelection() {
    PicScan->hide();
    ImScanPointer->hide();
    sound.LastActivityTime = platform::clock().timer();
    markTargetBox();
    for (;;) {
        const int going = co_await checkSequence();
        if (going != 1) co_return true;
        markTargetBox();
        while (ClickedSlot == 0) {
            co_await waitForStudent();
            if (ExitRequested == 1) co_return false;
        }
        ScanSlot = ClickedSlot;
        const long clicksTaken = clicks_;
        sound.narrateStep(ScanSlot);
        co_await moveSelectedPicture(ScanSlot);
        if (ExitRequested == 1) co_return false;
        markTargetBox();
        // A picture clicked while this one was on its way goes next.
        if (clicks_ == clicksTaken) ClickedSlot = 0;
        sound.LastActivityTime = platform::clock().timer();
    }
}

int FormAnimation::scanRoundFromHere() const {
    const activity::BoardState state = board();
    int slot = ScanSlot;
    for (int count = 1; count <= activity::kMaxSlots; ++count) {
        slot = activity::nextScanSlot(state, options_, slot);
        if (slot == 0) return 0;
        if (slot == ScanSlot) return count;
    }
    return 0;
}

void FormAnimation::startScanRound() {
    // A round starts on a picture the highlight visits; from a picture just placed (which it
    // may not visit again) the round starts at the next step.
    const int items = scanRoundFromHere();
    scanRoundPending_ = items == 0;
    scanClock_.startRound(switchClockMs(), std::max(1, items));
}

double FormAnimation::secondsUntilScanStep() const {
    // A press still being decided holds the highlight where it was pressed; its decision (the
    // timer or the release) wakes the run.
    if (switches_.undecided()) return -1.0;
    // The cue's end is looked for as a sentence's is.
    if (cueHolds_) return kCueEndCheckSeconds;
    const std::optional<std::int64_t> due = scanClock_.nextStepMs();
    if (!due) return -1.0;
    // The step is due once the time is over (strictly): the wake-up comes just after.
    return static_cast<double>(std::max<std::int64_t>(0, *due - switchClockMs())) / 1000.0 + 0.001;
}

FormAnimation::FlowOf<bool> FormAnimation::runTimedScanning() {
    const int n = Task.StepCount;
    // The time between steps is taken on the monotonic clock, so the highlight goes on moving
    // across midnight.
    const auto showHighlight = [this] {
        highlightSlot(ScanSlot);
        placeTargetArrow();
    };
    startScanStops();
    ScanSlot = static_cast<std::int16_t>(activity::nextScanSlot(board(), options_, n));
    highlightSlot(ScanSlot);
    std::int64_t teacherHeldAt = -1;  // when the teacher held the scan, -1 when not held
    for (;;) {
        const int going = co_await checkSequence();
        if (going != 1) co_return true;
        // The final check hides the highlight while it sends pictures back; it comes back at once.
        if (PicScan->isHidden()) highlightSlot(ScanSlot);
        TimedScanStart = platform::clock().monotonicSeconds();
        markTargetBox();
        startScanRound();
        sayHighlighted();
        while (SelectRequested != 1 && ScanRequested != 1) {
            co_await waitForStudent(scanPausedByTeacher() ? -1.0 : secondsUntilScanStep());
            if (ExitRequested == 1) co_return false;
            followCue();
            if (scanClock_.stopped()) {
                // Stopped after its rounds: a press only starts the scan again.
                if (SelectRequested == 1 || ScanRequested == 1) {
                    SelectRequested = 0;
                    ScanRequested = 0;
                    TimedScanStart = platform::clock().monotonicSeconds();
                    startScanRound();
                }
                continue;
            }
            // Held by the teacher, it waits for a press or the teacher's key only, and then goes
            // on with the time it had left.
            if (scanPausedByTeacher()) {
                if (teacherHeldAt < 0) teacherHeldAt = switchClockMs();
                continue;
            }
            if (teacherHeldAt >= 0) {
                scanClock_.held(switchClockMs() - teacherHeldAt);
                teacherHeldAt = -1;
            }
            if (scanButton_ != activity::ScanButton::None && (SelectRequested == 1 || ScanRequested == 1)) {
                // Either switch presses the highlighted button.
                SelectRequested = 1;
                ScanRequested = 0;
                takeScannedButton();
                if (ExitRequested == 1) co_return false;
                co_await servePlayRequests();
                if (ExitRequested == 1) co_return false;
                showScanStop();
                TimedScanStart = platform::clock().monotonicSeconds();
                startScanRound();
                continue;
            }
            const std::optional<std::int64_t> due = scanClock_.nextStepMs();
            if (SelectRequested == 1 || ScanRequested == 1 || switches_.undecided() || !due ||
                switchClockMs() <= *due) {
                continue;
            }
            moveScan(false);
            TimedScanStart = platform::clock().monotonicSeconds();
            if (scanRoundPending_) {
                startScanRound();
            } else {
                scanClock_.stepped(switchClockMs());
            }
            if (scanButton_ == activity::ScanButton::None) sayHighlighted();
        }
        co_await moveSelectedPicture(ScanSlot);
        if (ExitRequested == 1) co_return false;
        // The highlight stays with the picture where it went; the next step leaves it.
        showHighlight();
        SelectRequested = 0;
        ScanRequested = 0;
    }
}
