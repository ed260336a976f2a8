/*
 * Shows one student's progress in its own window. showStudent reads the mastery criterion and the
 * step records, gathers them into per-task progress and lists each task with its mastery. Choosing
 * a task fills the summary, the chart and the sortable step table through showTask. Saving a
 * criterion writes it and then regathers from the records already in memory; the files are not
 * read again. The report, the task sheet and the cards each draw a PDF into the printed folder,
 * and finishDocument opens it. Every message goes through tell, which brings this window back to
 * the front afterwards.
 */
#include "students/FormProgress.h"

#include "app/Globvars.h"
#include "app/WindowSetup.h"
#include "library/PrintedSheets.h"
#include "platform/PageDocument.h"
#include "platform/Services.h"
#include "students/ProgressChart.h"
#include "students/ProgressReport.h"

#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each button gets an object name, an accessible name equal to its caption, and a height of at
// least 36. Auto-default lets Enter press the button that has the focus.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    b->setAutoDefault(true);
    b->setMinimumHeight(36);
    return b;
}

// A cell that sorts by its value (numbers as numbers).
QTableWidgetItem* cell(const QVariant& value) {
    auto* item = new QTableWidgetItem;
    // Storing the QVariant under DisplayRole keeps an int as an int, so the table compares 9
    // before 10; as text, "10" would come first.
    item->setData(Qt::DisplayRole, value);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// Where printed documents go: the data folder's "printed" folder, as the workshop's pages do.
QString printedFolder() { return QDir(AppFolder).filePath(QStringLiteral("printed")); }

}  // namespace

