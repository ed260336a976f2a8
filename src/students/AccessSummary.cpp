/*
 * Keeps the fixed highlight colour and thickness choices as function-local statics built on first
 * use. It names a colour by finding it among those choices. It turns a switch access profile into
 * one translated line listing each setting that differs from the standard.
 */
#include "students/AccessSummary.h"

#include <QCoreApplication>
#include <QStringList>

const std::vector<HighlightColourChoice>& highlightColourChoices() {
    // Names are untranslated source strings marked by QT_TRANSLATE_NOOP. They are translated only
    // when shown, in the context "AccessSummary".
    static const std::vector<HighlightColourChoice> choices = {
        {QT_TRANSLATE_NOOP("AccessSummary", "Yellow"), 0xFFFF00u},
        {QT_TRANSLATE_NOOP("AccessSummary", "Orange"), 0xFF8000u},
        {QT_TRANSLATE_NOOP("AccessSummary", "Red"), 0xFF0000u},
        {QT_TRANSLATE_NOOP("AccessSummary", "Magenta"), 0xFF00FFu},
        {QT_TRANSLATE_NOOP("AccessSummary", "Cyan"), 0x00FFFFu},
        {QT_TRANSLATE_NOOP("AccessSummary", "Green"), 0x00C000u},
        {QT_TRANSLATE_NOOP("AccessSummary", "White"), 0xFFFFFFu},
        {QT_TRANSLATE_NOOP("AccessSummary", "Black"), 0x000000u},
    };
    return choices;
}

const std::vector<int>& highlightThicknessChoices() {
    static const std::vector<int> choices = {4, kMarqueeHighlightThickness, 8, 16};
    return choices;
}

QString highlightColourName(const std::optional<std::uint32_t>& colour) {
    // No colour means the highlight keeps the marquee's own look.
    if (!colour) return QCoreApplication::translate("AccessSummary", "the marquee");
    for (const HighlightColourChoice& c : highlightColourChoices()) {
        if (c.rgb == *colour) return QCoreApplication::translate("AccessSummary", c.name);
    }
    // A colour not among the choices is shown as six zero-padded lowercase hex digits: 0x00ABCD
    // becomes "#00abcd".
    return QStringLiteral("#%1").arg(*colour, 6, 16, QLatin1Char('0'));
}

QString accessSummaryLine(const AccessProfile& p) {
    const QString heading = QCoreApplication::translate("AccessSummary", "Switch Timing:   ");
    // Compared with a default-constructed profile. If the profile differs only in a way none of
    // the checks below test, the result is the heading alone.
    if (p == AccessProfile{})
        return heading + QCoreApplication::translate("AccessSummary", "as standard (every press counts at once)");
    QStringList parts;
    if (p.acceptanceMs > 0)
        parts << QCoreApplication::translate("AccessSummary", "a press counts after %1 ms").arg(p.acceptanceMs);
    if (p.ignoreRepeatsMs > 0)
        parts << QCoreApplication::translate("AccessSummary", "presses within %1 ms of the last are ignored")
                     .arg(p.ignoreRepeatsMs);
    if (p.actOnRelease) parts << QCoreApplication::translate("AccessSummary", "acts on release");
    if (p.firstItemExtraMs > 0)
        parts
            << QCoreApplication::translate("AccessSummary", "%1 ms more on the first picture").arg(p.firstItemExtraMs);
    // The count is passed as %n, so a translation can choose singular or plural forms for it.
    if (p.scanLoopsBeforePause > 0)
        parts << QCoreApplication::translate("AccessSummary", "timed scanning stops after %n round(s)", nullptr,
                                             p.scanLoopsBeforePause);
    if (p.pauseScanWhileSpeaking) parts << QCoreApplication::translate("AccessSummary", "scanning waits for speech");
    if (p.speakHighlighted) parts << QCoreApplication::translate("AccessSummary", "says each highlighted picture");
    if (p.scanButtons) parts << QCoreApplication::translate("AccessSummary", "scans the buttons too");
    // Shown when either the width or the colour differs: width 8 with 0xFF0000 gives "highlight 8
    // pixels, Red". A set colour with the standard width still shows both.
    if (p.highlightThickness != kMarqueeHighlightThickness || p.highlightColour) {
        parts << QCoreApplication::translate("AccessSummary", "highlight %1 pixels, %2")
                     .arg(p.highlightThickness)
                     .arg(highlightColourName(p.highlightColour));
    }
    if (p.reducedStimulation) parts << QCoreApplication::translate("AccessSummary", "quiet reward");
    // Each part is joined with ", " after the heading, in the fixed order of the checks above.
    return heading + parts.join(QStringLiteral(", "));
}
