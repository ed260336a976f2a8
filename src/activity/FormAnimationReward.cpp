// The end of a task: its result written to the student's report and spreadsheet, and the reward
// for a solved one (the check mark, a song, the verdict and the stars, or "Very good.").

#include <QPainter>
#include <QPolygon>

#include <algorithm>

#include "activity/ActivityAccessible.h"
#include "activity/FormAnimation.h"
#include "activity/Motion.h"
#include "activity/ResultsRecord.h"
#include "activity/Reward.h"
#include "app/Globvars.h"
#include "app/Killtime.h"
#include "app/PendingStepsStore.h"
#include "app/PictureWidgets.h"
#include "audio/Sound.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

namespace {

const QString kDontLoop = QStringLiteral("DONT_LOOP");
constexpr double kPauseAfterRewardSeconds = 2.0;

float draw() { return platform::clock().rnd(); }

// The teacher is told each problem once, when the activity hands back to the task selection.
void keepResultsProblem(const QString& problem) {
    for (const QString& line : problem.split(u'\n', Qt::SkipEmptyParts)) {
        if (!ResultsProblems.contains(line)) ResultsProblems.append(line);
    }
}

// The check mark in the middle of the screen. Without its picture the reward goes on without it.
void showCheckMark(PictureBox* check, QSize screen) {
    const QString path = insertPath(kRewardCheckPicture);
    if (const Status loaded = check->loadPicture(path); !loaded) {
        qWarning("%s", qPrintable(loaded.error()));
        check->hide();
        return;
    }
    check->setGeometry(QRect(centredOn(screen, check->picture().size()), check->picture().size()));
    check->show();
    check->raise();
}

// One ring of a star, from its outline inward.
void drawRing(PictureBox* surface, const StarRing& ring) {
    const QPolygon path(QList<QPoint>(ring.path.begin(), ring.path.end()));
    surface->drawOnPicture(path.boundingRect(), [&](QPainter& p) {
        p.setPen(QPen(QColor(ring.colour.red, ring.colour.green, ring.colour.blue), 1));
        p.drawPolyline(path);
    });
}

}  // namespace

QString FormAnimation::verdictText(int stars) {
    switch (stars) {
        case 5:
            return tr("Perfect, you get 5 stars");
        case 4:
            return tr("Excellent, you get 4 stars");
        case 3:
            return tr("Good job, you get 3 stars");
        default:
            return tr("Very good.");
    }
}

void FormAnimation::recordResults() {
    TaskResult r;
    r.student = CurrentStudent;
    r.TaskTitle = Task.TaskTitle;
    r.StepCount = Task.StepCount;
    r.TaskFinished = TaskFinished == 1;
    r.IncorrectMoves = IncorrectMoves;
    r.PictureMoves = PictureMoves;
    // The method the task was run with (an unknown stored value runs as the first).
    r.AccessMethod = storedValue(options_.accessMethod);
    r.ScanInterval = StudentOptions.ScanInterval;
    r.jumpStartedSteps = jumpStartedSteps(StudentOptions, Task.StepCount);
    r.taskSeconds = platform::clock().monotonicSeconds() - taskStartSeconds_;
    r.dateStamp = currentDateStamp();
    // A file that cannot be written keeps the record in memory for the next recording; the
    // student sees nothing of it.
    if (const Status s = ::recordResults(AppFolder, r, PendingTaskResults); !s) keepResultsProblem(s.error());
    if (const Status s = saveStepRows(); !s) keepResultsProblem(s.error());
}

