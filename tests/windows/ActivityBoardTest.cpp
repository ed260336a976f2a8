// Loading a task and the board the window builds from it: what the window adds to the plain
// geometry (the loading problems, the pictures it decodes, captions, buttons, the jump start
// applied, names and focus, the switches).

#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QTest>

#include "ActivityWorld.h"
#include "activity/ActivityWidgets.h"

namespace {

// Fixture giving every test its own ActivityWorld. changeStep lets a test alter one step of a task
// that addTask has already written, before the window loads that task.
struct ActivityBoard : ::testing::Test {
    ActivityWorld world;

    // Rewrites one picture file of a task written by addTask.
    void changeStep(int task, int step, const std::function<void(StepRecord&)>& change) {
        // The name follows the pattern the tests use for step files, so task 1, step 2 gives
        // t1_s2.stp.
        const QString name = QStringLiteral("t%1_s%2.stp").arg(task).arg(step);
        auto record = readPictureFile(name, PictureReaders::editor);
        // ASSERT_TRUE in a void helper returns from the helper only; the calling test carries on
        // and reports the failure at its end.
        ASSERT_TRUE(record);
        change(*record);
        // Written back under the same name, so the next loadTask of that task reads the changed
        // record.
        ASSERT_TRUE(writePicture(name, *record));
    }
};

// Each bad task must set TaskInvalid to 1 and show exactly one message. It must also leave the
// window at the full 1024 x 768 screen with all eleven picture frames, 0 to 10, hidden.
TEST_F(ActivityBoard, ATaskThatCannotBeLoadedIsReportedByNameAndNotRun) {
    // The later cases damage this task's step files, t1_s2.stp among them.
    const QString good = world.addTask(QStringLiteral("Tea"), 3);
    struct Case {
        const char* what;
        std::function<QString()> make;  // the task file to load
        QString expected;               // the message, or the start of it
    };
    // The cases run in this order on one world. The missing-file case removes t1_s2.stp, and the
    // damaged-file case then writes a new one under that name. Toast becomes task 2, which makes
    // Jam task 3 below, so reordering the cases changes what each one finds.
    const Case cases[] = {
        {"no task file", [] { return QStringLiteral("gone.tsk"); },
         world.p.path(QStringLiteral("gone.tsk")) + QStringLiteral(" does not exist\nThe task gone.tsk is not valid.")},
        {"a step count above 10",
         [&] {
             // A count of 12 lies outside the 2 to 10 range that the message names.
             world.p.writeFile(QStringLiteral("twelve.tsk"), "12\r\nToo long\r\n");
             return QStringLiteral("twelve.tsk");
         },
         QStringLiteral(
             "twelve.tsk, line 1: the step count 12 is not between 2 and 10\nThe task twelve.tsk is not valid.")},
        {"a missing step file",
         [&] {
             QFile::remove(world.p.path(QStringLiteral("t1_s2.stp")));
             return good;
         },
         QStringLiteral("The picture file of step 2 cannot be read: ") + world.p.path(QStringLiteral("t1_s2.stp")) +
             QStringLiteral(" does not exist\nThe task Tea is not valid.")},
        {"a damaged step file",
         [&] {
             world.p.writeFile(QStringLiteral("t1_s2.stp"), "Tests\r\nOnly a description\r\n");
             return good;
         },
         QStringLiteral("The picture file of step 2 cannot be read: t1_s2.stp, line 3")},
        {"a missing picture",
         [&] {
             world.addTask(QStringLiteral("Toast"), 3);
             QFile::remove(world.p.path(QStringLiteral("t2_s3.jpg")));
             return QStringLiteral("task2.tsk");
         },
         QStringLiteral("The picture ") + world.p.path(QStringLiteral("t2_s3.jpg")) +
             QStringLiteral(" is missing.\nThe task Toast is not valid.")},
    };
    // One window serves every case, so each case also shows that the failure before it left
    // nothing behind.
    TestAnimation* w = world.board();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so the count of exactly one message belongs to this case alone.
        world.p.messages.texts.clear();
        w->loadTask(c.make());
        EXPECT_EQ(w->TaskInvalid, 1);
        ASSERT_EQ(world.p.messages.texts.size(), 1);
        EXPECT_TRUE(world.p.messages.texts[0].startsWith(c.expected)) << world.p.messages.texts[0].toStdString();
        EXPECT_EQ(w->geometry(), QRect(0, 0, 1024, 768));
        for (int k = 0; k <= 10; ++k) EXPECT_TRUE(w->PicBase[k]->isHidden());
    }
    // A good task clears the mark again.
    world.addTask(QStringLiteral("Jam"), 2);
    w->loadTask(QStringLiteral("task3.tsk"));
    EXPECT_EQ(w->TaskInvalid, 0);
}

