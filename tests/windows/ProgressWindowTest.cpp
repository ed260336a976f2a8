// The progress window opened from the student panel, the task list's marks of mastered tasks, and
// the report viewer's reading of older reports.

#include "FrontDoorWorld.h"

#include "app/PendingStepsStore.h"
#include "library/PrintedSheets.h"
#include "library/Progress.h"
#include "library/StepLog.h"
#include "students/FormProgress.h"
#include "students/ReportViewer.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

namespace {

// Each session of writeTwoTasks starts at this time on a later day: tea on days 0, 1 and 2, toast
// on day 3. A report starting on the day after it therefore leaves out only tea's first session.
const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 0));

// One session of a task of three steps; wrongFirst puts step 2 into box 3 before its own box.
std::vector<StepRow> session(const QString& id, const QString& title, const QDateTime& start, bool wrongFirst,
                             PromptLevel prompt = PromptLevel::None) {
    // The rows are filled in order, and add reads rows.size() before its push_back, so the
    // position of a row sets its time.
    std::vector<StepRow> rows;
    const auto add = [&](int step, int box, PromptLevel level = PromptLevel::None) {
        StepRow r;
        r.taskId = id;
        r.taskTitle = title;
        r.taskStarted = start;
        r.steps = 3;
        r.step = step;
        r.box = box;
        // A placement is correct only when the box is the step's own, so the added (2, 3) row is
        // the only wrong one in any session.
        r.correct = step == box;
        // Rows are 5, 10, 15 (and 20 with wrongFirst) seconds into the task, and `when` is that
        // many seconds after start.
        r.seconds = 5.0 * static_cast<double>(rows.size() + 1);
        r.when = start.addSecs(static_cast<qint64>(r.seconds));
        r.accessMethod = 2;
        r.prompt = level;
        rows.push_back(r);
    };
    // Only step 1 carries the prompt, which is why toast's table shows "V 1" in row 0 and no
    // prompt on later steps.
    add(1, 1, prompt);
    // The wrong try comes before the right one, so step 2 has two placements. The session then has
    // four placements, three of them correct: the 75% checked later.
    if (wrongFirst) add(2, 3);
    add(2, 2);
    add(3, 3);
    return rows;
}

// The report of a task done before the step log began.
const QByteArray kOlderReport =
    "=================================================\r\n"
    "2/20/26 10:15 AM\r\n"
    "Task: Old puzzle\r\n"
    "The student finished sequencing this task\r\n"
    "Access Method: Mouse / Touch Window\r\n"
    "Steps in Task: 4\r\n"
    "Number of Incorrect Picture Moves: 1\r\n"
    "Number of jump started steps: 0\r\n"
    "Percent Accuracy: 80%\r\n"
    "Task Time = 0 Hours, 0 Minutes, 50 Seconds \r\n";

// p binds to world.p, so it must stay declared after world, because members are initialised in
// declaration order.
struct ProgressWindow : ::testing::Test {
    FrontDoorWorld world;
    TestPlatform& p = world.p;

    // Ann's record exists before each test body, so she is listed at log-on; a test that needs
    // other options writes it again.
    void SetUp() override { world.writeStudent(QStringLiteral("Ann"), FrontDoorWorld::calibrated()); }

