#pragma once

#include "core/Result.h"
#include "library/PictureFile.h"
#include "library/TaskFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The task and picture files of the data folder as the lists of the task selection window and
// of the task workshop show them. A visit of one of those windows lists the folder once and reads
// each file once, whichever of its lists (and however often) it fills; what the program itself
// writes or removes in the meantime is read again or dropped, so the lists follow the workshop's
// saves without a new listing. A file changed by anything else is seen at the next visit.

// One listed file, read for the lists (or the reason it cannot be read).
template <typename Record>
struct ListedRecord {
    QString name;  // bare name in the data folder
    Result<Record> record;
};

class LibraryListing {
public:
    // The task files ("*.tsk") and picture files ("*.stp") sorted by name, each read with the
    // lists' reader. The folder is listed and the files read on the first call of either.
    const std::vector<ListedRecord<TaskRecord>>& tasks();
    const std::vector<ListedRecord<StepRecord>>& pictures();

    // A file of the data folder that this program wrote or removed: read again, added or dropped.
    void changed(const QString& name);

    // How often the folder was listed and files were read (for tests).
    int listings() const { return listings_; }
    int reads() const { return reads_; }

private:
    template <typename Record>
    struct Part {
        bool listed = false;
        std::vector<ListedRecord<Record>> files;
        QStringList stale;  // changed since they were read
    };
    template <typename Record, typename Read>
    const std::vector<ListedRecord<Record>>& bring(Part<Record>& part, const QString& extension, Read read);

    bool folderListed_ = false;
    QStringList folder_;  // every file of the folder, as first listed
    Part<TaskRecord> tasks_;
    Part<StepRecord> pictures_;
    int listings_ = 0;
    int reads_ = 0;
};

// Starts a visit of a window that lists the library: the next list lists the folder and reads
// the files again. Outside a visit every list reads afresh.
void beginLibraryVisit();

// The listing of the visit under way; null when there is none.
LibraryListing* libraryVisit();

// Tells the visit under way that the program wrote or removed a file (a bare name or a path).
void libraryFileChanged(const QString& nameOrPath);
