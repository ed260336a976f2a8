#pragma once

#include "platform/PageDocument.h"

#include <QPrinter>

#include <memory>

class QPainter;

// A PDF file made with QPrinter: Letter paper where the system measures in inches, A4 elsewhere.
// It is written beside its place and renamed over it when finished.
class QtPdfDocument : public PageDocument {
public:
    explicit QtPdfDocument(const QString& path);
    ~QtPdfDocument() override;

    QSizeF pageSizeTwips() const override;
    void paint(const std::function<void(QPainter&)>& draw) override;
    void newPage() override;
    Result<QString> finish() override;

private:
    QPainter* painter();  // begins the document on first use; null when it cannot be begun

    QString path_;
    QString partPath_;
    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
    QString problem_;
    bool finished_ = false;
};
