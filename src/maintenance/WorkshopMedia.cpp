/*
 * Supports the media side of task upkeep: spotting video files by extension, building the
 * narration prompt table, timing and metering microphone recordings, sizing printed pictures,
 * listing a task's step pictures for printing, and choosing a desktop program for microphone
 * settings. The prompt table is copied from one fixed array of static rows, with a single row
 * swapped according to the edition. The silence test and the level meter both go through toDbfs,
 * so they share one decibel scale. Apart from the lazily built list of video endings, no function
 * here keeps state between calls.
 */
#include "maintenance/WorkshopMedia.h"

#include "library/PathHelpers.h"
#include "maintenance/WorkshopFiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One prompt as stored: the narration file name, plus a caption and a help text that
// QT_TRANSLATE_NOOP marks for extraction under the context "Prompts" while leaving them as their
// English source strings.
struct PromptRow {
    // A bare file name with no folder; promptTable converts it to a QString as Latin-1.
    const char* file;
    const char* caption;
    const char* help;
};

// The prompts in screen order; entry 16 as the video edition words it.
constexpr PromptRow kPrompts[kPromptCount] = {
    {"aobj_access_1.wav",
     QT_TRANSLATE_NOOP(
         "Prompts",
         "Press the first switch to move from picture to picture.  Press the second switch to choose the picture"),
     QT_TRANSLATE_NOOP("Prompts",
                       "In the beginning of each task, the selected access mode is narrated.  In this case it is "
                       "explaining how to select a picture using step scanning with two switches.")},
    {"aobj_access_2.wav",
     QT_TRANSLATE_NOOP("Prompts", "Click on the picture, or touch the picture with a touch window to select it."),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "In the beginning of each task, the selected access mode is narrated.  In this case it is explaining that you "
         "select a picture by left clicking the picture with a mouse or touch the picture with a touch window.")},
    {"aobj_access_3.wav",
     QT_TRANSLATE_NOOP("Prompts", "Press the switch when it gets to the picture that you want to select"),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "In the beginning of each task, the selected access mode is narrated.  In this case it is explaining that you "
         "select a picture by pressing the switch when it gets to the picture that you want to select.")},
    {"aobj_access_4.wav", QT_TRANSLATE_NOOP("Prompts", "Drag and Drop the picture to a part of the sequence"),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "In the beginning of each task, the selected access mode is narrated.  In this case it is explaining that you "
         "place the picture in the sequence by dragging and dropping the picture with the mouse.")},
    {"aobj_access_5.wav",
     QT_TRANSLATE_NOOP(
         "Prompts", "Click on the picture to pick it up. move the mouse to move the picture. click again to drop it."),
     QT_TRANSLATE_NOOP("Prompts",
                       "In the beginning of each task, the selected access mode is narrated.  In this case it is "
                       "explaining that you pick up the picture by clicking on it, move the picture with the mouse to "
                       "a part of the sequence, and click it again to drop it")},
    {"aobj_how_did.wav", QT_TRANSLATE_NOOP("Prompts", "Lets see how you did."),
     QT_TRANSLATE_NOOP("Prompts",
                       "This is said after the student places all the pictures and before the computer will check to "
                       "see if they are in the correct position.")},
    {"aobj_this_doesnt_go_here.wav", QT_TRANSLATE_NOOP("Prompts", "This doesn't go here, try again"),
     QT_TRANSLATE_NOOP("Prompts",
                       "This will be said when the computer finds a picture that is not in the correct sequence.")},
    {"aobj_doesnt_go_here.wav", QT_TRANSLATE_NOOP("Prompts", "doesn't go here, try again"),
     QT_TRANSLATE_NOOP("Prompts",
                       "If the picture has an auditory narration recording associated with it, the above will be said "
                       "as the ending part of the sentence with the auditory recorded narration in the beginning part "
                       "of the sentence.  When recording this, speak it with an inflection as though you were saying "
                       "ie. Dialing the Phone doesn't go here. Try Again")},
    {"aobj_keep_trying.wav", QT_TRANSLATE_NOOP("Prompts", "Keep trying, you can do it"),
     QT_TRANSLATE_NOOP("Prompts", "If the pictures are not in the correct sequence, this is said.")},
    {"aobj_lets_learn.wav", QT_TRANSLATE_NOOP("Prompts", "Let's learn about"),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "This is said in the beginning of the lesson and part of the sentence explaining what the task is. It should "
         "be spoken with inflection as if you were saying ie. Let's learn about tying your shoes")},
    {"aobj_first_is.wav", QT_TRANSLATE_NOOP("Prompts", "first is"),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "This is said during the lesson for the first picture and is the first part of a sentence.  It should be "
         "spoken with inflection. The computer points to a picture and says 'First is' and then finishes the sentence "
         "with the auditory recording for that picture. ie first is picking up the phone")},
    {"aobj_next_is.wav", QT_TRANSLATE_NOOP("Prompts", "next is"),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "This is said during the lesson any picture except the first picture and is the first part of a sentence.  It "
         "should be spoken with inflection.  The computer points to a picture and says 'Next is' and then finishes the "
         "sentence with the auditory recording for that picture. ie. next is hanging up the phone.")},
    {"aobj_your_turn.wav", QT_TRANSLATE_NOOP("Prompts", "Now it is your turn"),
     QT_TRANSLATE_NOOP("Prompts",
                       "After the lesson is given, the computer says this to instruct the student that it will be his "
                       "turn to sequence the pictures.")},
    {"aobj_reward3.wav", QT_TRANSLATE_NOOP("Prompts", "Good job, you get 3 stars"),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "This is a reward for completing the task and getting more incorrect placements than there are steps")},
    {"aobj_reward4.wav", QT_TRANSLATE_NOOP("Prompts", "Excellent, you get 4 stars"),
     QT_TRANSLATE_NOOP("Prompts",
                       "This is a reward for completing the task and getting less incorrect placements than there are "
                       "steps but at least one was incorrect")},
    {"aobj_reward5.wav", QT_TRANSLATE_NOOP("Prompts", "Perfect, you get 5 stars"),
     QT_TRANSLATE_NOOP("Prompts", "This is a reward for completing the task and having no incorrect placements")},
    {"aobj_video.wav", QT_TRANSLATE_NOOP("Prompts", "Let's see a video about"),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "This is said before the task starts and is part of the sentence that describes the task. It should be spoken "
         "with inflection as if you were saying ie. Let's see a video about tying your shoes")},
    {"aobj_arrange.wav", QT_TRANSLATE_NOOP("Prompts", "Put the pictures in the correct order for"),
     QT_TRANSLATE_NOOP("Prompts",
                       "This is said before the sequencing task begins and is part of the sentence explaining what the "
                       "task is. It should be spoken with inflection as if you were saying ie. Put the pictures in the "
                       "correct order for tying your shoes")},
    {"aobj_very_good.wav", QT_TRANSLATE_NOOP("Prompts", "Very good."),
     QT_TRANSLATE_NOOP(
         "Prompts",
         "If the option for showing the reward screen is turned off, this is said when the task is completed.")},
    {"aobj_next_activity.wav", QT_TRANSLATE_NOOP("Prompts", "Next task"),
     QT_TRANSLATE_NOOP("Prompts",
                       "After a task is completed, this is the auditory narration for the button on the menu to "
                       "continue to the next task.")},
    {"aobj_same_activity.wav", QT_TRANSLATE_NOOP("Prompts", "Same task again"),
     QT_TRANSLATE_NOOP("Prompts",
                       "After a task is completed, this is the auditory narration for the button on the menu to replay "
                       "the same task again.")},
    {"aobj_activity_selection.wav", QT_TRANSLATE_NOOP("Prompts", "Task selection menu"),
     QT_TRANSLATE_NOOP("Prompts",
                       "After a task is completed, this is the auditory narration for the button on the menu to go "
                       "back to the task selection menu.")},
};

