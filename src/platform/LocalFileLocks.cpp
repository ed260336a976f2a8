// Lock files on the computer's own file system or a network drive mounted on it. What they rely on
// (an exclusive create, a file time that the holder moves forward) is in docs/shared-folder.md.

#include "platform/LocalFileSystem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// A guard of a takeover that was left behind (its program stopped halfway) is removed after this.
constexpr int kTakeoverStaleSeconds = 30;
// The pause between two tries while another program holds a lock: short at first (a short lock
// is held for a few writes), longer later, so that a network drive is not asked too often.
constexpr int kFirstRetryMilliseconds = 2;
constexpr int kLongestRetryMilliseconds = 10;
// A lock that keeps changing under a take-over is given up after this many rounds.
constexpr int kMostRounds = 10000;

QString tr(const char* text) { return QCoreApplication::translate("LocalFileSystem", text); }

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A program's file name, from /proc; empty where that cannot be read. A program file replaced
// while it runs reads as "name (deleted)", which is still the same program.
QString programOfProcess(std::int64_t pid) {
    const QString link = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    QString name = QFileInfo(link).fileName();
    const QString deleted = QStringLiteral(" (deleted)");
    if (name.endsWith(deleted)) name.chop(deleted.size());
    return name;
}

// This program as its lock files describe it.
struct Identity {
    QString computer;
    QString user;
    QString program;
    std::int64_t pid = 0;
    QByteArray machine;
    QByteArray boot;
};

const Identity& me() {
    static const Identity identity = [] {
        Identity i;
        i.computer = QSysInfo::machineHostName();
        if (const passwd* account = ::getpwuid(::geteuid()); account != nullptr && account->pw_name != nullptr) {
            i.user = QString::fromLocal8Bit(account->pw_name);
        } else {
            i.user = qEnvironmentVariable("USER");
        }
        i.pid = QCoreApplication::applicationPid();
        i.program = programOfProcess(i.pid);
        if (i.program.isEmpty()) i.program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        i.machine = QSysInfo::machineUniqueId();
        i.boot = QSysInfo::bootUniqueId();
        return i;
    }();
    return identity;
}

QByteArray lockContents(const QString& token) {
    const Identity& i = me();
    QByteArray out =
        "Stepwick lock file: while it is here, the program named below is using what the file "
        "name says. Stepwick removes it when it is done.\n";
    out += "computer=" + i.computer.toUtf8() + '\n';
    out += "user=" + i.user.toUtf8() + '\n';
    out += "program=" + i.program.toUtf8() + '\n';
    out += "pid=" + QByteArray::number(static_cast<qlonglong>(i.pid)) + '\n';
    out += "machine=" + i.machine + '\n';
    out += "boot=" + i.boot + '\n';
    out += "since=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + '\n';
    out += "token=" + token.toUtf8() + '\n';
    return out;
}

bool processRunning(std::int64_t pid, const QString& program) {
    if (pid <= 0) return true;  // the file does not say: nothing shows that it has ended
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    // The number may belong to another program by now.
    const QString running = programOfProcess(pid);
    return running.isEmpty() || program.isEmpty() || running == program;
}

// A lock file as read: its bytes and what they say.
struct ReadLock {
    QByteArray bytes;
    LockHolder holder;
};

LockHolder describe(const QByteArray& bytes, const QString& path) {
    LockHolder h;
    QByteArray machine;
    QByteArray boot;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        if (key == "computer") h.computer = QString::fromUtf8(value);
        if (key == "user") h.user = QString::fromUtf8(value);
        if (key == "program") h.program = QString::fromUtf8(value);
        if (key == "pid") h.pid = value.toLongLong();
        if (key == "machine") machine = value;
        if (key == "boot") boot = value;
        if (key == "since") h.since = QDateTime::fromString(QString::fromUtf8(value), Qt::ISODate);
        if (key == "token") h.token = QString::fromUtf8(value);
    }
    const Identity& i = me();
    if (!machine.isEmpty() && !i.machine.isEmpty()) {
        h.thisComputer = machine == i.machine;
        // Made before this computer last started: its program has certainly ended.
        if (h.thisComputer && !boot.isEmpty() && !i.boot.isEmpty() && boot != i.boot) h.processGone = true;
    } else {
        h.thisComputer = !h.computer.isEmpty() && h.computer == i.computer;
    }
    if (h.thisComputer && !h.processGone) h.processGone = !processRunning(h.pid, h.program);
    const QDateTime modified = QFileInfo(path).lastModified();
    if (modified.isValid()) h.idleSeconds = std::max<qint64>(0, modified.secsTo(QDateTime::currentDateTimeUtc()));
    return h;
}

Result<std::optional<ReadLock>> readLockFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path)) return std::optional<ReadLock>();
        return Error{tr("The lock file %1 cannot be read: %2").arg(path, file.errorString())};
    }
    ReadLock read;
    read.bytes = file.read(64 * 1024);
    file.close();
    read.holder = describe(read.bytes, path);
    return std::optional<ReadLock>(read);
}

enum class Made { Created, Exists, Failed };

struct Making {
    Made made;
    int error = 0;
};