// A file that exists but cannot be decoded does not invalidate the task, unlike a missing picture.
// It is reported once, and its frame shows the aobj_missing_pic.jpg card.
TEST_F(ActivityBoard, APictureThatCannotBeDecodedShowsTheMissingPictureCardAndIsNamed) {
    const QString task = world.addTask(QStringLiteral("Tea"), 3);
    // Text bytes under a .jpg name: the file is there, but no picture decodes from it.
    world.p.writeFile(QStringLiteral("t1_s2.jpg"), "not a picture at all");
    // The card is 320 x 240 and magenta (250, 0, 250). The size check below shows that it is
    // scaled to the image control rather than shown at its own size.
    world.writeJpeg(QStringLiteral("aobj_missing_pic.jpg"), QColor(250, 0, 250), QSize(320, 240));
    TestAnimation* w = world.layOut(task);

    EXPECT_EQ(w->TaskInvalid, 0);
    ASSERT_EQ(world.p.messages.texts.size(), 1);
    EXPECT_TRUE(world.p.messages.texts[0].startsWith(QStringLiteral("The picture ") +
                                                     world.p.path(QStringLiteral("t1_s2.jpg")) +
                                                     QStringLiteral(" cannot be shown: ")));
    // The card is magenta; the other pictures keep their own colours.
    const auto middleColour = [w](int k) {
        const QImage& picture = w->ImBase[k]->picture();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    EXPECT_EQ(w->ImBase[2]->picture().size(), w->ImBase[2]->size());
    // A tolerance of 8 allows for JPEG compression changing the colour slightly.
    EXPECT_NEAR(middleColour(2).red(), 250, 8);
    EXPECT_NEAR(middleColour(2).green(), 0, 8);
    EXPECT_NEAR(middleColour(2).blue(), 250, 8);
    // Step 1 keeps its own picture. A green value above 60 rules out the card, whose green is near
    // 0.
    EXPECT_GT(middleColour(1).green(), 60);
    EXPECT_FALSE(w->PicBase[2]->isHidden());
}

// Loading turns relative picture and narration names into absolute paths and leaves absolute ones
// as they are. It also copies each narration into StepLessonWaveFile.
TEST_F(ActivityBoard, TheLoadedTaskHoldsAbsoluteNamesAndTheLessonsCopyOfTheNarrations) {
    const QString task = world.addTask(QStringLiteral("Tea"), 2);
    world.writeJpeg(QStringLiteral("elsewhere.jpg"), Qt::red);
    changeStep(1, 2, [&](StepRecord& s) {
        s.StepPictureFile = world.p.path(QStringLiteral("elsewhere.jpg"));
        // A bare name is resolved against the folder of the task files.
        s.StepWaveFile = QStringLiteral("pic_1002.wav");
    });
    TestAnimation* w = world.board();
    // Set before loading so that the final check shows resetBoard and layOutBoard clearing it.
    TaskFinished = 1;
    w->loadTask(task);
    ASSERT_EQ(w->TaskInvalid, 0);
    EXPECT_EQ(Task.StepPictureFile[1], world.p.path(QStringLiteral("t1_s1.jpg")));
    EXPECT_EQ(Task.StepPictureFile[2], world.p.path(QStringLiteral("elsewhere.jpg")));
    // Step 1 keeps the record addTask wrote, and its narration loads as the literal text None, not
    // as a path.
    EXPECT_EQ(Task.StepWaveFile[1], QStringLiteral("None"));
    EXPECT_EQ(Task.StepWaveFile[2], world.p.path(QStringLiteral("pic_1002.wav")));
    EXPECT_EQ(Task.StepLessonWaveFile[2], Task.StepWaveFile[2]);
    w->resetBoard();
    w->layOutBoard();
    EXPECT_EQ(TaskFinished, 0);
}

// Qt would read a single & in a caption as a shortcut marker. The caption therefore doubles it,
// while the shown text and the accessible names keep a single &.
TEST_F(ActivityBoard, CaptionsShowAmpersandsAndAngleBracketsAsWritten) {
    const QString task = world.addTask(QStringLiteral("Salt & pepper"), 2);
    changeStep(1, 1, [](StepRecord& s) { s.StepDescription = QStringLiteral("Fish & chips"); });
    // With AccessMethod 1, the information line names the two switches and their keys.
    StudentOptions.AccessMethod = 1;
    TestAnimation* w = world.layOut(task);
    EXPECT_EQ(w->LabShowTitle[1]->caption(), QStringLiteral("Fish && chips"));
    EXPECT_EQ(w->LabShowTitle[1]->shownText(), QStringLiteral("Fish & chips"));
    EXPECT_EQ(w->LabShowTitle[1]->accessibleName(), QStringLiteral("Fish & chips"));
    EXPECT_EQ(w->PicBase[1]->accessibleName(), QStringLiteral("Fish & chips"));
    EXPECT_EQ(w->LabelTaskTitle->shownText(), QStringLiteral("Salt & pepper"));
    // The angle brackets appear as written and are not taken as markup.
    EXPECT_EQ(w->LabGeneralInfo->shownText(),
              QStringLiteral("Logged on as: Ann     Controls: 2 switches, <space> scans, <enter> selects"));
    // Every title takes the first title's font, shrinking only to fit.
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(w->LabShowTitle[k]->pixelSize(), w->LabShowTitle[1]->pixelSize());
}

// Ten steps on the 1024 x 768 screen: two rows of pictures, and every caption readable: at
// least 14 pixels, wrapped to two lines before it shrinks, cut only when even that fails.
TEST_F(ActivityBoard, LongCaptionsOfALongTaskWrapAndStayReadable) {
    const QString task = world.addTask(QStringLiteral("Brushing your teeth"), 10);
    const QStringList descriptions = {
        QStringLiteral("Get your toothbrush"),     QStringLiteral("Put toothpaste on the brush"),
        QStringLiteral("Wet the toothbrush"),      QStringLiteral("Brush the top teeth"),
        QStringLiteral("Brush the bottom teeth"),  QStringLiteral("Spit out the toothpaste"),
        QStringLiteral("Rinse your mouth"),        QStringLiteral("Rinse the toothbrush"),
        QStringLiteral("Put the toothbrush away"), QStringLiteral("Supercalifragilisticexpialidocious"),
    };
    for (int s = 1; s <= 10; ++s) {
        changeStep(1, s, [&](StepRecord& r) { r.StepDescription = descriptions[s - 1]; });
    }
    // AccessMethod 2 is a scanning method (the Student helper treats it as one), so the captions
    // are laid out as the switches see them.
    StudentOptions.AccessMethod = 2;
    TestAnimation* w = world.layOut(task);
    // With ten steps the board uses two rows of pictures.
    EXPECT_EQ(w->boardGeometry().rows, 2);
    for (int k = 1; k <= 10; ++k) {
        const CaptionLabel* title = w->LabShowTitle[k];
        const CaptionLabel::Fit fit = title->fitted();
        const QString shown = title->shownText();
        EXPECT_GE(fit.pixels, 14) << shown.toStdString();
        EXPECT_LE(fit.lines.size(), 2) << shown.toStdString();
        // The label must be tall enough for every wrapped line. For example, two lines need at
        // least twice the font's line height.
        EXPECT_GE(title->height(), fit.lines.size() * QFontMetrics(title->font()).height()) << shown.toStdString();
        // The single long word cannot fit the picture width even at 14 pixels, so its first line
        // is cut and ends with an ellipsis (U+2026).
        if (shown.startsWith(u"Super")) {
            // One word wider than the picture even at 14 pixels: cut at its end.
            EXPECT_TRUE(fit.lines.first().endsWith(QChar(0x2026))) << fit.lines.join(u'|').toStdString();
        } else {
            // Wrapped, never cut: the lines read the whole caption.
            EXPECT_EQ(fit.lines.join(u' '), shown);
        }
    }
    // Wrapping comes before shrinking: a caption that takes two lines keeps the full size.
    const auto put = std::find(descriptions.begin(), descriptions.end(), QStringLiteral("Put toothpaste on the brush"));
    ASSERT_NE(put, descriptions.end());
    for (int k = 1; k <= 10; ++k) {
        // Found by its text, not its index, so the check does not depend on which title shows
        // which step.
        if (w->LabShowTitle[k]->shownText() != *put) continue;
        EXPECT_EQ(w->LabShowTitle[k]->fitted().lines.size(), 2);
        // The fitted size equals the label's own pixel size: the caption wrapped without
        // shrinking.
        EXPECT_EQ(w->LabShowTitle[k]->fitted().pixels, w->LabShowTitle[k]->pixelSize());
    }

    // Short captions keep one line: the titles stay one line high.
    const QString tea = world.addTask(QStringLiteral("Tea"), 3);
    w = world.layOut(tea);
    EXPECT_EQ(w->boardGeometry().rows, 1);
    // 21 pixels is the height of a one-line title. The titles-off test relies on the same 21.
    EXPECT_EQ(w->LabShowTitle[1]->height(), 21);
    EXPECT_EQ(w->LabShowTitle[1]->fitted().lines.size(), 1);
}

// Turning titles off shortens each picture frame by exactly the height of one title line.
TEST_F(ActivityBoard, TitlesOffMakeThePicturesShorterByTheTitle) {
    const QString task = world.addTask(QStringLiteral("Tea"), 5);
    TestAnimation* w = world.layOut(task);
    w->layOutBoard();  // the frame's height follows the image control's width as the last layout left it
    const int withTitles = w->PicBase[1]->height();
    EXPECT_FALSE(w->LabShowTitle[1]->isHidden());
    // PictureTitles 2 hides every title, as the loop over all eleven labels checks.
    StudentOptions.PictureTitles = 2;
    w->layOutBoard();
    // 21 pixels: one line of title, as in the one-row layout above.
    EXPECT_EQ(withTitles - w->PicBase[1]->height(), 21);
    for (int k = 0; k <= 10; ++k) EXPECT_TRUE(w->LabShowTitle[k]->isHidden()) << k;
    // With no title, the image sits 1 pixel from the top of its frame.
    EXPECT_EQ(w->ImBase[1]->y(), 1);
}

// With no clip file, the video button is hidden and parked off screen at x = -111, and the review
// button takes x = 0.
TEST_F(ActivityBoard, TheVideoButtonShowsOnlyForAClipThatIsThere) {
    const QString task = world.addTask(QStringLiteral("Tea"), 2);
    StudentOptions.VideoButton = 1;
    StudentOptions.ReviewButton = 1;
    TestAnimation* w = world.layOut(task);
    EXPECT_TRUE(w->PicPlayVideo->isHidden());
    EXPECT_EQ(w->PicPlayVideo->pos(), QPoint(-111, 0));
    EXPECT_EQ(w->PicPlayLesson->pos(), QPoint(0, 0));
    EXPECT_FALSE(w->PicPlayLesson->isHidden());

    // Names a clip in the task record, and the next line creates the file. The button appears only
    // when the record names a file and that file exists.
    auto record = readTaskFile(task, TaskReaders::editor);
    ASSERT_TRUE(record);
    record->TaskVideoFile = QStringLiteral("clip.avi");
    ASSERT_TRUE(writeTask(task, *record));
    world.p.writeFile(QStringLiteral("clip.avi"), "clip");
    w->loadTask(task);
    w->layOutBoard();
    EXPECT_FALSE(w->PicPlayVideo->isHidden());
    // The bar's buttons are 44-pixel targets; their faces keep their proportion inside.
    EXPECT_EQ(w->PicPlayVideo->geometry(), QRect(0, 0, 110, 44));
    EXPECT_EQ(w->PicPlayLesson->geometry(), QRect(111, 0, 110, 44));
    EXPECT_EQ(w->PicExit->geometry(), QRect(722, 0, 302, 44));
    EXPECT_EQ(w->LabelTaskTitle->height(), 44);

    // ReviewButton 2 hides the review button again.
    StudentOptions.ReviewButton = 2;
    w->layOutBoard();
    EXPECT_TRUE(w->PicPlayLesson->isHidden());
}

// For a 5-step task, JumpStart[5] marks steps 1 and 5. Left to right (layout 1), they start in
// boxes 1 and 5; right to left (layout 3), in boxes 5 and 1.
TEST_F(ActivityBoard, JumpStartPicturesSitInTheirBoxesAndCannotBeChosen) {
    for (const std::int16_t layout : {1, 3}) {
        SCOPED_TRACE(layout);
        StudentOptions.LayoutDirection = layout;
        StudentOptions.ShuffleMode = 2;
        // With FeedbackMode 1, placements are judged only at the final check, so the chosen
        // picture stays in box 2 whatever its step.
        StudentOptions.FeedbackMode = 1;
        StudentOptions.JumpStart[5] = {0, 1, 0, 0, 0, 1};
        TestAnimation* w = world.layOut(world.addTask(QStringLiteral("Tea"), 5));
        const int boxOf1 = layout == 3 ? 5 : 1;
        const int boxOf5 = layout == 3 ? 1 : 5;
        EXPECT_EQ(BoxStep[boxOf1], 1);
        EXPECT_EQ(BoxStep[boxOf5], 5);
        EXPECT_EQ(w->PicBase[BoxSlot[boxOf1]]->pos(), w->PicSeq[boxOf1]->pos());
        EXPECT_EQ(w->PicBase[BoxSlot[boxOf5]]->pos(), w->PicSeq[boxOf5]->pos());
        // Pictures placed by the jump start do not count as moves.
        EXPECT_EQ(PictureMoves, 0);

        w->selectSlot(BoxSlot[boxOf1]);
        w->selectSlot(BoxSlot[boxOf5]);
        // Selecting a jump-started picture leaves nothing selected.
        EXPECT_EQ(w->ClickedSlot, 0);
        int other = 1;
        while (other == BoxSlot[boxOf1] || other == BoxSlot[boxOf5]) ++other;
        w->selectSlot(other);
        EXPECT_EQ(w->ClickedSlot, other);
        w->ClickedSlot = 0;
        // The first empty box is box 2; a chosen picture goes there.
        world.runFlow(w, w->moveSelectedPicture(other));
        EXPECT_EQ(w->PicBase[other]->pos(), w->PicSeq[2]->pos());
    }
}

// Reloading, resetting and laying out the same task three more times must leave every image
// exactly where the second layout put it.
TEST_F(ActivityBoard, TheSameTaskAgainAndAgainDoesNotDrift) {
    // A picture's frame takes its proportion from the image control as the last layout left it;
    // from the second layout on that is the layout's own, so the board stays put.
    for (const std::int16_t layout : {1, 2}) {
        StudentOptions.LayoutDirection = layout;
        const QString task = world.addTask(QStringLiteral("Tea"), 5);
        TestAnimation* w = world.layOut(task);
        w->layOutBoard();
        std::vector<QRect> second;
        // Stored in window coordinates: the image's rectangle inside its frame, moved by the
        // frame's position.
        for (int k = 1; k <= 5; ++k) second.push_back(w->ImBase[k]->geometry().translated(w->PicBase[k]->pos()));
        for (int run = 0; run < 3; ++run) {
            w->loadTask(task);
            w->resetBoard();
            w->layOutBoard();
        }
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(w->ImBase[k]->geometry().translated(w->PicBase[k]->pos()), second[k - 1]) << layout << " " << k;
        }
    }
}

