#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Display-size copies of large pictures, kept between runs in a folder of the user's cache (never
// the data folder): a photograph of several megabytes that the board shows 170 pixels wide is
// read back from its copy in a millisecond instead of being decoded again.
//
// One file per picture, named after the picture's absolute path. It holds the picture's file
// size and modification time when the copy was made, the copy's pixels and a checksum over the
// whole. A copy whose picture has changed since, that is smaller than asked for or that is
// damaged in any way is not returned (the caller decodes and keeps a new copy). Nothing here
// reports an error: a folder that cannot be written only means that nothing is kept.
//
// find() and keep() may be called from several threads at once.
class PictureDiskCache {
public:
    // The file's size and modification time: a copy is valid while both are unchanged.
    struct Stamp {
        qint64 size = -1;
        qint64 modified = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);

    // `folder` is created when the first copy is kept. An empty folder keeps nothing.
    explicit PictureDiskCache(QString folder);

    // The copy of the picture at `path` whose file had `stamp`, if it is there, intact and at
    // least `atLeast` in both directions; a null image otherwise.
    QImage find(const QString& path, const Stamp& stamp, QSize atLeast) const;

    // Keeps `picture` as the copy of the picture at `path` (replacing the file atomically).
    // False when it cannot be kept (the folder cannot be written, a picture with a colour table).
    bool keep(const QString& path, const Stamp& stamp, const QImage& picture) const;

    // Removes the copies written longest ago until the folder holds at most `maxBytes`.
    void trim(qint64 maxBytes) const;

    // The file that holds (or would hold) the copy of the picture at `path`.
    QString entryFile(const QString& path) const;

    const QString& folder() const { return folder_; }

    // <the user's cache folder>/pictures: QStandardPaths::CacheLocation, which follows
    // XDG_CACHE_HOME.
    static QString defaultFolder();

private:
    QString folder_;
};
