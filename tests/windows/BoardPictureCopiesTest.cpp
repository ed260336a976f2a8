// The board's large photographs and their copies in the user's cache folder, with the real
// activity window: whatever state the copies are in, the student sees the pictures and no message.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <map>

#include "TestPlatform.h"
#include "activity/FormAnimation.h"
#include "activity/PictureCache.h"
#include "activity/PictureDiskCache.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "library/DefaultOptions.h"
#include "library/PictureFile.h"
#include "library/TaskFile.h"

namespace {

QImage photograph(int seed) {
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = qRgb((x / 7 + seed * 60) % 256, (y / 5) % 256, (x ^ y) % 256);
    }
    return image;
}

struct BoardPictureCopies : ::testing::Test {
    TestPlatform p;
    QString folder = PictureDiskCache::defaultFolder();

    void SetUp() override {
        ASSERT_FALSE(folder.isEmpty());
        QDir(folder).removeRecursively();
        StudentOptions = defaultStudentOptions();
        StudentOptions.AnimationSpeed = 0;
        CurrentStudent = QStringLiteral("Ann");
        fillBackgroundColors();
        TaskRecord task;
        task.StepCount = 3;
        task.TaskTitle = QStringLiteral("Photographs");
        task.TaskCategory = QStringLiteral("Home");
        task.TaskVideoFile = QStringLiteral("None");
        task.TaskId = QStringLiteral("900");
        task.TaskIntroFile = QStringLiteral("None");
        for (int s = 1; s <= 3; ++s) {
            StepRecord step{QStringLiteral("Home"), QStringLiteral("Photograph %1").arg(s),
                            QStringLiteral("None"), QStringLiteral("photo_%1.jpg").arg(s),
                            QStringLiteral("None"), QString::number(9000 + s)};
            ASSERT_TRUE(photograph(s).save(p.path(step.StepPictureFile), "JPEG", 85));
            task.StepFileName[s] = QStringLiteral("photo_%1.stp").arg(s);
            ASSERT_TRUE(writePicture(task.StepFileName[s], step));
        }
        ASSERT_TRUE(writeTask(QStringLiteral("photos.tsk"), task));
    }
    void TearDown() override { QDir(folder).removeRecursively(); }

    // The step pictures on a freshly made board, by step (the slots are shuffled).
    std::map<QString, QImage> board() {
        FormAnimation w;
        w.setStartsOnShow(false);
        w.loadTask(QStringLiteral("photos.tsk"));
        w.resetBoard();
        w.layOutBoard();
        std::map<QString, QImage> shown;
        for (int k = 1; k <= 3; ++k) shown[w.ImBase[k]->accessibleName()] = w.ImBase[k]->picture();
        return shown;
    }
};

TEST_F(BoardPictureCopies, TheBoardIsTheSameFromCopiesAndFromDamagedOnesWithoutAMessage) {
    const std::map<QString, QImage> first = board();
    ASSERT_EQ(first.size(), 3u);
    for (const auto& [step, picture] : first) ASSERT_FALSE(picture.isNull()) << step.toStdString();
    const QStringList copies = QDir(folder).entryList({QStringLiteral("*.pic")}, QDir::Files);
    EXPECT_EQ(copies.size(), 3);

    // The next run reads the copies.
    EXPECT_EQ(board(), first);

    // Every copy damaged: the pictures are decoded again, and the student is told nothing.
    for (const QString& name : copies) {
        QFile copy(QDir(folder).filePath(name));
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        copy.seek(copy.size() / 2);
        copy.write("damage");
    }
    EXPECT_EQ(board(), first);
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'\n').toStdString();
}

}  // namespace
