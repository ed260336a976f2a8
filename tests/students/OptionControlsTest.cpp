/*
 * Checks the option-group table behind the option buttons, the parser for the animation-speed box,
 * and the rule that refuses a jump-start grid with a task length fully ticked. The first test maps
 * each group back to a StudentOptionsRecord field through a member pointer and counts the matches.
 * The second feeds strings to speedBoxValue. The third builds JumpStartTicks grids in which row n
 * holds positions 1 to n for a task of n steps.
 */
#include "core/OptionChoices.h"
#include "students/OptionControls.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

TEST(OptionControls, EachChoosableFieldHasOneGroupWithAButtonPerValue) {
    using O = StudentOptionsRecord;
    // Pairs a member pointer into the record with the number of captions its group must have;
    // groups counts the groups that point at that field, so the last loop can demand exactly one.
    struct Field {
        std::int16_t O::*field;
        int choices;
        int groups = 0;
    };
    // Fields with 2 choices are two-way settings; the others take their counts from the core
    // choice constants.
    std::vector<Field> fields = {
        {&O::AccessMethod, kAccessMethodChoices},
        {&O::BackgroundColor, kBackgroundColorChoices},
        {&O::LayoutDirection, kLayoutDirectionChoices},
        {&O::ShuffleMode, kShuffleModeChoices},
        {&O::FeedbackMode, 2},
        {&O::BoxStyle, 2},
        {&O::PictureTitles, 2},
        {&O::AudioInstructions, 2},
        {&O::Narration, 2},
        {&O::ReviewBeforeTask, 2},
        {&O::ReviewButton, 2},
        {&O::VideoBeforeTask, 2},
        {&O::VideoButton, 2},
        {&O::RewardMode, 2},
    };
    for (const OptionGroup& g : optionGroups()) {
        SCOPED_TRACE(g.name);
        // Member pointers compare equal only when they name the same field. ASSERT_NE ends the
        // test if a group names a field missing from this list.
        const auto f = std::find_if(fields.begin(), fields.end(),
                                    [&g](const Field& candidate) { return candidate.field == g.field; });
        ASSERT_NE(f, fields.end());
        ++f->groups;
        EXPECT_EQ(static_cast<int>(g.captions.size()), f->choices);
        for (const char* caption : g.captions) EXPECT_GT(std::strlen(caption), 0u);
    }
    // The choices count is streamed to tell the failing field apart, since member pointers don't
    // print.
    for (const Field& f : fields) EXPECT_EQ(f.groups, 1) << f.choices;
    EXPECT_EQ(optionGroup("OptLayout").captions[1], std::string("Lay Out the Pictures Vertically"));
}

TEST(OptionControls, TheSpeedBoxHoldsOneToNineDigits) {
    // Accepted text is 1 to 9 ASCII digits with nothing around them. Leading zeros count as
    // digits, so "000000007" gives 7; ten digits, a sign, a letter or a blank give nullopt.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"", std::nullopt},
        {"0", 0},
        {"250", 250},
        {"000000007", 7},
        {"999999999", 999999999},
        {"1234567890", std::nullopt},
        {"12a", std::nullopt},
        {"-1", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(speedBoxValue(QString::fromLatin1(text)), value) << text;
    EXPECT_EQ(speedBoxMessage(), QStringLiteral("The Animation Speed must be a number between 0 and 999999999"));
}

TEST(OptionControls, JumpStartRefusesTheSmallestTaskLengthWithEveryBoxTicked) {
    // Ticks positions 1 to n of each listed length n, which fills every box of that length.
    const auto ticking = [](std::initializer_list<int> fullLengths) {
        JumpStartTicks t{};
        for (int n : fullLengths) {
            for (int p = 1; p <= n; ++p) t[n][p] = true;
        }
        return t;
    };
    const auto refusal = [](int n) {
        return QStringLiteral("On %1 Tasks, every box is checked.  This is not allowed").arg(n);
    };
    EXPECT_EQ(jumpStartRefusal(ticking({})), QString());
    EXPECT_EQ(jumpStartRefusal(ticking({2})), refusal(2));
    // With lengths 3 and 4 both full, the message names 3, the smaller; {5, 9} likewise gives 5.
    EXPECT_EQ(jumpStartRefusal(ticking({4, 3})), refusal(3));
    EXPECT_EQ(jumpStartRefusal(ticking({10})), refusal(10));
    EXPECT_EQ(jumpStartRefusal(ticking({5, 9})), refusal(5));
    // Nine of ten, and every box but one of each length: allowed.
    JumpStartTicks almost = ticking({2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Clearing position n leaves n-1 of n boxes ticked, so no length is full.
    for (int n = 2; n <= 10; ++n) almost[n][n] = false;
    EXPECT_EQ(jumpStartRefusal(almost), QString());
    // Entries outside a length's positions do not count.
    JumpStartTicks outside{};
    // Two ticks on length 2, but position 3 lies past its two boxes and position 2 is empty, so
    // the rule goes by position, not by the number of ticks.
    outside[2][1] = true;
    outside[2][3] = true;
    EXPECT_EQ(jumpStartRefusal(outside), QString());
}

}  // namespace
