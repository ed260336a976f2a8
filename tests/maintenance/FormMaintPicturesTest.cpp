/*
 * Exercises the picture wizard of the maintenance window: choosing an image from a folder in the
 * file browser, describing it, and saving it as a picture file in the data folder, as well as
 * changing, deleting and cancelling pictures. PictureWizard adds a teacher's photo folder outside
 * the data folder and helpers that wait for the browser's background reading, list its files, fill
 * the description fields, and open a picture for change. Faulty file systems installed for one
 * scope make single changes of a save fail, and TemporaryHome moves HOME so the browser's start
 * folder can be checked. The tests check the frame shown, the last message and the files written.
 */
#include "WorkshopFixture.h"

#include "FaultyFiles.h"

#include "app/PictureWidgets.h"
#include "maintenance/FileBrowser.h"
#include "maintenance/WorkshopFiles.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// A new, empty home folder for the test's time: the desktop's folders (Pictures) are looked up there.
struct TemporaryHome : QTemporaryDir {
    // The values at construction are kept so the destructor can put them back.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    TemporaryHome() {
        qputenv("HOME", path().toUtf8());
        // XDG_CONFIG_HOME is moved under the new home too, so the desktop folder names are also
        // looked up there.
        qputenv("XDG_CONFIG_HOME", QDir(path()).filePath(QStringLiteral(".config")).toUtf8());
    }
    ~TemporaryHome() {
        qputenv("HOME", oldHome);
        // An empty value is treated as unset, so a variable that was empty before comes back unset
        // rather than empty.
        if (oldConfig.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", oldConfig);
        }
    }
};

struct PictureWizard : Workshop {
    QTemporaryDir photos;  // the teacher's own folder, outside the data folder

    // Writes a dark green image under name in the photos folder, giving image() the full path.
    QString photo(const QString& name) const { return image(QDir(photos.path()).filePath(name), Qt::darkGreen); }

