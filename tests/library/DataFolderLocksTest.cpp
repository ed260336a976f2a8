#include "library/DataFolderLocks.h"

#include "FaultyFiles.h"
#include "TestPlatform.h"
#include "app/Globvars.h"
#include "library/DefaultOptions.h"
#include "library/OptionsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

bool has(const QString& text, const char* part) { return text.contains(QString::fromUtf8(part)); }

// The student's lock: taken for this program, refused (naming the other program) while another
// has the student, taken over (saying so) once that one has stopped; the teacher takes none.
TEST(DataFolderLocks, AStudentIsLoggedOnAtOneProgramOnly) {
    TestPlatform p;
    const QString annLock = studentLockPath(AppFolder, QStringLiteral("Ann"));
    {
        SCOPED_TRACE("free");
        auto held = holdStudentLock(AppFolder, QStringLiteral("Ann"));
        ASSERT_TRUE(held.ok()) << held.error().toStdString();
        EXPECT_EQ(*held, QString());
        EXPECT_TRUE(QFile::exists(annLock));
        // Asked again by the same program: still its own, nothing to say.
        EXPECT_EQ(holdStudentLock(AppFolder, QStringLiteral("Ann")).value(), QString());
        // Another student gives up Ann; the teacher gives up that one and takes none.
        EXPECT_EQ(holdStudentLock(AppFolder, QStringLiteral("Bob")).value(), QString());
        EXPECT_FALSE(QFile::exists(annLock));
        EXPECT_EQ(holdStudentLock(AppFolder, QStringLiteral("teacher")).value(), QString());
        EXPECT_FALSE(StudentLock.has_value());
        EXPECT_EQ(QDir(AppFolder).entryList(QDir::Files), QStringList());
    }
    {
        SCOPED_TRACE("held at another computer");
        ForeignLock other;
        other.since = QDateTime::currentDateTimeUtc().addSecs(-600);
        other.idleSeconds = 30;
        writeForeignLock(annLock, other);
        auto held = holdStudentLock(AppFolder, QStringLiteral("Ann"));
        ASSERT_FALSE(held.ok());
        const QString& m = held.error();
        EXPECT_TRUE(has(m, "Ann is already logged on at the computer PC-2 (user mary) since ")) << m.toStdString();
        EXPECT_TRUE(has(m, "go back to the main menu there (or quit Stepwick there)")) << m.toStdString();
        EXPECT_TRUE(has(m, "Ann can be logged on here in 5 minute(s)")) << m.toStdString();
        EXPECT_FALSE(StudentLock.has_value());
    }
    {
        SCOPED_TRACE("left behind at another computer");
        ForeignLock silent;
        silent.idleSeconds = 7 * 60 + 5;
        writeForeignLock(annLock, silent);
        auto held = holdStudentLock(AppFolder, QStringLiteral("Ann"));
        ASSERT_TRUE(held.ok()) << held.error().toStdString();
        EXPECT_TRUE(has(*held, "Ann was still marked as logged on at the computer PC-2 (user mary)"))
            << held->toStdString();
        EXPECT_TRUE(has(*held, "Stepwick has not been heard from there for 7 minute(s)")) << held->toStdString();
        EXPECT_TRUE(has(*held, "Ann is now logged on here")) << held->toStdString();
        ASSERT_TRUE(StudentLock.has_value());
        EXPECT_EQ(p.files.readLock(annLock).value()->token, StudentLock->token);
        releaseStudentLock();
    }
    {
        SCOPED_TRACE("another window on this computer, then it stopped");
        ForeignLock here;
        here.thisComputer = true;
        writeForeignLock(annLock, here);
        auto refused = holdStudentLock(AppFolder, QStringLiteral("Ann"));
        ASSERT_FALSE(refused.ok());
        EXPECT_TRUE(has(refused.error(), "Ann is already logged on in another Stepwick window on this computer"))
            << refused.error().toStdString();
        EXPECT_FALSE(has(refused.error(), "minute")) << refused.error().toStdString();
        here.processGone = true;
        writeForeignLock(annLock, here);
        auto took = holdStudentLock(AppFolder, QStringLiteral("Ann"));
        ASSERT_TRUE(took.ok());
        EXPECT_TRUE(has(*took, "that window is no longer open")) << took->toStdString();
    }
}

