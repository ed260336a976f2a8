/*
 * Keeps one process-wide PDF document maker, which installPdfDocuments replaces and newPdfDocument
 * calls for each new document.
 */
#include "platform/PageDocument.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A function-local static, made empty on first use, before any install.
platform::PdfDocumentMaker& maker() {
    static platform::PdfDocumentMaker installed;
    return installed;
}

}  // namespace

namespace platform {

std::unique_ptr<PageDocument> newPdfDocument(const QString& path) {
    if (!maker()) {
        std::fputs("Stepwick: no maker of PDF documents is installed\n", stderr);
        std::abort();
    }
    return maker()(path);
}

void installPdfDocuments(PdfDocumentMaker made) { maker() = std::move(made); }

}  // namespace platform
