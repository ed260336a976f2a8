/*
 * Helpers for the program's line-based data files. They read one line in the way the caller asks,
 * read and write whole files at the path insertPath builds, and check values before they are
 * stored. Writes go through platform::files() atomically and then tell the library listing that
 * the file changed.
 */
#include "library/DataFiles.h"

#include "library/FileIds.h"
#include "library/LibraryListing.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

#include <QCoreApplication>

// Whole and Field move the text into out only on success. Skip discards the line, and NotRead
// reads nothing; both leave out as it was. Any reader error is passed back unchanged.
Status readLineAs(LineReader& reader, LineUse use, QString& out) {
    switch (use) {
        case LineUse::Whole: {
            auto line = reader.readWhole();
            if (!line) return Error{line.error()};
            out = std::move(*line);
            return {};
        }
        case LineUse::Field: {
            auto field = reader.readTextField();
            if (!field) return Error{field.error()};
            out = std::move(*field);
            return {};
        }
        case LineUse::Skip:
            return reader.skipLine();
        case LineUse::NotRead:
            break;
    }
    return {};
}

QString fileLabel(const QString& name) { return toStoredName(insertPath(name)); }

Error fileError(const QString& name, const QString& what) {
    return Error{fileLabel(name) + QCoreApplication::translate("DataFiles", ", ") + what};
}

Result<QByteArray> readDataFile(const QString& name) {
    // A name that isNone rejects fails before any path is built.
    if (isNone(name)) return Error{QCoreApplication::translate("DataFiles", "No file name was given.")};
    return platform::files().readAll(insertPath(name));
}

Status writeDataFile(const QString& name, const QByteArray& data) {
    if (isNone(name)) return Error{QCoreApplication::translate("DataFiles", "No file name was given.")};
    Status written = platform::files().writeAtomic(insertPath(name), data);
    // A list of the visit under way reads the file again (a failed write may have replaced it
    // all the same).
    libraryFileChanged(name);
    return written;
}

Status checkFileId(const QString& id, const QString& what) {
    // An empty id gets its own message before the isFileId test.
    if (id.isEmpty())
        return Error{QCoreApplication::translate("DataFiles", "%1 is empty and cannot be stored.").arg(what)};
    if (!isFileId(id))
        return Error{
            QCoreApplication::translate("DataFiles", "%1 \"%2\" is not a number and cannot be stored.").arg(what, id)};
    return {};
}

Status checkStorable(const QString& value, LineUse readAs, const QString& what) {
    if (value.contains(u'\r') || value.contains(u'\n')) {
        return Error{QCoreApplication::translate("DataFiles", "%1 holds a line break and cannot be stored.").arg(what)};
    }
    // Line breaks are rejected for every use. The rules below apply only to values read back as a
    // field, so a Whole value may hold commas, edge blanks or a leading quote.
    if (readAs != LineUse::Field) return {};
    if (value.contains(u',')) {
        return Error{
            QCoreApplication::translate("DataFiles", "%1 \"%2\" holds a comma and cannot be stored.").arg(what, value)};
    }
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    // Only space and tab count as blanks here, and an empty value passes.
    if (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()))) {
        return Error{
            QCoreApplication::translate("DataFiles", "%1 \"%2\" starts or ends with a blank and cannot be stored.")
                .arg(what, value)};
    }
    if (value.startsWith(u'"')) {
        return Error{
            QCoreApplication::translate("DataFiles", "%1 \"%2\" starts with a double quote and cannot be stored.")
                .arg(what, value)};
    }
    return {};
}