// Entry 16 in the story edition.
constexpr PromptRow kStoryPrompt = {
    "aobj_video.wav", QT_TRANSLATE_NOOP("Prompts", "Let's read a story"),
    QT_TRANSLATE_NOOP(
        "Prompts",
        "This is said before the story starts and is part of the sentence that names the story. It should be spoken "
        "with inflection as if you were saying ie. Let's read to a story called The Circus")};

}  // namespace

// Built once on first call, since a function-local static is initialized a single time in a
// thread-safe way, and callers get a reference to that one list.
const QStringList& videoEndings() {
    static const QStringList endings = {QStringLiteral("mpg"), QStringLiteral("wmv"),  QStringLiteral("avi"),
                                        QStringLiteral("mp4"), QStringLiteral("webm"), QStringLiteral("mkv"),
                                        QStringLiteral("mov")};
    return endings;
}

// True when the name ends in one of the seven endings above, as matched by hasEnding.
bool isVideoFileName(const QString& name) { return hasEnding(name, videoEndings()); }

// An empty clip name is first passed through noneIfEmpty, so an absent clip reaches toStoredName
// in the same form as a none value.
QString storedVideoName(const QString& clip) { return toStoredName(noneIfEmpty(clip)); }

// Gives kPromptCount entries in the order of kPrompts, which is also their screen order, so a
// prompt keeps the same index in every edition.
std::array<PromptEntry, kPromptCount> promptTable(int edition) {
    std::array<PromptEntry, kPromptCount> table;
    for (int i = 0; i < kPromptCount; ++i) {
        // Index 16 is the aobj_video.wav row. Edition 1 keeps its video wording, and any other
        // edition value, 0 included, gets kStoryPrompt. The file name is the same in both, so only
        // the caption and help change.
        const PromptRow& row = (i == 16 && edition != 1) ? kStoryPrompt : kPrompts[i];
        // The caption and help are passed on as untranslated source text, so they still have to be
        // translated in the "Prompts" context wherever they are shown.
        table[static_cast<size_t>(i)] = PromptEntry{QString::fromLatin1(row.file), row.caption, row.help};
    }
    return table;
}

