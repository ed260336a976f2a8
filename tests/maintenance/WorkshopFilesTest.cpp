/*
 * Tests the library-maintenance helpers against files written into a TestPlatform data folder. It
 * covers which names count as pictures, which image a picture file shows, and what opening a task
 * for a change gathers. It also covers which files a task or picture deletion takes, the order of
 * checks before a picture is saved, and how an outside photo is copied in. Sound picture and task
 * files are made with writePicture and writeTask, so each test reads back what the same library
 * code wrote; damaged files are written as raw bytes.
 */
#include "maintenance/WorkshopFiles.h"

#include "QtPrinting.h"
#include "TestPlatform.h"

#include "app/Globvars.h"
#include "library/PictureFile.h"
#include "library/TaskFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Keeps category and description fixed and the third field "None", so a test varies only the
// image, the narration and the id.
StepRecord pictureOf(const QString& id, const QString& image, const QString& narration) {
    return StepRecord{
        QStringLiteral("Hygiene"), QStringLiteral("Washing hands"), QStringLiteral("None"), image, narration, id};
}

// Step names go into StepFileName from index 1 up to StepCount, so index 0 is never set here; the
// int16 count holds any list a test passes.
TaskRecord taskOf(const QString& id, const QStringList& steps, const QString& intro) {
    TaskRecord task;
    task.StepCount = static_cast<std::int16_t>(steps.size());
    task.TaskTitle = QStringLiteral("Brushing teeth");
    task.TaskCategory = QStringLiteral("Hygiene");
    task.TaskVideoFile = QStringLiteral("None");
    for (int s = 1; s <= task.StepCount; ++s) task.StepFileName[s] = steps[s - 1];
    task.TaskId = id;
    task.TaskIntroFile = intro;
    return task;
}

// The ending must follow a dot with at least one character before it (".jpg" and "photo." fail),
// case is ignored, and only the last ending counts ("photo.jpg.txt" fails, "two.dots.in.png"
// passes).
TEST(WorkshopFiles, PictureEndingsAreComparedWithoutRegardToCase) {
    const struct {
        const char* name;
        bool picture;
    } cases[] = {{"photo.jpg", true},  {"PHOTO.JPG", true},  {"scan.JpEg", true},
                 {"card.bmp", true},   {"Card.BMP", true},   {"drawing.png", true},
                 {"moving.GIF", true}, {"notes.txt", false}, {"photo.jpg.txt", false},
                 {".jpg", false},      {"jpg", false},       {"photo.", false},
                 {"clip.avi", false},  {"", false},          {"two.dots.in.png", true},
                 {"photojpg", false}};
    // The name is streamed so a failing row says which case broke.
    for (const auto& c : cases) EXPECT_EQ(isPictureFileName(QString::fromLatin1(c.name)), c.picture) << c.name;
    // The filters keep the endings' order (jpg, jpeg, bmp, png, gif), each made into a "*." glob.
    EXPECT_EQ(nameFiltersFor(pictureEndings()),
              QStringList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
                           QStringLiteral("*.png"), QStringLiteral("*.gif")}));
}

// A bare image name resolves against the data folder and a full path is kept as it is. An image
// with no file falls back to the missing-picture file. A picture file of only two lines cannot be
// read and gives an error.
TEST(WorkshopFiles, ALibraryPictureShowsItsImageOrTheMissingPicture) {
    TestPlatform p;
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("hands.png"));
    // The 8x8 images only need to exist; their pixels are never checked.
    QImage(8, 8, QImage::Format_RGB32).save(outside);
    QImage(8, 8, QImage::Format_RGB32).save(p.path(QStringLiteral("teeth.png")));
    ASSERT_TRUE(writePicture(QStringLiteral("bare.stp"),
                             pictureOf(QStringLiteral("1"), QStringLiteral("teeth.png"), QStringLiteral("None"))));
    ASSERT_TRUE(
        writePicture(QStringLiteral("full.stp"), pictureOf(QStringLiteral("2"), outside, QStringLiteral("None"))));
    ASSERT_TRUE(writePicture(QStringLiteral("gone.stp"),
                             pictureOf(QStringLiteral("3"), QStringLiteral("gone.png"), QStringLiteral("None"))));
    // Written as raw bytes, so the file stops after its second line.
    p.writeFile(QStringLiteral("cut.stp"), "Hygiene\r\nWashing\r\n");

    EXPECT_EQ(*libraryPictureImage(QStringLiteral("bare.stp")), p.path(QStringLiteral("teeth.png")));
    EXPECT_EQ(*libraryPictureImage(QStringLiteral("full.stp")), outside);
    EXPECT_EQ(*libraryPictureImage(QStringLiteral("gone.stp")), p.path(QStringLiteral("aobj_missing_pic.jpg")));
    // The result must be checked with ok() before use; on failure its error names the file that
    // could not be read.
    auto cut = libraryPictureImage(QStringLiteral("cut.stp"));
    ASSERT_FALSE(cut.ok());
    EXPECT_TRUE(cut.error().contains(QStringLiteral("cut.stp"))) << cut.error().toStdString();
}