    void writeSteps(const std::vector<StepRow>& rows) {
        PendingStepRows pending;
        // An ASSERT inside a void helper returns from the helper only; the test itself goes on
        // after a failed write.
        ASSERT_TRUE(appendStepRows(p.folder.path(), QStringLiteral("Ann"), rows, pending).ok());
    }
    // Tea mastered (three clean sessions), toast learning (one with a wrong placement).
    void writeTwoTasks() {
        std::vector<StepRow> rows;
        // Three clean sessions on three days are what makes tea read Mastered under the default
        // criterion.
        for (int day = 0; day < 3; ++day) {
            const auto tea =
                session(QStringLiteral("111111111"), QStringLiteral("Making tea"), kMonday.addDays(day), false);
            rows.insert(rows.end(), tea.begin(), tea.end());
        }
        // One session, with the wrong placement and a verbal prompt, leaves toast at 0 of 3 in a
        // row.
        const auto toast = session(QStringLiteral("222222222"), QStringLiteral("Making toast"), kMonday.addDays(3),
                                   true, PromptLevel::Verbal);
        rows.insert(rows.end(), toast.begin(), toast.end());
        writeSteps(rows);
    }
    // Follows the teacher's path: the student button, then the exact name in the log-on list, then
    // the progress button. The result is null when no window opened, as AStudentWithoutDataIsTold
    // expects.
    FormProgress* openFor(const QString& student) {
        FormMain* w = world.start();
        w->PicButStudent->click();
        const auto found = w->ListLogon2->findItems(student, Qt::MatchExactly);
        // EXPECT rather than ASSERT, so a missing name still lets the click happen and the caller
        // sees the outcome.
        EXPECT_EQ(found.size(), 1);
        if (!found.isEmpty()) w->ListLogon2->setCurrentItem(found.first());
        w->CmdProgress->click();
        return w->progressWindow();
    }
    // Texts in list order, so comparisons also check the order of entries.
    static QStringList entries(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
        return texts;
    }
};

