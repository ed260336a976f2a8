#include "students/StudentNames.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString kOptionExtension = QStringLiteral(".lgn");
// Long enough for any name, short enough that the student's files ("<name>.csv" and the like) stay
// within the 255 bytes a file name may take (a character takes at most 3 bytes).
constexpr int kLongestName = 64;

// The letters of every alphabet (with the marks that some write their vowels and accents with),
// digits, the blank, apostrophes, the hyphen and the underscore: all of them fit into a file name
// on every desktop, and nothing else is needed for a person's or a group's name.
bool allowedInName(char32_t c) {
    return QChar::isLetter(c) || QChar::isMark(c) || QChar::category(c) == QChar::Number_DecimalDigit || c == U' ' ||
           c == U'_' || c == U'\'' || c == U'\u2019' || c == U'-';
}

// Names a Windows computer keeps for its devices: a data folder on a memory stick or a shared drive
// cannot hold a file of that name.
bool reservedByTheSystem(const QString& name) {
    static const QStringList reserved = [] {
        QStringList names{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
        for (const QString& device : {QStringLiteral("COM"), QStringLiteral("LPT")}) {
            for (const QString& digit :
                 {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                  QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("\u00b9"), QStringLiteral("\u00b2"),
                  QStringLiteral("\u00b3")}) {
                names.append(device + digit);
            }
        }
        return names;
    }();
    return reserved.contains(name, Qt::CaseInsensitive);
}

bool onlyBlanks(const QString& name) {
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' '; });
}

}  // namespace

QString validateStudentName(const QString& name) {
    if (onlyBlanks(name)) return QCoreApplication::translate("StudentNames", "An entry is required");
    if (name.front() == u' ')
        return QCoreApplication::translate("StudentNames", "A valid entry cannot start with a space");
    if (name.back() == u' ')
        return QCoreApplication::translate("StudentNames", "A valid entry cannot end with a space");
    const auto characters = name.toUcs4();
    if (!std::all_of(characters.begin(), characters.end(),
                     [](auto c) { return allowedInName(static_cast<char32_t>(c)); })) {
        return QCoreApplication::translate("StudentNames",
                                           "A name can only contain letters (of any alphabet), digits, spaces, "
                                           "apostrophes (' or ’), hyphens (-) and underscores (_)");
    }
    if (name.size() > kLongestName) {
        return QCoreApplication::translate("StudentNames", "A name can be at most %1 characters long")
            .arg(kLongestName);
    }
    if (reservedByTheSystem(name)) {
        return QCoreApplication::translate("StudentNames",
                                           "\"%1\" is a name the computer keeps for its own use, please enter "
                                           "another name")
            .arg(name);
    }
    return {};
}

QString checkNewStudentName(const QString& name, const QStringList& existing) {
    if (QString problem = validateStudentName(name); !problem.isEmpty()) return problem;
    // "Ann_steps.csv" is Ann's step log: a student "Ann_steps" would write a spreadsheet over it.
    if (name.endsWith(QStringLiteral("_steps"), Qt::CaseInsensitive)) {
        return QCoreApplication::translate("StudentNames",
                                           "A name cannot end in \"_steps\" (the program keeps each student's steps "
                                           "in a file of that name), please enter another name");
    }
    // The same letters typed as one character or as a letter and an accent are the same name.
    const QString composed = name.normalized(QString::NormalizationForm_C);
    const bool taken = std::any_of(existing.begin(), existing.end(), [&](const QString& other) {
        return QString::compare(other.normalized(QString::NormalizationForm_C), composed, Qt::CaseInsensitive) == 0;
    });
    if (taken) {
        return QCoreApplication::translate("StudentNames",
                                           "A student by this name exists already, please enter a new name");
    }
    return {};
}

QStringList rosterNames(const QStringList& optionFileNames) {
    QStringList names;
    for (const QString& file : optionFileNames) {
        if (file.size() > kOptionExtension.size() && file.endsWith(kOptionExtension, Qt::CaseSensitive)) {
            names.append(file.chopped(kOptionExtension.size()));
        }
    }
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}
