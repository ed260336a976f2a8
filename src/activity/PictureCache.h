#pragma once

#include "activity/PictureDiskCache.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

// The pictures of the board, decoded once and shown at any size. A picture is decoded at the
// smallest of its whole fractions (1/8, 1/4, 1/2, 1) that is not smaller than it is shown: a
// 4000 x 3000 photograph shown 170 pixels wide is never held at full resolution, and JPEG
// decodes such a fraction several times faster. Any size up to that is then scaled from the
// decoded picture, so the same task laid out again (or with a pixel more or less) needs no
// decoding. A file changed on disk is decoded afresh.
//
// A picture decoded at a half or less of its size is also kept on disk (PictureDiskCache), so
// that the next run reads the small copy instead of decoding the large file. Whatever goes wrong
// with the copies (a damaged or stale copy, a cache folder that cannot be written) only means
// that the picture is decoded from its file: it never shows as an error.
class PictureCache {
public:
    // Copies kept in the user's cache folder (PictureDiskCache::defaultFolder()).
    PictureCache();
    // Copies kept in `diskFolder`; none when it is empty.
    explicit PictureCache(const QString& diskFolder);

    // The picture at `size`, keeping its proportions as fittedPicture does (activity/PictureFit.h);
    // a null image when the file cannot be read, with the reason in `error`.
    QImage at(const QString& path, QSize size, QString* error = nullptr);

    // Decodes those of the pictures that are not at hand yet, side by side on the processor's
    // cores, so that the calls of at() that follow find them.
    void prefetch(const std::vector<std::pair<QString, QSize>>& pictures);

    // Forgets the decoded pictures (the copies on disk stay).
    void clear();

    // How the pictures at hand were obtained, since this cache was made.
    struct Counts {
        int decoded = 0;   // from their files
        int fromDisk = 0;  // from the copies on disk
    };
    Counts counts() const { return counts_; }

private:
    using Stamp = PictureDiskCache::Stamp;
    struct Entry {
        Stamp stamp;  // the file's size and time when it was decoded
        QImage decoded;
        QString error;
        bool fromDisk = false;
        bool keptOnDisk = false;  // a new copy was written
    };
    static Entry decode(const PictureDiskCache& disk, const QString& path, const Stamp& stamp, QSize size);
    bool covers(const QString& path, const Stamp& stamp, QSize size) const;
    void keep(const QString& path, Entry entry);

    PictureDiskCache disk_;
    QHash<QString, Entry> entries_;
    qint64 bytes_ = 0;
    Counts counts_;
    bool diskTrimmed_ = false;
};
