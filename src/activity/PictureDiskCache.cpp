/*
 * Stores one file per picture in a folder, named by the SHA-1 hex of the picture's absolute path.
 * Each file holds a header, the raw scanlines and a SHA-1 over all that precedes it. keep() builds
 * the whole file in memory and writes it through QSaveFile. find() reads it back through Fields
 * and rejects it at the first mismatch of magic, path, stamp, size, format, length or checksum,
 * then copies its rows into a new QImage. trim() deletes the oldest files until the folder fits a
 * byte limit. An empty folder name makes find, keep and trim do nothing.
 */
#include "activity/PictureDiskCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace {

// The layout of a copy, all numbers little-endian:
//   magic (8 bytes), the picture's absolute path (32-bit length, UTF-8), its file size and time
//   (64-bit each), the copy's width, height, QImage format and bytes per line (32-bit each),
//   the pixels (height x bytes per line), SHA-1 of everything before it (20 bytes).
constexpr char kMagic[8] = {'S', 'W', 'P', 'I', 'C', '1', '\n', '\0'};
constexpr QCryptographicHash::Algorithm kHash = QCryptographicHash::Sha1;
// This must equal the digest length of kHash, since find() reads exactly this many trailing bytes.
constexpr qsizetype kHashBytes = 20;

template <typename T>
void put(QByteArray& out, T value) {
    // The value is converted before its bytes are appended, so a file reads the same on any host.
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Reads the fields of a copy one after the other; any read past the end marks it short.
class Fields {
public:
    // Only a reference is held, so the array must outlive the reader; in find() it is a local that
    // does.
    explicit Fields(const QByteArray& bytes) : bytes_(bytes) {}
    template <typename T>
    T take() {
        T value{};
        // Once the reader is short, every take returns a zero value and the position stops moving.
        // Callers can therefore read the whole header and check isShort() once.
        if (!has(sizeof value)) return value;
        std::memcpy(&value, bytes_.constData() + at_, sizeof value);
        at_ += sizeof value;
        return qFromLittleEndian(value);
    }
    QByteArray takeBytes(qint64 n) {
        // A negative or too-long length gives an empty array; only the too-long case marks the
        // reader short.
        if (n < 0 || !has(n)) return {};
        const QByteArray part = bytes_.mid(at_, n);
        at_ += n;
        return part;
    }
    const char* here() const { return bytes_.constData() + at_; }
    bool has(qint64 n) {
        // The short flag never clears. Once one read has failed, every later has() fails too.
        if (n > bytes_.size() - at_) short_ = true;
        return !short_;
    }
    bool isShort() const { return short_; }
    qsizetype at() const { return at_; }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
    bool short_ = false;
};

// Formats a copy is kept in: packed pixels without a colour table.
bool keepsFormat(QImage::Format format) {
    // Indexed formats are refused because a copy stores only scanline bytes and no colour table.
    switch (format) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGB888:
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied:
        case QImage::Format_Grayscale8:
            return true;
        default:
            return false;
    }
}

}  // namespace

PictureDiskCache::Stamp PictureDiskCache::stampOf(const QString& path) {
    const QFileInfo info(path);
    // A missing file gets the default stamp with size -1, which find() and keep() both reject.
    if (!info.exists()) return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

PictureDiskCache::PictureDiskCache(QString folder) : folder_(std::move(folder)) {}

QString PictureDiskCache::defaultFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a writable cache location the folder is empty, which turns the disk cache off.
    return base.isEmpty() ? QString() : base + QStringLiteral("/pictures");
}

QString PictureDiskCache::entryFile(const QString& path) const {
    const QByteArray key = QFileInfo(path).absoluteFilePath().toUtf8();
    // The name is 40 hex digits plus ".pic". Relative and absolute spellings of one file map to
    // the same name.
    return folder_ + u'/' + QString::fromLatin1(QCryptographicHash::hash(key, kHash).toHex()) + QStringLiteral(".pic");
}

