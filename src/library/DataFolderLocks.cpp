/*
 * Manages the data folder's lock files through platform::files(). Short locks wrap one piece of
 * work and are released right after it. The student and workshop locks stay in the global
 * StudentLock and WorkshopLock slots until released or taken over. hold fills a slot, and
 * ensureRefresher starts a single timer that calls refreshHeldLocks every
 * kHeldLockRefreshMilliseconds, so other programs see those locks as in use; notes from the
 * refresh go to ResultsProblems. Messages name the holder through lockHolderText and are
 * translated in the DataFolderLocks context, with n choosing plural forms.
 */
#include "library/DataFolderLocks.h"

#include "app/Globvars.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

namespace {

const QString kTeacher = QStringLiteral("teacher");

QString tr(const char* text, int n = -1) { return QCoreApplication::translate("DataFolderLocks", text, nullptr, n); }

// The separator is always '/', whatever the platform.
QString inFolder(const QString& folder, const QString& name) { return folder + u'/' + name; }

// An invalid time gives an empty string, so lockHolderText leaves out "since". A lock from today
// shows only the local time, and an older one shows date and time, both in the default locale's
// short format. Today is decided by comparing the clock's yyyy-MM-dd with the lock's local date.
QString sinceText(const QDateTime& since) {
    if (!since.isValid()) return {};
    const QDateTime local = since.toLocalTime();
    const QLocale locale;
    const bool today = platform::clock().formatNow(QStringLiteral("yyyy-MM-dd")) == local.date().toString(Qt::ISODate);
    return today ? locale.toString(local.time(), QLocale::ShortFormat) : locale.toString(local, QLocale::ShortFormat);
}

// "If Stepwick has stopped there, ... in 4 minutes." for another computer's lock.
QString waitHint(const LockHolder& holder, const QString& what) {
    // Zero or fewer minutes means the lock may already be taken over, so no hint is added.
    // Otherwise the hint, with its plural count, follows two line breaks.
    const int minutes = minutesUntilLeftBehind(holder, kHeldLockStaleSeconds);
    if (minutes <= 0) return {};
    return QStringLiteral("\n\n") +
           tr(QT_TRANSLATE_N_NOOP("DataFolderLocks",
                                  "If Stepwick has stopped there (the computer was switched off or "
                                  "lost the network), %1 in %n minute(s)."),
              minutes)
               .arg(what);
}

// Why a lock left behind could be taken over.
QString leftBehindReason(const LockHolder& holder) {
    if (holder.thisComputer) {
        return tr(QT_TRANSLATE_NOOP("DataFolderLocks", "that window is no longer open"));
    }
    // Idle time is rounded down to whole minutes, so 359 seconds gives 5.
    return tr(QT_TRANSLATE_N_NOOP("DataFolderLocks", "Stepwick has not been heard from there for %n minute(s)"),
              static_cast<int>(holder.idleSeconds / 60));
}

// Only one timer is ever made, and the LockRefresher global keeps it alive. Its lambda skips notes
// already in ResultsProblems, so a repeated report shows once.
void ensureRefresher() {
    if (LockRefresher) return;
    auto* timer = new QTimer;
    timer->setInterval(kHeldLockRefreshMilliseconds);
    QObject::connect(timer, &QTimer::timeout, [] {
        // The teacher hears of it with the results' problems, at the task list or the main menu.
        for (const QString& note : refreshHeldLocks()) {
            if (!ResultsProblems.contains(note)) ResultsProblems.append(note);
        }
    });
    timer->start();
    LockRefresher = std::shared_ptr<QObject>(timer);
}

void release(std::optional<HeldLock>& held) {
    if (!held) return;
    // The slot is emptied even when the release fails; the failure is only logged.
    if (Status s = platform::files().releaseLock(held->path, held->token); !s) qWarning("%s", qPrintable(s.error()));
    held.reset();
}

// What taking a long-held lock gave: the note for the teacher, or the error naming the holder.
struct HeldLockTexts {
    std::function<QString(const LockHolder&)> held;
    std::function<QString(const LockHolder&)> takenOver;
    std::function<QString(const QString&)> cannotMake;
};

Result<QString> hold(std::optional<HeldLock>& slot, const QString& path, const QString& name,
                     const HeldLockTexts& texts) {
    // Asking again for the lock already held only refreshes it. A refresh that fails, or finds no
    // other holder, keeps the slot and reports nothing. A refresh that returns another holder
    // means the lock was taken over, so the slot is dropped without releasing a file that now
    // belongs to someone else.
    if (slot && slot->path == path) {
        auto still = platform::files().refreshLock(path, slot->token);
        if (!still || !*still) return QString();
        slot.reset();  // taken over meanwhile: ask again below, which names the holder
    }
    // Before the new lock is taken, any lock held for a different path is given up, such as the
    // previous student's.
    release(slot);
    // A wait of 0 ms means a live lock fails at once instead of blocking. Another program's lock
    // counts as left behind after kHeldLockStaleSeconds.
    auto attempt = platform::files().takeLock({path, kHeldLockStaleSeconds, 0});
    // The cannotMake text is returned as a value, not as an Error, so the caller goes on and shows
    // it as a note.
    if (!attempt) return texts.cannotMake(attempt.error());
    if (attempt->state == LockState::Held) return Error{texts.held(attempt->holder)};
    slot = HeldLock{path, attempt->token, name};
    ensureRefresher();
    // A free lock gives an empty string; a left-behind lock that was taken gives the takenOver
    // note.
    return attempt->state == LockState::TakenOver ? texts.takenOver(attempt->holder) : QString();
}

}  // namespace

