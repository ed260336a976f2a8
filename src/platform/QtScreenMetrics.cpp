/*
 * Reads the primary screen's geometry, logical dots per inch and refresh rate. Without a screen it
 * falls back to 1024×768, 96 dpi and 60 Hz.
 */
#include "platform/QtScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QScreen* primary() { return QGuiApplication::primaryScreen(); }
}  // namespace

QRect QtScreenMetrics::geometry() {
    QScreen* s = primary();
    return s != nullptr ? s->geometry() : QRect(0, 0, 1024, 768);
}

double QtScreenMetrics::twipsPerPixelX() {
    QScreen* s = primary();
    const double dpi = s != nullptr ? s->logicalDotsPerInchX() : 96.0;
    // At 96 dpi this gives 1440 / 96 = 15 twips per pixel; a zero or negative report also uses 96.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double QtScreenMetrics::twipsPerPixelY() {
    QScreen* s = primary();
    const double dpi = s != nullptr ? s->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double QtScreenMetrics::frameSeconds() {
    QScreen* s = primary();
    const double hz = s != nullptr ? s->refreshRate() : 60.0;
    // Some virtual screens report nothing sensible; animations then keep the common 60 Hz.
    return hz >= 20.0 && hz <= 500.0 ? 1.0 / hz : 1.0 / 60.0;
}
