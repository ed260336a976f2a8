/*
 * Builds the sorted text lists of tasks and pictures that are offered for choosing, and maps ticks
 * back to files. Each list goes through fromListing, which uses the library visit's listing if one
 * is open and a fresh one otherwise. It then passes through listFiles, which turns each readable
 * record into text with a per-list callback, keeps read errors as problems and sorts the entries.
 * ProblemsShownOnce holds back problems already reported, and chooseTasks pairs ticks with
 * positions in the listed order.
 */
#include "library/TaskListTexts.h"

#include "library/LibraryListing.h"
#include "library/PathHelpers.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

template <typename Record, typename Entry>
Listing listFiles(const std::vector<ListedRecord<Record>>& files, Entry entry) {
    Listing listing;
    listing.entries.reserve(qsizetype(files.size()));
    for (const auto& [name, record] : files) {
        // A record that could not be read adds its error and no entry.
        if (!record) {
            listing.problems.append(record.error());
            continue;
        }
        // A callback that returns nothing leaves the record out of the list.
        if (std::optional<QString> text = entry(*record)) listing.entries.append({name, *text});
    }
    sortListed(listing.entries);
    return listing;
}

// The visit's listing, or one of this list's own outside a visit.
template <typename List>
Listing fromListing(List list) {
    if (LibraryListing* visit = libraryVisit()) return list(*visit);
    LibraryListing own;
    return list(own);
}

}  // namespace

QString taskListEntry(const TaskRecord& task, bool markVideo) {
    // For example, category Food, title Toast and 4 steps give "Food==> Toast:  4 Steps".
    QString text = task.TaskCategory + QStringLiteral("==> ") + task.TaskTitle + QStringLiteral(": ") +
                   (task.StepCount < 0 ? QString() : QStringLiteral(" ")) + QString::number(task.StepCount) +
                   QCoreApplication::translate("TaskListTexts", " Steps");
    if (markVideo && hasVideo(task)) text += QCoreApplication::translate("TaskListTexts", " (with video)");
    return text;
}

QString pictureListEntry(const StepRecord& picture) {
    return picture.PictureCategory + QStringLiteral(": ") + picture.StepDescription;
}

bool hasVideo(const TaskRecord& task) { return !isNone(task.TaskVideoFile); }

void sortListed(QList<ListedFile>& listed) {
    // Stable and case-sensitive: entries with equal text keep their listing order, and ASCII
    // capitals sort before small letters.
    std::stable_sort(listed.begin(), listed.end(), [](const ListedFile& a, const ListedFile& b) {
        return QString::compare(a.text, b.text, Qt::CaseSensitive) < 0;
    });
}

Listing listTasks(const std::array<std::int16_t, 11>& stepFilter) {
    return fromListing([&](LibraryListing& files) {
        return listFiles(files.tasks(), [&](const TaskRecord& task) -> std::optional<QString> {
            // A task is shown only when its step count is 0 to 10 and that slot of the filter is
            // 1.
            const bool shown = task.StepCount >= 0 && task.StepCount < static_cast<int>(stepFilter.size()) &&
                               stepFilter[task.StepCount] == 1;
            if (!shown) return std::nullopt;
            return taskListEntry(task, true);
        });
    });
}

Listing listLibraryTasks() {
    return fromListing([](LibraryListing& files) {
        return listFiles(files.tasks(),
                         [](const TaskRecord& task) -> std::optional<QString> { return taskListEntry(task, false); });
    });
}

Listing listLibraryPictures() {
    return fromListing([](LibraryListing& files) {
        return listFiles(files.pictures(),
                         [](const StepRecord& picture) -> std::optional<QString> { return pictureListEntry(picture); });
    });
}

// shown_ lasts across calls, and a problem repeated within one list is also returned only once.
QStringList ProblemsShownOnce::unseen(const QStringList& problems) {
    QStringList fresh;
    for (const QString& problem : problems) {
        if (shown_.contains(problem)) continue;
        shown_.insert(problem);
        fresh.append(problem);
    }
    return fresh;
}

ChosenTasks chooseTasks(const QList<ListedFile>& listed, const QList<bool>& ticked) {
    ChosenTasks chosen;
    // Stops at the shorter list; listIndexes records positions in listed, which is the sorted
    // order.
    for (qsizetype l = 0; l < listed.size() && l < ticked.size(); ++l) {
        if (!ticked[l]) continue;
        chosen.files.append(listed[l].file);
        chosen.listIndexes.append(static_cast<int>(l));
    }
    return chosen;
}

QString nothingChosenMessage() {
    return QCoreApplication::translate("TaskListTexts", "At least one selection must be made") + u'\n' +
           QCoreApplication::translate(
               "TaskListTexts",
               "Click the white box next to the task to select it.  You may select more than one task.");
}