    // Shows a folder in the browser and waits until the model has read its files (it reads in the
    // background); a guard of ten seconds stops a hang.
    void browse(const QString& folder, int files) {
        w->PictureBrowser->showFolder(folder);
        QElapsedTimer guard;
        guard.start();
        // Events are processed 20 ms at a time so the background reading can deliver its files.
        while (w->PictureBrowser->fileCount() < files && guard.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        // Fails the test if the count is not reached within the guard.
        ASSERT_EQ(w->PictureBrowser->fileCount(), files);
    }

    // The files the list shows, in name order (the model sorts them a moment after reading them).
    QStringList listedFiles() const {
        QStringList names;
        const QAbstractItemModel* model = w->File1->model();
        for (int row = 0; row < model->rowCount(); ++row) names.append(model->index(row, 0).data().toString());
        // Sorted here without regard to case, because the model may not have sorted yet; b.png
        // then comes before PHOTO.JPG.
        names.sort(Qt::CaseInsensitive);
        return names;
    }

    void describe(const QString& category, const QString& description, const QString& phonetic = {}) {
        // setEditText puts the text in the editable category box even when no entry matches it.
        w->textCategory->setEditText(category);
        w->TextPicDesc->setText(description);
        w->TextPhonetic->setText(phonetic);
    }

    void changePicture(const QString& entry) {
        w->CmdTMPics->click();
        highlight(w->ListPics, entry);
        w->CmdModifyPic->click();
    }
};

TEST_F(PictureWizard, APictureFromAnotherFolderIsPreviewedChosenAndSaved) {
    // notes.txt is not an image, so the browser is expected to show 2 files.
    photo(QStringLiteral("PHOTO.JPG"));
    photo(QStringLiteral("b.png"));
    QFile notes(QDir(photos.path()).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    open();
    w->CmdTMPics->click();
    w->CmdAddPic->click();
    ASSERT_EQ(frame(), w->FrameSelectPic1);
    browse(photos.path(), 2);
    EXPECT_EQ(listedFiles(), QStringList({QStringLiteral("b.png"), QStringLiteral("PHOTO.JPG")}));

    // A single click only highlights; a double click previews, at the size shown.
    ASSERT_TRUE(w->PictureBrowser->selectFile(QStringLiteral("PHOTO.JPG")));
    EXPECT_TRUE(w->ImagePreview->picture().isNull());
    // File1_DblClick is called directly, as a double click would call it.
    w->File1_DblClick();
    // The preview picture is scaled to the preview widget's size.
    EXPECT_EQ(w->ImagePreview->picture().size(), w->ImagePreview->size());
    w->CmdPastePicture->click();
    const QString chosen = QDir(photos.path()).filePath(QStringLiteral("PHOTO.JPG"));
    EXPECT_EQ(w->LabCurrentPicFile->text(), chosen);
    EXPECT_FALSE(w->ImageCurrentPicture->picture().isNull());

    w->CmdPicStepForward2->click();
    ASSERT_EQ(frame(), w->FrameSelectPic2);
    EXPECT_FALSE(w->ImagePicStep2->picture().isNull());
    describe(QStringLiteral("Hygiene"), QStringLiteral("Washing & drying"));
    w->CmdPicForward3->click();
    ASSERT_EQ(frame(), w->FrameSelectPic3);
    EXPECT_EQ(w->LabelTitleFromStep2->text(), QStringLiteral("Washing & drying"));
    EXPECT_TRUE(w->PicPlayRecordingAuditory->isHidden());
    EXPECT_TRUE(w->EditPictureFile.isEmpty());  // the id comes with the save
    w->CmdSaveExit->click();
    // lastMessage is printed when the save did not go back to the picture list.
    ASSERT_EQ(frame(), w->FrameTMPicSelect) << lastMessage().toStdString();

    const QStringList files = p.files.list(AppFolder, QStringLiteral("*.stp"));
    ASSERT_EQ(files.size(), 1);
    // The picture file is named generated_pic_ followed by the id given at save.
    EXPECT_EQ(files[0], QStringLiteral("generated_pic_") + w->EditPictureId + QStringLiteral(".stp"));
    // The photo is copied into the data folder and named as the demo pictures are.
    EXPECT_EQ(p.readFile(files[0]), (QStringLiteral("Hygiene\r\nWashing & drying\r\nNone\r\nPHOTO.JPG\r\nNone\r\n") +
                                     w->EditPictureId + QStringLiteral("\r\n"))
                                        .toUtf8());
    QFile original(chosen);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readFile(QStringLiteral("PHOTO.JPG")), original.readAll());
    EXPECT_EQ(entries(w->ListPics), QStringList({QStringLiteral("Hygiene: Washing & drying")}));
    // The step picture list shows the same entries as the picture list, so the new picture can be
    // used in tasks at once.
    EXPECT_EQ(entries(w->ListPicStep), entries(w->ListPics));

    // The photo moved away (or the data folder copied elsewhere): the picture still shows it.
    ASSERT_TRUE(original.remove());
    // With the original gone, the image is found as the copy in the data folder, since the record
    // keeps only the bare name.
    EXPECT_EQ(*libraryPictureImage(files[0]), p.path(QStringLiteral("PHOTO.JPG")));
}

TEST_F(PictureWizard, EachStepSaysWhatIsMissingBeforeItGoesOn) {
    // An existing picture with the same category and description, for the duplicate check.
    picture(QStringLiteral("320000001"), QStringLiteral("Hygiene"), QStringLiteral("Washing hands"));
    photo(QStringLiteral("hands.png"));
    open();
    w->CmdTMPics->click();
    w->CmdAddPic->click();
    w->CmdPicStepForward2->click();
    // Going on with no picture chosen shows this message and stays on the first frame.
    EXPECT_EQ(lastMessage(), QStringLiteral("A Picture is Required"));
    EXPECT_EQ(frame(), w->FrameSelectPic1);
    // "Use This Picture" with nothing highlighted does nothing.
    w->CmdPastePicture->click();
    EXPECT_EQ(w->LabCurrentPicFile->text(), QString());
    browse(photos.path(), 1);
    w->PictureBrowser->selectFile(QStringLiteral("hands.png"));
    w->CmdPastePicture->click();
    // Clearing sets the label to None, which counts as no picture.
    w->CmdClearPicture->click();
    EXPECT_EQ(w->LabCurrentPicFile->text(), QStringLiteral("None"));
    w->CmdPicStepForward2->click();
    EXPECT_EQ(frame(), w->FrameSelectPic1);
    // hands.png is still highlighted in the browser, so pasting again chooses it.
    w->CmdPastePicture->click();
    w->CmdPicStepForward2->click();
    ASSERT_EQ(frame(), w->FrameSelectPic2);

    // Both the category and the description are empty here; the category's message comes first.
    w->CmdPicForward3->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A Category must be entered for this Picture. "));
    // With a category but no description, the next missing field is named.
    describe(QStringLiteral("Hygiene"), QString());
    w->CmdPicForward3->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A Picture Description is Required"));
    EXPECT_EQ(frame(), w->FrameSelectPic2);
    describe(QStringLiteral("Hygiene"), QStringLiteral("Washing hands"));
    w->CmdPicForward3->click();
    // The duplicate is caught only at save on the third frame, and no second file is written.
    w->CmdSaveExit->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A Picture with this description already exists in the pictures database"));
    EXPECT_EQ(frame(), w->FrameSelectPic3);
    EXPECT_EQ(p.files.list(AppFolder, QStringLiteral("*.stp")).size(), 1);
    // The same description in another category is another picture.
    w->CmdPicback2->click();
    describe(QStringLiteral("Kitchen"), QStringLiteral("Washing hands"));
    w->CmdPicForward3->click();
    w->CmdSaveExit->click();
    EXPECT_EQ(frame(), w->FrameTMPicSelect);
    EXPECT_EQ(p.files.list(AppFolder, QStringLiteral("*.stp")).size(), 2);
}

TEST_F(PictureWizard, APictureSavedUnchangedKeepsItsNameIdNarrationAndEmptySpokenText) {
    // The picture is written with its own file name, coat.stp, and narration, pic_320000009.wav,
    // rather than generated names, to show that an unchanged save keeps them.
    image(QStringLiteral("coat.png"));
    ASSERT_TRUE(writePicture(
        QStringLiteral("coat.stp"),
        pictureRecordOf(QStringLiteral("320000009"), QStringLiteral("Dressing"), QStringLiteral("Zippering the coat"),
                        QStringLiteral("coat.png"), QStringLiteral("pic_320000009.wav"))));
    p.writeFile(QStringLiteral("pic_320000009.wav"), "RIFF zipper");
    const QByteArray before = p.readFile(QStringLiteral("coat.stp"));
    open();
    changePicture(QStringLiteral("Dressing: Zippering the coat"));
    ASSERT_EQ(frame(), w->FrameSelectPic1);
    EXPECT_EQ(w->EditPictureFile, QStringLiteral("coat.stp"));
    EXPECT_EQ(w->EditPictureId, QStringLiteral("320000009"));
    EXPECT_EQ(w->TextPhonetic->text(), QString());  // "None" shows empty
    EXPECT_EQ(w->LabCurrentPicFile->text(), p.path(QStringLiteral("coat.png")));
    // Opening for change copies the narration to temp.wav, and EditNarration points at that copy.
    EXPECT_EQ(p.readFile(QStringLiteral("temp.wav")), QByteArray("RIFF zipper"));
    EXPECT_EQ(w->EditNarration, p.path(QStringLiteral("temp.wav")));
    // The browser shows the picture's own folder with its file highlighted.
    EXPECT_EQ(w->PictureBrowser->folder(), AppFolder);
    EXPECT_EQ(w->PictureBrowser->currentFileName(), QStringLiteral("coat.png"));
    w->CmdPicStepForward2->click();
    w->CmdPicForward3->click();
    // The play button shows because the picture has a narration.
    EXPECT_FALSE(w->PicPlayRecordingAuditory->isHidden());
    w->CmdSaveExit->click();
    ASSERT_EQ(frame(), w->FrameTMPicSelect) << lastMessage().toStdString();
    // The bytes are unchanged, and temp.wav is removed once the picture is saved.
    EXPECT_EQ(p.readFile(QStringLiteral("coat.stp")), before);
    EXPECT_EQ(p.readFile(QStringLiteral("pic_320000009.wav")), QByteArray("RIFF zipper"));
    EXPECT_FALSE(exists(QStringLiteral("temp.wav")));
    // No generated_pic_ file is added beside coat.stp.
    EXPECT_EQ(p.files.list(AppFolder, QStringLiteral("*.stp")), QStringList({QStringLiteral("coat.stp")}));
}

TEST_F(PictureWizard, APictureWhoseImageIsGoneMustBeGivenANewOne) {
    // The record names gone.png, which is never written.
    ASSERT_TRUE(
        writePicture(QStringLiteral("lost.stp"), pictureRecordOf(QStringLiteral("5"), QStringLiteral("Home"),
                                                                 QStringLiteral("Lost"), QStringLiteral("gone.png"))));
    open();
    changePicture(QStringLiteral("Home: Lost"));
    // A missing image shows as None, so the picture cannot be saved until it is given a new one.
    EXPECT_EQ(w->LabCurrentPicFile->text(), QStringLiteral("None"));
    w->CmdPicStepForward2->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A Picture is Required"));
}

TEST_F(PictureWizard, APictureATaskUsesCannotBeDeletedAndNoLeavesItAlone) {
    const QString used = picture(QStringLiteral("320000001"), QStringLiteral("Hygiene"), QStringLiteral("Used"));
    picture(QStringLiteral("320000002"), QStringLiteral("Hygiene"), QStringLiteral("Other"));
    // The task refers to the used picture by the file name that picture() returned.
    task(QStringLiteral("222222222"), QStringLiteral("Task"), QStringLiteral("Hygiene"),
         {used, QStringLiteral("generated_pic_320000002.stp")});
    image(QStringLiteral("free.png"));
    ASSERT_TRUE(
        writePicture(QStringLiteral("free.stp"),
                     pictureRecordOf(QStringLiteral("320000003"), QStringLiteral("Hygiene"), QStringLiteral("Free"),
                                     QStringLiteral("free.png"), QStringLiteral("pic_320000003.wav"))));
    p.writeFile(QStringLiteral("pic_320000003.wav"), "RIFF");
    open();
    w->CmdTMPics->click();
    w->ListPics->clearSelection();
    // With nothing selected, delete only shows a message.
    w->CmdDeletePic->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A Picture must be selected"));
    highlight(w->ListPics, QStringLiteral("Hygiene: Used"));
    w->CmdDeletePic->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("This picture is associated with a task.\nThe task must be deleted first "
                                            "before the picture can be deleted"));
    EXPECT_TRUE(exists(used));

