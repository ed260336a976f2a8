/*
 * Defines the option groups of the student options as one fixed table. Each group has its name,
 * the StudentOptionsRecord field it sets, and the captions of its choices in order. The captions
 * are marked with QT_TRANSLATE_NOOP under the "FormOptions" context, so they are translated only
 * when shown. The file also parses the animation speed box and checks the jump-start ticks.
 */
#include "students/OptionControls.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

const std::vector<OptionGroup>& optionGroups() {
    using O = StudentOptionsRecord;
    // The static table is built on the first call; C++11 makes that initialisation thread-safe.
    // The references that optionGroup returns stay valid for the rest of the run. In the captions,
    // "&&" shows as a single "&" on a Qt button rather than marking a shortcut.
    static const std::vector<OptionGroup> groups = {
        {"OptInputDevice",
         &O::AccessMethod,
         {QT_TRANSLATE_NOOP("FormOptions",
                            "Option 1: Step Scanning with 2 switches.  The <Space> key scans, the <Enter> key or the "
                            "left mouse click selects the picture."),
          QT_TRANSLATE_NOOP("FormOptions",
                            "Option 2: Touch Windows or Mouse Click. The picture that is clicked on is selected."),
          QT_TRANSLATE_NOOP("FormOptions",
                            "Option 3: Timed Scanning with 1 switch.  The program automatically scans for the number "
                            "of seconds set by the slider bar.  The <Enter>, <Space> key or the left mouse click will "
                            "select the picture."),
          QT_TRANSLATE_NOOP("FormOptions", "Option 4: Drag && Drop.  Use the mouse to drag && drop the pictures."),
          QT_TRANSLATE_NOOP("FormOptions",
                            "Option 5: Click the mouse to pick up the picture and click it again to put it down.")}},
        {"OptFeedback",
         &O::FeedbackMode,
         {QT_TRANSLATE_NOOP("FormOptions",
                            "Wait until all the pictures are placed before revealing whether the pictures are in the "
                            "correct sequence."),
          QT_TRANSLATE_NOOP("FormOptions",
                            "Reveal immediately after the picture is placed whether it is in the correct position.")}},
        {"seqOption",
         &O::ShuffleMode,
         {QT_TRANSLATE_NOOP("FormOptions",
                            "Randomly places the pictures.  Note that on occasion they may end up in the right "
                            "sequence."),
          QT_TRANSLATE_NOOP("FormOptions", "The pictures will always be out of sequence."),
          QT_TRANSLATE_NOOP("FormOptions", "The pictures will always be in the correct sequence.")}},
        {"OptionBC",
         &O::BackgroundColor,
         {QT_TRANSLATE_NOOP("FormOptions", "Black"), QT_TRANSLATE_NOOP("FormOptions", "Red"),
          QT_TRANSLATE_NOOP("FormOptions", "Green"), QT_TRANSLATE_NOOP("FormOptions", "Blue"),
          QT_TRANSLATE_NOOP("FormOptions", "Purple"), QT_TRANSLATE_NOOP("FormOptions", "White")}},
        {"OptLayout",
         &O::LayoutDirection,
         {QT_TRANSLATE_NOOP("FormOptions", "Lay Out the Pictures Horizontally (Left to Right)"),
          QT_TRANSLATE_NOOP("FormOptions", "Lay Out the Pictures Vertically"),
          QT_TRANSLATE_NOOP("FormOptions",
                            "Lay Out the Pictures Horizontally (Right to Left)  - Useful for some foreign "
                            "languages.")}},
        {"OptSeqStyle",
         &O::BoxStyle,
         {QT_TRANSLATE_NOOP("FormOptions", "The target boxes contain a border with a number in it."),
          QT_TRANSLATE_NOOP("FormOptions", "The target boxes just have a border without a number in them.")}},
        {"OptionTitle",
         &O::PictureTitles,
         {QT_TRANSLATE_NOOP("FormOptions", "Display the picture title over the picture."),
          QT_TRANSLATE_NOOP("FormOptions", "DON'T display the picture title over the picture.")}},
        {"OptInstructions",
         &O::AudioInstructions,
         {QT_TRANSLATE_NOOP("FormOptions", "Play audio Instructions before the task"),
          QT_TRANSLATE_NOOP("FormOptions", "DON'T play audio instructions before the task")}},
        {"OptAudio",
         &O::Narration,
         {QT_TRANSLATE_NOOP("FormOptions", "Auditory Narration ON"),
          QT_TRANSLATE_NOOP("FormOptions", "Auditory Narration OFF")}},
        {"OptLesson",
         &O::ReviewBeforeTask,
         {QT_TRANSLATE_NOOP("FormOptions", "Play the review before each task."),
          QT_TRANSLATE_NOOP("FormOptions", "DON'T play the review before each task.")}},
        {"OptLessonButton",
         &O::ReviewButton,
         {QT_TRANSLATE_NOOP("FormOptions", "Show the \"Review Button\" during the sequencing task."),
          QT_TRANSLATE_NOOP("FormOptions", "Hide the \"Review Button\" during the sequencing task.")}},
        {"OptVideo",
         &O::VideoBeforeTask,
         {QT_TRANSLATE_NOOP("FormOptions", "Play the video clip  (if exists) before each task."),
          QT_TRANSLATE_NOOP("FormOptions", "DON'T play the video clip before each task.")}},
        {"OptVideoButton",
         &O::VideoButton,
         {QT_TRANSLATE_NOOP("FormOptions",
                            "Show the \"Play Video\" button during the sequencing task if a video clip exists."),
          QT_TRANSLATE_NOOP("FormOptions", "Hide the \"Play Video\" button during the sequencing task.")}},
        {"OptReward",
         &O::RewardMode,
         {QT_TRANSLATE_NOOP("FormOptions", "Show reward"), QT_TRANSLATE_NOOP("FormOptions", "DON'T show reward")}},
    };
    return groups;
}

