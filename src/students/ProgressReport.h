#pragma once

#include "library/Progress.h"

class PageDocument;

// The printed progress report of a student for a range of days: the criterion, a table of every
// task (sessions, the last session's correct placements and independent steps, the mastery), then
// each task's chart and step table.
void drawProgressReport(PageDocument& document, const QString& student, const StudentProgress& progress,
                        const MasteryCriterion& criterion, const DateRange& range);

// A file name made of a text (a task title, a student's name): characters that a file name cannot
// hold on some system become "-".
QString fileNameOf(const QString& text);
