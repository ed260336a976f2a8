#include "activity/PictureCache.h"
#include "activity/PictureFit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(PictureFit, APictureKeepsItsShapeCentredInItsCard) {
    const struct {
        QSize picture;
        QSize area;
        QRect drawn;
    } cases[] = {
        {{1200, 1600}, {170, 128}, {37, 0, 96, 128}},  // a portrait photograph on a landscape card
        {{1600, 1200}, {170, 128}, {0, 0, 170, 128}},  // 4:3 on 170 x 128: the same shape within 2 %
        {{1600, 400}, {170, 128}, {0, 43, 170, 42}},   // a wide strip
        {{100, 100}, {100, 100}, {0, 0, 100, 100}},
        {{10, 10}, {300, 200}, {50, 0, 200, 200}},  // a small picture grows to fit
        {{0, 0}, {170, 128}, {0, 0, 170, 128}},     // nothing to measure: the whole card
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.picture.width() << "x" << c.picture.height());
        EXPECT_EQ(fittedRect(c.picture, c.area), c.drawn);
    }
}

TEST(PictureFit, ThePortraitPhotoIsShownWholeWithWhiteBesideIt) {
    QImage portrait(1200, 1600, QImage::Format_RGB32);
    portrait.fill(Qt::red);
    const QImage card = fittedPicture(portrait, {170, 128});
    ASSERT_EQ(card.size(), QSize(170, 128));
    EXPECT_EQ(card.pixelColor(85, 2), QColor(Qt::red));    // the top of the photo is there
    EXPECT_EQ(card.pixelColor(85, 125), QColor(Qt::red));  // and its foot
    EXPECT_EQ(card.pixelColor(5, 64), QColor(Qt::white));
    EXPECT_EQ(card.pixelColor(165, 64), QColor(Qt::white));

    // A pointer with transparent parts is stretched over what lies under it, as drawn.
    QImage pointer(40, 80, QImage::Format_ARGB32);
    pointer.fill(Qt::transparent);
    EXPECT_EQ(fittedPicture(pointer, {100, 100}).size(), QSize(100, 100));
    EXPECT_EQ(fittedPicture(pointer, {100, 100}).pixelColor(5, 50).alpha(), 0);
}

// The board's pictures come from the cache: a portrait photo file keeps its shape there too.
TEST(PictureFit, TheBoardsCacheKeepsAPortraitPhotosShape) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("portrait.png"));
    QImage portrait(1200, 1600, QImage::Format_RGB32);
    portrait.fill(Qt::blue);
    ASSERT_TRUE(portrait.save(path));
    PictureCache cache;
    const QImage shown = cache.at(path, {170, 128});
    ASSERT_EQ(shown.size(), QSize(170, 128));
    EXPECT_EQ(shown.pixelColor(85, 64), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(10, 64), QColor(Qt::white));
}

}  // namespace