// Three steps: a picture whose image exists, one whose image is gone, and a picture file cut short
// after one line.
TEST(WorkshopFiles, ATaskOpenedForAChangeShowsItsPicturesVideoAndIntroduction) {
    TestPlatform p;
    QImage(8, 8, QImage::Format_RGB32).save(p.path(QStringLiteral("a.png")));
    ASSERT_TRUE(writePicture(QStringLiteral("a.stp"),
                             pictureOf(QStringLiteral("1"), QStringLiteral("a.png"), QStringLiteral("None"))));
    ASSERT_TRUE(writePicture(QStringLiteral("b.stp"),
                             pictureOf(QStringLiteral("2"), QStringLiteral("lost.png"), QStringLiteral("None"))));
    p.writeFile(QStringLiteral("c.stp"), "Hygiene\r\n");
    TaskRecord task =
        taskOf(QStringLiteral("123456789"), {QStringLiteral("a.stp"), QStringLiteral("b.stp"), QStringLiteral("c.stp")},
               QStringLiteral("intro_123456789.wav"));
    task.TaskVideoFile = QStringLiteral("brush.mpg");
    ASSERT_TRUE(writeTask(QStringLiteral("brush.tsk"), task));

    auto opened = openTaskForChange(QStringLiteral("brush.tsk"));
    ASSERT_TRUE(opened.ok()) << opened.error().toStdString();
    // Step slots are indexed from 1 like StepFileName; a slot past the task's count reads "None",
    // as slot 4 of this three-step task shows.
    EXPECT_EQ(opened->stepFiles[1], QStringLiteral("a.stp"));
    EXPECT_EQ(opened->stepFiles[3], QStringLiteral("c.stp"));
    EXPECT_EQ(opened->stepFiles[4], QStringLiteral("None"));
    EXPECT_EQ(opened->stepPictures[1], p.path(QStringLiteral("a.png")));
    // A missing image and a damaged picture file both show the missing picture; the step stays.
    EXPECT_EQ(opened->stepPictures[2], p.path(QStringLiteral("aobj_missing_pic.jpg")));
    EXPECT_EQ(opened->stepPictures[3], p.path(QStringLiteral("aobj_missing_pic.jpg")));
    // Only the damaged file is reported, not the missing image, so exactly one problem is expected
    // and it names c.stp.
    ASSERT_EQ(opened->problems.size(), 1);
    EXPECT_TRUE(opened->problems[0].contains(QStringLiteral("c.stp")));
    // brush.mpg is never written, yet its path is given, so the video is resolved against the data
    // folder without a check that it exists.
    EXPECT_EQ(opened->video, p.path(QStringLiteral("brush.mpg")));
    // The introduction counts only when its file is there.
    EXPECT_EQ(opened->introduction, QString());
    // Writing the introduction afterwards and opening again shows that its presence is checked on
    // each open.
    p.writeFile(QStringLiteral("intro_123456789.wav"), "RIFF");
    EXPECT_EQ(openTaskForChange(QStringLiteral("brush.tsk"))->introduction,
              p.path(QStringLiteral("intro_123456789.wav")));
}

