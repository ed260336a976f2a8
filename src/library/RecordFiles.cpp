#include "library/RecordFiles.h"

#include "core/TextFormat.h"
#include "platform/Services.h"

#include <optional>

namespace {

// The bytes after the first count lines (a line ends at CR LF, LF or a lone CR).
QByteArray afterLines(const QByteArray& bytes, int count) {
    qsizetype pos = 0;
    for (int line = 0; line < count && pos < bytes.size(); ++line) {
        while (pos < bytes.size() && bytes[pos] != '\r' && bytes[pos] != '\n') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return bytes.mid(pos);
}

// Old contents next to new lines; a last line without its line end gets one.
QByteArray asLines(QByteArray bytes) {
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) bytes += kCrLf;
    return bytes;
}

// The file's bytes, empty when it does not exist.
Result<QByteArray> readIfExists(const QString& path) {
    FileSystem& files = platform::files();
    if (!files.exists(path)) return QByteArray();
    return files.readAll(path);
}

// Writes a scratch copy of old records, or removes a leftover copy when there were none.
Status writeScratchCopy(const QString& path, bool existed, const QByteArray& contents) {
    FileSystem& files = platform::files();
    if (!existed) {
        if (files.exists(path)) return files.remove(path);
        return {};
    }
    return files.writeAtomic(path, contents);
}

}  // namespace

RecordWriting addRecords(const std::vector<RecordFileChange>& changes) {
    RecordWriting out;
    out.written.assign(changes.size(), false);
    std::vector<std::optional<QByteArray>> old(changes.size());  // the old records, when they could be read
    std::vector<bool> existed(changes.size(), false);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].newLines.isEmpty()) continue;  // nothing to add: the file stays as it is
        existed[i] = platform::files().exists(changes[i].path);
        auto bytes = readIfExists(changes[i].path);
        if (!bytes) {
            out.fileProblems.append(bytes.error());
            continue;
        }
        old[i] = asLines(afterLines(*bytes, changes[i].oldHeaderLines));
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!old[i] || changes[i].scratchPath.isEmpty()) continue;
        if (Status s = writeScratchCopy(changes[i].scratchPath, existed[i], *old[i]); !s) {
            out.copyProblems.append(s.error());
        }
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!old[i]) continue;
        const RecordFileChange& c = changes[i];
        const QByteArray records = c.newestFirst ? c.newLines + *old[i] : *old[i] + c.newLines;
        if (Status s = platform::files().writeAtomic(c.path, c.header + records); s) {
            out.written[i] = true;
        } else {
            out.fileProblems.append(s.error());
        }
    }
    return out;
}