// No child may take the keyboard focus, so every key reaches the window. Each touchable control
// carries a name for assistive tools.
TEST_F(ActivityBoard, NoControlTakesTheKeyboardAndEveryTouchableOneIsNamed) {
    TestAnimation* w = world.layOut(world.addTask(QStringLiteral("Tea"), 3));
    for (QWidget* child : w->findChildren<QWidget*>()) {
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
    }
    const struct {
        QWidget* control;
        const char* name;
    } named[] = {{w->PicExit, "Back to the Task Selection Menu"},
                 {w->PicExitEarly, "Back to the Task Selection Menu"},
                 {w->PicPlayVideo, "Play Video"},
                 {w->PicPlayLesson, "Start Review"},
                 {w->ImageContinueNext, "Next Task"},
                 {w->ImageContinueReplay, "Same Task Again"},
                 {w->ImageContinueTask, "Task Selection Menu"},
                 {w->PicSeq[1], "Box 1"},
                 {w->PicBase[2], "Tea step 2"}};
    for (const auto& n : named) EXPECT_EQ(n.control->accessibleName(), QString::fromLatin1(n.name));
    // Right to left the right-most box is box 1.
    StudentOptions.LayoutDirection = 3;
    w->layOutBoard();
    // With three boxes laid out right to left, PicSeq[3] is the right-most and is named Box 1.
    EXPECT_EQ(w->PicSeq[3]->accessibleName(), QStringLiteral("Box 1"));
}

