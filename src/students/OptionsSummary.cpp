/*
 * Turns a student's stored options record into the lines of a summary, each a translated caption
 * followed by the words for the stored choice. Most settings store a 1-based choice number that
 * wordsFor maps to a phrase in its list; a value outside the list gives empty words, so that line
 * shows only its caption. The phrases are only marked with QT_TRANSLATE_NOOP in the
 * "OptionsSummary" context and are translated when looked up through tr, so marks and lookups must
 * keep the same context. The file also counts the jump start settings and stacks the summary label
 * rectangles one under another.
 */
#include "students/OptionsSummary.h"

#include "core/OptionChoices.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// Looks up translations in the same context as the QT_TRANSLATE_NOOP marks, which only record the
// source text.
QString tr(const char* text) { return QCoreApplication::translate("OptionsSummary", text); }

// The words of value among choices 1, 2, ...; empty for any other value.
QString wordsFor(int value, std::initializer_list<const char*> choices) {
    // Value 0, a negative value, or a value above the number of choices gives empty words; with
    // three choices, value 2 picks the second.
    if (value < 1 || value > static_cast<int>(choices.size())) return {};
    return tr(*(choices.begin() + (value - 1)));
}

// Timed scanning is looked up first because its words carry the scan interval; every other method
// goes through the list by stored value.
QString accessMethodWords(const StudentOptionsRecord& o) {
    if (o.AccessMethod == storedValue(Access::TimedScanning)) {
        return QCoreApplication::translate("OptionsSummary", "Timed scanning with an interval of %1 seconds")
            .arg(o.ScanInterval);
    }
    return wordsFor(
        o.AccessMethod,
        {QT_TRANSLATE_NOOP("OptionsSummary", "Step scanning with 2 switches"),
         QT_TRANSLATE_NOOP("OptionsSummary", "Selects directly with a mouse click or touch window"), "",
         QT_TRANSLATE_NOOP("OptionsSummary", "Drag and drop"),
         QT_TRANSLATE_NOOP("OptionsSummary", "Click to pick up the picture, move mouse and click again to drop")});
}

QString jumpStartWords(const StudentOptionsRecord& o) {
    // Any count above zero gets the numbered wording; zero gets its own sentence.
    const int count = jumpStartSettingCount(o);
    if (count > 0)
        return QCoreApplication::translate("OptionsSummary", "There are %1 jump start setting(s)").arg(count);
    return QCoreApplication::translate("OptionsSummary", "There are no jump start settings");
}

}  // namespace

QString optionsSummaryTitle(const QString& student) {
    // The name is appended after translation, so the translated text does not contain it.
    return QCoreApplication::translate("OptionsSummary", "Summary of options set for ") + student;
}

int jumpStartSettingCount(const StudentOptionsRecord& o) {
    int count = 0;
    // Covers n from 2 to 10 and p from 1 to n, which is 54 cells; only a cell equal to 1 counts.
    for (int n = 2; n <= 10; ++n) {
        for (int p = 1; p <= n; ++p) count += o.JumpStart[n][p] == 1 ? 1 : 0;
    }
    return count;
}

