// The menu after a solved task: next task, the same task again, or back to the task list. The
// scanning methods move a highlight over the three choices (by the scan switch, or by time).

#include <algorithm>
#include <array>
#include <optional>

#include "activity/ActivityFiles.h"
#include "activity/ActivityWidgets.h"
#include "activity/ContinueMenu.h"
#include "activity/FormAnimation.h"
#include "activity/ScanOrder.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "core/OptionChoices.h"
#include "core/ScanTiming.h"
#include "core/TextFormat.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

namespace {

// The highlight's design size in twips: it frames a choice with about 30 pixels to spare.
const QSize kHighlightTwips(10005, 3195);

}  // namespace

Access FormAnimation::menuMethod() const { return accessOf(StudentOptions.AccessMethod); }

FormAnimation::FlowOf<activity::MenuChoice> FormAnimation::askWhatNext() {
    enterPhase(activity::Phase::Menu);
    const QStringList prompts = {QString(), insertPath(activity::files::kNextActivity),
                                 insertPath(activity::files::kSameActivity),
                                 insertPath(activity::files::kActivitySelection)};
    FrameContinue->hide();
    NextTaskClicked = 0;
    SameTaskClicked = 0;
    TaskListClicked = 0;

    // The panel covers the window; what is inside it is placed in twips.
    ScreenMetrics& screen = platform::screen();
    const double twipsX = screen.twipsPerPixelX();
    const double twipsY = screen.twipsPerPixelY();
    const auto toPixels = [twipsX, twipsY](QPoint twips) {
        return QPoint(roundToInt16(twips.x() / twipsX), roundToInt16(twips.y() / twipsY));
    };
    const auto sizeToPixels = [twipsX, twipsY](QSize twips) {
        return QSize(roundToInt16(twips.width() / twipsX), roundToInt16(twips.height() / twipsY));
    };
    const QSizeF screenTwips = screen.sizeTwips();
    const activity::ContinueMenuGeometry menu =
        activity::layOutContinueMenu(QSize(roundToInt16(screenTwips.width()), roundToInt16(screenTwips.height())));
    FrameContinue->setGeometry(QRect(QPoint(0, 0), screen.sizePixels()));
    QPalette pal = FrameContinue->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Window));
    FrameContinue->setPalette(pal);
    // (In a function of its own: arrays cannot live in a flow's frame with g++ 12.)
    [&] {
        PictureButton* const images[4] = {nullptr, ImageContinueNext, ImageContinueReplay, ImageContinueTask};
        const QString faces[4] = {QString(), activity::files::kMenuNext, activity::files::kMenuReplay,
                                  activity::files::kMenuTaskList};
        for (int c = 1; c <= 3; ++c) {
            images[c]->setGeometry(QRect(toPixels(menu.choice[c].topLeft()), sizeToPixels(menu.choice[c].size())));
            loadFace(images[c], faces[c]);
        }
    }();
    ShapeContinueScan->resize(sizeToPixels(kHighlightTwips));

    const Access method = menuMethod();
    activity::MenuChoice choice = activity::MenuChoice::NextTask;
    if (isScanning(method)) {
        ShapeContinueScan->move(toPixels(menu.firstHighlight));
        highlightChoiceForAccess(static_cast<int>(choice));
        ShapeContinueScan->show();
        ShapeContinueScan->raise();
    } else {
        ShapeContinueScan->hide();
    }
    PicExit->hide();
    FrameContinue->raise();
    FrameContinue->show();
    PicRewardMain->hide();

    // Presses made before the menu showed (during the reward) were not taken.
    ScanRequested = 0;
    SelectRequested = 0;
    // Timed scanning goes over the three choices as over the board's pictures, with the student's
    // timing: the first choice's extra time, and a stop after the rounds until a press.
    ScanClock menuScan(scanTimingOf(access_, StudentOptions.ScanInterval));
    menuScan.startRound(switchClockMs(), 3);
    const bool narrate = StudentOptions.Narration == 1 && isScanning(method);
    // The menu says each choice as the highlight reaches it; a press meanwhile is taken at once
    // (it cuts the saying short), so a switch user never has to wait for the word to end.
    const auto pressed = [this] {
        return leaving_ || SelectRequested == 1 || ScanRequested == 1 || NextTaskClicked == 1 || SameTaskClicked == 1 ||
               TaskListClicked == 1;
    };
    constexpr double kSoundEndCheckSeconds = 0.02;
    if (narrate) {
        sound.startSentence(prompts[1]);
        while (sound.sentencePlaying() && !pressed()) co_await run_.wake(kSoundEndCheckSeconds);
        sound.endSentence();
    }

    bool chosen = false;
    activity::MenuChoice result = activity::MenuChoice::TaskList;
    while (!chosen) {
        double untilStep = -1.0;
        const std::optional<std::int64_t> stepDue = menuScan.nextStepMs();
        // The step is due once the time is over (strictly); a press being decided holds the
        // highlight (its decision wakes the run).
        if (method == Access::TimedScanning && stepDue && !switches_.undecided()) {
            untilStep = static_cast<double>(std::max<std::int64_t>(0, *stepDue - switchClockMs())) / 1000.0 + 0.001;
        }
        // A press this method does not use is dropped here, so it neither cuts a saying short
        // again nor keeps the wait below from waiting. Stopped after its rounds, timed scanning
        // takes either switch to go on.
        if (method != Access::TwoSwitchScanning && !(method == Access::TimedScanning && menuScan.stopped()))
            ScanRequested = 0;
        if (!isScanning(method)) SelectRequested = 0;
        // A press that cut the saying short is acted on at once.
        if (!pressed()) co_await run_.wake(untilStep);
        bool moveHighlight = false;
        if (leaving_) {
            chosen = true;
            result = activity::MenuChoice::TaskList;
        } else if (NextTaskClicked == 1 || SameTaskClicked == 1 || TaskListClicked == 1) {
            chosen = true;
            result = NextTaskClicked == 1   ? activity::MenuChoice::NextTask
                     : SameTaskClicked == 1 ? activity::MenuChoice::SameTask
                                            : activity::MenuChoice::TaskList;
        } else if (method == Access::TwoSwitchScanning) {
            if (ScanRequested == 1) {
                ScanRequested = 0;
                moveHighlight = true;
            }
            if (SelectRequested == 1) {
                chosen = true;
                result = choice;
            }
        } else if (method == Access::TimedScanning && menuScan.stopped()) {
            // Stopped after its rounds on the first choice: a press only starts the scan again.
            if (SelectRequested == 1 || ScanRequested == 1) {
                SelectRequested = 0;
                ScanRequested = 0;
                menuScan.startRound(switchClockMs(), 3);
            }
        } else if (method == Access::TimedScanning) {
            // On the monotonic clock: the highlight keeps moving across midnight.
            const std::optional<std::int64_t> due = menuScan.nextStepMs();
            if (due && switchClockMs() > *due && !switches_.undecided()) moveHighlight = true;
            if (SelectRequested == 1) {
                chosen = true;
                result = choice;
            }
        }
        if (!chosen && moveHighlight) {
            choice = activity::nextMenuChoice(choice);
            ShapeContinueScan->move(toPixels(menu.highlight[static_cast<int>(choice)]));
            highlightChoiceForAccess(static_cast<int>(choice));
            if (narrate) {
                sound.startSentence(prompts[static_cast<int>(choice)]);
                while (sound.sentencePlaying() && !pressed()) co_await run_.wake(kSoundEndCheckSeconds);
                sound.endSentence();
            }
            // The time on the choice counts from the end of its saying.
            if (method == Access::TimedScanning) menuScan.stepped(switchClockMs());
        }
    }
    highlightChoiceForAccess(0);
    FrameContinue->hide();
    co_return result;
}

void FormAnimation::FrameContinue_Click() {
    if (isScanning(menuMethod()) && takesInput(phase(), activity::Input::Select)) SelectRequested = 1;
    run_.wakeUp();
}

// A choice clicked: scanning, the highlighted choice is taken; else the one clicked.
void FormAnimation::ImageContinueNext_Click() {
    if (!takesInput(phase(), activity::Input::Choice)) return;
    if (isScanning(menuMethod()))
        SelectRequested = 1;
    else
        NextTaskClicked = 1;
    run_.wakeUp();
}

void FormAnimation::ImageContinueReplay_Click() {
    if (!takesInput(phase(), activity::Input::Choice)) return;
    if (isScanning(menuMethod()))
        SelectRequested = 1;
    else
        SameTaskClicked = 1;
    run_.wakeUp();
}

void FormAnimation::ImageContinueTask_Click() {
    if (!takesInput(phase(), activity::Input::Choice)) return;
    if (isScanning(menuMethod()))
        SelectRequested = 1;
    else
        TaskListClicked = 1;
    run_.wakeUp();
}
