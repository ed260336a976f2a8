/*
 * Reads and writes a student's access profile as INI-style text, driven by one table of keys that
 * gives each key's section, name, kind and the AccessProfile member it fills. formatAccessProfile
 * walks that table in order to write sections and key=value lines, and parseAccessProfile matches
 * each line against the same table, so adding a row changes both directions at once.
 * loadAccessProfile, saveAccessProfile and copyAccessProfile first check the derived file name,
 * then go through platform::files(). Saving runs under the roster lock, and every failure comes
 * back as an Error with translated text.
 */
#include "library/AccessProfileFile.h"

#include "app/Globvars.h"
#include "core/TextFormat.h"
#include "library/DataFolderLocks.h"
#include "library/OptionsFile.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QList>

#include <cctype>
#include <optional>

namespace {

enum class Kind { Number, Switch, Colour };

// One row of the key table. Number rows use number, min and max (both inclusive). Switch rows use
// flag. The single Colour row uses neither, because the colour is an optional member that the
// format and parse switches handle by name.
struct Key {
    const char* section;
    const char* name;
    Kind kind;
    int AccessProfile::*number = nullptr;
    bool AccessProfile::*flag = nullptr;
    int min = 0;
    int max = 0;
};

// Every key in file order.
const QList<Key>& keys() {
    // Built once, on the first call. Rows of one section must stay next to each other, because
    // formatAccessProfile opens a new section header whenever a row's section differs from the
    // previous row's; a section split in two would be written twice.
    static const QList<Key> table = {
        {"Switch", "AcceptanceMs", Kind::Number, &AccessProfile::acceptanceMs, nullptr, 0, kMaxAcceptanceMs},
        {"Switch", "IgnoreRepeatsMs", Kind::Number, &AccessProfile::ignoreRepeatsMs, nullptr, 0, kMaxIgnoreRepeatsMs},
        {"Switch", "ActOnRelease", Kind::Switch, nullptr, &AccessProfile::actOnRelease},
        {"Scanning", "FirstItemExtraMs", Kind::Number, &AccessProfile::firstItemExtraMs, nullptr, 0,
         kMaxFirstItemExtraMs},
        {"Scanning", "LoopsBeforePause", Kind::Number, &AccessProfile::scanLoopsBeforePause, nullptr, 0,
         kMaxScanLoopsBeforePause},
        {"Scanning", "PauseWhileSpeaking", Kind::Switch, nullptr, &AccessProfile::pauseScanWhileSpeaking},
        {"Scanning", "SpeakHighlighted", Kind::Switch, nullptr, &AccessProfile::speakHighlighted},
        {"Scanning", "ScanButtons", Kind::Switch, nullptr, &AccessProfile::scanButtons},
        {"Highlight", "Thickness", Kind::Number, &AccessProfile::highlightThickness, nullptr, kMinHighlightThickness,
         kMaxHighlightThickness},
        {"Highlight", "Colour", Kind::Colour},
        {"Reward", "ReducedStimulation", Kind::Switch, nullptr, &AccessProfile::reducedStimulation},
    };
    return table;
}

const QByteArray kMarquee = QByteArrayLiteral("marquee");

// No colour writes marquee. Otherwise the low 24 bits are written as lowercase hex padded to six
// digits, so 0xFF becomes "#0000ff" and any higher byte is dropped.
QByteArray colourText(const std::optional<std::uint32_t>& colour) {
    if (!colour) return kMarquee;
    return '#' + QByteArray::number(*colour & 0xFFFFFFu, 16).rightJustified(6, '0');
}

// The colour of a "Colour" value: ok is false for a value that is neither "marquee" nor #rrggbb.
struct ColourValue {
    bool ok = false;
    std::optional<std::uint32_t> colour;
};

// Accepts marquee in any letter case, or exactly '#' followed by six hex digits in either case.
// "#1A2b3C" gives 0x1A2B3C, while "#abc" or "1a2b3c4" fails. Six hex digits always fit in 32 bits,
// so toUInt cannot overflow here.
ColourValue colourValue(const QByteArray& text) {
    if (text.compare(kMarquee, Qt::CaseInsensitive) == 0) return {true, std::nullopt};
    if (text.size() != 7 || text[0] != '#') return {};
    for (char c : text.mid(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    }
    return {true, text.mid(1).toUInt(nullptr, 16)};
}

// Case-insensitive: "TRUE" and "1" give true, "False" and "0" give false. Anything else, including
// an empty value, gives no value, and the caller reports it.
std::optional<bool> switchValue(const QByteArray& text) {
    const QByteArray t = text.toLower();
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    return std::nullopt;
}

Error lineError(int line, const QString& what) {
    return Error{QCoreApplication::translate("AccessProfileFile", "line %1: %2").arg(line).arg(what)};
}

QString studentFile(const QString& studentName) {
    return AppFolder + kPathSeparator + accessProfileFileName(studentName);
}

// The name must stay a file of AppFolder, as the option file's.
Status checkName(const QString& fileName) {
    // Trimming already happened in accessProfileFileName, so " .x" still fails here as
    // ".x.access", while an empty name becomes "teacher.access" and passes. Rejecting a separator,
    // a NUL or a leading dot keeps the path a single file name directly inside AppFolder.
    if (fileName.contains(kPathSeparator) || fileName.contains(QChar(0)) || fileName.startsWith(u'.')) {
        return Error{
            QCoreApplication::translate("AccessProfileFile", "\"%1\" cannot be used as the name of an access profile.")
                .arg(fileName)};
    }
    return {};
}

}  // namespace

QString accessProfileFileName(const QString& studentName) {
    const QString trimmed = studentName.trimmed();
    // "  Ann " gives "Ann.access". A name of only blanks gives "teacher.access", which is the same
    // file as the teacher's.
    return (trimmed.isEmpty() ? QStringLiteral("teacher") : trimmed) + QStringLiteral(".access");
}

QByteArray formatAccessProfile(const AccessProfile& profile) {
    QByteArray out;
    const char* section = nullptr;
    for (const Key& key : keys()) {
        // Sections are compared by content with qstrcmp, not by pointer. A blank line goes before
        // every header except the first, so the output starts with "[Switch]" and ends with the
        // Reward line and its newline.
        if (section == nullptr || qstrcmp(section, key.section) != 0) {
            if (section != nullptr) out += '\n';
            section = key.section;
            out += '[' + QByteArray(section) + "]\n";
        }
        out += key.name;
        out += '=';
        switch (key.kind) {
            case Kind::Number:
                out += QByteArray::number(profile.*key.number);
                break;
            case Kind::Switch:
                out += profile.*key.flag ? "true" : "false";
                break;
            case Kind::Colour:
                out += colourText(profile.highlightColour);
                break;
        }
        out += '\n';
    }
    return out;
}

Result<AccessProfile> parseAccessProfile(const QByteArray& bytes) {
    AccessProfile profile;
    QByteArray section;
    // Splitting on '\n' alone leaves a trailing '\r' from CRLF line ends; the trimmed() call below
    // removes it.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QByteArray text = lines[i];
        // Three leading bytes are stripped from the first line only, before trimming, so they
        // never become part of the first section name.
        if (i == 0 && text.startsWith("\xEF\xBB\xBF")) text = text.mid(3);
        text = text.trimmed();
        // One NUL anywhere in a line fails the whole file, not just that line.
        if (text.contains('\0'))
            return lineError(
                line, QCoreApplication::translate("AccessProfileFile", "the line holds a character that is not text"));
        // Blank lines and lines starting with ';' or '#' are comments. A colour value starting
        // with '#' is still read, because it comes after '='.
        if (text.isEmpty() || text.startsWith(';') || text.startsWith('#')) continue;
        if (text.startsWith('[')) {
            if (!text.endsWith(']'))
                return lineError(
                    line, QCoreApplication::translate("AccessProfileFile", "a section name must end with \"]\""));
            // "[ Switch ]" gives section "Switch". "[]" gives an empty section, so its keys match
            // no row and are ignored until the next header. Keys before any header also have an
            // empty section and are ignored.
            section = text.mid(1, text.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = text.indexOf('=');
        // An index of 0 means an empty name ("=5"), and -1 means there is no '=' at all. Either
        // case fails the whole parse and shows the line.
        if (equals <= 0)
            return lineError(line,
                             QCoreApplication::translate("AccessProfileFile", "\"%1\" is not a setting (name=value)")
                                 .arg(decodeText(text)));
        const QByteArray name = text.left(equals).trimmed();
        QByteArray value = text.mid(equals + 1).trimmed();
        // One pair of surrounding double quotes is removed, so AcceptanceMs="250" reads as 250. A
        // lone '"' stays, because the size must be at least 2.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
        // Section and name must match in exact case. An unknown key matches no row and is passed
        // over, and a key given twice keeps its last value. Each section and name pair occurs once
        // in the table, so at most one row matches.
        for (const Key& key : keys()) {
            if (section != key.section || name != key.name) continue;
            const QString shown = decodeText(value);
            const QString keyName = QString::fromLatin1(key.name);
            switch (key.kind) {
                case Kind::Number: {
                    bool ok = false;
                    const int number = value.toInt(&ok);
                    if (!ok)
                        return lineError(
                            line, QCoreApplication::translate("AccessProfileFile", "%1: \"%2\" is not a whole number")
                                      .arg(keyName, shown));
                    // Both bounds are inclusive. A number out of range fails the file; it is not
                    // clamped.
                    if (number < key.min || number > key.max) {
                        return lineError(line,
                                         QCoreApplication::translate("AccessProfileFile", "%1: %2 is outside %3 to %4")
                                             .arg(keyName)
                                             .arg(number)
                                             .arg(key.min)
                                             .arg(key.max));
                    }
                    profile.*key.number = number;
                    break;
                }
                case Kind::Switch: {
                    const auto flag = switchValue(value);
                    if (!flag)
                        return lineError(line, QCoreApplication::translate("AccessProfileFile",
                                                                           "%1: \"%2\" is neither true nor false")
                                                   .arg(keyName, shown));
                    profile.*key.flag = *flag;
                    break;
                }
                case Kind::Colour: {
                    const ColourValue colour = colourValue(value);
                    if (!colour.ok) {
                        return lineError(
                            line, QCoreApplication::translate("AccessProfileFile",
                                                              "%1: \"%2\" is neither marquee nor a colour #rrggbb")
                                      .arg(keyName, shown));
                    }
                    profile.highlightColour = colour.colour;
                    break;
                }
            }
        }
    }
    // Keys the file leaves out keep the values of a default-constructed AccessProfile.
    return profile;
}

Result<AccessProfile> loadAccessProfile(const QString& studentName) {
    const QString fileName = accessProfileFileName(studentName);
    if (Status s = checkName(fileName); !s) return Error{s.error()};
    const QString path = studentFile(studentName);
    // A missing file is not an error: the student gets default-constructed settings.
    if (!platform::files().exists(path)) return AccessProfile{};
    // Builds the error for an unreadable or damaged file. The name is shown without ".access", so
    // "Ann.access" appears as Ann. The caller receives an Error rather than a profile, so the
    // caller must go on with defaults, as the message says.
    const auto usingDefaults = [&](const QString& problem) {
        return Error{QCoreApplication::translate(
                         "AccessProfileFile",
                         "The switch timing of %1 could not be read (%2). The standard settings are used; the "
                         "file is left as it is until the options are saved.")
                         .arg(fileName.chopped(int(qstrlen(".access"))), problem)};
    };
    const auto bytes = platform::files().readAll(path);
    if (!bytes) return usingDefaults(bytes.error());
    auto profile = parseAccessProfile(*bytes);
    // The parse error already begins "line N:", and the file name is placed before it.
    if (!profile) return usingDefaults(fileName + QStringLiteral(", ") + profile.error());
    return profile;
}

Status saveAccessProfile(const QString& studentName, const AccessProfile& profile) {
    const QString fileName = accessProfileFileName(studentName);
    if (Status s = checkName(fileName); !s) return s;
    const QString optionFile = AppFolder + kPathSeparator + studentOptionsFileName(studentName);
    // The option-file check and the write happen inside one roster lock, so a removal done under
    // that same lock cannot slip in between them and have a new .access file written afterwards.
    return underRosterLock(AppFolder, [&]() -> Status {
        // Only the teacher's file skips the check. Both an empty name and "teacher" map to
        // teacher.access.
        if (fileName != QStringLiteral("teacher.access") && !platform::files().exists(optionFile)) {
            return Error{QCoreApplication::translate(
                             "AccessProfileFile",
                             "The switch timing of %1 was not saved: %1 is no longer in the data folder (the student "
                             "was removed, perhaps at another computer).")
                             .arg(studentName.trimmed())};
        }
        return platform::files().writeAtomic(studentFile(studentName), formatAccessProfile(profile));
    });
}

Status copyAccessProfile(const QString& fromStudent, const QString& toStudent) {
    const QString target = accessProfileFileName(toStudent);
    if (Status s = checkName(target); !s) return s;
    if (Status s = checkName(accessProfileFileName(fromStudent)); !s) return s;
    // A source without a file leaves the target without one, so the target keeps the defaults.
    // This returns before loadAccessProfile, which would otherwise hand back defaults to write.
    if (!platform::files().exists(studentFile(fromStudent))) return {};
    const auto profile = loadAccessProfile(fromStudent);
    // A damaged or unreadable source writes nothing. The load message is returned, with the new
    // student's trimmed name in front.
    if (!profile) {
        return Error{QCoreApplication::translate("AccessProfileFile", "%1 starts with the standard switch timing: %2")
                         .arg(toStudent.trimmed(), profile.error())};
    }
    return platform::files().writeAtomic(studentFile(toStudent), formatAccessProfile(*profile));
}