QString studentLockPath(const QString& folder, const QString& student) {
    return inFolder(folder, student + QStringLiteral(".student.lock"));
}

QString recordsLockPath(const QString& folder, const QString& student) {
    return inFolder(folder, student + QStringLiteral(".records.lock"));
}

QString workshopLockPath(const QString& folder) { return inFolder(folder, QStringLiteral("aobj_workshop.lock")); }

QString rosterLockPath(const QString& folder) { return inFolder(folder, QStringLiteral("aobj_students.lock")); }

QString lockHolderText(const LockHolder& holder) {
    QString where;
    // An empty computer name is tested first, so thisComputer is not looked at in that case.
    if (holder.computer.isEmpty()) {
        where = tr(QT_TRANSLATE_NOOP("DataFolderLocks", "at another computer"));
    } else if (holder.thisComputer) {
        where =
            holder.user.isEmpty()
                ? tr(QT_TRANSLATE_NOOP("DataFolderLocks", "in another Stepwick window on this computer (%1)"))
                      .arg(holder.computer)
                : tr(QT_TRANSLATE_NOOP("DataFolderLocks", "in another Stepwick window on this computer (%1, user %2)"))
                      .arg(holder.computer, holder.user);
    } else {
        where = holder.user.isEmpty()
                    ? tr(QT_TRANSLATE_NOOP("DataFolderLocks", "at the computer %1")).arg(holder.computer)
                    : tr(QT_TRANSLATE_NOOP("DataFolderLocks", "at the computer %1 (user %2)"))
                          .arg(holder.computer, holder.user);
    }
    const QString since = sinceText(holder.since);
    if (since.isEmpty()) return where;
    return tr(QT_TRANSLATE_NOOP("DataFolderLocks", "%1 since %2")).arg(where, since);
}

Status underShortLock(const QString& lockPath, const std::function<QString(const QString&)>& busy,
                      const std::function<Status()>& work) {
    // Unlike the held locks, this waits up to kShortLockWaitMilliseconds. Another program's lock
    // counts as left behind after kShortLockStaleSeconds.
    auto attempt = platform::files().takeLock({lockPath, kShortLockStaleSeconds, kShortLockWaitMilliseconds});
    if (!attempt) return Error{attempt.error()};
    if (attempt->state == LockState::Held) return Error{busy(lockHolderText(attempt->holder))};
    // Work runs only once the lock is held. Its status is returned even when releasing the lock
    // fails.
    const Status done = work();
    // A lock file that stayed would hold the others up until this program ends.
    if (Status s = platform::files().releaseLock(lockPath, attempt->token); !s) qWarning("%s", qPrintable(s.error()));
    return done;
}

Status underRosterLock(const QString& folder, const std::function<Status()>& work) {
    const auto busy = [](const QString& where) -> QString {
        return tr(QT_TRANSLATE_NOOP("DataFolderLocks",
                                    "The list of students is being changed %1. Please try again in a moment."))
            .arg(where);
    };
    return underShortLock(rosterLockPath(folder), busy, work);
}

Status underRecordsLock(const QString& folder, const QString& student, const std::function<Status()>& work) {
    const auto busy = [&student](const QString& where) -> QString {
        return tr(QT_TRANSLATE_NOOP("DataFolderLocks", "the files of %1 are being written %2")).arg(student, where);
    };
    return underShortLock(recordsLockPath(folder, student), busy, work);
}