    highlight(w->ListPics, QStringLiteral("Hygiene: Free"));
    // The queued No answers the confirmation. With the queue empty again, the next delete goes
    // ahead.
    p.messages.answers.push_back(MessageBoxes::Answer::No);
    w->CmdDeletePic->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure you want to Delete the picture Hygiene: Free"));
    EXPECT_TRUE(exists(QStringLiteral("free.stp")));
    EXPECT_TRUE(exists(QStringLiteral("pic_320000003.wav")));

    highlight(w->ListPics, QStringLiteral("Hygiene: Free"));
    w->CmdDeletePic->click();
    // Deleting removes both the picture file and its narration.
    EXPECT_FALSE(exists(QStringLiteral("free.stp")));
    EXPECT_FALSE(exists(QStringLiteral("pic_320000003.wav")));
    EXPECT_TRUE(exists(QStringLiteral("free.png")));  // the image belongs to nobody
    EXPECT_EQ(entries(w->ListPics), QStringList({QStringLiteral("Hygiene: Other"), QStringLiteral("Hygiene: Used")}));
}

TEST_F(PictureWizard, DeletingAPictureNeverDeletesANarrationOutsideTheDataFolder) {
    const QString outside = QDir(photos.path()).filePath(QStringLiteral("x.wav"));
    QFile wave(outside);
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.close();
    QDir(AppFolder).mkdir(QStringLiteral("sub"));
    p.writeFile(QStringLiteral("sub/up.wav"), "RIFF");
    // One narration is a full path outside the data folder, and the other is a relative path with
    // a .. part; neither is deleted with its picture.
    p.writeFile(QStringLiteral("hand.stp"),
                QStringLiteral("Home\r\nFull path\r\nNone\r\nx.png\r\n%1\r\n7\r\n").arg(outside).toUtf8());
    p.writeFile(QStringLiteral("up.stp"), "Home\r\nUp and down\r\nNone\r\nx.png\r\nsub/../sub/up.wav\r\n8\r\n");
    open();
    w->CmdTMPics->click();
    for (const char* entry : {"Home: Full path", "Home: Up and down"}) {
        highlight(w->ListPics, QString::fromLatin1(entry));
        w->CmdDeletePic->click();
    }
    // Both pictures are still taken off the list.
    EXPECT_EQ(w->ListPics->count(), 0);
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(exists(QStringLiteral("sub/up.wav")));
}

