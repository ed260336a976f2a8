#pragma once

#include "core/Result.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class PageDocument;
class QFont;
class QPainter;

// Paper for practice away from the computer: a task-analysis sheet (the steps with their pictures,
// a column per session to score each step) and the task's pictures as cut-out cards with a numbered
// strip to lay them on. Both are PDF documents (platform/PageDocument.h).

struct PrintableStep {
    QString description;
    QImage picture;  // null when it cannot be read
};

struct PrintableTask {
    QString title;
    std::vector<PrintableStep> steps;  // in step order
    QStringList problems;              // pictures that cannot be read, each naming its file
};

// The task of a task file (bare name in AppFolder, or a path) with its steps' descriptions and
// pictures; a picture that is missing or cannot be read is the missing-picture image. An error
// naming the file when the task file cannot be read.
Result<PrintableTask> loadPrintableTask(const QString& taskFile);

// The cells of a grid of columns × rows filling area, with gap between them, in reading order.
std::vector<QRectF> gridCells(const QRectF& area, int columns, int rows, double gap);

// The largest rectangle of the picture's shape centred in room; room itself for a null picture.
QRectF fittedRect(const QSize& picture, const QRectF& room);

// A font whose size is given in points on a painter that counts in twips.
QFont twipsFont(double points, bool bold = false);

// The task-analysis sheet: one page (two for many steps), the title, the student (blank to write
// in when empty), a key of the prompt levels, and a row per step with its number, picture and
// description, and sessions empty columns to score it, under a date line each.
void drawTaskSheet(PageDocument& document, const PrintableTask& task, const QString& student, int sessions = 8);

// The cut-out cards: six to a page, each picture in a frame to cut along with its caption and no
// number (the order is the student's to find); then the numbered boxes of the strip, the size of a
// card, in order.
void drawCutOutCards(PageDocument& document, const PrintableTask& task);

// The number of pages drawCutOutCards makes for a task of steps steps.
int cutOutCardPages(int steps);