TEST_F(ActivityBoard, SwitchesReachTheWindowBeforeItsControlsAndAHeldKeyCountsOnce) {
    TestAnimation* w = world.layOut(world.addTask(QStringLiteral("Tea"), 3));
    // Space on the Exit button scans; it does not press the button.
    QTest::keyClick(w->PicExit, Qt::Key_Space);
    EXPECT_EQ(ScanRequested, 1);
    EXPECT_EQ(ExitRequested, 0);
    // Return and the keypad's Enter both select.
    QTest::keyClick(w->PicPlayLesson, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(SelectRequested, 1);
    SelectRequested = 0;
    // Held down, the key repeats as releases and presses: they count for nothing.
    QTest::keyPress(w, Qt::Key_Return);
    EXPECT_EQ(SelectRequested, 1);
    SelectRequested = 0;
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an auto-repeat. Repeated release and press pairs
        // like these must add nothing.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(w, &release);
        QCoreApplication::sendEvent(w, &press);
    }
    EXPECT_EQ(SelectRequested, 0);
    QTest::keyRelease(w, Qt::Key_Return);
    // A real release followed by a new press counts as a second selection.
    QTest::keyPress(w, Qt::Key_Return);
    EXPECT_EQ(SelectRequested, 1);
}

TEST(ActivityEdition, TheVideoButtonReadsByTheEdition) {
    ActivityWorld world;
    // Under edition 2, the same button is named Read Story.
    Edition = 2;
    TestAnimation* w = world.board();
    EXPECT_EQ(w->PicPlayVideo->accessibleName(), QStringLiteral("Read Story"));
}

}  // namespace