// A folder where no lock file can be made: the log-on and the workshop go on, and the teacher is
// told what that means.
TEST(DataFolderLocks, ALockThatCannotBeMadeIsToldNotIgnored) {
    TestPlatform p;
    ReadOnlyFileSystem readOnly;
    InstalledFileSystem installed(readOnly);
    auto student = holdStudentLock(AppFolder, QStringLiteral("Ann"));
    ASSERT_TRUE(student.ok());
    EXPECT_TRUE(has(*student, "Stepwick could not mark Ann as logged on in the data folder (The lock file "))
        << student->toStdString();
    EXPECT_TRUE(has(*student, "Read-only file system")) << student->toStdString();
    EXPECT_TRUE(has(*student, "make sure Ann is not logged on at another computer")) << student->toStdString();
    EXPECT_FALSE(StudentLock.has_value());
    auto workshop = holdWorkshopLock(AppFolder);
    ASSERT_TRUE(workshop.ok());
    EXPECT_TRUE(has(*workshop, "could not mark the Task Maker as open")) << workshop->toStdString();
    // A short lock cannot be made either: the work is not done, and the error says why.
    bool worked = false;
    const Status roster = underRosterLock(AppFolder, [&] {
        worked = true;
        return Status();
    });
    EXPECT_FALSE(roster.ok());
    EXPECT_FALSE(worked);
    EXPECT_TRUE(has(roster.error(), "aobj_students.lock cannot be made: Read-only file system"))
        << roster.error().toStdString();
}

// One Task Maker per data folder; leaving it frees it for the next.
TEST(DataFolderLocks, OneTaskMakerPerDataFolder) {
    TestPlatform p;
    ForeignLock other;
    writeForeignLock(workshopLockPath(AppFolder), other);
    auto refused = holdWorkshopLock(AppFolder);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(has(refused.error(), "The Task Maker is already open at the computer PC-2 (user mary) since "))
        << refused.error().toStdString();
    EXPECT_TRUE(has(refused.error(), "Leave the Task Maker there with its Main Menu button, then open it here."))
        << refused.error().toStdString();
    ASSERT_TRUE(QFile::remove(workshopLockPath(AppFolder)));
    EXPECT_EQ(holdWorkshopLock(AppFolder).value(), QString());
    EXPECT_TRUE(WorkshopLock.has_value());
    releaseWorkshopLock();
    EXPECT_FALSE(QFile::exists(workshopLockPath(AppFolder)));
}

// A short lock another program holds is waited for; still held after the wait, the work is not
// done and the message names the holder.
TEST(DataFolderLocks, AShortLockHeldElsewhereKeepsTheWorkFromRunning) {
    TestPlatform p;
    ForeignLock writing;
    writeForeignLock(recordsLockPath(AppFolder, QStringLiteral("Ann")), writing);
    bool worked = false;
    const Status s = underRecordsLock(AppFolder, QStringLiteral("Ann"), [&] {
        worked = true;
        return Status();
    });
    ASSERT_FALSE(s.ok());
    EXPECT_FALSE(worked);
    EXPECT_TRUE(has(s.error(), "the files of Ann are being written at the computer PC-2 (user mary)"))
        << s.error().toStdString();

    // Free: the work runs under the lock, and its result is returned; the lock goes afterwards.
    const QString rosterLock = rosterLockPath(AppFolder);
    bool lockedWhileWorking = false;
    const Status done = underRosterLock(AppFolder, [&]() -> Status {
        lockedWhileWorking = QFile::exists(rosterLock);
        return Error{QStringLiteral("the work's own problem")};
    });
    EXPECT_TRUE(lockedWhileWorking);
    EXPECT_EQ(done.error(), QStringLiteral("the work's own problem"));
    EXPECT_FALSE(QFile::exists(rosterLock));
}

// Who has a student: another program that runs; not this program, not a lock left behind.
TEST(DataFolderLocks, WhoElseHasTheStudent) {
    TestPlatform p;
    const QString path = studentLockPath(AppFolder, QStringLiteral("Ann"));
    EXPECT_FALSE(studentLoggedOnElsewhere(AppFolder, QStringLiteral("Ann")).value().has_value());
    ASSERT_TRUE(holdStudentLock(AppFolder, QStringLiteral("Ann")).ok());
    EXPECT_FALSE(studentLoggedOnElsewhere(AppFolder, QStringLiteral("Ann")).value().has_value());
    releaseStudentLock();
    ForeignLock other;
    writeForeignLock(path, other);
    auto elsewhere = studentLoggedOnElsewhere(AppFolder, QStringLiteral("Ann"));
    ASSERT_TRUE(elsewhere.ok() && elsewhere->has_value());
    EXPECT_EQ((*elsewhere)->computer, QStringLiteral("PC-2"));
    other.idleSeconds = kHeldLockStaleSeconds + 1;
    writeForeignLock(path, other);
    EXPECT_FALSE(studentLoggedOnElsewhere(AppFolder, QStringLiteral("Ann")).value().has_value());
}

