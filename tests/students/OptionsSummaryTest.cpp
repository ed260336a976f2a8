/*
 * Checks optionsSummaryLines, which turns a StudentOptionsRecord into thirteen "Heading:   words"
 * lines in a fixed order, along with the summary title, the jump-start count and the placement of
 * the summary labels. Each test sets fields to numbered choices and compares the exact words each
 * value maps to. A value outside a field's range leaves only its heading. jumpStartSettingCount
 * supplies the number in the Jump Start line, and summaryLabelRects stacks thirteen copies of a
 * first rectangle.
 */
#include "students/OptionsSummary.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// A full baseline record with a value chosen for every summarised field; its two jump-start
// entries give the count of 2 expected below.
StudentOptionsRecord timedScanningStudent() {
    StudentOptionsRecord o;
    // AccessMethod 3 is timed scanning, whose words take ScanInterval, giving "an interval of 4
    // seconds".
    o.AccessMethod = 3;
    o.ScanInterval = 4;
    o.FeedbackMode = 2;
    o.BoxStyle = 1;
    o.Narration = 2;
    o.PictureTitles = 1;
    // Both video fields fill a single line: VideoBeforeTask 2 gives "DON'T play the video clip
    // before each task" and VideoButton 1 adds "and show the play video button". The review pair
    // works the same way with the values reversed.
    o.VideoBeforeTask = 2;
    o.VideoButton = 1;
    o.ReviewBeforeTask = 1;
    o.ReviewButton = 2;
    o.LayoutDirection = 3;
    o.ShuffleMode = 2;
    o.BackgroundColor = 4;
    o.RewardMode = 1;
    o.AudioInstructions = 1;
    o.JumpStart[3][1] = 1;
    o.JumpStart[5][2] = 1;
    return o;
}

TEST(OptionsSummary, EveryLineInWords) {
    // Every heading ends in a colon and three spaces before its words, and the lines keep this
    // order.
    const QStringList expected{
        QStringLiteral("Switch / Mouse Setting:   Timed scanning with an interval of 4 seconds"),
        QStringLiteral("Response Setting:   Reveal immediately after the picture is placed whether it is in the "
                       "correct position"),
        QStringLiteral("Placement Box Style:   The target boxes contain a border with a number in it"),
        QStringLiteral("Auditory Narration:   OFF"),
        QStringLiteral("Picture Title Setting:   Display the picture title over the picture during the task"),
        QStringLiteral(
            "Video Clip Setting:   DON'T play the video clip before each task and show the play video button"),
        QStringLiteral("Lesson Review Setting:   Play the review before each task and hide the review button"),
        QStringLiteral("Sequencing Direction:   Right to Left"),
        QStringLiteral("Picture Shuffling Sequence:   Always out of sequence"),
        QStringLiteral("Jump Start:   There are 2 jump start setting(s)"),
        QStringLiteral("Background Color:   Blue"),
        QStringLiteral("Reward Setting:   Show reward at the end of the task"),
        QStringLiteral("Auditory Instructions:   ON"),
    };
    EXPECT_EQ(optionsSummaryLines(timedScanningStudent()), expected);
    EXPECT_EQ(optionsSummaryTitle(QStringLiteral("Blue Group")),
              QStringLiteral("Summary of options set for Blue Group"));
}

// Uses the other value of each two-way field and the remaining choices of the fields with more
// values.
TEST(OptionsSummary, TheOtherWordsOfEachLine) {
    StudentOptionsRecord o;
    o.AccessMethod = 5;
    o.FeedbackMode = 1;
    o.BoxStyle = 2;
    o.Narration = 1;
    o.PictureTitles = 2;
    o.VideoBeforeTask = 1;
    o.VideoButton = 2;
    o.ReviewBeforeTask = 2;
    o.ReviewButton = 1;
    o.LayoutDirection = 2;
    o.ShuffleMode = 3;
    o.BackgroundColor = 6;
    o.RewardMode = 2;
    o.AudioInstructions = 2;
    const QStringList lines = optionsSummaryLines(o);
    // ASSERT rather than EXPECT, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(
        lines[0],
        QStringLiteral("Switch / Mouse Setting:   Click to pick up the picture, move mouse and click again to drop"));
    EXPECT_EQ(lines[1],
              QStringLiteral("Response Setting:   Wait until all the pictures are placed before revealing whether "
                             "the sequence is correct"));
    EXPECT_EQ(lines[2],
              QStringLiteral("Placement Box Style:   The target box just has a border without a number in it"));
    EXPECT_EQ(lines[3], QStringLiteral("Auditory Narration:   ON"));
    EXPECT_EQ(
        lines[4],
        QStringLiteral("Picture Title Setting:   DON'T display the picture title over the picture during the task"));
    EXPECT_EQ(
        lines[5],
        QStringLiteral("Video Clip Setting:   Play the video clip before each task and hide the play video button"));
    EXPECT_EQ(
        lines[6],
        QStringLiteral("Lesson Review Setting:   DON'T play the review before each task and show the review button"));
    EXPECT_EQ(lines[7], QStringLiteral("Sequencing Direction:   Top to Bottom"));
    EXPECT_EQ(lines[8], QStringLiteral("Picture Shuffling Sequence:   Always in sequence"));
    EXPECT_EQ(lines[9], QStringLiteral("Jump Start:   There are no jump start settings"));
    EXPECT_EQ(lines[10], QStringLiteral("Background Color:   White"));
    EXPECT_EQ(lines[11], QStringLiteral("Reward Setting:   Don't show a reward at the end of the task"));
    EXPECT_EQ(lines[12], QStringLiteral("Auditory Instructions:   OFF"));

    // Together with 3 and 5 above, these cover AccessMethod 1 to 5.
    const std::pair<int, const char*> methods[] = {{1, "Step scanning with 2 switches"},
                                                   {2, "Selects directly with a mouse click or touch window"},
                                                   {4, "Drag and drop"}};
    for (const auto& [method, words] : methods) {
        o.AccessMethod = static_cast<std::int16_t>(method);
        EXPECT_EQ(optionsSummaryLines(o)[0], QStringLiteral("Switch / Mouse Setting:   ") + QString::fromLatin1(words));
    }
    // Listed in choice order, so value c maps to colours[c - 1]: 4 is Blue as in the first test,
    // and 6 is White.
    const char* colours[] = {"Black", "Red", "Green", "Blue", "Purple", "White"};
    for (int c = 1; c <= 6; ++c) {
        o.BackgroundColor = static_cast<std::int16_t>(c);
        EXPECT_EQ(optionsSummaryLines(o)[10],
                  QStringLiteral("Background Color:   ") + QString::fromLatin1(colours[c - 1]));
    }
    // Completes both mappings. LayoutDirection 1, 2 and 3 are Left to Right, Top to Bottom and
    // Right to Left. ShuffleMode 1, 2 and 3 are Totally Random, Always out of sequence and Always
    // in sequence.
    o.LayoutDirection = 1;
    o.ShuffleMode = 1;
    EXPECT_EQ(optionsSummaryLines(o)[7], QStringLiteral("Sequencing Direction:   Left to Right"));
    EXPECT_EQ(optionsSummaryLines(o)[8], QStringLiteral("Picture Shuffling Sequence:   Totally Random"));
}

