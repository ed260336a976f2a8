#pragma once

#include "core/Result.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

// A document of pages drawn with a painter, written as a PDF file: the printed progress report, the
// task-analysis sheet and the cut-out cards. No printer is needed; the teacher prints the file.
// The painter's unit is the twip (1/1440 inch) from the top left corner of the printable area; a
// font's size is given in pixels, which are then twips (12 points = 240).
class PageDocument {
public:
    virtual ~PageDocument() = default;

    // The printable area of a page, in twips.
    virtual QSizeF pageSizeTwips() const = 0;
    // Draws on the current page.
    virtual void paint(const std::function<void(QPainter&)>& draw) = 0;
    // Starts the next page.
    virtual void newPage() = 0;
    // Writes the file (replacing one of the same name at once, never leaving half a file). Returns
    // a sentence for the teacher saying where it is, or an error naming the file and the problem.
    virtual Result<QString> finish() = 0;
};

namespace platform {

// A new PDF document that finish() writes to path. Aborts with a clear message when no maker of
// documents is installed.
std::unique_ptr<PageDocument> newPdfDocument(const QString& path);

// Installs the maker of documents (RealServices installs the real one); an empty function removes it.
using PdfDocumentMaker = std::function<std::unique_ptr<PageDocument>(const QString& path)>;
void installPdfDocuments(PdfDocumentMaker maker);

}  // namespace platform
