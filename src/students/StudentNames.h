#pragma once

#include <QString>
#include <QStringList>

// Student names: a student exists when "<name>.lgn" exists in the data folder.

// The empty text for a name that may be given to a student, otherwise what is wrong with it:
// "An entry is required", "A valid entry cannot start with a space", "A valid entry cannot end
// with a space", then a message saying which characters a name may hold, that it is too long, or
// that the system keeps it for its devices (CON, NUL, COM1 ...), checked in that order. Allowed are
// the letters and marks of every alphabet, decimal digits, the blank, the apostrophes ' and ’, the
// hyphen and the underscore: no slash, dot or control character, so every name is a file name.
QString validateStudentName(const QString& name);

// validateStudentName, then "A student by this name exists already, please enter a new name" when
// the name equals one of existing without regard to letter case (so TEACHER is refused while
// "teacher" exists, as on a file system that ignores case) nor to how its accents were typed
// (composed or as separate marks). Callers store the composed form (QString::NormalizationForm_C).
QString checkNewStudentName(const QString& name, const QStringList& existing);

// The roster from the names of the option files: each name without ".lgn", sorted alphabetically
// without regard to letter case (names that differ only in case: capitals first). Files whose
// name does not end in exactly ".lgn", or that have nothing before it, name no student.
QStringList rosterNames(const QStringList& optionFileNames);