// The Qt::Window flag makes this a top-level window even though it has a parent. Application
// modality blocks input to every other window while it is open.
FormProgress::FormProgress(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormProgress"));
    prepareWindow(this, false);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    LabProgressTitle = new QLabel(this);
    LabProgressTitle->setObjectName(QStringLiteral("LabProgressTitle"));
    LabProgressTitle->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
    layout->addWidget(LabProgressTitle);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* tasksLabel = new QLabel(tr("Tasks"), this);
    left->addWidget(tasksLabel);
    ListProgressTasks = new QListWidget(this);
    ListProgressTasks->setObjectName(QStringLiteral("ListProgressTasks"));
    ListProgressTasks->setAccessibleName(tr("Tasks"));
    tasksLabel->setBuddy(ListProgressTasks);
    ListProgressTasks->setMinimumWidth(300);
    left->addWidget(ListProgressTasks, 1);
    middle->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    LabTaskSummary = new QLabel(this);
    LabTaskSummary->setObjectName(QStringLiteral("LabTaskSummary"));
    LabTaskSummary->setWordWrap(true);
    right->addWidget(LabTaskSummary);
    ChartProgress = new QChartView(this);
    ChartProgress->setObjectName(QStringLiteral("ChartProgress"));
    ChartProgress->setAccessibleName(tr("Chart of the sessions"));
    ChartProgress->setRenderHint(QPainter::Antialiasing);
    ChartProgress->setMinimumHeight(280);
    right->addWidget(ChartProgress, 3);
    // The table starts with no rows; showTask sets the row count for each task.
    TableSteps = new QTableWidget(0, 5, this);
    TableSteps->setObjectName(QStringLiteral("TableSteps"));
    TableSteps->setAccessibleName(tr("Steps of the task"));
    TableSteps->setHorizontalHeaderLabels(
        {tr("Step"), tr("Placed"), tr("Placed wrong"), tr("Wrong (%)"), tr("Prompts")});
    TableSteps->verticalHeader()->hide();
    TableSteps->horizontalHeader()->setStretchLastSection(true);
    TableSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableSteps->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableSteps->setSortingEnabled(true);
    TableSteps->sortByColumn(0, Qt::AscendingOrder);  // in step order until the teacher sorts otherwise
    right->addWidget(TableSteps, 2);
    middle->addLayout(right, 5);
    layout->addLayout(middle, 1);

    auto* criterionRow = new QHBoxLayout;
    auto* masteredAt = new QLabel(tr("Mastered at"), this);
    criterionRow->addWidget(masteredAt);
    SpinMasteryPercent = new QSpinBox(this);
    SpinMasteryPercent->setObjectName(QStringLiteral("SpinMasteryPercent"));
    // The percent box runs from 1 to 100 and the sessions box from 1 to 20, so a criterion typed
    // here stays inside those limits.
    SpinMasteryPercent->setRange(1, 100);
    SpinMasteryPercent->setSuffix(QStringLiteral("%"));
    SpinMasteryPercent->setAccessibleName(tr("Mastered at this percent of steps done independently"));
    masteredAt->setBuddy(SpinMasteryPercent);
    criterionRow->addWidget(SpinMasteryPercent);
    auto* inLabel = new QLabel(tr("of the steps done independently, in"), this);
    criterionRow->addWidget(inLabel);
    SpinMasterySessions = new QSpinBox(this);
    SpinMasterySessions->setObjectName(QStringLiteral("SpinMasterySessions"));
    SpinMasterySessions->setRange(1, 20);
    SpinMasterySessions->setAccessibleName(tr("Sessions in a row"));
    inLabel->setBuddy(SpinMasterySessions);
    criterionRow->addWidget(SpinMasterySessions);
    criterionRow->addWidget(new QLabel(tr("sessions in a row"), this));
    CmdSaveCriterion = button(this, "CmdSaveCriterion", tr("Save Criterion"));
    criterionRow->addWidget(CmdSaveCriterion);
    criterionRow->addStretch(1);
    layout->addLayout(criterionRow);

    auto* buttons = new QHBoxLayout;
    auto* fromLabel = new QLabel(tr("Report from"), this);
    buttons->addWidget(fromLabel);
    DateReportFrom = new QDateEdit(this);
    DateReportFrom->setObjectName(QStringLiteral("DateReportFrom"));
    DateReportFrom->setAccessibleName(tr("Report from"));
    DateReportFrom->setCalendarPopup(true);
    fromLabel->setBuddy(DateReportFrom);
    buttons->addWidget(DateReportFrom);
    auto* toLabel = new QLabel(tr("to"), this);
    buttons->addWidget(toLabel);
    DateReportTo = new QDateEdit(this);
    DateReportTo->setObjectName(QStringLiteral("DateReportTo"));
    DateReportTo->setAccessibleName(tr("Report to"));
    DateReportTo->setCalendarPopup(true);
    toLabel->setBuddy(DateReportTo);
    buttons->addWidget(DateReportTo);
    CmdReport = button(this, "CmdReport", tr("PDF Report"));
    buttons->addWidget(CmdReport);
    buttons->addSpacing(20);
    CmdTaskSheet = button(this, "CmdTaskSheet", tr("Task Sheet"));
    buttons->addWidget(CmdTaskSheet);
    CmdCards = button(this, "CmdCards", tr("Cut-out Cards"));
    buttons->addWidget(CmdCards);
    buttons->addStretch(1);
    CmdClose = button(this, "CmdClose", tr("Close"));
    buttons->addWidget(CmdClose);
    layout->addLayout(buttons);

    connect(ListProgressTasks, &QListWidget::currentRowChanged, this, &FormProgress::ListProgressTasks_Click);
    connect(CmdSaveCriterion, &QPushButton::clicked, this, &FormProgress::CmdSaveCriterion_Click);
    connect(CmdReport, &QPushButton::clicked, this, &FormProgress::CmdReport_Click);
    connect(CmdTaskSheet, &QPushButton::clicked, this, &FormProgress::CmdTaskSheet_Click);
    connect(CmdCards, &QPushButton::clicked, this, &FormProgress::CmdCards_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);

    // The window is at most 1100 by 760 and leaves a margin of at least 40 by 60 inside the
    // screen, centred. On a 1024×768 screen the size is 984×708. The top-left corner is (512,384)
    // − (492,354) = (20,30).
    const QRect screen = platform::screen().geometry();
    const QSize size(qMin(1100, screen.width() - 40), qMin(760, screen.height() - 60));
    setGeometry(QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void FormProgress::showStudent(const QString& student) {
    student_ = student;
    const QString title = tr("Progress of %1").arg(student);
    setWindowTitle(title);
    LabProgressTitle->setText(title);
    QStringList problems;
    // The criterion is read before gatherProgress runs, because the mastery of each task is judged
    // by criterion_. A problem reading it is kept for the single message shown at the end.
    const CriterionReading criterion = readMasteryCriterion(AppFolder, student);
    if (!criterion.problem.isEmpty()) problems.append(criterion.problem);
    criterion_ = criterion.criterion;
    SpinMasteryPercent->setValue(criterion_.percent);
    SpinMasterySessions->setValue(criterion_.sessions);
    records_ = readStudentRecords(AppFolder, student);
    problems += records_.problems;
    progress_ = gatherProgress(records_.rows, records_.older, criterion_);
    // The report covers every session unless the teacher chooses other days.
    const QDate today = QDate::fromString(platform::clock().formatNow(QStringLiteral("yyyy-MM-dd")), Qt::ISODate);
    QDate first = today;
    // From starts at today and moves back to the earliest first session of any task. This reads
    // front(), so it takes every gathered task to have at least one session.
    for (const TaskProgress& task : progress_.tasks) first = std::min(first, task.sessions.front().started.date());
    DateReportFrom->setDate(first);
    // Taking the later of the two keeps To from landing before From when a session is dated after
    // today.
    DateReportTo->setDate(std::max(first, today));
    fillTasks();
    // The window is shown, raised and given focus before any message, so the message box appears
    // over it.
    show();
    raise();
    activateWindow();
    ListProgressTasks->setFocus(Qt::OtherFocusReason);
    if (!problems.isEmpty()) {
        // A long list of damaged rows is cut: the first ones say what is wrong.
        constexpr qsizetype kShown = 10;
        QStringList shown = problems.mid(0, kShown);
        // With 13 problems, the first 10 are shown and then "... and 3 more.". With 10 or fewer,
        // more is zero or negative, nothing is appended, and mid returns the whole list.
        const int more = static_cast<int>(problems.size() - kShown);
        if (more > 0) shown.append(tr("... and %n more.", nullptr, more));
        tell(tr("Some of the student's data cannot be read; the rest is shown.") + u'\n' + shown.join(u'\n'));
    }
}

void FormProgress::fillTasks() {
    // The previous row is remembered so that the same task stays selected after a rebuild, such as
    // after a criterion is saved.
    const int previous = ListProgressTasks->currentRow();
    // Signals are blocked while the list is cleared and refilled, so currentRowChanged never
    // reaches ListProgressTasks_Click while the list is half built.
    ListProgressTasks->blockSignals(true);
    ListProgressTasks->clear();
    for (const TaskProgress& task : progress_.tasks) {
        ListProgressTasks->addItem(task.title + QStringLiteral(" — ") + masteryText(task.mastery, criterion_));
    }
    ListProgressTasks->blockSignals(false);
    // With no tasks, showTask(nullptr) puts an empty chart in place, empties the table and says
    // that nothing is recorded yet.
    if (progress_.tasks.empty()) {
        showTask(nullptr);
        return;
    }
    // A previous row of −1 (nothing selected), or one past the new end, falls back to the first
    // task. For example, row 3 with only 2 tasks becomes row 0.
    const int row = previous >= 0 && previous < ListProgressTasks->count() ? previous : 0;
    // The task is shown once, here, not also by the list's signal.
    ListProgressTasks->blockSignals(true);
    ListProgressTasks->setCurrentRow(row);
    ListProgressTasks->blockSignals(false);
    showTask(&progress_.tasks[static_cast<std::size_t>(row)]);
}

const TaskProgress* FormProgress::selectedTask() const {
    const int row = ListProgressTasks->currentRow();
    // currentRow is −1 when nothing is selected, so it is checked against both ends before it
    // indexes progress_.tasks.
    if (row < 0 || row >= static_cast<int>(progress_.tasks.size())) return nullptr;
    return &progress_.tasks[static_cast<std::size_t>(row)];
}

void FormProgress::ListProgressTasks_Click(int row) {
    // Rows outside progress_.tasks, such as −1 when the list empties, are ignored.
    if (row < 0 || row >= static_cast<int>(progress_.tasks.size())) return;
    showTask(&progress_.tasks[static_cast<std::size_t>(row)]);
}

void FormProgress::showTask(const TaskProgress* task) {
    // The new chart is built before anything else changes. The old chart is only swapped out at
    // the end.
    QChart* chart = task == nullptr ? new QChart : makeProgressChart(*task);
    // Sorting is switched off while the rows are filled. With sorting on, setItem can move a row
    // as soon as a cell is set, and the later setItem calls for row r would then land in a
    // different row.
    TableSteps->setSortingEnabled(false);
    TableSteps->setRowCount(0);
    if (task == nullptr) {
        LabTaskSummary->setText(tr("No task has been recorded for %1 yet.").arg(student_));
    } else {
        // The summary describes the last session, which back() reads, so the task must have at
        // least one session.
        const Session& last = task->sessions.back();
        const std::optional<int> lastIndependent = last.percentIndependent();
        const std::optional<int> lastCorrect = last.percentCorrect();
        const int sessions = static_cast<int>(task->sessions.size());
        // %n takes the session count for the plural, and %1 to %5 are filled in order. A missing
        // percentage shows as "no figure".
        LabTaskSummary->setText(
            tr("%1: %n session(s), the last on %2. Last session: %3 correct placements, %4 of the steps done "
               "independently. Mastery: %5.",
               nullptr, sessions)
                .arg(task->title, QLocale().toString(last.started.date(), QLocale::ShortFormat),
                     lastCorrect ? QString::number(*lastCorrect) + u'%' : tr("no figure"),
                     lastIndependent ? QString::number(*lastIndependent) + u'%' : tr("no figure"),
                     masteryText(task->mastery, criterion_)));
        TableSteps->setRowCount(static_cast<int>(task->stepStats.size()));
        for (std::size_t i = 0; i < task->stepStats.size(); ++i) {
            const StepStats& stats = task->stepStats[i];
            const int r = static_cast<int>(i);
            const std::optional<int> wrong = stats.percentWrong();
            TableSteps->setItem(r, 0, cell(stats.step));
            TableSteps->setItem(r, 1, cell(stats.placements));
            TableSteps->setItem(r, 2, cell(stats.wrong));
            // A step without a percentage gets an empty string, which leaves the cell blank.
            TableSteps->setItem(r, 3, cell(wrong ? QVariant(*wrong) : QVariant(QString())));
            TableSteps->setItem(r, 4, cell(promptsText(stats)));
            // The four numeric columns are aligned right. The prompts column keeps its default
            // alignment.
            for (int c : {0, 1, 2, 3}) TableSteps->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Turning sorting back on re-sorts by the header's current column and order, so a sort chosen
    // by the teacher carries over from task to task.
    TableSteps->setSortingEnabled(true);
    // QChartView::setChart releases the old chart without deleting it, so the old chart is deleted
    // here after the swap.
    QChart* old = ChartProgress->chart();
    ChartProgress->setChart(chart);
    delete old;
}

MasteryCriterion FormProgress::shownCriterion() const {
    // These are the values as the spin boxes show them, which may not have been saved yet.
    return {SpinMasteryPercent->value(), SpinMasterySessions->value()};
}

void FormProgress::CmdSaveCriterion_Click() {
    const MasteryCriterion chosen = shownCriterion();
    // If saving fails, criterion_ and the progress keep the old criterion, while the spin boxes
    // still show the teacher's choice.
    if (Status s = saveMasteryCriterion(AppFolder, student_, chosen); !s) {
        tell(s.error());
        return;
    }
    criterion_ = chosen;
    // Progress is regathered from records_ already in memory, so only the mastery judgement
    // changes.
    progress_ = gatherProgress(records_.rows, records_.older, criterion_);
    fillTasks();
}

QString FormProgress::taskFileOf(const TaskProgress& task) {
    const QString file = taskFileOfKey(task.key);
    // An empty file name means the task's key no longer maps to a file. The teacher is told here,
    // and callers stop on an empty result.
    if (file.isEmpty()) tell(tr("The task \"%1\" is no longer in the task library.").arg(task.title));
    return file;
}

void FormProgress::finishDocument(PageDocument& document, const QString& path) {
    // On success, finish yields the text that is shown to the teacher. The file is opened only
    // after that, and a failure to open it is reported on its own.
    const Result<QString> finished = document.finish();
    if (!finished) {
        tell(finished.error());
        return;
    }
    tell(*finished);
    if (Status s = platform::shell().open(path); !s) tell(s.error());
}

void FormProgress::CmdReport_Click() {
    const DateRange range{DateReportFrom->date(), DateReportTo->date()};
    // Equal dates pass, so a one-day report is allowed.
    if (range.to < range.from) {
        tell(tr("The report's first day comes after its last day."));
        return;
    }
    // The report gets its own progress, limited to the range. The progress_ shown in the window is
    // left untouched.
    const StudentProgress shown = gatherProgress(records_.rows, records_.older, criterion_, range);
    const QString path =
        QDir(printedFolder())
            .filePath(fileNameOf(tr("%1 progress %2 to %3")
                                     .arg(student_, range.from.toString(Qt::ISODate), range.to.toString(Qt::ISODate))) +
                      QStringLiteral(".pdf"));
    // The file name is made from the translated pattern, the student's name and both ISO dates,
    // passed through fileNameOf, and ".pdf" is added.
    auto document = platform::newPdfDocument(path);
    drawProgressReport(*document, student_, shown, criterion_, range);
    finishDocument(*document, path);
}

void FormProgress::printShownTask(const QString& nameFormat,
                                  const std::function<void(PageDocument&, const PrintableTask&)>& draw) {
    // Printing needs a selected task, a task file that still exists and a task that loads. Each
    // missing piece ends with a message and no document.
    const TaskProgress* task = selectedTask();
    if (task == nullptr) {
        tell(tr("Choose a task first."));
        return;
    }
    const QString file = taskFileOf(*task);
    if (file.isEmpty()) return;
    const auto printable = loadPrintableTask(file);
    if (!printable) {
        tell(printable.error());
        return;
    }
    // Problems in a task that otherwise loaded are reported, but the document is still drawn.
    if (!printable->problems.isEmpty()) tell(printable->problems.join(u'\n'));
    const QString path =
        QDir(printedFolder()).filePath(fileNameOf(nameFormat.arg(printable->title)) + QStringLiteral(".pdf"));
    auto document = platform::newPdfDocument(path);
    draw(*document, *printable);
    finishDocument(*document, path);
}

void FormProgress::CmdTaskSheet_Click() {
    // The task sheet needs the student's name, so the lambda captures this. The cards take no
    // name, so drawCutOutCards is passed directly.
    printShownTask(tr("%1 task sheet"), [this](PageDocument& document, const PrintableTask& task) {
        drawTaskSheet(document, task, student_);
    });
}

void FormProgress::CmdCards_Click() { printShownTask(tr("%1 cards"), drawCutOutCards); }

void FormProgress::tell(const QString& text) {
    // ok is expected to wait for the teacher. Afterwards the window is activated again, if it is
    // showing, so the focus comes back here.
    platform::messages().ok(text);
    if (isVisible()) activateWindow();
}

void FormProgress::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window. Every other key goes on to QWidget's own handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