TEST(OptionsSummary, AValueOutsideItsRangeLeavesTheHeading) {
    // Every field 0, as in a record that was never filled: nothing but the headings (and the jump
    // start count, which has no range).
    const QStringList lines = optionsSummaryLines(StudentOptionsRecord{});
    // An unmatched value still leaves the heading's three trailing spaces in place.
    const QStringList headings{
        QStringLiteral("Switch / Mouse Setting:   "),
        QStringLiteral("Response Setting:   "),
        QStringLiteral("Placement Box Style:   "),
        QStringLiteral("Auditory Narration:   "),
        QStringLiteral("Picture Title Setting:   "),
        QStringLiteral("Video Clip Setting:   "),
        QStringLiteral("Lesson Review Setting:   "),
        QStringLiteral("Sequencing Direction:   "),
        QStringLiteral("Picture Shuffling Sequence:   "),
        QStringLiteral("Jump Start:   There are no jump start settings"),
        QStringLiteral("Background Color:   "),
        QStringLiteral("Reward Setting:   "),
        QStringLiteral("Auditory Instructions:   "),
    };
    EXPECT_EQ(lines, headings);

    StudentOptionsRecord o = timedScanningStudent();
    o.AccessMethod = 7;
    o.BackgroundColor = 7;
    // Negative values fall out of range too, not only values above the highest choice.
    o.LayoutDirection = -1;
    o.VideoBeforeTask = 3;  // the button's words still follow
    const QStringList odd = optionsSummaryLines(o);
    EXPECT_EQ(odd[0], QStringLiteral("Switch / Mouse Setting:   "));
    EXPECT_EQ(odd[10], QStringLiteral("Background Color:   "));
    EXPECT_EQ(odd[7], QStringLiteral("Sequencing Direction:   "));
    // The empty first half leaves four spaces after the colon: the heading's three plus the one
    // that starts " and show".
    EXPECT_EQ(odd[5], QStringLiteral("Video Clip Setting:    and show the play video button"));
}

// Only entries equal to 1 inside a task length's positions count; here [10][10], [2][1] and [2][2]
// give 3.
TEST(OptionsSummary, JumpStartCountsOnlyStoredPositions) {
    StudentOptionsRecord o;
    o.JumpStart[10][10] = 1;
    o.JumpStart[2][1] = 1;
    o.JumpStart[2][2] = 1;
    o.JumpStart[4][3] = 2;  // not a setting
    o.JumpStart[3][4] = 1;  // outside a 3-step task
    o.JumpStart[1][1] = 1;  // no 1-step tasks
    EXPECT_EQ(jumpStartSettingCount(o), 3);
    EXPECT_EQ(optionsSummaryLines(o)[9], QStringLiteral("Jump Start:   There are 3 jump start setting(s)"));
}

// Each label after the first moves down by the height 285 plus a 55-twip gap, 340 in all. The left
// edge and size stay the same.
TEST(OptionsSummary, LabelsStacked55TwipsApart) {
    const QList<QRect> rects = summaryLabelRects(QRect(120, 600, 9000, 285));
    ASSERT_EQ(rects.size(), 13);
    EXPECT_EQ(rects[0], QRect(120, 600, 9000, 285));
    // 600 + 340 = 940; the thirteenth label's top is 600 + 12 * 340 = 4680.
    EXPECT_EQ(rects[1], QRect(120, 940, 9000, 285));
    EXPECT_EQ(rects[12], QRect(120, 600 + 12 * 340, 9000, 285));
}

}  // namespace