TEST_F(ProgressWindow, ShowsEveryTaskWithItsChartStepsAndMastery) {
    writeTwoTasks();
    p.writeFile(QStringLiteral("Ann.sta"), kOlderReport);
    FormProgress* w = openFor(QStringLiteral("Ann"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // A successful opening shows no message at all.
    EXPECT_EQ(p.messages.texts, QStringList());
    EXPECT_EQ(w->LabProgressTitle->text(), QStringLiteral("Progress of Ann"));
    // Tasks from the step log come before the task known only from the report. The report's single
    // session counts as 1 of 3 in a row.
    EXPECT_EQ(entries(w->ListProgressTasks), (QStringList{QStringLiteral("Making tea — Mastered"),
                                                          QStringLiteral("Making toast — Learning (0 of 3 in a row)"),
                                                          QStringLiteral("Old puzzle — Learning (1 of 3 in a row)")}));
    // The first task is shown: three sessions, each line with a point per session.
    QChart* chart = w->ChartProgress->chart();
    // Three series for the first task, each holding one point per tea session.
    ASSERT_EQ(chart->series().size(), 3);
    for (QAbstractSeries* series : chart->series()) {
        EXPECT_EQ(static_cast<QLineSeries*>(series)->count(), 3) << series->name().toStdString();
    }
    EXPECT_EQ(chart->title(), QStringLiteral("Making tea"));
    EXPECT_EQ(w->TableSteps->rowCount(), 3);

    // The toast: step 2 went wrong once out of two placements, step 1 had a verbal prompt.
    w->ListProgressTasks->setCurrentRow(1);
    EXPECT_EQ(w->ChartProgress->chart()->title(), QStringLiteral("Making toast"));
    ASSERT_EQ(w->TableSteps->rowCount(), 3);
    // Row 1 is step 2: two placements, one wrong, 50 percent.
    EXPECT_EQ(w->TableSteps->item(1, 1)->data(Qt::DisplayRole).toInt(), 2);
    EXPECT_EQ(w->TableSteps->item(1, 2)->data(Qt::DisplayRole).toInt(), 1);
    EXPECT_EQ(w->TableSteps->item(1, 3)->data(Qt::DisplayRole).toInt(), 50);
    EXPECT_EQ(w->TableSteps->item(0, 4)->text(), QStringLiteral("V 1"));
    // The summary percentage is 3 correct of 4 placements.
    EXPECT_TRUE(w->LabTaskSummary->text().contains(QStringLiteral("75% correct placements")))
        << w->LabTaskSummary->text().toStdString();

    // The history from the report: one session, its accuracy, no independent steps.
    w->ListProgressTasks->setCurrentRow(2);
    QChart* older = w->ChartProgress->chart();
    // The report gives one point to the first series and none to the second, and no per-step table
    // rows.
    EXPECT_EQ(static_cast<QLineSeries*>(older->series()[0])->count(), 1);
    EXPECT_EQ(static_cast<QLineSeries*>(older->series()[1])->count(), 0);
    EXPECT_EQ(w->TableSteps->rowCount(), 0);

    // With STEPWICK_SHOTS_DIR set, the window with the toast shown is saved there to be looked at.
    if (const QString shots = qEnvironmentVariable("STEPWICK_SHOTS_DIR"); !shots.isEmpty()) {
        w->ListProgressTasks->setCurrentRow(1);
        QDir().mkpath(shots);
        EXPECT_TRUE(w->grab().save(shots + QStringLiteral("/progress_window.png")));
        w->ListProgressTasks->setCurrentRow(2);
    }

    // Escape hides the window.
    QTest::keyClick(w->ListProgressTasks, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ProgressWindow, TheTeachersCriterionIsSavedAndApplied) {
    writeTwoTasks();
    FormProgress* w = openFor(QStringLiteral("Ann"));
    ASSERT_NE(w, nullptr);
    w->SpinMasteryPercent->setValue(100);
    w->SpinMasterySessions->setValue(4);
    w->CmdSaveCriterion->click();
    // Each value is written between spaces on its own CRLF line, percent first, then sessions.
    EXPECT_EQ(p.readFile(QStringLiteral("Ann_mastery.txt")), QByteArray(" 100 \r\n 4 \r\n"));
    // With four sessions needed, tea's three clean sessions drop to 3 of 4.
    EXPECT_EQ(entries(w->ListProgressTasks)[0], QStringLiteral("Making tea — Learning (3 of 4 in a row)"));
    // Opened again, the window shows the saved criterion.
    w->close();
    // A fresh opening reads the criterion back from the file just written.
    w = openFor(QStringLiteral("Ann"));
    EXPECT_EQ(w->SpinMasteryPercent->value(), 100);
    EXPECT_EQ(w->SpinMasterySessions->value(), 4);
}

// A step log that does not parse is named by its full path in one message. The window still opens
// with what the report gives.
TEST_F(ProgressWindow, ADamagedStepLogIsNamedAndTheRestIsShown) {
    p.writeFile(QStringLiteral("Ann_steps.csv"), "this is not it\r\n");
    p.writeFile(QStringLiteral("Ann.sta"), kOlderReport);
    FormProgress* w = openFor(QStringLiteral("Ann"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].contains(p.path(QStringLiteral("Ann_steps.csv"))))
        << p.messages.texts[0].toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(entries(w->ListProgressTasks), QStringList{QStringLiteral("Old puzzle — Learning (1 of 3 in a row)")});
    // Nothing was written over it.
    EXPECT_EQ(p.readFile(QStringLiteral("Ann_steps.csv")), QByteArray("this is not it\r\n"));
}

// Neither a step log nor a report: no window, only the message.
TEST_F(ProgressWindow, AStudentWithoutDataIsTold) {
    FormProgress* w = openFor(QStringLiteral("Ann"));
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(p.messages.texts, QStringList{QStringLiteral("Data was not collected yet for Ann")});
}

TEST_F(ProgressWindow, MasteredTasksAreMarkedAfterTheirEntryInTheTaskList) {
    writeTwoTasks();
    world.writeTaskFile(QStringLiteral("generated_task_111111111.tsk"), QStringLiteral("Kitchen"),
                        QStringLiteral("Making tea"), 3);
    world.writeTaskFile(QStringLiteral("generated_task_222222222.tsk"), QStringLiteral("Kitchen"),
                        QStringLiteral("Making toast"), 3);
    // The record is written again with every StepFilter entry set to 1, replacing the one SetUp
    // wrote.
    StudentOptionsRecord ann = FrontDoorWorld::calibrated();
    ann.StepFilter.fill(1);
    world.writeStudent(QStringLiteral("Ann"), ann);
    FormTask* w = world.logOn(QStringLiteral("Ann"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(entries(w->ListTasks), (QStringList{QStringLiteral("Kitchen==> Making tea:  3 Steps   \u2713 mastered"),
                                                  QStringLiteral("Kitchen==> Making toast:  3 Steps")}));
    // TaskListFiles stays in step with ListTasks; the mark is added only to the displayed text.
    EXPECT_EQ(w->TaskListFiles, (QStringList{QStringLiteral("generated_task_111111111.tsk"),
                                             QStringLiteral("generated_task_222222222.tsk")}));
    // A filter change builds the list again, with the mark.
    w->CheckFilter[3]->click();
    // The two clicks leave the filter as it was but build the list twice, and the mark must
    // survive the rebuild.
    w->CheckFilter[3]->click();
    EXPECT_TRUE(entries(w->ListTasks)[0].endsWith(QStringLiteral("mastered")));
}

TEST_F(ProgressWindow, RemovingTheStudentRemovesTheStepLogTheCriterionAndTheRowsWaiting) {
    writeTwoTasks();
    p.writeFile(QStringLiteral("Ann_mastery.txt"), " 90 \r\n 2 \r\n");
    // A file whose name only begins with "Ann" must survive, so removal matches the whole name.
    p.writeFile(QStringLiteral("Annie_steps.csv"), "another student's\r\n");
    // A row waiting to be written for Ann, which removal must also drop.
    PendingSteps().set(QStringLiteral("Ann"), "a row\r\n");
    FormMain* w = world.start();
    w->PicButStudent->click();
    w->ListLogon2->setCurrentItem(w->ListLogon2->findItems(QStringLiteral("Ann"), Qt::MatchExactly).first());
    w->CmdDeleteLogon->click();
    for (const char* gone : {"Ann.lgn", "Ann_steps.csv", "Ann_mastery.txt"}) {
        EXPECT_FALSE(QFileInfo::exists(p.path(QString::fromLatin1(gone)))) << gone;
    }
    EXPECT_TRUE(QFileInfo::exists(p.path(QStringLiteral("Annie_steps.csv"))));
    EXPECT_FALSE(PendingSteps().has(QStringLiteral("Ann")));
}

TEST_F(ProgressWindow, TheReportViewerShowsAnOlderReportsAccents) {
    // The single bytes in the file come out as é and è in the viewer, and the CRLF ending as one
    // newline.
    p.writeFile(QStringLiteral("Ann.sta"), "Task: Caf\xe9 cr\xe8me\r\n");
    FormMain* w = world.start();
    w->PicButStudent->click();
    w->ListLogon2->setCurrentItem(w->ListLogon2->findItems(QStringLiteral("Ann"), Qt::MatchExactly).first());
    w->CmdViewStudentData->click();
    ASSERT_NE(w->reportViewer(), nullptr);
    EXPECT_EQ(w->reportViewer()->TextReport->toPlainText(), QStringLiteral("Task: Café crème\n"));
}

}  // namespace

namespace {

// The text of a PDF file as pdftotext reads it; empty when pdftotext is not installed.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    // -layout keeps a table row's cells on one text line, which the regular expressions below rely
    // on. "-" sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A process that fails to start, runs over 60 seconds or exits with an error gives an empty
    // string, so the contains checks fail rather than hang.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int pdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(60000)) return -1;
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    for (const QString& line : info.split(u'\n')) {
        // mid(6) skips the six characters of "Pages:". A missing line or unfinished run gives -1,
        // which no page count equals.
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    }
    return -1;
}

TEST_F(ProgressWindow, ThePdfReportNamesTheStudentTheTasksAndTheirPercentages) {
    // Without pdftotext the PDF cannot be read back, so the test is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    writeTwoTasks();
    FormProgress* w = openFor(QStringLiteral("Ann"));
    ASSERT_NE(w, nullptr);
    w->DateReportFrom->setDate(QDate(2026, 3, 3));  // the first session of the tea is left out
    w->DateReportTo->setDate(QDate(2026, 3, 31));
    w->CmdReport->click();
    // The file name is built from the student and the chosen range. The shell opens it once, and
    // one message names it.
    const QString path = p.path(QStringLiteral("printed/Ann progress 2026-03-03 to 2026-03-31.pdf"));
    ASSERT_EQ(p.shell.opened, QStringList{path});
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].contains(path)) << p.messages.texts[0].toStdString();
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Progress of Ann"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Making tea"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Making toast"))) << text.toStdString();
    // The tea's two sessions in range, mastered (the first session still counts for it); the
    // toast's one session: 75% correct, 33% of its steps independent.
    static const QRegularExpression teaRow(QStringLiteral(R"(Making tea\s+2\s+100%\s+100%\s+Mastered)"));
    // Toast: step 1 was prompted and step 2 went wrong, so only step 3 of 3 was independent, 1/3 =
    // 33%.
    static const QRegularExpression toastRow(QStringLiteral(R"(Making toast\s+1\s+75%\s+33%\s+Learning)"));
    EXPECT_TRUE(teaRow.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(toastRow.match(text).hasMatch()) << text.toStdString();
    // No half-made file is left beside it.
    EXPECT_EQ(QDir(p.path(QStringLiteral("printed"))).entryList(QDir::Files).size(), 1);
}

TEST_F(ProgressWindow, TheTaskSheetAndTheCardsOfTheTaskShown) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    writeTwoTasks();
    TaskRecord tea;
    tea.StepCount = 3;
    tea.TaskTitle = QStringLiteral("Making tea");
    tea.TaskCategory = QStringLiteral("Kitchen");
    tea.TaskVideoFile = QStringLiteral("None");
    tea.TaskId = QStringLiteral("111111111");
    tea.TaskIntroFile = QStringLiteral("None");
    const char* descriptions[] = {"Fill the kettle", "Put a bag in the cup", "Pour the water"};
    for (int s = 1; s <= 3; ++s) {
        // Step file names are indexed from 1, matching step numbers; entry 0 is not set here.
        tea.StepFileName[static_cast<std::size_t>(s)] = QStringLiteral("tea%1.stp").arg(s);
        // Each step file holds, one per CRLF line: the category, the description, None, the
        // picture name, None and the step number.
        p.writeFile(QStringLiteral("tea%1.stp").arg(s), QByteArray("Kitchen\r\n") + descriptions[s - 1] +
                                                            "\r\nNone\r\ntea.png\r\nNone\r\n" + QByteArray::number(s) +
                                                            "\r\n");
    }
    ASSERT_TRUE(writeTask(QStringLiteral("generated_task_111111111.tsk"), tea).ok());
    // A real picture file, so the cards have an image to load.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(p.path(QStringLiteral("tea.png"))));

    FormProgress* w = openFor(QStringLiteral("Ann"));
    ASSERT_NE(w, nullptr);
    w->ListProgressTasks->setCurrentRow(0);
    w->CmdTaskSheet->click();
    w->CmdCards->click();
    const QString sheet = p.path(QStringLiteral("printed/Making tea task sheet.pdf"));
    const QString cards = p.path(QStringLiteral("printed/Making tea cards.pdf"));
    // Both files are opened, sheet first, in the order of the clicks.
    EXPECT_EQ(p.shell.opened, (QStringList{sheet, cards}));
    const QString sheetText = pdfText(sheet);
    for (const char* expected : {"Task analysis: Making tea", "Student: Ann", "Fill the kettle", "Pour the water"}) {
        EXPECT_TRUE(sheetText.contains(QString::fromLatin1(expected))) << expected << "\n" << sheetText.toStdString();
    }
    EXPECT_EQ(pdfPages(sheet), 1);
    const QString cardsText = pdfText(cards);
    EXPECT_TRUE(cardsText.contains(QStringLiteral("Put a bag in the cup"))) << cardsText.toStdString();
    // cutOutCardPages gives the expected page count for three steps.
    EXPECT_EQ(pdfPages(cards), cutOutCardPages(3));  // the cards, then the numbered strip

    // The toast's task file is gone: the teacher is told.
    p.messages.texts.clear();
    // No task file for toast was written in this test, so its sheet cannot be made.
    w->ListProgressTasks->setCurrentRow(1);
    w->CmdTaskSheet->click();
    EXPECT_EQ(p.messages.texts,
              QStringList{QStringLiteral("The task \"Making toast\" is no longer in the task library.")});
}

}  // namespace
