/*
 * Checks the one-line switch timing summary built from an access profile, and the highlight
 * choices offered alongside it. Each case starts from a default profile and changes only some
 * fields. The expected line names exactly those fields, joined by commas after a fixed prefix, and
 * says "as standard" when nothing differs. The choices test checks that the thickness list holds
 * the marquee's width within the limits, and that no two colours share an RGB value.
 */
#include "students/AccessSummary.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessSummary, TheLineSaysWhatDiffersFromTheStandard) {
    // Builds a default profile and applies one lambda to it, so each case states only what differs
    // from the standard.
    const auto with = [](auto change) {
        AccessProfile a;
        change(a);
        return a;
    };
    const struct {
        AccessProfile profile;
        const char* line;
    } cases[] = {
        {{}, "Switch Timing:   as standard (every press counts at once)"},
        {with([](AccessProfile& a) { a.acceptanceMs = 400; }), "Switch Timing:   a press counts after 400 ms"},
        {with([](AccessProfile& a) {
             a.ignoreRepeatsMs = 150;
             a.actOnRelease = true;
         }),
         "Switch Timing:   presses within 150 ms of the last are ignored, acts on release"},
        {with([](AccessProfile& a) {
             a.firstItemExtraMs = 800;
             a.scanLoopsBeforePause = 2;
             a.pauseScanWhileSpeaking = true;
             a.speakHighlighted = true;
         }),
         "Switch Timing:   800 ms more on the first picture, timed scanning stops after 2 round(s), scanning waits "
         "for speech, says each highlighted picture"},
        {with([](AccessProfile& a) { a.highlightColour = 0xFFFF00u; }), "Switch Timing:   highlight 6 pixels, Yellow"},
        {with([](AccessProfile& a) {
             a.highlightThickness = 12;
             a.highlightColour = 0x123456u;
             a.reducedStimulation = true;
         }),
         "Switch Timing:   highlight 12 pixels, #123456, quiet reward"},
    };
    // The comparison is on std::string, so a failure prints both lines readably.
    for (const auto& c : cases) EXPECT_EQ(accessSummaryLine(c.profile).toStdString(), c.line);
}

TEST(AccessSummary, TheChoicesHoldTheMarqueesWidthAndDistinctColours) {
    const auto& widths = highlightThicknessChoices();
    EXPECT_NE(std::find(widths.begin(), widths.end(), kMarqueeHighlightThickness), widths.end());
    for (int w : widths) {
        EXPECT_GE(w, kMinHighlightThickness);
        EXPECT_LE(w, kMaxHighlightThickness);
    }
    const auto& colours = highlightColourChoices();
    // Every pair is compared once, j starting past i.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j) EXPECT_NE(colours[i].rgb, colours[j].rgb);
    }
    // With no colour chosen, the name used is the marquee's.
    EXPECT_EQ(highlightColourName(std::nullopt).toStdString(), "the marquee");
}

}  // namespace