TEST_F(PictureWizard, OnlyTheNarrationStepsCancelRemovesTheTemporaryNarration) {
    image(QStringLiteral("coat.png"));
    ASSERT_TRUE(
        writePicture(QStringLiteral("coat.stp"),
                     pictureRecordOf(QStringLiteral("320000009"), QStringLiteral("Dressing"), QStringLiteral("Coat"),
                                     QStringLiteral("coat.png"), QStringLiteral("pic_320000009.wav"))));
    p.writeFile(QStringLiteral("pic_320000009.wav"), "RIFF");
    const QByteArray before = p.readFile(QStringLiteral("coat.stp"));
    open();
    changePicture(QStringLiteral("Dressing: Coat"));
    // Cancelling on the first frame leaves temp.wav in place.
    w->CmdPic1cancel->click();
    EXPECT_EQ(frame(), w->FrameTMPicSelect);
    EXPECT_TRUE(exists(QStringLiteral("temp.wav")));
    changePicture(QStringLiteral("Dressing: Coat"));
    w->CmdPicStepForward2->click();
    // Cancelling on the second frame leaves it as well.
    w->CmdPic2Cancel->click();
    EXPECT_TRUE(exists(QStringLiteral("temp.wav")));
    changePicture(QStringLiteral("Dressing: Coat"));
    w->TextPicDesc->setText(QStringLiteral("Changed"));
    w->CmdPicStepForward2->click();
    w->CmdPicForward3->click();
    // Leaving without saving on the narration frame removes temp.wav and keeps coat.stp as it was,
    // even though the description was changed.
    w->CmdExitNoSave->click();
    EXPECT_EQ(frame(), w->FrameTMPicSelect);
    EXPECT_FALSE(exists(QStringLiteral("temp.wav")));
    EXPECT_EQ(p.readFile(QStringLiteral("coat.stp")), before);
    // Adding a picture starts without any narration left over.
    p.writeFile(QStringLiteral("temp.wav"), "RIFF left over");
    w->CmdAddPic->click();
    EXPECT_FALSE(exists(QStringLiteral("temp.wav")));
    EXPECT_EQ(w->EditNarration, QString());
}

