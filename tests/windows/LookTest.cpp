// The program's colours and sizes: contrast as WCAG 2 measures it, and what grows with the screen.

#include "app/Look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <map>

namespace {

TEST(Look, ContrastRatioAsWcagMeasuresIt) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(48, 140, 198), Qt::white, 3.69},   // the desktop style's selected row
        {QColor(118, 118, 118), Qt::white, 4.54},  // the lightest grey that passes AA on white
        {Qt::white, QColor(118, 118, 118), 4.54},  // either order
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(look::contrastRatio(c.a, c.b), c.ratio, 0.01)
            << c.a.name().toStdString() << " " << c.b.name().toStdString();
    }
}

TEST(Look, ScreenScaleAndStudentTargets) {
    struct Case {
        QSize screen;
        double scale;
        int target;
    };
    const Case cases[] = {
        {{1024, 768}, 1.0, 44},      {{800, 600}, 1.0, 44},     // never smaller than at 1024 × 768
        {{1920, 1080}, 1.40625, 62}, {{1280, 1024}, 1.25, 55},  // the narrower ratio counts
        {{3840, 2160}, 2.8125, 124}, {{0, 0}, 1.0, 44},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(look::screenScale(c.screen), c.scale) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(look::studentTarget(c.screen), c.target) << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(Look, HighContrastThemesOfTheDesktop) {
    EXPECT_TRUE(look::highContrastTheme(QStringLiteral("HighContrast")));
    EXPECT_TRUE(look::highContrastTheme(QStringLiteral("HighContrastInverse")));
    EXPECT_TRUE(look::highContrastTheme(QStringLiteral("highcontrast:dark")));
    EXPECT_FALSE(look::highContrastTheme(QStringLiteral("Adwaita:dark")));
    EXPECT_FALSE(look::highContrastTheme(QString()));
}

// Every pair a student or teacher reads meets AA: 4.5:1 for text, 3:1 for the outline of a box or
// circle, in both looks.
TEST(Look, ThePalettesReadAtAaContrast) {
    const QPalette before = QApplication::palette();
    const QString style = QApplication::style()->name();
    const QColor panel(236, 236, 236);  // the light panels over the program's dark windows
    for (const bool high : {false, true}) {
        look::apply(high);
        const QPalette pal = QApplication::palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_GE(
                look::contrastRatio(pal.color(group, QPalette::Highlight), pal.color(group, QPalette::HighlightedText)),
                4.5)
                << high << " selected row, group " << group;
            EXPECT_GE(look::contrastRatio(pal.color(group, QPalette::Base), pal.color(group, QPalette::Text)), 4.5)
                << high;
            EXPECT_GE(look::contrastRatio(pal.color(group, QPalette::Window), pal.color(group, QPalette::WindowText)),
                      4.5)
                << high;
        }
        EXPECT_GE(look::contrastRatio(pal.color(QPalette::Disabled, QPalette::ButtonText), high ? Qt::black : panel),
                  4.5)
            << high;
    }
    EXPECT_GE(look::contrastRatio(look::indicatorOutline(), panel), 3.0);
    EXPECT_GE(look::contrastRatio(look::indicatorOutline(), Qt::white), 3.0);
    // The rest of the program's tests run in the desktop's look.
    QApplication::setStyle(style);
    QApplication::setPalette(before);
}

// The words on the buttons of the student's screens and the recorder (pictures of the default
// content) read at 4.5:1 or more against their face: the face is the picture's commonest colour,
// the words its colour furthest from it.
TEST(Look, TheButtonPicturesWordsReadAtAaContrast) {
    const QDir content(QStringLiteral(STEPWICK_CONTENT_BUILD_DIR));
    const QStringList buttons = content.entryList(
        {QStringLiteral("aobj_tv_*.jpg"), QStringLiteral("aobj_but_*.jpg"), QStringLiteral("aobj_rec_*.jpg")});
    ASSERT_GE(buttons.size(), 12);
    for (const QString& name : buttons) {
        const QImage image = QImage(content.filePath(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xf0f0f0];
        }
        const QColor face(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                              return a.second < b.second;
                          })->first);
        double best = 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, look::contrastRatio(face, QColor(image.pixel(x, y))));
        }
        EXPECT_GE(best, 4.5) << name.toStdString() << " face " << face.name().toStdString();
    }
}

}  // namespace
