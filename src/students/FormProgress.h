#pragma once

#include "library/PrintedSheets.h"
#include "library/Progress.h"

#include <QWidget>

#include <functional>

class QChart;
class QChartView;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class PageDocument;

// A student's progress, task by task: a chart over the sessions (correct placements, independent
// steps, task time), the steps that go wrong most, and the mastery by the teacher's criterion.
// Opened from the student panel; it only reads the student's files (and writes the criterion).
class FormProgress : public QWidget {
    Q_OBJECT
public:
    explicit FormProgress(QWidget* parent);

    // Reads the student's step log and report and shows them. Files that cannot be read are named
    // in one message; what could be read is shown.
    void showStudent(const QString& student);

    const QString& student() const { return student_; }
    const StudentProgress& progress() const { return progress_; }

    QLabel* LabProgressTitle = nullptr;
    QListWidget* ListProgressTasks = nullptr;
    QLabel* LabTaskSummary = nullptr;
    QChartView* ChartProgress = nullptr;
    QTableWidget* TableSteps = nullptr;
    QSpinBox* SpinMasteryPercent = nullptr;
    QSpinBox* SpinMasterySessions = nullptr;
    QPushButton* CmdSaveCriterion = nullptr;
    QDateEdit* DateReportFrom = nullptr;
    QDateEdit* DateReportTo = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdTaskSheet = nullptr;
    QPushButton* CmdCards = nullptr;
    QPushButton* CmdClose = nullptr;

    void ListProgressTasks_Click(int row);
    void CmdSaveCriterion_Click();
    // The PDF report of the days chosen; the task-analysis sheet and the cut-out cards of the task
    // shown. Each is saved in the folder of printed documents, named, and opened.
    void CmdReport_Click();
    void CmdTaskSheet_Click();
    void CmdCards_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillTasks();
    void showTask(const TaskProgress* task);
    void tell(const QString& text);
    MasteryCriterion shownCriterion() const;
    const TaskProgress* selectedTask() const;
    // The task file of a task of the progress, or empty after saying why there is none.
    QString taskFileOf(const TaskProgress& task);
    // Finishes a document: says where it is and opens it, or says what went wrong.
    void finishDocument(PageDocument& document, const QString& path);
    // Draws the task shown into a new document named by nameFormat ("%1" is the task's title).
    void printShownTask(const QString& nameFormat,
                        const std::function<void(PageDocument&, const PrintableTask&)>& draw);

    QString student_;
    StudentRecords records_;
    StudentProgress progress_;
    MasteryCriterion criterion_;
};
