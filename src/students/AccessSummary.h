#pragma once

#include "core/AccessProfile.h"

#include <QString>

#include <cstdint>
#include <vector>

// The switch timing in words, and the choices the options window offers for the highlight.

// A colour the highlight may have: its name (translated in the context "AccessSummary") and 0xRRGGBB.
struct HighlightColourChoice {
    const char* name;
    std::uint32_t rgb;
};
const std::vector<HighlightColourChoice>& highlightColourChoices();

// The frame widths offered, in pixels; the marquee's 6 among them.
const std::vector<int>& highlightThicknessChoices();

// The colour's name, or "#rrggbb" for one not among the choices; "the marquee" without a colour.
QString highlightColourName(const std::optional<std::uint32_t>& colour);

// "Switch Timing:   " followed by what differs from the standard, or by "as standard (every press
// counts at once)" when nothing does.
QString accessSummaryLine(const AccessProfile& profile);
