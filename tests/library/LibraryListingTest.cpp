/*
 * Tests how the library lists its task and picture files while a visit is open and when none is.
 * beginLibraryVisit starts a visit, and libraryVisit() then returns it, or null outside one; the
 * visit counts its folder listings and file reads. Within a visit the lists are served from one
 * listing. Files the program writes, copies or reports through libraryFileChanged show up at once,
 * while a file written by other means is seen only on the next visit.
 */
#include "library/LibraryListing.h"
#include "library/TaskListTexts.h"

#include "TestPlatform.h"
#include "app/Globvars.h"
#include "library/FileCopy.h"

#include <gtest/gtest.h>

namespace {

QByteArray taskFile(int steps, const QByteArray& title) {
    // The step count goes first, with spaces on both sides, and every line ends in CRLF; the
    // remaining lines carry the same values, in the same order, that taskRecord sets.
    QByteArray bytes = " " + QByteArray::number(steps) + " \r\n" + title + "\r\nHome\r\nNone\r\n";
    for (int s = 1; s <= steps; ++s) bytes += "p" + QByteArray::number(s) + ".stp\r\n";
    return bytes + "123\r\nNone\r\n";
}

TaskRecord taskRecord(int steps, const QString& title) {
    TaskRecord task;
    task.StepCount = static_cast<std::int16_t>(steps);
    task.TaskTitle = title;
    task.TaskCategory = QStringLiteral("Home");
    task.TaskVideoFile = QStringLiteral("None");
    // Step names are stored from index 1 up to steps, so index 0 is left as it was.
    for (int s = 1; s <= steps; ++s) task.StepFileName[s] = QStringLiteral("p%1.stp").arg(s);
    task.TaskId = QStringLiteral("123");
    task.TaskIntroFile = QStringLiteral("None");
    return task;
}

StepRecord pictureRecord(const QString& description) {
    return StepRecord{QStringLiteral("Home"), description,          QStringLiteral("None"), QStringLiteral("x.jpg"),
                      QStringLiteral("None"), QStringLiteral("456")};
}

QStringList textsOf(const Listing& listing) {
    QStringList texts;
    for (const ListedFile& l : listing.entries) texts.append(l.text);
    return texts;
}

// All eleven entries are 1, and with that array listTasks is expected to list the 2-, 3- and
// 5-step tasks alike.
const std::array<std::int16_t, 11> kEveryCount = [] {
    std::array<std::int16_t, 11> all{};
    all.fill(1);
    return all;
}();

struct LibraryListingTest : ::testing::Test {
    TestPlatform p;
    void SetUp() override {
        p.writeFile(QStringLiteral("a.tsk"), taskFile(2, "Apples"));
        p.writeFile(QStringLiteral("b.tsk"), taskFile(3, "Beds"));
        // This task file cannot be read as a task, so it is expected among the problems and never
        // among the entries.
        p.writeFile(QStringLiteral("broken.tsk"), "garbage");
        ASSERT_TRUE(writePicture(QStringLiteral("p1.stp"), pictureRecord(QStringLiteral("Cup"))));
        ASSERT_TRUE(writePicture(QStringLiteral("p2.stp"), pictureRecord(QStringLiteral("Dish"))));
        // Neither a .tsk nor a .stp file: the five reads counted below cover only the three task
        // files and the two pictures.
        p.writeFile(QStringLiteral("photo.jpg"), "not read");
    }
};

TEST_F(LibraryListingTest, AVisitListsTheFolderOnceAndReadsEachFileOnceForEveryList) {
    beginLibraryVisit();
    const LibraryListing* visit = libraryVisit();
    ASSERT_NE(visit, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textsOf(listLibraryTasks()).size(), 2);
        EXPECT_EQ(textsOf(listTasks(kEveryCount)).size(), 2);
        EXPECT_EQ(listTasks(kEveryCount).problems.size(), 1) << "the damaged file is still reported";
        EXPECT_EQ(textsOf(listLibraryPictures()), (QStringList{"Home: Cup", "Home: Dish"}));
    }
    // Three rounds of four list calls still cost one folder listing and five file reads, namely
    // a.tsk, b.tsk, broken.tsk, p1.stp and p2.stp.
    EXPECT_EQ(visit->listings(), 1);
    EXPECT_EQ(visit->reads(), 5);

