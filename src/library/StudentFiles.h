#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

// The files of a student in the data folder: the options "<name>.lgn", the report "<name>.sta",
// the spreadsheet "<name>.csv", their scratch copies "<name>.tmp" and "<name>.tcv", the switch
// timing "<name>.access", the step log "<name>_steps.csv" and the mastery criterion "<name>_mastery.txt". Only these
// belong to the student: a task may well be called "Ann" too.

// The names of the student's files that exist in folder, the option file first.
QStringList existingStudentFiles(const QString& folder, const QString& student);

// The tasks recorded for the student: the rows of the spreadsheet below its four header lines; 0
// when there is no spreadsheet or it cannot be read.
int recordedTaskCount(const QString& folder, const QString& student);

// The folder inside the data folder that keeps the files of removed students.
inline const QString kRemovedStudentsFolder = QStringLiteral("removed students");

struct MovedStudentFiles {
    QString folder;        // where the copies are
    QStringList problems;  // originals that could not be removed after they were copied
};

// Moves the student's files into a folder of their own, "<name> <stamp>" (a number added should
// one exist already), inside kRemovedStudentsFolder, from which a teacher can move them back by
// hand. The files are copied first; the originals are removed only when every copy is made, so an
// error leaves the student as they were. stamp is the date and time ("2026-12-13 17-05").
Result<MovedStudentFiles> moveStudentFilesAway(const QString& folder, const QString& student, const QString& stamp);
