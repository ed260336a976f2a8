#include "platform/LocalFileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QRegularExpression>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

bool LocalFileSystem::exists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool LocalFileSystem::isDirectory(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

namespace {

// True when a name matches a folder listing's pattern as QDir's name filters match: '*', '?' and
// '[...]' wildcards, regardless of case. The patterns the program lists with ("*", "*.lgn") are
// compared directly.
class NameFilter {
public:
    explicit NameFilter(const QString& pattern) {
        const QStringView rest = QStringView(pattern).mid(1);
        if (pattern == QLatin1String("*")) {
            kind_ = Kind::All;
        } else if (pattern.startsWith(u'*') && !rest.contains(u'*') && !rest.contains(u'?') && !rest.contains(u'[')) {
            kind_ = Kind::Ending;
            ending_ = rest.toString();
        } else {
            kind_ = Kind::Wildcard;
            wildcard_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                           QRegularExpression::CaseInsensitiveOption);
        }
    }

    bool matches(const QString& name) const {
        switch (kind_) {
            case Kind::All:
                return true;
            case Kind::Ending:
                return name.endsWith(ending_, Qt::CaseInsensitive);
            case Kind::Wildcard:
                return wildcard_.match(name).hasMatch();
        }
        return false;
    }

private:
    enum class Kind { All, Ending, Wildcard };
    Kind kind_ = Kind::All;
    QString ending_;
    QRegularExpression wildcard_;
};

QString systemError(int code) { return qt_error_string(code); }

}  // namespace

QStringList LocalFileSystem::list(const QString& folder, const QString& pattern) {
    // Every entry that is not a folder (files, hidden ones, links to files, broken links), as
    // QDir::entryList(Files | Hidden | System) gives them, but from the folder's entries' own
    // types: a data folder of thousands of tasks and pictures costs no look-up per file. Only a
    // link, or an entry of a file system that gives no type, is looked up.
    const QByteArray native = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = ::opendir(native.constData());
    if (dir == nullptr) return {};
    const NameFilter filter(pattern);
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0))) continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            isFolder = ::fstatat(::dirfd(dir), raw, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        if (isFolder) continue;
        const QString name = QFile::decodeName(raw);
        if (filter.matches(name)) names.append(name);
    }
    ::closedir(dir);
    // Exact order, code unit by code unit.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return names;
}

Result<QByteArray> LocalFileSystem::readAll(const QString& path) {
    // Opened first, asked about only when it cannot be: a list of thousands of files pays for
    // one look-up of each, not two. Plain system calls: open, its size, one read, close.
    const QByteArray native = QFile::encodeName(path);
    const int fd = path.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    const auto cannotRead = [&path](int code) {
        return Error{
            QCoreApplication::translate("LocalFileSystem", "%1 cannot be read: %2").arg(path, systemError(code))};
    };
    const auto missing = [&path] {
        return Error{QCoreApplication::translate("LocalFileSystem", "%1 does not exist").arg(path)};
    };
    if (fd < 0) {
        const int code = errno;
        if (!QFileInfo(path).isFile()) return missing();
        return cannotRead(code);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return missing();
    }
    // The size as the file was opened; a file that grows meanwhile is read to its end.
    QByteArray data(qsizetype(std::max<off_t>(info.st_size, 0)) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size()) data.resize(data.size() * 2);
        const ssize_t got = ::read(fd, data.data() + filled, size_t(data.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int code = errno;
            ::close(fd);
            return cannotRead(code);
        }
        if (got == 0) break;
        filled += got;
    }
    ::close(fd);
    data.truncate(filled);
    return data;
}

Status LocalFileSystem::writeAtomic(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Error{
            QCoreApplication::translate("LocalFileSystem", "%1 cannot be written: %2").arg(path, file.errorString())};
    }
    // QSaveFile::commit() does not notice a failed flush of its buffer (a full disk) and would
    // rename an empty sibling over the target, so flush first and check.
    if (file.write(data) != data.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Error{QCoreApplication::translate("LocalFileSystem", "%1 cannot be written: %2").arg(path, why)};
    }
    if (!file.commit()) {
        return Error{
            QCoreApplication::translate("LocalFileSystem", "%1 cannot be written: %2").arg(path, file.errorString())};
    }
    return {};
}

Status LocalFileSystem::remove(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return Error{
            QCoreApplication::translate("LocalFileSystem", "%1 cannot be deleted: there is no such file.").arg(path)};
    if (!file.remove())
        return Error{
            QCoreApplication::translate("LocalFileSystem", "%1 cannot be deleted: %2").arg(path, file.errorString())};
    return {};
}

Status LocalFileSystem::makeFolder(const QString& path) {
    if (QFileInfo(path).isDir()) return {};
    if (path.isEmpty() || !QDir().mkpath(path)) {
        return Error{QCoreApplication::translate("LocalFileSystem", "The folder %1 cannot be made").arg(path)};
    }
    return {};
}

Status LocalFileSystem::copy(const QString& source, const QString& destination) {
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        return Error{QCoreApplication::translate("LocalFileSystem", "%1 cannot be read").arg(source)};
    }
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        return Error{QCoreApplication::translate("LocalFileSystem", "%1 cannot be written: %2")
                         .arg(destination, out.errorString())};
    }
    constexpr qint64 kChunk = 1 << 16;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return Error{
                QCoreApplication::translate("LocalFileSystem", "%1 cannot be read: %2").arg(source, in.errorString())};
        }
        if (out.write(chunk) != chunk.size()) {
            const QString why = out.errorString();
            out.cancelWriting();
            return Error{
                QCoreApplication::translate("LocalFileSystem", "%1 cannot be written: %2").arg(destination, why)};
        }
    }
    if (!out.flush()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return Error{QCoreApplication::translate("LocalFileSystem", "%1 cannot be written: %2").arg(destination, why)};
    }
    if (!out.commit()) {
        return Error{QCoreApplication::translate("LocalFileSystem", "%1 cannot be written: %2")
                         .arg(destination, out.errorString())};
    }
    return {};
}

QString LocalFileSystem::currentDir() { return QDir::currentPath(); }

Status LocalFileSystem::setCurrentDir(const QString& path) {
    if (QDir::setCurrent(path)) return {};
    return Error{
        QCoreApplication::translate("LocalFileSystem", "The folder %1 cannot be made the working folder.").arg(path)};
}
