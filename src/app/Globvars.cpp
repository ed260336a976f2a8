/*
 * Gives the shared globals their reset and a few helpers. resetGlobvars returns each global to its
 * start value, then calls the drop functions the upper layers registered through dropOnReset, in
 * the order they were first registered. Last, it releases the held lock files and destroys their
 * timer. PendingSteps keeps its rows in a function-local static, and takeResultsProblems empties
 * the collected problems as it joins them.
 */
#include "app/Globvars.h"
#include "app/PendingStepsStore.h"

#include "platform/Services.h"

#include <QObject>

#include <algorithm>
#include <vector>

namespace {

// A function-local static, so the list already exists when a layer registers, whatever the order
// of static initialisation.
std::vector<void (*)()>& dropsOnReset() {
    static std::vector<void (*)()> drops;
    return drops;
}

}  // namespace

void dropOnReset(void (*drop)()) {
    std::vector<void (*)()>& drops = dropsOnReset();
    // A linear search skips duplicates, so each function runs once per reset; registering f, g, f
    // leaves [f, g].
    if (std::find(drops.begin(), drops.end(), drop) == drops.end()) drops.push_back(drop);
}

void fillBackgroundColors() {
    BackgroundColors[1] = QColor(0, 0, 0);
    BackgroundColors[2] = QColor(184, 0, 28);
    BackgroundColors[3] = QColor(0, 127, 37);
    BackgroundColors[4] = QColor(0, 18, 191);
    BackgroundColors[5] = QColor(154, 0, 191);
    BackgroundColors[6] = QColor(255, 255, 255);
}

void resetGlobvars() {
    AppFolder.clear();
    StudentOptions = {};
    BackgroundColors = {};
    CurrentStudent.clear();
    Edition = 0;
    GongPlayed = 0;
    ChosenTaskList.fill(QString());
    ChosenTaskIndex.fill(0);
    ChosenTaskCount = 0;
    ActivityStartTime = 0.0f;
    KilltimeSecondsPerCount = 0.0;
    Task = {};
    SlotStep.fill(0);
    BoxStep.fill(0);
    BoxSlot.fill(0);
    PictureMoves = IncorrectMoves = CorrectMoves = TaskFinished = 0;
    ExitRequested = ExitEarlyRequested = WaitingForSound = ScanRequested = SelectRequested = 0;
    CategoryTable.fill(QString());
    PendingTaskResults = {};
    PendingSteps() = {};
    ResultsProblems.clear();
    // Registrations stay after a reset, so every later reset calls the same functions again.
    for (void (*drop)() : dropsOnReset()) drop();
    LockRefresher.reset();
    for (std::optional<HeldLock>* held : {&StudentLock, &WorkshopLock}) {
        // At the end of a run the lock files go with the program; a file left behind would keep
        // the student or the workshop from other computers until it counts as left behind.
        if (*held && platform::services().files != nullptr) {
            // The release result is ignored, and without a files service the lock is only
            // forgotten; either way the optional is cleared below.
            static_cast<void>(platform::files().releaseLock((*held)->path, (*held)->token));
        }
        held->reset();
    }
}

PendingStepRows& PendingSteps() {
    static PendingStepRows rows;
    return rows;
}

QString takeResultsProblems() {
    // Example: ["a", "b"] gives "a\nb"; an empty list gives an empty string.
    const QString message = ResultsProblems.join(u'\n');
    ResultsProblems.clear();
    return message;
}