// wash.tsk is not named after its id 123456789, so the id must be read from inside the file.
TEST(WorkshopFiles, ATaskDeletionTakesOnlyTheTasksOwnFiles) {
    TestPlatform p;
    // A task file not named after its id, its introduction, and neighbours whose names hold the
    // same digits: a picture's narration, another task's introduction, a picture file, a note.
    ASSERT_TRUE(writeTask(QStringLiteral("wash.tsk"),
                          taskOf(QStringLiteral("123456789"), {QStringLiteral("a.stp"), QStringLiteral("b.stp")},
                                 QStringLiteral("intro_123456789.wav"))));
    // Every decoy holds the same digits (a narration name, an introduction with an extra digit, a
    // picture file, a note), and none of them may be listed.
    for (const char* name : {"intro_123456789.wav", "pic_123456789.wav", "intro_1234567890.wav",
                             "generated_pic_1234567890.stp", "notes_123456789.txt"})
        p.writeFile(QString::fromLatin1(name), "x");
    auto files = taskFilesToDelete(QStringLiteral("wash.tsk"));
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    // The task file comes first, then its introduction.
    EXPECT_EQ(*files, QStringList({p.path(QStringLiteral("wash.tsk")), p.path(QStringLiteral("intro_123456789.wav"))}));

    // Without its introduction on disk only the task file goes.
    QFile::remove(p.path(QStringLiteral("intro_123456789.wav")));
    EXPECT_EQ(*taskFilesToDelete(QStringLiteral("wash.tsk")), QStringList({p.path(QStringLiteral("wash.tsk"))}));

    // An empty id line deletes nothing and says so.
    p.writeFile(QStringLiteral("noid.tsk"), " 2 \r\nT\r\nC\r\nNone\r\na.stp\r\nb.stp\r\n   \r\nNone\r\n");
    // The seventh line holds only spaces; whitespace alone counts as an empty id, and the result
    // is this exact error.
    auto noId = taskFilesToDelete(QStringLiteral("noid.tsk"));
    ASSERT_FALSE(noId.ok());
    EXPECT_EQ(noId.error(), QStringLiteral("Taskid is empty, delete has a problem"));
    // An id that is not a number builds no names: only the task file itself.
    p.writeFile(QStringLiteral("odd.tsk"), " 2 \r\nT\r\nC\r\nNone\r\na.stp\r\nb.stp\r\n../x\r\nNone\r\n");
    // The id "../x" is not all digits, so no introduction name is built from it and only odd.tsk
    // is listed.
    EXPECT_EQ(*taskFilesToDelete(QStringLiteral("odd.tsk")), QStringList({p.path(QStringLiteral("odd.tsk"))}));
    // A damaged task file is reported by the reader.
    p.writeFile(QStringLiteral("cut.tsk"), " x\r\n");
    auto cut = taskFilesToDelete(QStringLiteral("cut.tsk"));
    ASSERT_FALSE(cut.ok());
    EXPECT_TRUE(cut.error().contains(QStringLiteral("cut.tsk")));
}

// Each picture file is written by hand with the narration on its fifth line and the id on its
// sixth. Its narration is listed only when it is pic_<id>.wav for that file's own id and the file
// exists.
TEST(WorkshopFiles, APictureDeletionTakesItsNarrationOnlyByTheProgramsOwnName) {
    TestPlatform p;
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("x.wav"));
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Both of these narrations exist, so for the first two rows only the name decides.
    p.writeFile(QStringLiteral("pic_320000001.wav"), "RIFF");
    p.writeFile(QStringLiteral("pic_999.wav"), "RIFF");
    const struct {
        const char* file;
        QString narration;
        bool narrationGoes;
    } cases[] = {
        {"own.stp", QStringLiteral("pic_320000001.wav"), true},
        {"other.stp", QStringLiteral("pic_999.wav"), false},      // another id's name
        {"up.stp", QStringLiteral("../x.wav"), false},            // outside the folder
        {"full.stp", outside, false},                             // a full path
        {"gone.stp", QStringLiteral("pic_320000002.wav"), false}  // no such file
    };
    for (const auto& c : cases) {
        // Only gone.stp carries id 320000002, whose narration was never written; every other row
        // uses 320000001, so pic_999.wav belongs to another id.
        const QString id = QString::fromLatin1(c.file) == QLatin1String("gone.stp") ? QStringLiteral("320000002")
                                                                                    : QStringLiteral("320000001");
        p.writeFile(
            QString::fromLatin1(c.file),
            QStringLiteral("Hygiene\r\nWashing\r\nNone\r\nw.png\r\n%1\r\n%2\r\n").arg(c.narration, id).toUtf8());
        // The picture file is always listed first; its narration follows only for own.stp.
        auto files = pictureFilesToDelete(QString::fromLatin1(c.file));
        ASSERT_TRUE(files.ok()) << c.file;
        QStringList expected{p.path(QString::fromLatin1(c.file))};
        if (c.narrationGoes) expected.append(p.path(c.narration));
        EXPECT_EQ(*files, expected) << c.file;
    }
}