// Creates the file only if there is none (one atomic step on the server, also over NFS and SMB),
// with the whole contents written before it counts as made.
Making makeExclusive(const QString& path, const QByteArray& contents) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return {errno == EEXIST ? Made::Exists : Made::Failed, errno};
    qsizetype written = 0;
    int error = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.constData() + written, static_cast<size_t>(contents.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        written += n;
    }
    // Not synced: other programs see the file as soon as it is closed (on NFS and SMB too), and
    // one that a power cut left empty is judged by its age.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(name.constData());
        return {Made::Failed, error};
    }
    return {Made::Created};
}

Error cannotMake(const QString& path, int error) {
    return Error{tr("The lock file %1 cannot be made: %2").arg(path, errorText(error))};
}

// Replaces a lock left behind with this program's. Two programs that both find it left behind
// must not both take it: the one that makes the guard file "<lock>.takeover" does it, after
// reading the lock again. False when the lock changed or another program is taking it over.
Result<bool> takeOver(const QString& path, const ReadLock& left, const QByteArray& contents, int staleSeconds) {
    const QString guard = path + QStringLiteral(".takeover");
    const Making g = makeExclusive(guard, lockContents(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    if (g.made == Made::Failed) return cannotMake(guard, g.error);
    if (g.made == Made::Exists) {
        // Another program is at it, or one stopped halfway and left its guard.
        auto other = readLockFile(guard);
        if (other && *other && isLeftBehind((*other)->holder, kTakeoverStaleSeconds)) {
            ::unlink(QFile::encodeName(guard).constData());
        }
        return false;
    }
    bool took = false;
    std::optional<Error> failed;
    auto again = readLockFile(path);
    if (again && *again && (*again)->bytes == left.bytes && isLeftBehind((*again)->holder, staleSeconds)) {
        const QByteArray name = QFile::encodeName(path);
        if (::unlink(name.constData()) == 0 || errno == ENOENT) {
            const Making m = makeExclusive(path, contents);
            took = m.made == Made::Created;
            if (m.made == Made::Failed) failed = cannotMake(path, m.error);
        }
    }
    ::unlink(QFile::encodeName(guard).constData());
    if (failed) return *failed;
    return took;
}

}  // namespace

Result<LockAttempt> LocalFileSystem::takeLock(const LockRequest& request) {
    using Clock = std::chrono::steady_clock;
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray contents = lockContents(token);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(0, request.waitMilliseconds));
    std::chrono::milliseconds pause(kFirstRetryMilliseconds);
    for (int round = 0; round < kMostRounds; ++round) {
        const Making m = makeExclusive(request.path, contents);
        if (m.made == Made::Created) return LockAttempt{LockState::Taken, token, {}};
        if (m.made == Made::Failed) return cannotMake(request.path, m.error);
        auto read = readLockFile(request.path);
        if (!read) return Error{read.error()};
        if (!*read) continue;  // released in between
        const LockHolder& holder = (*read)->holder;
        if (isLeftBehind(holder, request.staleSeconds)) {
            auto took = takeOver(request.path, **read, contents, request.staleSeconds);
            if (!took) return Error{took.error()};
            if (*took) return LockAttempt{LockState::TakenOver, token, holder};
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return LockAttempt{LockState::Held, QString(), holder};
        std::this_thread::sleep_for(std::min<Clock::duration>(deadline - now, pause));
        pause = std::min(pause * 2, std::chrono::milliseconds(kLongestRetryMilliseconds));
    }
    return Error{tr("The lock file %1 keeps changing; it cannot be taken.").arg(request.path)};
}

Result<std::optional<LockHolder>> LocalFileSystem::refreshLock(const QString& path, const QString& token) {
    auto read = readLockFile(path);
    if (!read) return Error{read.error()};
    if (!*read) {
        // Removed by someone: made again, as this program is still using what it locks.
        const Making m = makeExclusive(path, lockContents(token));
        if (m.made == Made::Failed) return cannotMake(path, m.error);
        if (m.made == Made::Created) return std::optional<LockHolder>();
        auto now = readLockFile(path);
        if (!now) return Error{now.error()};
        if (!*now) return std::optional<LockHolder>();
        return std::optional<LockHolder>((*now)->holder);
    }
    if ((*read)->holder.token != token) return std::optional<LockHolder>((*read)->holder);
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) != 0) {
        return Error{tr("The lock file %1 cannot be marked as in use: %2").arg(path, errorText(errno))};
    }
    return std::optional<LockHolder>();
}

Status LocalFileSystem::releaseLock(const QString& path, const QString& token) {
    auto read = readLockFile(path);
    if (!read) return Error{read.error()};
    if (!*read || (*read)->holder.token != token) return {};
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        return Error{tr("The lock file %1 cannot be removed: %2").arg(path, errorText(errno))};
    }
    return {};
}

Result<std::optional<LockHolder>> LocalFileSystem::readLock(const QString& path) {
    auto read = readLockFile(path);
    if (!read) return Error{read.error()};
    if (!*read) return std::optional<LockHolder>();
    return std::optional<LockHolder>((*read)->holder);
}
