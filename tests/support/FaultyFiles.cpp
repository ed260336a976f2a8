/*
 * File systems for tests that behave like LocalFileSystem except where they are set to fail, plus
 * helpers that stage files on disk. The failing writes all go through writeHalf, which leaves a
 * half-sized ".part" sibling and returns a full-disk error while the target itself stays
 * untouched. FailingChangeFileSystem numbers every change through failsNow to decide which ones
 * fail. InstalledFileSystem swaps the process-wide file service for a scope, and TinyTmpfs gives a
 * real small file system for genuine out-of-space writes.
 */
#include "FaultyFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace {
Status writeHalf(const QString& target, const QByteArray& data) {
    QFile sibling(target + QStringLiteral(".part"));
    // Half is rounded down, so 7 bytes leave 3 in the sibling; the error is returned even if the
    // sibling itself could not be written.
    if (sibling.open(QIODevice::WriteOnly)) sibling.write(data.left(data.size() / 2));
    return Error{QStringLiteral("%1 cannot be written: No space left on device").arg(target)};
}
}  // namespace

Status HalfWritingFileSystem::writeAtomic(const QString& path, const QByteArray& data) {
    failedWrites.append(path);
    return writeHalf(path, data);
}

Status HalfWritingFileSystem::copy(const QString& source, const QString& destination) {
    // A source that cannot be read returns its own read error and is not counted in failedWrites.
    auto data = readAll(source);
    if (!data) return Error{data.error()};
    failedWrites.append(destination);
    return writeHalf(destination, *data);
}

bool FailingChangeFileSystem::failsNow(const QString& target) {
    ++changes;
    changed.append(target);
    // With failAt 3 only the third change fails; with crash also set the third and every later one
    // fail; failAt 0 never fails, as changes start at 1.
    const bool fails = changes == failAt || (crash && failAt > 0 && changes > failAt);
    if (fails) failedChanges.append(target);
    return fails;
}

Result<QByteArray> FailingChangeFileSystem::readAll(const QString& path) {
    if (unreadable.contains(path)) return Error{QStringLiteral("%1 cannot be read: Permission denied").arg(path)};
    return LocalFileSystem::readAll(path);
}

Status FailingChangeFileSystem::writeAtomic(const QString& path, const QByteArray& data) {
    if (failsNow(path)) {
        // After a crash nothing at all is written any more.
        if (crash && changes > failAt)
            return Error{QStringLiteral("%1 cannot be written: the program has stopped").arg(path)};
        return writeHalf(path, data);
    }
    return LocalFileSystem::writeAtomic(path, data);
}

Status FailingChangeFileSystem::remove(const QString& path) {
    if (failsNow(path)) return Error{QStringLiteral("%1 cannot be removed").arg(path)};
    return LocalFileSystem::remove(path);
}

Status FailingChangeFileSystem::copy(const QString& source, const QString& destination) {
    if (failsNow(destination)) {
        // Reads the source through this class's readAll, so a source listed in unreadable gives
        // the read error instead.
        auto data = readAll(source);
        if (!data) return Error{data.error()};
        return writeHalf(destination, *data);
    }
    return LocalFileSystem::copy(source, destination);
}

namespace {
Error readOnly(const QString& path) {
    return Error{QStringLiteral("%1 cannot be written: Read-only file system").arg(path)};
}
}  // namespace

Status ReadOnlyFileSystem::writeAtomic(const QString& path, const QByteArray&) { return readOnly(path); }

Status ReadOnlyFileSystem::remove(const QString& path) { return readOnly(path); }

Status ReadOnlyFileSystem::copy(const QString&, const QString& destination) { return readOnly(destination); }

Status ReadOnlyFileSystem::makeFolder(const QString& path) {
    // An existing folder counts as made, since nothing needs to change; any other path fails.
    return QFileInfo(path).isDir() ? Status{} : readOnly(path);
}

Result<LockAttempt> ReadOnlyFileSystem::takeLock(const LockRequest& request) {
    return Error{QStringLiteral("The lock file %1 cannot be made: Read-only file system").arg(request.path)};
}

Result<std::optional<LockHolder>> ReadOnlyFileSystem::refreshLock(const QString& path, const QString&) {
    return Error{QStringLiteral("The lock file %1 cannot be marked as in use: Read-only file system").arg(path)};
}

Status ReadOnlyFileSystem::releaseLock(const QString& path, const QString&) { return readOnly(path); }

void writeForeignLock(const QString& path, const ForeignLock& lock) {
    // A number no process can have (above the largest process number Linux hands out).
    constexpr qint64 kEndedProcess = 2000000000;
    QByteArray out = "Stepwick lock file\n";
    out += "computer=" + (lock.thisComputer ? QSysInfo::machineHostName() : lock.computer).toUtf8() + '\n';
    out += "user=" + lock.user.toUtf8() + '\n';
    out += "program=" + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n';
    // A pid of this process marks a live owner; any other case writes the number no process can
    // have.
    const qint64 pid = lock.thisComputer && !lock.processGone ? QCoreApplication::applicationPid() : kEndedProcess;
    out += "pid=" + QByteArray::number(pid) + '\n';
    out += "machine=" + (lock.thisComputer ? QSysInfo::machineUniqueId() : QByteArray("another-machine")) + '\n';
    out += "boot=" + (lock.thisComputer ? QSysInfo::bootUniqueId() : QByteArray("another-boot")) + '\n';
    out += "since=" + lock.since.toUTC().toString(Qt::ISODate).toUtf8() + '\n';
    out += "token=" + lock.token.toUtf8() + '\n';
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(out);
    file.close();
    // Aging follows the close, because the write itself would set the modification time to now.
    ageFile(path, lock.idleSeconds);
}

void ageFile(const QString& path, qint64 seconds) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return;
    file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// The destructor replaces only the files entry of the services current at that time, so other
// services changed meanwhile are kept; nested scopes must end in reverse order.
InstalledFileSystem::InstalledFileSystem(FileSystem& files) : previous_(platform::services().files) {
    Services s = platform::services();
    s.files = &files;
    platform::installServices(s);
}

InstalledFileSystem::~InstalledFileSystem() {
    Services s = platform::services();
    s.files = previous_;
    platform::installServices(s);
}

TinyTmpfs::TinyTmpfs(int kibibytes) {
    const QByteArray where = QFile::encodeName(dir_.path());
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
    // The size option reads, for 64, "size=64k".
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) == 0) {
        mounted_ = true;
    } else {
        why_ = QStringLiteral("mounting a tmpfs is not permitted here (%1)")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
}

TinyTmpfs::~TinyTmpfs() {
    // A lazy unmount detaches even with files still open; it runs before dir_ is destroyed, so the
    // temporary folder is removed from the underlying disk.
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

bool TinyTmpfs::setReadOnly(bool readOnly) const {
    if (!mounted_) return false;
    const unsigned long flags = MS_REMOUNT | (readOnly ? static_cast<unsigned long>(MS_RDONLY) : 0UL);
    return ::mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr, flags, nullptr) == 0;
}

void TinyTmpfs::fill() const {
    QFile filler(dir_.path() + QStringLiteral("/filler"));
    // Unbuffered writes report the full disk on the very write that fails, which ends each loop at
    // once.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Whatever room is left is smaller than a block; take it byte by byte.
    while (filler.write("x", 1) == 1) {
    }
}
