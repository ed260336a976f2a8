#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Files that gather a student's records, one after another: the report and the spreadsheet of the
// results, and any other such file. A record file is a header, written anew each time, and the
// records; new records go in front of the old ones (newest first) or after them.
//
// Several programs may add to the same file (a shared data folder): call addRecords under the
// student's records lock (underRecordsLock, library/DataFolderLocks.h). It reads every file again
// right before writing it, so records another program added meanwhile stay, and replaces each file
// atomically, so that a crash leaves the old or the new file.

struct RecordFileChange {
    QString path;
    QString scratchPath;      // where the old records are copied before the file is replaced; empty for none
    QByteArray header;        // written anew at the top
    int oldHeaderLines = 0;   // the lines at the top of the old file that the header replaces
    QByteArray newLines;      // the new records with their line ends; empty leaves the file alone
    bool newestFirst = true;  // the new records in front of the old ones, or after them
};

struct RecordWriting {
    std::vector<bool> written;  // per change: its file now holds its new lines
    QStringList fileProblems;   // a file that could not be read or written (its new lines are not in it)
    QStringList copyProblems;   // a scratch copy that could not be made or removed (the file itself is fine)
};

// Every file is read first, then the scratch copies are made (or a leftover copy removed where
// there were no old records), then the files are written. A file that exists but cannot be read
// is not written. The old file's last line gets a line end if it has none.
RecordWriting addRecords(const std::vector<RecordFileChange>& changes);
