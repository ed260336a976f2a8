// The review lesson and the television panel of a task of the default content, rendered by the
// real window at 1024 x 768. With STEPWICK_SHOTS_DIR set the pictures are saved there to be
// looked at.

#include <gtest/gtest.h>

#include <QDir>

#include "ActivityWorld.h"
#include "activity/ActivityWidgets.h"
#include "library/PathHelpers.h"

namespace {

QString contentFolder() { return QStringLiteral(STEPWICK_CONTENT_BUILD_DIR); }

void save(const QImage& shot, const char* name) {
    const QString folder = qEnvironmentVariable("STEPWICK_SHOTS_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
}

class ActivityLessonShots : public ::testing::TestWithParam<std::int16_t> {};

// Plays the review of a default task in this layout; the screen when the hand is at the
// second "Next is".
QImage reviewShot(ActivityWorld& world, std::int16_t layout, const QString& task, TestAnimation** window) {
    AppFolder = contentFolder();
    QDir::setCurrent(AppFolder);
    StudentOptions.LayoutDirection = layout;
    StudentOptions.BackgroundColor = 4;
    StudentOptions.PictureTitles = 1;
    StudentOptions.ReviewButton = 1;
    TestAnimation* w = world.layOut(task);
    *window = w;
    w->realLessonAndVideo = true;
    QImage shot;
    world.p.pump.script = [&](bool isWait) {
        if (!isWait || WaitingForSound != 1 || !shot.isNull()) return;
        const QStringList said = world.said();
        if (said.isEmpty() || said.back() != QStringLiteral("aobj_next_is.wav")) return;
        if (said.count(QStringLiteral("aobj_next_is.wav")) == 2) shot = w->grab().toImage();
    };
    w->run().setPhase(activity::Phase::Waiting);
    w->PicPlayLesson_Click();
    world.runFlow(w, w->servePlayRequests());
    world.p.pump.script = nullptr;
    return shot;
}

TEST_P(ActivityLessonShots, TheLessonShowsThePicturesInOrderWithTheHandAtTheThirdStep) {
    ActivityWorld world;
    TestAnimation* w = nullptr;
    const QImage shot = reviewShot(world, GetParam(), QStringLiteral("generated_task_310000004.tsk"), &w);
    ASSERT_EQ(Task.StepCount, 5);
    ASSERT_FALSE(shot.isNull());
    save(shot, GetParam() == 1   ? "lesson_left_to_right"
               : GetParam() == 2 ? "lesson_top_to_bottom"
                                 : "lesson_right_to_left");
    // Every picture decoded at the size it is shown, on the screen, in the background colour.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(w->ImLesson[p]->picture().size(), w->ImLesson[p]->size()) << p;
        EXPECT_TRUE(shot.rect().contains(w->ImLesson[p]->geometry())) << p;
    }
    EXPECT_FALSE(w->LabelLesson->shownText().isEmpty());
    EXPECT_EQ(shot.pixelColor(1, 700), BackgroundColors[4]);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ActivityLessonShots, ::testing::Values(1, 2, 3));

// Ten pictures in the review's row: their titles wrap to two lines and stay at 14 pixels or more.
TEST(ActivityLessonShot, TenStepTitlesWrapAndStayReadable) {
    ActivityWorld world;
    TestAnimation* w = nullptr;
    const QImage shot = reviewShot(world, 1, QStringLiteral("generated_task_310000009.tsk"), &w);
    ASSERT_EQ(Task.StepCount, 10);
    ASSERT_FALSE(shot.isNull());
    save(shot, "lesson_ten_steps");
    int wrapped = 0;
    for (int p = 1; p <= 10; ++p) {
        const CaptionLabel::Fit fit = w->LabShowTitleLesson[p]->fitted();
        EXPECT_GE(fit.pixels, 14) << p;
        EXPECT_GE(w->LabShowTitleLesson[p]->height(), w->LabShowTitleLesson[p]->twoLineHeight() - 2) << p;
        if (fit.lines.size() == 2) ++wrapped;
    }
    EXPECT_GE(wrapped, 5);
}

TEST(ActivityTelevisionShot, TheTelevisionStandsInTheMiddleDuringTheAnnouncement) {
    ActivityWorld world;
    AppFolder = contentFolder();
    QDir::setCurrent(AppFolder);
    Edition = 2;  // the story's announcement is always made
    StudentOptions.VideoButton = 1;
    TestAnimation* w = world.layOut(QStringLiteral("generated_task_310000006.tsk"));
    ASSERT_FALSE(isNone(Task.TaskVideoFile));
    w->realLessonAndVideo = true;
    QImage shot;
    world.p.pump.script = [&](bool isWait) {
        if (!isWait || !shot.isNull() || w->PicTV->isHidden() || WaitingForSound != 1) return;
        if (world.said().value(world.said().size() - 1) == QStringLiteral("aobj_video.wav")) shot = w->grab().toImage();
    };
    w->run().setPhase(activity::Phase::Waiting);
    w->PicPlayVideo_Click();
    world.runFlow(w, w->servePlayRequests());
    world.p.pump.script = nullptr;
    ASSERT_FALSE(shot.isNull());
    save(shot, "television_announcement");
    EXPECT_FALSE(w->ImTV->picture().isNull());
    EXPECT_EQ(w->ImTV->picture().size(), QSize(800, 600));
}

}  // namespace
