/*
 * Writes a PDF through QPrinter into a ".part" file beside the target. The constructor sets the
 * page, margins and output path. The QPainter is begun only on the first paint, newPage or finish.
 * finish ends the painter and renames the part file over the target. A failed folder or begin is
 * kept in problem_, after which painter() returns null, paint and newPage do nothing, and finish
 * returns that message. Callers draw in twips; paint scales them to printer dots.
 */
#include "platform/QtPdfDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>

#include <cstdio>

namespace {

// Twips are 1/1440 inch; the unit callers draw in and pageSizeTwips reports.
constexpr double kTwipsPerInch = 1440.0;

QString cannotWrite(const QString& path) {
    return QCoreApplication::translate("QtPdfDocument", "%1 cannot be written.").arg(QDir::toNativeSeparators(path));
}

}  // namespace

QtPdfDocument::QtPdfDocument(const QString& path)
    : path_(path), partPath_(path + QStringLiteral(".part")), printer_(QPrinter::HighResolution) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    printer_.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
    printer_.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer_.setDocName(QFileInfo(path).completeBaseName());
    printer_.setCreator(QStringLiteral("Stepwick"));
    // When the folder cannot be made the output file name is never set; problem_ alone stops all
    // later drawing.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        problem_ = QCoreApplication::translate("QtPdfDocument", "The folder %1 cannot be made.")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        return;
    }
    printer_.setOutputFileName(partPath_);
}

QtPdfDocument::~QtPdfDocument() {
    // A document that was never finished leaves nothing behind.
    if (painter_ && painter_->isActive()) painter_->end();
    if (!finished_) QFile::remove(partPath_);
}

QPainter* QtPdfDocument::painter() {
    // After finish this also returns null, so paint and newPage called after finish draw nothing.
    if (!problem_.isEmpty() || finished_) return nullptr;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&printer_)) {
            problem_ = cannotWrite(path_);
            painter_.reset();
        }
    }
    return painter_.get();
}

// The paint rectangle excludes the 15 mm margins: on A4, 210 − 30 = 180 mm ≈ 7.09 in ≈ 10205 twips
// wide.
QSizeF QtPdfDocument::pageSizeTwips() const {
    const QRectF area = printer_.pageLayout().paintRect(QPageLayout::Inch);
    return {area.width() * kTwipsPerInch, area.height() * kTwipsPerInch};
}

void QtPdfDocument::paint(const std::function<void(QPainter&)>& draw) {
    QPainter* p = painter();
    if (p == nullptr) return;
    p->save();
    // Printer dots per twip: at 1200 dpi, 1200 / 1440 ≈ 0.83, so a 1440-twip line is drawn 1200
    // dots long.
    const double scale = printer_.resolution() / kTwipsPerInch;
    p->scale(scale, scale);
    draw(*p);
    p->restore();
}

void QtPdfDocument::newPage() {
    if (painter() != nullptr) printer_.newPage();
}

Result<QString> QtPdfDocument::finish() {
    if (finished_) return Error{QCoreApplication::translate("QtPdfDocument", "The document was already finished.")};
    painter();  // an empty document is still one page
    if (!problem_.isEmpty()) return Error{problem_};
    // Set before ending, so a second finish is refused even when this one fails below.
    finished_ = true;
    // An empty output file counts as a failed write, like a failed end().
    if (!painter_->end() || QFileInfo(partPath_).size() <= 0) {
        QFile::remove(partPath_);
        return Error{cannotWrite(path_)};
    }
    // rename() replaces the file of the same name in one step.
    if (std::rename(QFile::encodeName(partPath_).constData(), QFile::encodeName(path_).constData()) != 0) {
        QFile::remove(partPath_);
        return Error{cannotWrite(path_)};
    }
    return QCoreApplication::translate("QtPdfDocument", "Saved as %1.").arg(QDir::toNativeSeparators(path_));
}
