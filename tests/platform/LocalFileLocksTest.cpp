#include "platform/LocalFileSystem.h"

#include "FaultyFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr int kStale = 300;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Taken, then held for everyone else (another thread of this program counts as another holder of
// its own lock file), released, and free again. The file names this computer, the user and since
// when.
TEST(LocalFileLocks, TakenHeldReleasedAndTheFileSaysWhoAndSinceWhen) {
    QTemporaryDir folder;
    LocalFileSystem files;
    const QString path = folder.filePath(QStringLiteral("Ann.student.lock"));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    auto first = files.takeLock({path, kStale, 0});
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    EXPECT_EQ(first->state, LockState::Taken);
    EXPECT_FALSE(first->token.isEmpty());

    auto second = files.takeLock({path, kStale, 0});
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->state, LockState::Held);
    const LockHolder& h = second->holder;
    EXPECT_EQ(h.computer, QSysInfo::machineHostName());
    EXPECT_FALSE(h.user.isEmpty());
    EXPECT_EQ(h.pid, QCoreApplication::applicationPid());
    EXPECT_TRUE(h.thisComputer);
    EXPECT_FALSE(h.processGone);
    EXPECT_EQ(h.token, first->token);
    EXPECT_TRUE(h.since >= before && h.since <= QDateTime::currentDateTimeUtc().addSecs(1))
        << h.since.toString(Qt::ISODate).toStdString();
    EXPECT_TRUE(bytesOf(path).startsWith("Stepwick lock file"));

    auto read = files.readLock(path);
    ASSERT_TRUE(read.ok() && read->has_value());
    EXPECT_EQ(**read, h);

    // Another's release leaves the lock; the holder's removes it.
    EXPECT_TRUE(files.releaseLock(path, QStringLiteral("not this one")).ok());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(files.releaseLock(path, first->token).ok());
    EXPECT_FALSE(QFile::exists(path));
    auto none = files.readLock(path);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
    auto again = files.takeLock({path, kStale, 0});
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->state, LockState::Taken);
    EXPECT_NE(again->token, first->token);
}

// Locks other programs left: which are taken over (naming whose they were) and which are held.
TEST(LocalFileLocks, OnlyLocksLeftBehindAreTakenOver) {
    struct Case {
        const char* what;
        ForeignLock lock;
        LockState state;
    };
    ForeignLock runningHere;
    runningHere.thisComputer = true;
    ForeignLock endedHere = runningHere;
    endedHere.processGone = true;
    endedHere.idleSeconds = 5;
    ForeignLock fresh;
    fresh.idleSeconds = 10;
    ForeignLock silent;
    silent.idleSeconds = kStale + 60;
    ForeignLock silentButHere = runningHere;
    silentButHere.idleSeconds = 100000;
    const Case cases[] = {
        {"a running program on this computer", runningHere, LockState::Held},
        {"an ended program on this computer", endedHere, LockState::TakenOver},
        {"another computer, marked 10 s ago", fresh, LockState::Held},
        {"another computer, silent 6 min", silent, LockState::TakenOver},
        {"a running program on this computer that was silent for a day", silentButHere, LockState::Held},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        LocalFileSystem files;
        const QString path = folder.filePath(QStringLiteral("aobj_workshop.lock"));
        writeForeignLock(path, c.lock);
        auto attempt = files.takeLock({path, kStale, 0});
        ASSERT_TRUE(attempt.ok()) << c.what << ": " << attempt.error().toStdString();
        EXPECT_EQ(attempt->state, c.state) << c.what;
        EXPECT_EQ(attempt->holder.token, c.lock.token) << c.what;
        EXPECT_EQ(attempt->holder.user, c.lock.user) << c.what;
        const bool ours = c.state == LockState::TakenOver;
        auto now = files.readLock(path);
        ASSERT_TRUE(now.ok() && now->has_value()) << c.what;
        EXPECT_EQ((*now)->token, ours ? attempt->token : c.lock.token) << c.what;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".takeover"))) << c.what;
    }
}

