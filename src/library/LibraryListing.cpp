#include "library/LibraryListing.h"

#include <memory>

#include "app/Globvars.h"
#include "core/Parallel.h"
#include "library/FileIds.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

#include <algorithm>
#include <optional>

namespace {

bool hasExtension(const QString& name, const QString& extension) {
    // As the folder's listing matches: "Wash.TSK" copied from another computer counts.
    return name.endsWith(extension, Qt::CaseInsensitive);
}

bool byName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; }

}  // namespace

template <typename Record, typename Read>
const std::vector<ListedRecord<Record>>& LibraryListing::bring(Part<Record>& part, const QString& extension,
                                                               Read read) {
    if (!part.listed) {
        part.listed = true;
        if (!folderListed_) {
            // One listing of the folder for both kinds of file.
            folderListed_ = true;
            ++listings_;
            folder_ = platform::files().list(AppFolder, QStringLiteral("*"));
        }
        part.files.clear();
        QStringList names;
        for (const QString& name : std::as_const(folder_)) {
            if (hasExtension(name, extension)) names.append(name);
        }
        // Thousands of small files: read side by side on the processor's cores (reading a file
        // through platform::files() changes nothing shared, in the real file system as in the
        // tests' doubles).
        std::vector<std::optional<Result<Record>>> records(std::size_t(names.size()));
        forEachIndexInParallel(records.size(), [&](std::size_t i) { records[i] = read(names[qsizetype(i)]); });
        part.files.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            part.files.push_back({names[qsizetype(i)], std::move(*records[i])});
        reads_ += int(records.size());
        part.stale.clear();
        return part.files;
    }
    for (const QString& name : std::as_const(part.stale)) {
        const auto at =
            std::lower_bound(part.files.begin(), part.files.end(), name,
                             [](const ListedRecord<Record>& f, const QString& n) { return byName(f.name, n); });
        const bool listed = at != part.files.end() && at->name == name;
        if (!platform::files().exists(insertPath(name))) {
            if (listed) part.files.erase(at);
            continue;
        }
        ++reads_;
        if (listed) {
            at->record = read(name);
        } else {
            part.files.insert(at, {name, read(name)});
        }
    }
    part.stale.clear();
    return part.files;
}

const std::vector<ListedRecord<TaskRecord>>& LibraryListing::tasks() {
    return bring(tasks_, kTaskFileExtension, [](const QString& name) { return readTaskFile(name, TaskReaders::list); });
}

const std::vector<ListedRecord<StepRecord>>& LibraryListing::pictures() {
    return bring(pictures_, kPictureFileExtension,
                 [](const QString& name) { return readPictureFile(name, PictureReaders::list); });
}

void LibraryListing::changed(const QString& name) {
    if (folderListed_) {
        // A part listed later takes its names from the folder's listing.
        const auto at = std::lower_bound(folder_.begin(), folder_.end(), name, byName);
        const bool listed = at != folder_.end() && *at == name;
        const bool there = platform::files().exists(insertPath(name));
        if (there && !listed) folder_.insert(at, name);
        if (!there && listed) folder_.erase(at);
    }
    if (hasExtension(name, kTaskFileExtension) && tasks_.listed && !tasks_.stale.contains(name))
        tasks_.stale.append(name);
    if (hasExtension(name, kPictureFileExtension) && pictures_.listed && !pictures_.stale.contains(name))
        pictures_.stale.append(name);
}

namespace {

// The listing of the visit under way: a shared state, dropped by resetGlobvars.
std::unique_ptr<LibraryListing>& visit() {
    static std::unique_ptr<LibraryListing> listing;
    return listing;
}

}  // namespace

void beginLibraryVisit() {
    visit() = std::make_unique<LibraryListing>();
    dropOnReset([] { visit().reset(); });
}

LibraryListing* libraryVisit() { return visit().get(); }

void libraryFileChanged(const QString& nameOrPath) {
    LibraryListing* const listing = visit().get();
    if (listing == nullptr) return;
    const QString stored = toStoredName(insertPath(nameOrPath));
    // Only the files directly in the data folder are listed.
    if (stored.contains(u'/')) return;
    listing->changed(stored);
}