// For example, "aobj_video.wav" becomes "aobj_video.wav_bak"; the suffix is appended after the
// extension, not in place of it.
QString suppliedPromptFile(const QString& promptFile) { return promptFile + QStringLiteral("_bak"); }

// Elapsed time is converted to milliseconds and compared inclusively. For example, start 10.0 and
// now 12.5 give 2500 ms, which is up when kRecordingLimitMs is 2500 or less. If now is earlier
// than start, the difference is negative and the time is never up.
bool recordingTimeIsUp(double startSeconds, double nowSeconds) {
    return (nowSeconds - startSeconds) * 1000.0 >= kRecordingLimitMs;
}

double toDbfs(float level) {
    // Written as !(level > 0) so that NaN, zero and negative levels all map to minus infinity,
    // which keeps log10 from being called on them.
    if (!(level > 0.0f)) return -std::numeric_limits<double>::infinity();
    // Full scale is 1.0, so 1.0 gives 0 dB, 0.5 gives about -6.02 dB and 0.001 gives -60 dB.
    return 20.0 * std::log10(static_cast<double>(level));
}

// A zero or NaN peak gives minus infinity, which falls below any finite kSilenceDbfs.
bool isSilentRecording(float peak) { return toDbfs(peak) < kSilenceDbfs; }

int meterReading(float level) {
    const double db = toDbfs(level);
    // This also catches minus infinity before lround, which cannot represent it, and makes -60 dB
    // and anything quieter read as 0.
    if (db <= -60.0) return 0;
    // Maps -60..0 dB linearly onto 0..100. For example, level 0.1 is -20 dB, and (40 × 100 / 60) =
    // 66.7 rounds to 67. Levels above 1.0 give positive dB and are clamped to 100.
    return std::clamp(static_cast<int>(std::lround((db + 60.0) * 100.0 / 60.0)), 0, 100);
}

// Anchored at the origin and scaled separately on each axis, so the units are whatever the factors
// give. For example, 320×240 pixels at 15 per pixel gives 4800×3600.
QRectF printedPictureRect(QSize previewPixels, double twipsPerPixelX, double twipsPerPixelY) {
    return {0.0, 0.0, previewPixels.width() * twipsPerPixelX, previewPixels.height() * twipsPerPixelY};
}

// An error from openTaskForChange is passed on unchanged. On success there is one image per step,
// in step order, and the task's problems are carried over with them.
Result<PrintPictures> taskPrintPictures(const QString& taskFile) {
    auto opened = openTaskForChange(taskFile);
    if (!opened) return Error{opened.error()};
    PrintPictures pictures;
    // Steps are numbered from 1 through StepCount and used directly as stepPictures indices. A
    // task with zero steps gives an empty image list.
    for (int s = 1; s <= opened->task.StepCount; ++s) {
        const QString& image = opened->stepPictures[s];
        // A step with no picture gets the missing-picture file from the application folder, so the
        // list never has a gap for it.
        pictures.images.append(isNone(image) ? inAppFolder(kMissingPictureFile) : image);
    }
    pictures.problems = opened->problems;
    return pictures;
}

// Tries the programs in a fixed order and returns the first that the given predicate reports as
// installed; DesktopShell::hasProgram fits that predicate. Each call carries the arguments that
// open the program's sound or input page.
std::optional<ProgramCall> microphoneSettings(const std::function<bool(const QString&)>& installed) {
    // pavucontrol's tab 4 is "Input Devices", where a microphone's level is set.
    const ProgramCall candidates[] = {
        {QStringLiteral("pavucontrol"), {QStringLiteral("--tab=4")}},
        {QStringLiteral("pavucontrol-qt"), {QStringLiteral("--tab=4")}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
        {QStringLiteral("mate-volume-control"), {QStringLiteral("--page=input")}},
        {QStringLiteral("cinnamon-settings"), {QStringLiteral("sound")}},
    };
    for (const ProgramCall& call : candidates) {
        if (installed(call.program)) return call;
    }
    // No candidate is installed, so the caller has no program to offer.
    return std::nullopt;
}
