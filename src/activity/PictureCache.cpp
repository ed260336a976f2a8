/*
 * Keeps decoded pictures in memory, keyed by path and tagged with the file's stamp. On a miss it
 * tries a disk copy first and only then decodes the file. at() and prefetch() both ask covers()
 * whether the held entry still serves, call decode() on a miss and store the result with keep(),
 * which tracks the byte total and the counts. decode() is static and touches only the disk cache.
 * prefetch() runs it in parallel and stores the results afterwards on the calling thread, so the
 * hash and counters are only changed there.
 */
#include "activity/PictureCache.h"

#include "activity/PictureFit.h"
#include "core/Parallel.h"

#include <QImageReader>
#include <algorithm>

namespace {

// Decoded pictures kept: about forty large photographs' worth at their eighth.
constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
// Copies kept on disk: some three hundred photographs' eighths.
constexpr qint64 kMaxDiskBytes = 256 * 1024 * 1024;

// Each fraction rounds up. For 4000 x 3000 shown at 170 x 128, one eighth (500 x 375) already
// covers it. Shown at 600 x 400, one eighth is too narrow and one quarter (1000 x 750) is taken.
// When even a half falls short, the full size is used.
QSize fractionFor(QSize full, QSize shown) {
    for (const int denominator : {8, 4, 2}) {
        const QSize part((full.width() + denominator - 1) / denominator,
                         (full.height() + denominator - 1) / denominator);
        if (part.width() >= shown.width() && part.height() >= shown.height()) return part;
    }
    return full;
}

// A copy on disk pays where decoding the file costs much more than reading the copy: the
// picture was decoded at a half or less of its size.
bool worthACopy(QSize full, QSize decoded) {
    // The decoded area must be at most a quarter of the full area. 4000 x 3000 decoded at 2000 x
    // 1500 gives 12,000,000 on each side and is kept; a full-size decode is not.
    return full.isValid() && qint64(decoded.width()) * decoded.height() * 4 <= qint64(full.width()) * full.height();
}

}  // namespace

PictureCache::PictureCache() : PictureCache(PictureDiskCache::defaultFolder()) {}

PictureCache::PictureCache(const QString& diskFolder) : disk_(diskFolder) {}

PictureCache::Entry PictureCache::decode(const PictureDiskCache& disk, const QString& path, const Stamp& stamp,
                                         QSize size) {
    Entry entry;
    entry.stamp = stamp;
    // An invalid or empty size means a full-size decode with no disk lookup and no copy.
    const bool sized = size.isValid() && !size.isEmpty();
    if (sized) {
        // The disk copy is used only if it matches the stamp and is at least `size` in both
        // directions.
        entry.decoded = disk.find(path, stamp, size);
        if (!entry.decoded.isNull()) {
            entry.fromDisk = true;
            return entry;
        }
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    // If the header gives no size, the reader decodes at full size.
    if (full.isValid() && sized) reader.setScaledSize(fractionFor(full, size));
    entry.decoded = reader.read();
    if (entry.decoded.isNull()) {
        // The error is stored in the entry. covers() treats a null picture with an unchanged stamp
        // as covered, so later calls report this error without reading the file again.
        entry.error = reader.errorString();
    } else if (sized && worthACopy(full, entry.decoded.size())) {
        entry.keptOnDisk = disk.keep(path, stamp, entry.decoded);
    }
    return entry;
}

bool PictureCache::covers(const QString& path, const Stamp& stamp, QSize size) const {
    const auto found = entries_.constFind(path);
    // An entry with another stamp is treated as absent, so a changed file is decoded afresh.
    if (found == entries_.constEnd() || found->stamp != stamp) return false;
    // A picture that could not be read stays unreadable until the file changes.
    if (found->decoded.isNull()) return true;
    // A larger held picture covers the request because at() scales it down; a smaller one forces a
    // new decode.
    return found->decoded.width() >= size.width() && found->decoded.height() >= size.height();
}

void PictureCache::keep(const QString& path, Entry entry) {
    // A failed read is counted under `decoded` as well.
    ++(entry.fromDisk ? counts_.fromDisk : counts_.decoded);
    if (entry.keptOnDisk && !diskTrimmed_) {
        // Once a run, after its first new copy: the folder does not grow without end.
        diskTrimmed_ = true;
        // The trim runs right after the first new copy is written, so that copy is already in the
        // folder when the size is measured.
        disk_.trim(kMaxDiskBytes);
    }
    // A replaced entry's bytes are subtracted first so the total is not counted twice.
    if (const auto old = entries_.constFind(path); old != entries_.constEnd()) bytes_ -= old->decoded.sizeInBytes();
    bytes_ += entry.decoded.sizeInBytes();
    // Over the limit, every held picture is dropped and only the new one stays. A single picture
    // larger than kMaxBytes is therefore still kept.
    if (bytes_ > kMaxBytes) {
        entries_.clear();
        bytes_ = entry.decoded.sizeInBytes();
    }
    entries_.insert(path, std::move(entry));
}

QImage PictureCache::at(const QString& path, QSize size, QString* error) {
    const Stamp stamp = PictureDiskCache::stampOf(path);
    // After this line the path is always in entries_, either already covered or just inserted, so
    // the lookup below does not create an empty entry.
    if (!covers(path, stamp, size)) keep(path, decode(disk_, path, stamp, size));
    const Entry& entry = entries_[path];
    if (entry.decoded.isNull()) {
        if (error != nullptr) *error = entry.error;
        return {};
    }
    // With no size, or the exact size, the held image is returned as it is; otherwise it is fitted
    // to the size.
    if (!size.isValid() || size.isEmpty() || entry.decoded.size() == size) return entry.decoded;
    return fittedPicture(entry.decoded, size);
}

void PictureCache::prefetch(const std::vector<std::pair<QString, QSize>>& pictures) {
    struct Job {
        QString path;
        Stamp stamp;
        QSize size;
        Entry result;
    };
    std::vector<Job> jobs;
    for (const auto& [path, size] : pictures) {
        const Stamp stamp = PictureDiskCache::stampOf(path);
        // A path listed twice is queued once, with the first size given for it.
        const bool queued = std::any_of(jobs.begin(), jobs.end(), [&path](const Job& j) { return j.path == path; });
        if (!queued && !covers(path, stamp, size)) jobs.push_back({path, stamp, size, {}});
    }
    // Each job writes only its own `result`, and decode() reads none of this object's members
    // except the disk cache.
    forEachIndexInParallel(jobs.size(), [this, &jobs](std::size_t i) {
        jobs[i].result = decode(disk_, jobs[i].path, jobs[i].stamp, jobs[i].size);
    });
    // Results are stored one by one on the calling thread, in list order.
    for (Job& job : jobs) keep(job.path, std::move(job.result));
}

void PictureCache::clear() {
    // Counts, the trim flag and the disk copies stay as they are.
    entries_.clear();
    bytes_ = 0;
}
