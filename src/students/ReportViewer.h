#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

// A student's report, shown read-only in a window of its own: the desktop may have no program
// for ".sta" files, and the report is plain text. It also shows the program's own pages (the user
// guide, the credits) when the desktop has no web browser for them.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent);

    // Shows the text of the report at path (titled with the file's name), scrolled to its top.
    void showReport(const QString& path, const QString& text);

    // Shows the page at path (HTML), titled with title, with a note above it (why it is shown
    // here); the page's links to other files of its folder work.
    void showPage(const QString& path, const QString& title, const QString& note);

    // The file's name over the text: without a window manager the title bar is not shown.
    QLabel* LabReportTitle = nullptr;
    QLabel* LabNote = nullptr;
    QPlainTextEdit* TextReport = nullptr;
    QTextBrowser* TextPage = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