Result<QString> holdStudentLock(const QString& folder, const QString& student) {
    // The teacher and an empty name take no lock, but they still give up any student lock held so
    // far. Logging the teacher on therefore frees the previous student's lock.
    if (student.isEmpty() || student == kTeacher) {
        releaseStudentLock();
        return QString();
    }
    HeldLockTexts texts;
    // These lambdas capture student by reference. They run only inside the hold call below, while
    // student is still alive.
    texts.held = [&student](const LockHolder& holder) -> QString {
        return tr(QT_TRANSLATE_NOOP("DataFolderLocks",
                                    "%1 is already logged on %2, so %1 was not logged on here: a student works at "
                                    "one computer at a time, so that no result is lost.\n\nTo go on here, go back to "
                                    "the main menu there (or quit Stepwick there), then log %1 on here again."))
                   .arg(student, lockHolderText(holder)) +
               waitHint(holder, tr(QT_TRANSLATE_NOOP("DataFolderLocks", "%1 can be logged on here")).arg(student));
    };
    texts.takenOver = [&student](const LockHolder& holder) -> QString {
        return tr(QT_TRANSLATE_NOOP("DataFolderLocks",
                                    "%1 was still marked as logged on %2, but %3. %1 is now logged on here; the "
                                    "results saved there are kept."))
            .arg(student, lockHolderText(holder), leftBehindReason(holder));
    };
    texts.cannotMake = [&student](const QString& why) -> QString {
        return tr(QT_TRANSLATE_NOOP("DataFolderLocks",
                                    "Stepwick could not mark %1 as logged on in the data folder (%2). Other computers "
                                    "cannot see that %1 is working here: make sure %1 is not logged on at another "
                                    "computer at the same time. If the folder is read-only, results cannot be saved "
                                    "either."))
            .arg(student, why);
    };
    return hold(StudentLock, studentLockPath(folder, student), student, texts);
}

void releaseStudentLock() { release(StudentLock); }

Result<QString> holdWorkshopLock(const QString& folder) {
    HeldLockTexts texts;
    texts.held = [](const LockHolder& holder) -> QString {
        return tr(QT_TRANSLATE_NOOP(
                      "DataFolderLocks",
                      "The Task Maker is already open %1. Only one Task Maker can be open on this "
                      "data folder at a time, so that no task or picture is changed in two places at "
                      "once.\n\nLeave the Task Maker there with its Main Menu button, then open it here."))
                   .arg(lockHolderText(holder)) +
               waitHint(holder, tr(QT_TRANSLATE_NOOP("DataFolderLocks", "it can be opened here")));
    };
    texts.takenOver = [](const LockHolder& holder) -> QString {
        return tr(QT_TRANSLATE_NOOP("DataFolderLocks",
                                    "The Task Maker was still marked as open %1, but %2. It is now open here."))
            .arg(lockHolderText(holder), leftBehindReason(holder));
    };
    texts.cannotMake = [](const QString& why) -> QString {
        return tr(QT_TRANSLATE_NOOP("DataFolderLocks",
                                    "Stepwick could not mark the Task Maker as open in the data folder (%1). Other "
                                    "computers cannot see that it is open here: make sure it is not open at another "
                                    "computer at the same time."))
            .arg(why);
    };
    // An empty name marks the workshop lock; refreshHeldLocks uses it to pick its message.
    return hold(WorkshopLock, workshopLockPath(folder), QString(), texts);
}

void releaseWorkshopLock() { release(WorkshopLock); }

Result<std::optional<LockHolder>> studentLoggedOnElsewhere(const QString& folder, const QString& student) {
    auto read = platform::files().readLock(studentLockPath(folder, student));
    // A lock file that cannot be read is an error, while no lock file at all means nobody holds
    // it.
    if (!read) return Error{read.error()};
    const std::optional<LockHolder>& holder = *read;
    if (!holder) return std::optional<LockHolder>();
    // A lock with this program's token is its own student lock, and a left-behind lock no longer
    // counts; both report nobody.
    if (StudentLock && StudentLock->token == holder->token) return std::optional<LockHolder>();
    if (isLeftBehind(*holder, kHeldLockStaleSeconds)) return std::optional<LockHolder>();
    return holder;
}

QStringList refreshHeldLocks() {
    QStringList notes;
    // Both slots are checked in turn, and an empty slot is skipped.
    for (std::optional<HeldLock>* held : {&StudentLock, &WorkshopLock}) {
        if (!*held) continue;
        auto refreshed = platform::files().refreshLock((*held)->path, (*held)->token);
        // A folder that cannot be reached now is tried again at the next refresh.
        if (!refreshed || !*refreshed) continue;
        const QString where = lockHolderText(**refreshed);
        if ((*held)->name.isEmpty()) {
            notes.append(tr(QT_TRANSLATE_NOOP("DataFolderLocks",
                                              "While this computer could not reach the data folder, the Task Maker "
                                              "was opened %1. A task or picture changed in both places keeps the "
                                              "last change only: leave one of the two Task Makers."))
                             .arg(where));
        } else {
            notes.append(tr(QT_TRANSLATE_NOOP("DataFolderLocks",
                                              "While this computer could not reach the data folder, %1 was logged on "
                                              "%2. The results of both computers are kept; let %1 work at one "
                                              "computer only."))
                             .arg((*held)->name, where));
        }
        // The slot is emptied without releasing the file, which now belongs to the other program.
        // A later hold for the same path then makes a fresh attempt that names that holder.
        held->reset();
    }
    return notes;
}
