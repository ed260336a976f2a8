// The student's switch timing in the activity: the access profile read when a run starts, the
// switches' presses and releases through the SwitchFilter on the monotonic clock, and the
// one-shot timer of a press that must be held for its acceptance time.

#include <QInputEvent>
#include <algorithm>
#include <cmath>

#include "activity/FormAnimation.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "library/AccessProfileFile.h"
#include "platform/Services.h"

std::int64_t FormAnimation::switchClockMs() { return std::llround(platform::clock().monotonicSeconds() * 1000.0); }

std::int64_t FormAnimation::switchTimeOf(const QInputEvent* event) {
    return eventClock_.timeOf(event != nullptr ? static_cast<std::uint64_t>(event->timestamp()) : 0, switchClockMs());
}

void FormAnimation::switchesWindowChanged() {
    switches_.windowChanged();
    armSwitchTimer();
    pointer_.windowChanged();
    armPointerTimer();
}

void FormAnimation::useAccessProfile() {
    const Result<AccessProfile> loaded = loadAccessProfile(CurrentStudent);
    if (loaded) {
        access_ = *loaded;
    } else {
        // The standard settings; the file stays as it is for the teacher to mend in the options.
        access_ = AccessProfile{};
        if (loaded.error() != accessProblemTold_) {
            accessProblemTold_ = loaded.error();
            platform::messages().ok(loaded.error());
        }
    }
    // New settings apply to presses from now on; a switch held now stays held.
    switches_.setTiming(switchTimingOf(access_));
    scanClock_ = ScanClock(scanTimingOf(access_, StudentOptions.ScanInterval));
    cueHolds_ = false;
    // A plain frame of the teacher's colour instead of the marquee picture.
    if (access_.highlightColour) {
        PicScan->setPicture(QImage());
        PicScan->setBackground(QColor::fromRgb(static_cast<QRgb>(*access_.highlightColour)));
    }
}

void FormAnimation::sayHighlighted() {
    if (!access_.speakHighlighted && !access_.pauseScanWhileSpeaking) {
        sound.narrateStep(ScanSlot);
        return;
    }
    sound.cueStep(ScanSlot, access_.speakHighlighted);
    cueHolds_ = access_.pauseScanWhileSpeaking && sound.cuePlaying();
    if (cueHolds_) scanClock_.speaking(true, switchClockMs());
}

void FormAnimation::followCue() {
    if (!cueHolds_ || sound.cuePlaying()) return;
    cueHolds_ = false;
    scanClock_.speaking(false, switchClockMs());
}

void FormAnimation::actOnSwitch(const SwitchDecision& decision) {
    if (decision.answer == SwitchAnswer::Take) takeSwitch(decision.which);
    armSwitchTimer();
}

void FormAnimation::takeSwitch(SwitchId which) {
    using activity::Input;
    if (which == SwitchId::Mouse && mousePictureSlot_ != 0) {
        // A press on a picture: its click (the release over it) selects.
        mousePictureTaken_ = true;
        return;
    }
    if (ExitRequested == 1) return;
    const Input input = which == SwitchId::Scan ? Input::Scan : Input::Select;
    if (!activity::takesInput(run_.phase(), input)) return;
    if (which == SwitchId::Scan) {
        ScanRequested = 1;
    } else {
        SelectRequested = 1;
    }
}

void FormAnimation::armSwitchTimer() {
    armAt(switchTimer_, switches_.nextDueMs(), [this] { switchTimerDue(); });
}

void FormAnimation::armAt(std::unique_ptr<Timer>& timer, std::optional<std::int64_t> dueMs, std::function<void()> due) {
    if (!dueMs) {
        if (timer) timer->stop();
        return;
    }
    if (!timer) timer = platform::clock().newTimer();
    const double seconds = static_cast<double>(std::max<std::int64_t>(0, *dueMs - switchClockMs())) / 1000.0;
    timer->start(seconds, std::move(due));
}

void FormAnimation::switchTimerDue() {
    {
        activity::ActivityRun::Entry entry;
        const std::int64_t now = switchClockMs();
        for (;;) {
            const SwitchDecision decision = switches_.due(now);
            if (decision.answer != SwitchAnswer::Take) break;
            takeSwitch(decision.which);
        }
        armSwitchTimer();
    }
    run_.wakeUp();
}