// The lines come in a fixed order. The video and review lines join two lookups, so a value out of
// range drops only its own half of the line. Each caption ends in three spaces that separate it
// from its words.
QStringList optionsSummaryLines(const StudentOptionsRecord& o) {
    return {
        QCoreApplication::translate("OptionsSummary", "Switch / Mouse Setting:   ") + accessMethodWords(o),
        QCoreApplication::translate("OptionsSummary", "Response Setting:   ") +
            wordsFor(o.FeedbackMode, {QT_TRANSLATE_NOOP("OptionsSummary",
                                                        "Wait until all the pictures are placed before revealing "
                                                        "whether the sequence is correct"),
                                      QT_TRANSLATE_NOOP("OptionsSummary",
                                                        "Reveal immediately after the picture is placed whether it "
                                                        "is in the correct position")}),
        QCoreApplication::translate("OptionsSummary", "Placement Box Style:   ") +
            wordsFor(o.BoxStyle,
                     {QT_TRANSLATE_NOOP("OptionsSummary", "The target boxes contain a border with a number in it"),
                      QT_TRANSLATE_NOOP("OptionsSummary", "The target box just has a border without a number in it")}),
        QCoreApplication::translate("OptionsSummary", "Auditory Narration:   ") +
            wordsFor(o.Narration,
                     {QT_TRANSLATE_NOOP("OptionsSummary", "ON"), QT_TRANSLATE_NOOP("OptionsSummary", "OFF")}),
        QCoreApplication::translate("OptionsSummary", "Picture Title Setting:   ") +
            wordsFor(o.PictureTitles,
                     {QT_TRANSLATE_NOOP("OptionsSummary", "Display the picture title over the picture during the task"),
                      QT_TRANSLATE_NOOP("OptionsSummary",
                                        "DON'T display the picture title over the picture during the task")}),
        QCoreApplication::translate("OptionsSummary", "Video Clip Setting:   ") +
            wordsFor(o.VideoBeforeTask,
                     {QT_TRANSLATE_NOOP("OptionsSummary", "Play the video clip before each task"),
                      QT_TRANSLATE_NOOP("OptionsSummary", "DON'T play the video clip before each task")}) +
            wordsFor(o.VideoButton, {QT_TRANSLATE_NOOP("OptionsSummary", " and show the play video button"),
                                     QT_TRANSLATE_NOOP("OptionsSummary", " and hide the play video button")}),
        QCoreApplication::translate("OptionsSummary", "Lesson Review Setting:   ") +
            wordsFor(o.ReviewBeforeTask,
                     {QT_TRANSLATE_NOOP("OptionsSummary", "Play the review before each task"),
                      QT_TRANSLATE_NOOP("OptionsSummary", "DON'T play the review before each task")}) +
            wordsFor(o.ReviewButton, {QT_TRANSLATE_NOOP("OptionsSummary", " and show the review button"),
                                      QT_TRANSLATE_NOOP("OptionsSummary", " and hide the review button")}),
        QCoreApplication::translate("OptionsSummary", "Sequencing Direction:   ") +
            wordsFor(o.LayoutDirection, {QT_TRANSLATE_NOOP("OptionsSummary", "Left to Right"),
                                         QT_TRANSLATE_NOOP("OptionsSummary", "Top to Bottom"),
                                         QT_TRANSLATE_NOOP("OptionsSummary", "Right to Left")}),
        QCoreApplication::translate("OptionsSummary", "Picture Shuffling Sequence:   ") +
            wordsFor(o.ShuffleMode, {QT_TRANSLATE_NOOP("OptionsSummary", "Totally Random"),
                                     QT_TRANSLATE_NOOP("OptionsSummary", "Always out of sequence"),
                                     QT_TRANSLATE_NOOP("OptionsSummary", "Always in sequence")}),
        QCoreApplication::translate("OptionsSummary", "Jump Start:   ") + jumpStartWords(o),
        QCoreApplication::translate("OptionsSummary", "Background Color:   ") +
            wordsFor(o.BackgroundColor,
                     {QT_TRANSLATE_NOOP("OptionsSummary", "Black"), QT_TRANSLATE_NOOP("OptionsSummary", "Red"),
                      QT_TRANSLATE_NOOP("OptionsSummary", "Green"), QT_TRANSLATE_NOOP("OptionsSummary", "Blue"),
                      QT_TRANSLATE_NOOP("OptionsSummary", "Purple"), QT_TRANSLATE_NOOP("OptionsSummary", "White")}),
        QCoreApplication::translate("OptionsSummary", "Reward Setting:   ") +
            wordsFor(o.RewardMode, {QT_TRANSLATE_NOOP("OptionsSummary", "Show reward at the end of the task"),
                                    QT_TRANSLATE_NOOP("OptionsSummary", "Don't show a reward at the end of the task")}),
        QCoreApplication::translate("OptionsSummary", "Auditory Instructions:   ") +
            wordsFor(o.AudioInstructions,
                     {QT_TRANSLATE_NOOP("OptionsSummary", "ON"), QT_TRANSLATE_NOOP("OptionsSummary", "OFF")}),
    };
}

// The first rect is kept as given, and each next one starts kSummaryLabelGap below the bottom of
// the one before, with the first one's left, width and height. With a first rect at top 20 and
// height 25 and a gap of 5, the second starts at 50. The list holds kSummaryLabelCount rects, or
// only the first if that count is 1 or less.
QList<QRect> summaryLabelRects(const QRect& first) {
    QList<QRect> rects{first};
    for (int i = 1; i < kSummaryLabelCount; ++i) {
        const QRect above = rects.back();
        rects.append(
            QRect(first.left(), above.top() + above.height() + kSummaryLabelGap, first.width(), first.height()));
    }
    return rects;
}