// A lock made on this computer before it was last started belongs to a program that has ended,
// whatever its process number is now.
TEST(LocalFileLocks, ALockFromBeforeTheComputerStartedIsLeftBehind) {
    if (QSysInfo::machineUniqueId().isEmpty() || QSysInfo::bootUniqueId().isEmpty())
        GTEST_SKIP() << "this computer has no machine or boot id";
    QTemporaryDir folder;
    LocalFileSystem files;
    const QString path = folder.filePath(QStringLiteral("Ann.student.lock"));
    ForeignLock running;
    running.thisComputer = true;
    writeForeignLock(path, running);
    QByteArray bytes = bytesOf(path);
    bytes.replace(QByteArray("boot=").append(QSysInfo::bootUniqueId()), QByteArray("boot=an-earlier-start"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    auto attempt = files.takeLock({path, kStale, 0});
    ASSERT_TRUE(attempt.ok());
    EXPECT_EQ(attempt->state, LockState::TakenOver);
    EXPECT_TRUE(attempt->holder.processGone);
}

// A file that says nothing useful (empty while its maker writes it, or damaged) is held while it is
// new and taken over once it is old.
TEST(LocalFileLocks, ALockFileThatSaysNothingIsJudgedByItsAge) {
    QTemporaryDir folder;
    LocalFileSystem files;
    const QString path = folder.filePath(QStringLiteral("Bob.records.lock"));
    for (const QByteArray& junk : {QByteArray(), QByteArray("\xff\xfe garbage\n=\n==")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
        f.close();
        auto young = files.takeLock({path, 60, 0});
        ASSERT_TRUE(young.ok());
        EXPECT_EQ(young->state, LockState::Held);
        EXPECT_TRUE(young->holder.computer.isEmpty());
        ageFile(path, 120);
        auto old = files.takeLock({path, 60, 0});
        ASSERT_TRUE(old.ok());
        EXPECT_EQ(old->state, LockState::TakenOver);
        ASSERT_TRUE(files.releaseLock(path, old->token).ok());
    }
}

// A take-over stopped halfway leaves its guard: once that is left behind too, the next one goes on.
TEST(LocalFileLocks, AGuardLeftByATakeOverThatStoppedIsClearedAway) {
    QTemporaryDir folder;
    LocalFileSystem files;
    const QString path = folder.filePath(QStringLiteral("aobj_workshop.lock"));
    ForeignLock silent;
    silent.idleSeconds = kStale + 60;
    writeForeignLock(path, silent);
    ForeignLock stoppedGuard;
    stoppedGuard.thisComputer = true;
    stoppedGuard.processGone = true;
    writeForeignLock(path + QStringLiteral(".takeover"), stoppedGuard);
    auto attempt = files.takeLock({path, kStale, 500});
    ASSERT_TRUE(attempt.ok());
    EXPECT_EQ(attempt->state, LockState::TakenOver);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".takeover")));

    // A guard of a take-over that is still going on is respected: the lock stays as it is.
    ASSERT_TRUE(files.releaseLock(path, attempt->token).ok());
    writeForeignLock(path, silent);
    ForeignLock busyGuard;
    busyGuard.thisComputer = true;
    writeForeignLock(path + QStringLiteral(".takeover"), busyGuard);
    auto waiting = files.takeLock({path, kStale, 100});
    ASSERT_TRUE(waiting.ok());
    EXPECT_EQ(waiting->state, LockState::Held);
    EXPECT_EQ(waiting->holder.token, silent.token);
}

// Marking the lock as in use moves its time forward; a lock another program took over in the
// meantime is reported and left alone; a lock that was removed is made again.
TEST(LocalFileLocks, RefreshMarksTheLockAndNoticesWhenItIsNoLongerThisPrograms) {
    QTemporaryDir folder;
    LocalFileSystem files;
    const QString path = folder.filePath(QStringLiteral("Ann.student.lock"));
    auto taken = files.takeLock({path, kStale, 0});
    ASSERT_TRUE(taken.ok());
    ageFile(path, 200);
    ASSERT_GE(files.readLock(path).value()->idleSeconds, 199);
    auto refreshed = files.refreshLock(path, taken->token);
    ASSERT_TRUE(refreshed.ok()) << refreshed.error().toStdString();
    EXPECT_FALSE(refreshed->has_value());
    EXPECT_LE(files.readLock(path).value()->idleSeconds, 2);

    ForeignLock other;
    writeForeignLock(path, other);
    auto lost = files.refreshLock(path, taken->token);
    ASSERT_TRUE(lost.ok());
    ASSERT_TRUE(lost->has_value());
    EXPECT_EQ((*lost)->computer, QStringLiteral("PC-2"));
    EXPECT_EQ(files.readLock(path).value()->token, other.token);

    QFile::remove(path);
    auto remade = files.refreshLock(path, taken->token);
    ASSERT_TRUE(remade.ok());
    EXPECT_FALSE(remade->has_value());
    EXPECT_EQ(files.readLock(path).value()->token, taken->token);
}

// While another holds the lock, the attempt waits for it as long as it was asked to.
TEST(LocalFileLocks, AWaitingAttemptGetsTheLockWhenItIsGivenUp) {
    QTemporaryDir folder;
    LocalFileSystem files;
    const QString path = folder.filePath(QStringLiteral("aobj_students.lock"));
    auto first = files.takeLock({path, 60, 0});
    ASSERT_TRUE(first.ok());
    std::atomic<bool> released{false};
    std::thread holder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        released = files.releaseLock(path, first->token).ok();
    });
    auto second = files.takeLock({path, 60, 10000});
    holder.join();
    EXPECT_TRUE(released);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->state, LockState::Taken);
}

// A folder that cannot be written: the lock file cannot be made, and the error says which and why.
TEST(LocalFileLocks, AReadOnlyFolderGivesAnErrorNamingTheLockFile) {
    TinyTmpfs disk;
    if (!disk.mounted()) GTEST_SKIP() << disk.why().toStdString();
    const QString where = disk.path();
    ASSERT_TRUE(disk.setReadOnly(true));
    LocalFileSystem files;
    const QString path = where + QStringLiteral("/Ann.student.lock");
    auto attempt = files.takeLock({path, kStale, 0});
    ASSERT_FALSE(attempt.ok());
    EXPECT_TRUE(attempt.error().contains(path)) << attempt.error().toStdString();
    EXPECT_TRUE(attempt.error().contains(QStringLiteral("Read-only file system"))) << attempt.error().toStdString();
    EXPECT_TRUE(disk.setReadOnly(false));
}

}  // namespace
