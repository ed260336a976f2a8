/*
 * Tests PictureCache, which decodes a picture scaled for a shown size and can keep a copy on disk
 * through PictureDiskCache. The tests check that the copy gives exactly the pixels of a fresh
 * decode, that it is made only for pictures decoded at a fraction of their size, that any change
 * or damage is decoded again without an error and the copy rebuilt, that an unwritable folder only
 * means decoding, and that trimming drops the oldest copies. Before each test the fixture saves a
 * 1600 x 1200 JPEG in a temporary directory. counts() tells whether a lookup decoded or read from
 * disk.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

#include "WarningLog.h"
#include "activity/PictureCache.h"
#include "activity/PictureDiskCache.h"

namespace {

// A photograph-like picture: smooth colour with grain (and, with `alpha`, a see-through part).
QImage photograph(QSize size, int seed, bool alpha = false) {
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRandomGenerator random(static_cast<quint32>(seed));
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Each pixel gets 0 to 23 of grain added to both gradients, so the JPEG coder sees
            // noise as in a photograph; the seed shifts red and blue so that different seeds give
            // different pictures.
            const int grain = static_cast<int>(random.bounded(24u));
            line[x] = qRgba((x * 255 / size.width() + grain + seed * 40) % 256, (y * 255 / size.height() + grain) % 256,
                            (128 + grain * 2 + seed * 17) % 256, alpha && x < size.width() / 3 ? 0 : 255);
        }
    }
    return image;
}

// Far smaller than the fixture's 1600 x 1200 photo, so that photo is decoded at a fraction of its
// size and gets a copy on disk.
const QSize kShown(170, 128);

struct PictureCacheTest : ::testing::Test {
    QTemporaryDir dir;
    QString cacheFolder = dir.filePath(QStringLiteral("cache/pictures"));
    QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    WarningLog warnings;

    void SetUp() override { ASSERT_TRUE(photograph(QSize(1600, 1200), 1).save(photo, "JPEG", 85)); }

    // The picture as a cache without copies on disk decodes it.
    QImage freshDecode(const QString& path, QSize shown = kShown) {
        // With an empty folder the cache has no disk copies to read or write, so the result is a
        // plain decode to compare against.
        PictureCache bare{QString()};
        return bare.at(path, shown);
    }

    // Replaces the file's content, and makes sure its time differs from before.
    void rewrite(const QString& path, const QImage& picture, const char* format) {
        const QDateTime before = QFileInfo(path).lastModified();
        ASSERT_TRUE(picture.save(path, format));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Moving the stamp 5 s past the old time makes sure it differs, even when the save lands
        // within the same second as the first.
        ASSERT_TRUE(file.setFileTime(before.addSecs(5), QFileDevice::FileModificationTime));
    }

    QByteArray copyBytes(const QString& path) {
        // entryFile gives where the copy for that picture lives; with no such file the result is
        // empty bytes.
        QFile file(PictureDiskCache(cacheFolder).entryFile(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeCopy(const QString& path, const QByteArray& bytes) {
        QFile file(PictureDiskCache(cacheFolder).entryFile(path));
        // Truncate makes shorter bytes replace the whole old copy, which the cut-short and empty
        // cases below need.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

TEST_F(PictureCacheTest, TheCopyOnDiskGivesTheSamePictureAsAFreshDecodeInEveryFormat) {
    struct Case {
        const char* name;
        QImage picture;
        const char* format;
    };
    const QImage grey = photograph(QSize(1200, 900), 3).convertToFormat(QImage::Format_Grayscale8);
    // Covers colour JPEG, PNG with a see-through part, one-channel grey and a very wide picture.
    const Case cases[] = {
        {"photo.jpg", photograph(QSize(1600, 1200), 2), "JPEG"},
        {"seethrough.png", photograph(QSize(1200, 900), 4, true), "PNG"},
        {"grey.jpg", grey, "JPEG"},
        {"wide.jpg", photograph(QSize(4000, 700), 5), "JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(c.picture.save(path, c.format));
        const QImage fresh = freshDecode(path);
        ASSERT_FALSE(fresh.isNull());

        PictureCache first(cacheFolder);
        EXPECT_EQ(first.at(path, kShown), fresh);
        // The first run decodes once and leaves an entry file behind.
        EXPECT_EQ(first.counts().decoded, 1);
        EXPECT_TRUE(QFileInfo::exists(PictureDiskCache(cacheFolder).entryFile(path)));

        // The next run: shown directly and through the side-by-side decoding.
        PictureCache again(cacheFolder);
        EXPECT_EQ(again.at(path, kShown), fresh);
        PictureCache prefetched(cacheFolder);
        prefetched.prefetch({{path, kShown}});
        EXPECT_EQ(prefetched.at(path, kShown), fresh);
        // Both later caches read the copy once and decode nothing.
        for (const PictureCache* cache : {&again, &prefetched}) {
            EXPECT_EQ(cache->counts().fromDisk, 1);
            EXPECT_EQ(cache->counts().decoded, 0);
        }
    }
    EXPECT_TRUE(warnings.containing(QString()).isEmpty());
}

TEST_F(PictureCacheTest, OnlyPicturesDecodedAtAFractionOfTheirSizeAreCopied) {
    const QString small = dir.filePath(QStringLiteral("small.png"));
    // At 200 x 150 the picture is hardly bigger than kShown, so no copy is written for it.
    ASSERT_TRUE(photograph(QSize(200, 150), 6).save(small));
    PictureCache cache(cacheFolder);
    EXPECT_FALSE(cache.at(small, kShown).isNull());
    EXPECT_FALSE(QFileInfo::exists(PictureDiskCache(cacheFolder).entryFile(small)));

    // A copy made for a small showing is not used for a larger one; the larger copy replaces it.
    EXPECT_EQ(cache.at(photo, kShown), freshDecode(photo));
    const QSize large(700, 520);
    PictureCache later(cacheFolder);
    // The copy made just above for kShown is too small for 700 x 520, so this decodes again and
    // writes a larger copy, which the third cache then reads.
    EXPECT_EQ(later.at(photo, large), freshDecode(photo, large));
    EXPECT_EQ(later.counts().decoded, 1);
    PictureCache third(cacheFolder);
    EXPECT_EQ(third.at(photo, large), freshDecode(photo, large));
    EXPECT_EQ(third.counts().fromDisk, 1);
}

TEST_F(PictureCacheTest, AChangedPictureOrADamagedCopyIsDecodedAgainSilentlyAndTheCopyRebuilt) {
    struct Case {
        const char* what;
        std::function<void(PictureCacheTest&)> spoil;
    };
    const Case cases[] = {
        {"the picture changed",
         [](PictureCacheTest& t) { t.rewrite(t.photo, photograph(QSize(1600, 1200), 9), "JPEG"); }},
        {"another picture's copy in its place",
         [](PictureCacheTest& t) {
             // The copy names the picture it was made of.
             const QString other = t.dir.filePath(QStringLiteral("other.jpg"));
             ASSERT_TRUE(photograph(QSize(1600, 1200), 8).save(other, "JPEG", 85));
             // This throwaway cache writes other.jpg's copy, whose bytes then go into photo's
             // entry file; because the copy names its source, the mismatch forces a decode.
             PictureCache(t.cacheFolder).at(other, kShown);
             t.writeCopy(t.photo, t.copyBytes(other));
         }},
        {"a pixel of the copy changed",
         [](PictureCacheTest& t) {
             QByteArray bytes = t.copyBytes(t.photo);
             // Flips one bit of the middle byte, inside the pixel data.
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x40);
             t.writeCopy(t.photo, bytes);
         }},
        {"the copy cut short", [](PictureCacheTest& t) { t.writeCopy(t.photo, t.copyBytes(t.photo).left(5000)); }},
        {"the copy cut in its header",
         [](PictureCacheTest& t) { t.writeCopy(t.photo, t.copyBytes(t.photo).left(30)); }},
        {"the copy with bytes added", [](PictureCacheTest& t) { t.writeCopy(t.photo, t.copyBytes(t.photo) + "xyz"); }},
        {"an empty copy", [](PictureCacheTest& t) { t.writeCopy(t.photo, QByteArray()); }},
        {"a copy of garbage", [](PictureCacheTest& t) { t.writeCopy(t.photo, QByteArray(300000, '\xA5')); }},
        {"a copy whose size fields are absurd",
         [](PictureCacheTest& t) {
             // The width and height follow the magic, the path and the two stamp fields.
             QByteArray bytes = t.copyBytes(t.photo);
             // Offset of the width and height: 8 bytes of magic, 4 more bytes, the UTF-8 absolute
             // path, then 16 bytes of stamps; the 8 bytes there are overwritten.
             const qsizetype sizes = 8 + 4 + QFileInfo(t.photo).absoluteFilePath().toUtf8().size() + 16;
             bytes.replace(sizes, 8, QByteArray("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8));
             t.writeCopy(t.photo, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the original photo, which the first case replaced, and from
        // an empty folder with a fresh copy, before spoiling it.
        ASSERT_TRUE(photograph(QSize(1600, 1200), 1).save(photo, "JPEG", 85));
        QDir(cacheFolder).removeRecursively();
        PictureCache(cacheFolder).at(photo, kShown);
        c.spoil(*this);

        PictureCache cache(cacheFolder);
        QString error;
        const QImage shown = cache.at(photo, kShown, &error);
        EXPECT_EQ(shown, freshDecode(photo));
        // Damage is silent: no error, one decode and no read from disk.
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(cache.counts().decoded, 1);
        EXPECT_EQ(cache.counts().fromDisk, 0);

        PictureCache next(cacheFolder);
        EXPECT_EQ(next.at(photo, kShown), shown);
        EXPECT_EQ(next.counts().fromDisk, 1) << "the copy is made again";
    }
    EXPECT_TRUE(warnings.containing(QString()).isEmpty());
}

TEST_F(PictureCacheTest, ACacheFolderThatCannotBeWrittenOnlyMeansDecoding) {
    // A folder inside a file cannot be made, not even by the administrator.
    const QString file = dir.filePath(QStringLiteral("plain-file"));
    QFile(file).open(QIODevice::WriteOnly);
    // Neither a path inside a plain file nor the file itself can serve as a folder.
    const QStringList folders{QString(file + QStringLiteral("/pictures")), file};
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        // A second run proves nothing was kept on disk: it decodes again.
        for (int run = 0; run < 2; ++run) {
            PictureCache cache(folder);
            QString error;
            cache.prefetch({{photo, kShown}});
            EXPECT_EQ(cache.at(photo, kShown, &error), freshDecode(photo));
            EXPECT_TRUE(error.isEmpty());
            EXPECT_EQ(cache.counts().decoded, 1);
        }
    }
    EXPECT_TRUE(warnings.containing(QString()).isEmpty());
}

TEST_F(PictureCacheTest, AnUnreadablePictureStillGivesItsReason) {
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all");
    f.close();
    PictureCache cache(cacheFolder);
    QString error;
    // A failed decode gives a null image with a reason, and no copy is written.
    EXPECT_TRUE(cache.at(broken, kShown, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(PictureDiskCache(cacheFolder).entryFile(broken)));
}

TEST_F(PictureCacheTest, TrimmingRemovesTheOldestCopiesFirst) {
    const PictureDiskCache disk(cacheFolder);
    const QImage copy = photograph(QSize(100, 100), 7);
    const QDateTime now = QDateTime::currentDateTime();
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        const QString name = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        // The same stamp pair is passed to find below, so the last copy can be looked up.
        ASSERT_TRUE(disk.keep(name, {1000, 1}, copy));
        QFile entry(disk.entryFile(name));
        ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
        // p0 is the newest, p3 the oldest.
        ASSERT_TRUE(entry.setFileTime(now.addSecs(-60 * i), QFileDevice::FileModificationTime));
        names << name;
    }
    const qint64 each = QFileInfo(disk.entryFile(names[0])).size();
    // A limit of two copies' size leaves only the two newest, p0 and p1.
    disk.trim(2 * each);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(QFileInfo::exists(disk.entryFile(names[i])), i < 2) << i;
    // The surviving copy still gives back exactly the pixels it was kept with.
    EXPECT_EQ(disk.find(names[0], {1000, 1}, QSize(100, 100)), copy);
}

}  // namespace