// Marking the held locks: a lock another computer took over while this one could not mark it is
// given up, and the teacher is told.
TEST(DataFolderLocks, ALockTakenOverMeanwhileIsGivenUpAndTold) {
    TestPlatform p;
    ASSERT_TRUE(holdStudentLock(AppFolder, QStringLiteral("Ann")).ok());
    ASSERT_TRUE(holdWorkshopLock(AppFolder).ok());
    EXPECT_EQ(refreshHeldLocks(), QStringList());
    EXPECT_TRUE(StudentLock && WorkshopLock);

    ForeignLock other;
    writeForeignLock(studentLockPath(AppFolder, QStringLiteral("Ann")), other);
    writeForeignLock(workshopLockPath(AppFolder), other);
    const QStringList notes = refreshHeldLocks();
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(has(notes[0], "Ann was logged on at the computer PC-2 (user mary)")) << notes[0].toStdString();
    EXPECT_TRUE(has(notes[1], "the Task Maker was opened at the computer PC-2")) << notes[1].toStdString();
    EXPECT_FALSE(StudentLock || WorkshopLock);
    // The other computer's locks stay.
    EXPECT_EQ(p.files.readLock(workshopLockPath(AppFolder)).value()->token, other.token);

    // The program's timer does the marking every minute and keeps the notes for the teacher.
    ASSERT_TRUE(holdStudentLock(AppFolder, QStringLiteral("Bob")).ok());
    auto* timer = qobject_cast<QTimer*>(LockRefresher.get());
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), kHeldLockRefreshMilliseconds);
    writeForeignLock(studentLockPath(AppFolder, QStringLiteral("Bob")), other);
    ResultsProblems.clear();
    timer->setInterval(1);
    QElapsedTimer waited;
    waited.start();
    while (ResultsProblems.isEmpty() && waited.elapsed() < 10000) QCoreApplication::processEvents();
    ASSERT_EQ(ResultsProblems.size(), 1);
    EXPECT_TRUE(has(ResultsProblems[0], "Bob was logged on at the computer PC-2")) << ResultsProblems[0].toStdString();
    EXPECT_FALSE(StudentLock.has_value());
}

// The options saves of the windows: a student removed meanwhile (at another computer) is not
// brought back; the step filter goes into the file as it is now, keeping what another computer
// saved.
TEST(DataFolderLocks, OptionsSavesDoNotBringBackARemovedStudentNorUndoAnothersChanges) {
    TestPlatform p;
    StudentOptions = defaultStudentOptions();
    ASSERT_TRUE(saveStudentOptions(QStringLiteral("Ann")).ok());
    ASSERT_TRUE(QFile::remove(p.path(QStringLiteral("Ann.lgn"))));
    const Status update = updateStudentOptions(QStringLiteral("Ann"));
    ASSERT_FALSE(update.ok());
    EXPECT_TRUE(has(update.error(), "The options of Ann were not saved: Ann is no longer in the data folder"))
        << update.error().toStdString();
    std::array<std::int16_t, 11> filter{};
    filter[3] = 1;
    EXPECT_FALSE(saveStepFilter(QStringLiteral("Ann"), filter).ok());
    EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("Ann.lgn"))));
    // The teacher is always there.
    ASSERT_TRUE(updateStudentOptions(QStringLiteral("teacher")).ok());

    // Another computer changed Bob's access method after this one loaded his options.
    StudentOptionsRecord loaded = defaultStudentOptions();
    loaded.AccessMethod = 1;
    StudentOptions = loaded;
    ASSERT_TRUE(saveStudentOptions(QStringLiteral("Bob")).ok());
    StudentOptionsRecord changedThere = loaded;
    changedThere.AccessMethod = 4;
    p.writeFile(QStringLiteral("Bob.lgn"), formatStudentOptions(changedThere));
    ASSERT_TRUE(saveStepFilter(QStringLiteral("Bob"), filter).ok());
    auto onDisk = parseStudentOptions(p.readFile(QStringLiteral("Bob.lgn")));
    ASSERT_TRUE(onDisk.ok());
    EXPECT_EQ(onDisk->AccessMethod, 4);
    EXPECT_EQ(onDisk->StepFilter, filter);
    EXPECT_EQ(StudentOptions, *onDisk);

    // A file that cannot be read is not written over.
    p.writeFile(QStringLiteral("Bob.lgn"), "damaged\r\n");
    const Status damaged = saveStepFilter(QStringLiteral("Bob"), filter);
    EXPECT_FALSE(damaged.ok());
    EXPECT_EQ(p.readFile(QStringLiteral("Bob.lgn")), QByteArray("damaged\r\n"));
}

}  // namespace