TEST_F(PictureWizard, ASaveThatFailsKeepsTheNewIdAndTheRecording) {
    photo(QStringLiteral("hands.png"));
    open();
    w->CmdTMPics->click();
    w->CmdAddPic->click();
    browse(photos.path(), 1);
    w->PictureBrowser->selectFile(QStringLiteral("hands.png"));
    w->CmdPastePicture->click();
    w->CmdPicStepForward2->click();
    // The third value is the spoken text, kept where a record otherwise has None.
    describe(QStringLiteral("Hygiene"), QStringLiteral("Washing hands"), QStringLiteral("washing hands"));
    w->CmdPicForward3->click();
    // A narration as the recorder leaves it.
    p.writeFile(QStringLiteral("temp.wav"), "RIFF recorded");
    w->EditNarration = p.path(QStringLiteral("temp.wav"));

    // The changes of the save: the photo's copy into the data folder (once it is there, the same
    // photo is not copied again), the narration's copy, the picture file.
    QString id;
    // Attempt 1 fails the photo's copy. Attempt 2 copies the photo and fails the narration, its
    // second change. Attempt 3 finds the photo in place, copies the narration and fails the
    // picture file, again the second change.
    const struct {
        int failAt;
        const char* failing;
        const char* target;  // how the failed change's file name ends
    } attempts[] = {{1, "the photo", "/hands.png"}, {2, "the narration", ".wav"}, {2, "the picture file", ".stp"}};
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.failing);
        FailingChangeFileSystem failing;
        failing.failAt = attempt.failAt;
        InstalledFileSystem installed(failing);
        w->CmdSaveExit->click();
        EXPECT_EQ(frame(), w->FrameSelectPic3);
        ASSERT_EQ(failing.failedChanges.size(), 1);
        EXPECT_TRUE(failing.failedChanges[0].endsWith(QString::fromLatin1(attempt.target)))
            << failing.failedChanges[0].toStdString();
        // Before an id exists, the message names the photo. The first attempt that leaves an id
        // reports File transfer failed and fixes the id that every later attempt must keep.
        if (id.isEmpty() && !w->EditPictureId.isEmpty()) {
            EXPECT_EQ(lastMessage(), QStringLiteral("File transfer failed"));
            id = w->EditPictureId;
        } else if (id.isEmpty()) {
            EXPECT_TRUE(lastMessage().contains(QStringLiteral("hands.png"))) << lastMessage().toStdString();
        }
        EXPECT_EQ(w->EditPictureId, id);
        // No picture file exists after any failed attempt, and the recording stays in temp.wav.
        EXPECT_TRUE(p.files.list(AppFolder, QStringLiteral("*.stp")).isEmpty());
        EXPECT_EQ(p.readFile(QStringLiteral("temp.wav")), QByteArray("RIFF recorded"));
    }
    // With the faulty file system gone, the same save goes through and keeps the id from the
    // failed attempts.
    w->CmdSaveExit->click();
    EXPECT_EQ(frame(), w->FrameTMPicSelect);
    EXPECT_EQ(p.files.list(AppFolder, QStringLiteral("*.stp")),
              QStringList({QStringLiteral("generated_pic_") + id + QStringLiteral(".stp")}));
    EXPECT_EQ(p.files.list(AppFolder, QStringLiteral("pic_*.wav")),
              QStringList({QStringLiteral("pic_") + id + QStringLiteral(".wav")}));
    EXPECT_EQ(p.readFile(QStringLiteral("pic_") + id + QStringLiteral(".wav")), QByteArray("RIFF recorded"));
    EXPECT_FALSE(exists(QStringLiteral("temp.wav")));
    // One copy of the photo, however often the save was tried.
    EXPECT_EQ(p.files.list(AppFolder, QStringLiteral("hands*.png")), QStringList({QStringLiteral("hands.png")}));
}