void FormAnimation::handBackResultsProblems() {
    if (PendingTaskResults.isEmpty() && PendingSteps().isEmpty()) return;
    // The files may be free again (a spreadsheet closed meanwhile).
    bool saved = true;
    if (!PendingTaskResults.isEmpty()) {
        if (const Status retried = retryPendingResults(AppFolder, PendingTaskResults); !retried) {
            keepResultsProblem(retried.error());
            saved = false;
        }
    }
    if (!PendingSteps().isEmpty()) {
        if (const Status retried = retryPendingStepRows(AppFolder, PendingSteps()); !retried) {
            keepResultsProblem(retried.error());
            saved = false;
        }
    }
    if (saved && !ResultsProblems.isEmpty()) ResultsProblems.append(tr("All results have now been saved."));
    // The task selection window is the teacher's: it shows the problems when it shows again.
}

FormAnimation::Flow FormAnimation::showReward() {
    enterPhase(activity::Phase::Reward);
    PicExit->hide();
    sound.DirectSS1.stop();
    TaskFinished = 1;
    recordOnce();

    // The surface the stars are drawn on keeps them in its picture.
    const QSize screen = platform::screen().sizePixels();
    // The student's background colour, which the board has made the window's.
    const QColor background = palette().color(QPalette::Window);
    QImage surface(screen, QImage::Format_RGB32);
    surface.fill(background);
    PicRewardMain->setBackground(background);
    PicRewardMain->setPicture(surface);
    PicRewardMain->setGeometry(QRect(QPoint(0, 0), screen));
    PicRewardMain->raise();
    PicRewardMain->show();

    // Reduced stimulation: the reward as when it is off (the check mark and "Very good.", no
    // song, no stars); the task is recorded all the same.
    const int rewardMode = access_.reducedStimulation ? kRewardOff : StudentOptions.RewardMode;
    const RewardPlan plan = planReward(rewardMode, IncorrectMoves, Task.StepCount, draw);
    // The verdict in words, for a screen reader (the recording says the same).
    activity::access::setName(PicRewardMain, verdictText(plan.stars));
    activity::access::announce(PicRewardMain);
    showCheckMark(PicReward, screen);
    if (rewardMode != kRewardOff) {
        // A missing song or verdict only stays silent.
        co_await say(insertPath(plan.songFile));
        co_await say(insertPath(plan.verdictFile));
        PicReward->hide();
        update();

        platform::clock().randomize();
        const QString starSound = insertPath(kRewardStarSound);
        // Without its sound a star is still drawn; a message now would stop the reward.
        const bool starSounds = waveFileExists(starSound);
        if (!starSounds) qWarning("The sound %s is missing.", qPrintable(starSound));
        // Each ring takes the time of a delay of five times the animation speed; the rings due
        // are drawn once per frame of the display.
        const double perRing = secondsPerStep(5.0 * StudentOptions.AnimationSpeed, killtimeSecondsPerCount(), 0.0);
        for (const StarDrawing& star : layOutStars(PicRewardMain->size(), plan.stars, draw)) {
            if (starSounds) sound.sequence_wave_start(starSound, kDontLoop);
            const double start = platform::clock().monotonicSeconds();
            long done = 0;
            const long rings = static_cast<long>(star.rings.size());
            while (done < rings) {
                const long due = std::min(rings, stepsDue(platform::clock().monotonicSeconds() - start, perRing, done));
                for (; done < due; ++done) drawRing(PicRewardMain, star.rings[static_cast<std::size_t>(done)]);
                if (done < rings) co_await run_.frame();
            }
        }
    } else {
        co_await say(insertPath(plan.verdictFile));
    }

    // The pause ends after two seconds, also across midnight. Presses meanwhile are not taken;
    // a way out taken meanwhile (Escape, the window closed) ends it at once.
    const double pauseEnd = platform::clock().monotonicSeconds() + kPauseAfterRewardSeconds;
    while (ExitRequested != 1 && !leaving_) {
        const double left = pauseEnd - platform::clock().monotonicSeconds();
        if (left <= 0.0) break;
        co_await run_.wake(left);
    }

    for (int k = 1; k <= 10; ++k) {
        PicBase[k]->hide();
        PicSeq[k]->hide();
        PicSeparator[k]->hide();
    }
    PicPlayLesson->hide();
    update();
    PicExit->show();
}
