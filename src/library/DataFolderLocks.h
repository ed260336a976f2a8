#pragma once

#include "core/Locks.h"
#include "core/Result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The lock files of the data folder, so that programs on several computers (or several windows on
// one) sharing it do not overwrite each other's work (docs/shared-folder.md):
//   "<student>.student.lock"  the student is logged on at a program (held while the student works)
//   "aobj_workshop.lock"      the Task Maker is open (held while it is open)
//   "aobj_students.lock"      the list of students or an option file is being changed (short)
//   "<student>.records.lock"  the student's record files are being written (short)
// Student names hold no dot, so no student's lock can be mistaken for the folder's.

// A long-held lock is marked as in use every minute; another computer's that was not marked for
// five minutes is left behind (its computer stopped or lost the network) and may be taken over.
inline constexpr int kHeldLockStaleSeconds = 300;
inline constexpr int kHeldLockRefreshMilliseconds = 60 * 1000;
// A short lock is held for the time of a few writes; it is waited for up to a few seconds, and
// another computer's older than a minute is left behind.
inline constexpr int kShortLockStaleSeconds = 60;
inline constexpr int kShortLockWaitMilliseconds = 5000;

QString studentLockPath(const QString& folder, const QString& student);
QString recordsLockPath(const QString& folder, const QString& student);
QString workshopLockPath(const QString& folder);
QString rosterLockPath(const QString& folder);

// Where and by whom a lock is held, for a message: "at the computer PC-2 (user mary) since 9:12 AM",
// or "in another Stepwick window on this computer (vm, user mary) since 9:12 AM".
QString lockHolderText(const LockHolder& holder);

// Runs work while this program holds the short lock at lockPath, waiting for another program's.
// When it is still held after the wait, the error is busy(lockHolderText of the holder); when the
// lock file cannot be made, that error. Work runs only under the lock.
Status underShortLock(const QString& lockPath, const std::function<QString(const QString&)>& busy,
                      const std::function<Status()>& work);

// Adding or removing a student and writing an option file.
Status underRosterLock(const QString& folder, const std::function<Status()>& work);

// Writing the student's record files: the report and the spreadsheet of the results, and any
// other file that gathers the student's records. Whoever writes one reads it again under this
// lock, so that what another program added meanwhile stays.
Status underRecordsLock(const QString& folder, const QString& student, const std::function<Status()>& work);

// The student's lock for this program, which gives up the lock of the student logged on before.
// The teacher has none (nothing is recorded for the teacher). Returns what the teacher is to be
// told although the log-on goes on (a lock left behind that was taken over; a lock file that
// cannot be made), empty when nothing; an error when another program has the student, naming it
// and saying what to do.
Result<QString> holdStudentLock(const QString& folder, const QString& student);
// Gives up the student's lock (the student has left the activity), if this program holds one.
void releaseStudentLock();

// The same for the Task Maker, one per data folder.
Result<QString> holdWorkshopLock(const QString& folder);
void releaseWorkshopLock();

// The program that has the student logged on, when it is not this one and is still running.
Result<std::optional<LockHolder>> studentLoggedOnElsewhere(const QString& folder, const QString& student);

// Marks every held lock as in use, making a lock that has gone again. Returns what the teacher is
// to be told: a lock another program took over while this one did not mark it (the computer slept
// or lost the network), which is then given up.
QStringList refreshHeldLocks();