    // The next visit reads again, and sees what changed in between by any means.
    p.writeFile(QStringLiteral("c.tsk"), taskFile(4, "Coats"));
    // c.tsk was written straight to disk and not through the program, so the open visit still
    // lists 2 tasks until a new visit begins.
    EXPECT_EQ(textsOf(listLibraryTasks()).size(), 2);
    beginLibraryVisit();
    EXPECT_EQ(textsOf(listLibraryTasks()).size(), 3);
    EXPECT_EQ(libraryVisit()->listings(), 1);
}

TEST_F(LibraryListingTest, OutsideAVisitEveryListReadsAfresh) {
    EXPECT_EQ(libraryVisit(), nullptr);
    EXPECT_EQ(textsOf(listLibraryTasks()).size(), 2);
    p.writeFile(QStringLiteral("c.tsk"), taskFile(4, "Coats"));
    EXPECT_EQ(textsOf(listLibraryTasks()).size(), 3);
}

TEST_F(LibraryListingTest, WhatTheProgramWritesOrRemovesDuringAVisitIsListedAtOnce) {
    beginLibraryVisit();
    // Tasks listed first: a picture written before the pictures are listed is still found.
    EXPECT_EQ(textsOf(listLibraryTasks()).size(), 2);
    // The picture is written through writePicture, so the visit includes it even though the tasks
    // were listed before it was written.
    ASSERT_TRUE(writePicture(QStringLiteral("p3.stp"), pictureRecord(QStringLiteral("Egg"))));
    EXPECT_EQ(textsOf(listLibraryPictures()), (QStringList{"Home: Cup", "Home: Dish", "Home: Egg"}));

    // A new task, a changed one, a copied one, a removed one.
    ASSERT_TRUE(writeTask(QStringLiteral("0new.tsk"), taskRecord(5, QStringLiteral("Nails"))));
    ASSERT_TRUE(writeTask(QStringLiteral("a.tsk"), taskRecord(2, QStringLiteral("Apricots"))));
    ASSERT_TRUE(CopyFileQMX(p.path(QStringLiteral("b.tsk")), p.path(QStringLiteral("z.tsk"))));
    // The removal goes around the program's write functions, so the next line has to report it
    // before the visit will drop b.tsk.
    ASSERT_TRUE(QFile::remove(p.path(QStringLiteral("b.tsk"))));
    libraryFileChanged(p.path(QStringLiteral("b.tsk")));
    const int readsBefore = libraryVisit()->reads();
    const Listing tasks = listLibraryTasks();
    // Entries come in the order of their text and not of their file names, so 0new.tsk comes last
    // and the copy z.tsk carries the text of Beds.
    EXPECT_EQ(textsOf(tasks),
              (QStringList{"Home==> Apricots:  2 Steps", "Home==> Beds:  3 Steps", "Home==> Nails:  5 Steps"}));
    QStringList files;
    for (const ListedFile& l : tasks.entries) files.append(l.file);
    EXPECT_EQ(files, (QStringList{"a.tsk", "z.tsk", "0new.tsk"}));
    // The three files written during the visit are read again: 0new.tsk, a.tsk and z.tsk.
    EXPECT_EQ(libraryVisit()->reads(), readsBefore + 3) << "only the files written are read again";
    EXPECT_EQ(textsOf(listTasks(kEveryCount)).size(), 3);

    // A file outside the data folder, or of another kind, changes nothing.
    libraryFileChanged(QStringLiteral("/elsewhere/x.tsk"));
    libraryFileChanged(QStringLiteral("notes.txt"));
    EXPECT_EQ(textsOf(listLibraryTasks()).size(), 3);
    EXPECT_EQ(libraryVisit()->listings(), 1);
}

}  // namespace