const OptionGroup& optionGroup(const char* name) {
    // This is a linear search by exact name with strcmp, and the first match wins.
    for (const OptionGroup& g : optionGroups()) {
        if (std::strcmp(g.name, name) == 0) return g;
    }
    // An unknown name is printed to stderr and the program aborts, so the function never returns
    // without a group.
    std::fprintf(stderr, "No option group %s\n", name);
    std::abort();
}

std::optional<std::int32_t> speedBoxValue(const QString& text) {
    // An empty box, or one longer than kSpeedBoxDigits, gives no value before any digit is read.
    if (text.isEmpty() || text.size() > kSpeedBoxDigits) return std::nullopt;
    std::int32_t value = 0;
    for (const QChar c : text) {
        // Only ASCII digits are accepted. A sign, a space or a letter gives no value, so "-5" and
        // "12a" are both refused.
        if (c < u'0' || c > u'9') return std::nullopt;
        // Digits build up from the left. For "305" the value goes 0 to 3, then 30, then 305.
        // "0042" gives 42.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString speedBoxMessage() {
    // The message names the range 0 to 999999999 for the speed box.
    return QCoreApplication::translate("FormOptions", "The Animation Speed must be a number between 0 and 999999999");
}

QString jumpStartRefusal(const JumpStartTicks& ticked) {
    // For each task count n from 2 to 10, the boxes of row n are ticked[n][1] to ticked[n][n];
    // index 0 is not read. The first row with all its boxes ticked is refused. For example, with
    // ticked[3][1..3] all true, the text reads "On 3 Tasks, every box is checked." If no row is
    // full, the result is an empty string.
    for (int n = 2; n <= 10; ++n) {
        bool every = true;
        // Once one box is unticked, the && stops reading ticked for the remaining boxes of that
        // row.
        for (int p = 1; p <= n; ++p) every = every && ticked[n][p];
        if (every) {
            return QCoreApplication::translate("FormOptions", "On %1 Tasks, every box is checked.  This is not allowed")
                .arg(n);
        }
    }
    return {};
}
