/*
 * Derives the task wizard's step-slot decisions from arrays read at indexes 1 to kMaxSteps: which
 * paste and clear buttons are enabled, whether a picture is already used, how many slots are
 * filled and the record a save writes.
 */
#include "maintenance/TaskSlots.h"

#include "library/FileIds.h"
#include "library/LibraryChecks.h"
#include "library/PathHelpers.h"

#include <QCoreApplication>

StepButtonStates stepButtonStates(const StepSlots& stepPictures) {
    StepButtonStates states;
    int firstEmpty = 0;
    // firstEmpty stays 0 only when every slot is filled.
    for (int slot = 1; slot <= kMaxSteps && firstEmpty == 0; ++slot) {
        if (isNone(stepPictures[slot])) firstEmpty = slot;
    }
    if (firstEmpty == 0) {
        states.clear[kMaxSteps] = true;
        return states;
    }
    // Example: slots 1 and 2 filled and 3 empty give firstEmpty 3, so paste is on for slots 1 to 3
    // and clear only for slot 2.
    for (int slot = 1; slot <= firstEmpty; ++slot) states.paste[slot] = true;
    if (firstEmpty > 1) states.clear[firstEmpty - 1] = true;
    return states;
}

QString pasteRefusal(const StepSlots& stepPictures, const QString& selectedPicture) {
    for (int slot = 1; slot <= kMaxSteps; ++slot) {
        if (!isNone(stepPictures[slot]) && stepPictures[slot] == selectedPicture) {
            return QCoreApplication::translate("TaskSlots", "This picture has already been used in this task");
        }
    }
    return {};
}

int filledStepCount(const StepSlots& stepFiles) {
    int count = 0;
    for (int slot = 1; slot <= kMaxSteps; ++slot) count += isNone(stepFiles[slot]) ? 0 : 1;
    return count;
}

Result<TaskRecord> taskToSave(const TaskDraft& draft) {
    TaskRecord task;
    for (int slot = 1; slot <= kMaxSteps; ++slot) {
        // Filled slots are packed: slots 1, 3 and 4 become steps 1, 2 and 3. The pre-increment
        // makes step numbers start at 1.
        if (!isNone(draft.stepFiles[slot])) task.StepFileName[++task.StepCount] = draft.stepFiles[slot];
    }
    if (task.StepCount < kMinStepCount) {
        return Error{QCoreApplication::translate("TaskSlots", "At least 2 steps are required")};
    }
    // The duplicate check uses the packed step count, not the slot numbers.
    if (findDuplicateTask(draft.file, draft.category, draft.description, task.StepCount)) {
        return Error{QCoreApplication::translate(
            "TaskSlots", "A task with this description and number of steps already exists in the tasks database")};
    }
    task.TaskTitle = draft.description;
    task.TaskCategory = draft.category;
    task.TaskVideoFile = toStoredName(noneIfEmpty(draft.video));
    task.TaskId = draft.id;
    task.TaskIntroFile = draft.hasIntroduction ? introFileName(draft.id) : kNone;
    return task;
}
