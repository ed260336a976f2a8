/*
 * Shows either a plain-text report or an HTML page in one application-modal top-level window, with
 * a bold title label, an optional note and a Close button. The constructor builds both views
 * hidden and sizes the window to fit the screen. showReport and showPage each hide the other view,
 * load their own, then show, raise and activate the window and put keyboard focus in the view they
 * used. Escape or the button closes the window, and either method can show it again with new
 * content.
 */
#include "students/ReportViewer.h"

#include "app/WindowSetup.h"
#include "platform/Services.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ReportViewer"));
    prepareWindow(this, false);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    LabReportTitle = new QLabel(this);
    LabReportTitle->setObjectName(QStringLiteral("LabReportTitle"));
    LabReportTitle->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
    layout->addWidget(LabReportTitle);
    LabNote = new QLabel(this);
    LabNote->setObjectName(QStringLiteral("LabNote"));
    LabNote->setWordWrap(true);
    LabNote->hide();
    layout->addWidget(LabNote);
    TextPage = new QTextBrowser(this);
    TextPage->setObjectName(QStringLiteral("TextPage"));
    // Links are followed inside the browser rather than handed to the desktop, so a page's links
    // to its neighbours open in this window.
    TextPage->setOpenExternalLinks(false);
    TextPage->setOpenLinks(true);
    TextPage->hide();
    layout->addWidget(TextPage, 1);
    TextReport = new QPlainTextEdit(this);
    TextReport->setObjectName(QStringLiteral("TextReport"));
    TextReport->setReadOnly(true);
    TextReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Read-only, but the keyboard can still move through it and select.
    TextReport->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(11);
    TextReport->setFont(mono);
    layout->addWidget(TextReport, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    CmdClose = new QPushButton(tr("Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setAccessibleName(CmdClose->text());
    CmdClose->setAutoDefault(true);
    CmdClose->setMinimumHeight(40);
    row->addWidget(CmdClose);
    layout->addLayout(row);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);

    const QRect screen = platform::screen().geometry();
    // At most 900 by 640, less a margin on a small screen: an 800 by 600 screen gives 760 by 540,
    // centred on it.
    const QSize size(qMin(900, screen.width() - 40), qMin(640, screen.height() - 60));
    setGeometry(QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void ReportViewer::showReport(const QString& path, const QString& text) {
    const QString title = QFileInfo(path).fileName();
    setWindowTitle(title);
    LabReportTitle->setText(title);
    LabNote->hide();
    TextPage->hide();
    TextReport->show();
    TextReport->setAccessibleName(title);
    TextReport->setPlainText(text);
    // Puts the cursor, and so the view, at the report's first line before the window appears.
    TextReport->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
    // Focus goes to the text once the window is active, so the arrow and page keys scroll the
    // report at once.
    TextReport->setFocus(Qt::OtherFocusReason);
}

void ReportViewer::showPage(const QString& path, const QString& title, const QString& note) {
    setWindowTitle(title);
    LabReportTitle->setText(title);
    LabNote->setText(note);
    LabNote->setVisible(!note.isEmpty());
    TextReport->hide();
    TextPage->show();
    TextPage->setAccessibleName(title);
    // Relative image and link paths in the page resolve against the page's own folder.
    TextPage->setSearchPaths({QFileInfo(path).absolutePath()});
    TextPage->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    TextPage->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
    TextPage->setFocus(Qt::OtherFocusReason);
}

void ReportViewer::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window when a child passes the key up; other keys get the base handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
