/*
 * Implements FileSystem with POSIX calls and QSaveFile; the four lock methods share one lock file
 * of key=value lines, whose token tells this program's lock from another program's.
 */
#pragma once

#include "platform/FileSystem.h"

// The computer's own file system. The lock files are in LocalFileLocks.cpp.
class LocalFileSystem : public FileSystem {
public:
    bool exists(const QString& path) override;
    bool isDirectory(const QString& path) override;
    QStringList list(const QString& folder, const QString& pattern) override;
    Result<QByteArray> readAll(const QString& path) override;
    Status writeAtomic(const QString& path, const QByteArray& data) override;
    Status remove(const QString& path) override;
    Status copy(const QString& source, const QString& destination) override;
    Status makeFolder(const QString& path) override;
    // Pauses double from 2 to 10 ms until the wait ends; a lock left behind is replaced only by
    // the program that creates its .takeover guard.
    Result<LockAttempt> takeLock(const LockRequest& request) override;
    Result<std::optional<LockHolder>> refreshLock(const QString& path, const QString& token) override;
    Status releaseLock(const QString& path, const QString& token) override;
    Result<std::optional<LockHolder>> readLock(const QString& path) override;
    QString currentDir() override;
    Status setCurrentDir(const QString& path) override;
};