TEST_F(PictureWizard, AFileThatIsNoPictureIsNotTaken) {
    // A file with an image extension but text inside.
    QFile fake(QDir(photos.path()).filePath(QStringLiteral("fake.jpg")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("this is text, not a photograph");
    fake.close();
    open();
    w->CmdTMPics->click();
    w->CmdAddPic->click();
    browse(photos.path(), 1);
    w->PictureBrowser->selectFile(QStringLiteral("fake.jpg"));
    w->File1_DblClick();
    // Previewing names the file in a message, and pasting afterwards chooses nothing.
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("fake.jpg"))) << lastMessage().toStdString();
    w->CmdPastePicture->click();
    EXPECT_EQ(w->LabCurrentPicFile->text(), QString());
    EXPECT_TRUE(w->ImageCurrentPicture->picture().isNull());
}

// The browser opens with the teacher's Pictures folder chosen and in view in the folder tree, not
// with the top of the disk (bin, boot, dev ...) on the screen.
TEST_F(PictureWizard, TheBrowserOpensWithThePicturesFolderInView) {
    // HOME is moved for this test only, and the destructor restores it.
    TemporaryHome home;
    QDir(home.path()).mkdir(QStringLiteral("Pictures"));
    const QString pictures = QDir(home.path()).filePath(QStringLiteral("Pictures"));
    open();
    w->CmdTMPics->click();
    w->CmdAddPic->click();
    QTreeView* tree = w->PictureBrowser->folders();
    const auto inView = [&] {
        const QModelIndex current = tree->currentIndex();
        // The current folder is in view when the centre of its row lies within the tree's visible
        // area.
        return current.isValid() && tree->viewport()->rect().contains(tree->visualRect(current).center());
    };
    // The folders above it are read in the background; a guard of ten seconds stops a hang.
    QElapsedTimer guard;
    guard.start();
    while (!inView() && guard.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(w->PictureBrowser->folder(), pictures);
    EXPECT_TRUE(inView());
}

TEST_F(PictureWizard, TheBrowserStartsInTheTeachersPicturesFolderOrAtHome) {
    TemporaryHome home;
    // Without a Pictures folder in the new home, the start folder is the home itself.
    EXPECT_EQ(FileBrowser::startFolder(), QDir::homePath());
    QDir(home.path()).mkdir(QStringLiteral("Pictures"));
    EXPECT_EQ(FileBrowser::startFolder(), QDir(home.path()).filePath(QStringLiteral("Pictures")));
}

}  // namespace