QImage PictureDiskCache::find(const QString& path, const Stamp& stamp, QSize atLeast) const {
    if (folder_.isEmpty() || stamp.size < 0) return {};
    QFile file(entryFile(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    Fields in(bytes);
    // A file too short for the magic yields an empty array, which fails the comparison.
    if (in.takeBytes(sizeof kMagic) != QByteArray(kMagic, sizeof kMagic)) return {};
    const auto pathBytes = in.take<quint32>();
    // The stored path must equal this picture's absolute path, so a copy belonging to another path
    // is never returned.
    if (in.takeBytes(pathBytes) != QFileInfo(path).absoluteFilePath().toUtf8()) return {};
    Stamp kept;
    kept.size = in.take<qint64>();
    kept.modified = in.take<qint64>();
    const auto width = in.take<qint32>();
    const auto height = in.take<qint32>();
    const auto format = static_cast<QImage::Format>(in.take<qint32>());
    const auto bytesPerLine = in.take<qint32>();
    // isShort is checked only after all header fields are read, because reads past the end return
    // zeros.
    if (in.isShort() || kept != stamp) return {};
    // A copy smaller than asked for is not returned; the caller decodes and writes a larger copy.
    if (width <= 0 || height <= 0 || width < atLeast.width() || height < atLeast.height()) return {};
    // A row is capped at 1 MiB, and the format must be one keep() would write.
    if (!keepsFormat(format) || bytesPerLine <= 0 || bytesPerLine > (1 << 20)) return {};
    // The product is taken in 64 bits so a large height times bytesPerLine cannot overflow int.
    const qint64 pixelBytes = qint64(height) * bytesPerLine;
    // The file is exactly as long as its header says: neither cut short nor added to.
    if (bytes.size() - in.at() != pixelBytes + kHashBytes) return {};
    // The checksum covers the header and the pixels; the 20 digest bytes follow them.
    const qsizetype checked = in.at() + pixelBytes;
    if (QCryptographicHash::hash(QByteArrayView(bytes.constData(), checked), kHash) !=
        QByteArrayView(bytes.constData() + checked, kHashBytes))
        return {};

    QImage picture(width, height, format);
    // The stored row must be at least as long as this image's row, or the copy below would read
    // into the next stored row.
    if (picture.isNull() || picture.bytesPerLine() > bytesPerLine) return {};
    const char* pixels = in.here();
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), pixels + qint64(y) * bytesPerLine, std::size_t(picture.bytesPerLine()));
    return picture;
}

bool PictureDiskCache::keep(const QString& path, const Stamp& stamp, const QImage& picture) const {
    if (folder_.isEmpty() || stamp.size < 0 || picture.isNull() || !keepsFormat(picture.format())) return false;
    // The folder is created only when the first copy is written.
    if (!QDir().mkpath(folder_)) return false;
    const QByteArray pathBytes = QFileInfo(path).absoluteFilePath().toUtf8();
    const qint64 bytesPerLine = picture.bytesPerLine();
    QByteArray out;
    out.reserve(
        qsizetype(sizeof kMagic + 4 + pathBytes.size() + 16 + 16 + picture.height() * bytesPerLine + kHashBytes));
    out.append(kMagic, sizeof kMagic);
    put<quint32>(out, quint32(pathBytes.size()));
    out.append(pathBytes);
    put<qint64>(out, stamp.size);
    put<qint64>(out, stamp.modified);
    put<qint32>(out, picture.width());
    put<qint32>(out, picture.height());
    put<qint32>(out, picture.format());
    put<qint32>(out, qint32(bytesPerLine));
    for (int y = 0; y < picture.height(); ++y)
        out.append(reinterpret_cast<const char*>(picture.constScanLine(y)), bytesPerLine);
    // The digest is taken over everything appended so far, in the same span find() checks.
    out.append(QCryptographicHash::hash(out, kHash));

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a reader
    // sees either the old copy or the new one.
    QSaveFile file(entryFile(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(out) != out.size()) {
        // The temporary file is discarded, and any earlier copy stays in place.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void PictureDiskCache::trim(qint64 maxBytes) const {
    if (folder_.isEmpty()) return;
    const QFileInfoList entries =
        QDir(folder_).entryInfoList({QStringLiteral("*.pic")}, QDir::Files, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo& entry : entries) total += entry.size();
    // Oldest first.
    for (const QFileInfo& entry : entries) {
        if (total <= maxBytes) break;
        // A file that cannot be removed stays in the total, and the loop goes on to the next file.
        if (QFile::remove(entry.absoluteFilePath())) total -= entry.size();
    }
}
