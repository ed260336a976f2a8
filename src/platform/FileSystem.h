#pragma once

#include "core/Locks.h"
#include "core/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Files and folders. Paths are absolute or relative to the working directory.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const QString& path) = 0;
    virtual bool isDirectory(const QString& path) = 0;

    // Bare names of the files in folder matching a wildcard pattern ("*.tsk"), sorted by name.
    virtual QStringList list(const QString& folder, const QString& pattern) = 0;

    virtual Result<QByteArray> readAll(const QString& path) = 0;

    // Replaces the file atomically: writes a sibling file, then renames it over the target, so
    // that a crash or a full disk leaves the old or the new file, never a mix.
    virtual Status writeAtomic(const QString& path, const QByteArray& data) = 0;

    // Deletes the file; an error names it and says why it is still there.
    virtual Status remove(const QString& path) = 0;

    // Replaces destination with a copy of source, atomically.
    virtual Status copy(const QString& source, const QString& destination) = 0;

    // Makes the folder and every missing folder above it; a folder that is there already is fine.
    virtual Status makeFolder(const QString& path) = 0;

    // Lock files (core/Locks.h). takeLock makes the file at request.path for this program unless
    // another program holds it; one left behind (isLeftBehind) is replaced, and the attempt names
    // whose it was. While another program holds it, it tries again for request.waitMilliseconds.
    // An error when the file cannot be made (a read-only folder).
    virtual Result<LockAttempt> takeLock(const LockRequest& request) = 0;
    // Marks this program's lock as still in use. Returns the holder when another program's lock
    // stands there instead (this one's was taken over); a lock that has gone is made again.
    virtual Result<std::optional<LockHolder>> refreshLock(const QString& path, const QString& token) = 0;
    // Removes the lock if it is still this program's; another program's is left alone.
    virtual Status releaseLock(const QString& path, const QString& token) = 0;
    // Who holds the lock; nothing when there is no lock file.
    virtual Result<std::optional<LockHolder>> readLock(const QString& path) = 0;

    virtual QString currentDir() = 0;
    virtual Status setCurrentDir(const QString& path) = 0;
};