// Each step fills one more field, so the refusals show the check order: category, description,
// picture, then a duplicate search. The duplicate is found in generated_pic_111.stp, which has the
// same category and description.
TEST(WorkshopFiles, APictureSaveChecksInOrderAndStoresWhatTheLibraryReadsBack) {
    TestPlatform p;
    ASSERT_TRUE(writePicture(QStringLiteral("generated_pic_111.stp"),
                             pictureOf(QStringLiteral("111"), QStringLiteral("w.png"), QStringLiteral("None"))));
    PictureDraft d;
    // "None" stands for no picture, so once both text fields are filled it fails the picture
    // check.
    d.picture = QStringLiteral("None");
    EXPECT_EQ(pictureSaveRefusal(d), QStringLiteral("A Category must be entered for this Picture. "));
    d.category = QStringLiteral("Hygiene");
    EXPECT_EQ(pictureSaveRefusal(d), QStringLiteral("A Picture Description is Required"));
    d.description = QStringLiteral("Washing hands");
    EXPECT_EQ(pictureSaveRefusal(d), QStringLiteral("A Picture is Required"));
    d.picture = p.path(QStringLiteral("w.png"));
    EXPECT_EQ(pictureSaveRefusal(d), QStringLiteral("A Picture with this description already exists in the pictures "
                                                    "database"));
    // The picture itself is not its own duplicate; the same description in another category is none.
    d.file = QStringLiteral("generated_pic_111.stp");
    // Naming the existing picture's own file leaves it out of the duplicate search.
    EXPECT_EQ(pictureSaveRefusal(d), QString());
    d.file.clear();
    d.category = QStringLiteral("Kitchen");
    EXPECT_EQ(pictureSaveRefusal(d), QString());

    d.id = QStringLiteral("222");
    d.file = QStringLiteral("generated_pic_222.stp");
    // Without narration, phonetic and wave stay "None", and an image in the data folder is stored
    // by its bare name w.png.
    const StepRecord plain = pictureRecord(d);
    EXPECT_EQ(plain.StepPhonetic, QStringLiteral("None"));
    EXPECT_EQ(plain.StepPictureFile, QStringLiteral("w.png"));
    EXPECT_EQ(plain.StepWaveFile, QStringLiteral("None"));
    d.hasNarration = true;
    d.phonetic = QStringLiteral("washing hands");
    // With narration the wave name becomes pic_<id>.wav from d.id ("222" gives pic_222.wav), and
    // an image outside the data folder keeps its full path.
    d.picture = QStringLiteral("/media/photos/w.png");
    const StepRecord narrated = pictureRecord(d);
    EXPECT_EQ(narrated.StepWaveFile, QStringLiteral("pic_222.wav"));
    EXPECT_EQ(narrated.StepPhonetic, QStringLiteral("washing hands"));
    EXPECT_EQ(narrated.StepPictureFile, QStringLiteral("/media/photos/w.png"));
    EXPECT_EQ(narrated.PictureId, QStringLiteral("222"));
}

// A teacher's own photo is copied into the data folder under its own name, never over another
// file; the same photo added again is not copied twice.
TEST(WorkshopFiles, AnOwnPhotoIsCopiedIntoTheDataFolderUnderAFreeName) {
    TestPlatform p;
    QTemporaryDir pictures;
    // Writes a photo into a separate temporary folder and returns its full path for the case
    // table.
    const auto photo = [&](const QString& name, const QByteArray& bytes) {
        QFile f(QDir(pictures.path()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    // Dog.jpg makes the incoming Dog.jpg need a free name, and Cat.png is already in the data
    // folder and must stay as it is.
    p.writeFile(QStringLiteral("Dog.jpg"), "a demo picture");
    p.writeFile(QStringLiteral("Cat.png"), "in the data folder");
    const struct {
        QString image;
        const char* stored;
        QByteArray bytes;  // of the stored file afterwards
    } cases[] = {
        {photo(QStringLiteral("My Breakfast.jpg"), "toast"), "My Breakfast.jpg", "toast"},
        {photo(QStringLiteral("Dog.jpg"), "our dog"), "Dog (2).jpg", "our dog"},
        {QDir(pictures.path()).filePath(QStringLiteral("Dog.jpg")), "Dog (2).jpg", "our dog"},  // again
        {p.path(QStringLiteral("Cat.png")), "Cat.png", "in the data folder"},
        {QStringLiteral("None"), "None", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image.toStdString());
        // Rows run in order and share the folder. The third row finds the Dog (2).jpg stored by
        // the second instead of copying again, so swapping them changes the outcome.
        const auto stored = storedPictureImage(c.image);
        ASSERT_TRUE(stored.ok()) << stored.error().toStdString();
        EXPECT_EQ(*stored, QString::fromUtf8(c.stored));
        // Empty bytes mark the "None" row, which has no stored file to read.
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(p.readFile(*stored), c.bytes);
        }
    }
    // The demo Dog.jpg keeps its bytes, and exactly two Dog files show that the repeated photo was
    // not copied a second time.
    EXPECT_EQ(p.readFile(QStringLiteral("Dog.jpg")), QByteArray("a demo picture"));
    EXPECT_EQ(QDir(AppFolder).entryList({QStringLiteral("Dog*")}).size(), 2);

    // A photo that cannot be read is an error naming it; nothing is copied.
    const auto gone = storedPictureImage(QDir(pictures.path()).filePath(QStringLiteral("gone.jpg")));
    // The photo is taken from a path that was never written.
    ASSERT_FALSE(gone.ok());
    EXPECT_TRUE(gone.error().contains(QStringLiteral("gone.jpg"))) << gone.error().toStdString();
}

}  // namespace
