// The roster on the main window: the log-on list, the student list of the student panel, adding
// and removing a student, and viewing a student's results.

#include "students/FormMain.h"

#include "app/Globvars.h"
#include "app/PendingStepsStore.h"
#include "core/TextFormat.h"
#include "library/AccessProfileFile.h"
#include "library/DataFolderLocks.h"
#include "library/OptionsFile.h"
#include "library/StepLog.h"
#include "library/StudentFiles.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "students/FormProgress.h"
#include "students/ReportViewer.h"
#include "students/StudentNames.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {

const QString kTeacher = QStringLiteral("teacher");

QStringList rosterOfFolder() { return rosterNames(platform::files().list(AppFolder, QStringLiteral("*.lgn"))); }

void fillList(QListWidget* list) {
    list->clear();
    list->addItems(rosterOfFolder());
}

}  // namespace

void FormMain::fillLogonList() {
    rosterPending_ = false;
    fillingLists_ = true;
    fillList(ListLogon);
    fillingLists_ = false;
    if (CurrentStudent.isEmpty()) CurrentStudent = kTeacher;
    selectInLogonList(CurrentStudent);
}

void FormMain::selectInLogonList(const QString& student) {
    fillingLists_ = true;
    const QList<QListWidgetItem*> found = ListLogon->findItems(student, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        ListLogon->setCurrentRow(-1);
    } else {
        ListLogon->setCurrentItem(found.first());
    }
    fillingLists_ = false;
}

void FormMain::fillStudentList() {
    fillList(ListLogon2);
    ListLogon2->setCurrentRow(-1);
    ListLogon2->clearSelection();
}

void FormMain::ListLogon_Click(const QString& student) {
    if (const Status loaded = loadStudentOptions(student); !loaded) {
        // The student before stays current, so nothing is saved over the file that cannot be read.
        tell(loaded.error());
        selectInLogonList(CurrentStudent);
        return;
    }
    CurrentStudent = student;
}

void FormMain::CmdButAddLogon_Click() {
    // One spelling of each accented letter, whichever way the keyboard typed it.
    const QString name = TextAddLogon->text().normalized(QString::NormalizationForm_C);
    QString refused;
    Status profileCopied;
    // Under the roster's lock, so that two computers cannot add the same name at once.
    const Status added = underRosterLock(AppFolder, [&]() -> Status {
        refused = checkNewStudentName(name, rosterOfFolder());
        if (!refused.isEmpty()) return {};
        // The new student's file is a copy of the options in memory: those of the current student,
        // and so is the switch timing beside it.
        if (Status s = saveStudentOptions(name); !s) return s;
        profileCopied = copyAccessProfile(CurrentStudent, name);
        return {};
    });
    if (!refused.isEmpty()) {
        tell(refused);
        TextAddLogon->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!added) {
        tell(added.error());
        return;
    }
    if (!profileCopied) tell(profileCopied.error());
    CurrentStudent = name;
    if (const Status loaded = loadStudentOptions(CurrentStudent); !loaded) tell(loaded.error());
    fillLogonList();
    fillStudentList();
    selectInLogonList(CurrentStudent);
    TextAddLogon->clear();
}

QString FormMain::selectedStudent() const {
    const QListWidgetItem* item = ListLogon2->currentItem();
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

void FormMain::CmdDeleteLogon_Click() {
    const QString name = selectedStudent();
    if (name == kTeacher) {
        tell(tr("'teacher' is the default student, 'teacher' cannot be deleted"));
        return;
    }
    if (name.isEmpty()) {
        tell(tr("A student must be highlighted"));
        return;
    }
    const int records = recordedTaskCount(AppFolder, name);
    const QString kept = tr("Their files are moved into the folder \"%1\" of the data folder, from which they can be "
                            "brought back.")
                             .arg(kRemovedStudentsFolder);
    const QString question =
        records == 0
            ? tr("Are you sure you want to remove the student %1? No task results were recorded for %1.").arg(name)
            : tr("Are you sure you want to remove the student %1? Task results recorded for %1: %2.")
                  .arg(name)
                  .arg(records);
    // Cancel is the default answer.
    if (!platform::messages().okCancel(question + QStringLiteral("\n\n") + kept)) {
        activateWindow();
        return;
    }
    QStringList problems;
    const Status removed = underRosterLock(AppFolder, [&]() -> Status {
        // A student working at another computer keeps the files that are being written.
        const auto elsewhere = studentLoggedOnElsewhere(AppFolder, name);
        if (!elsewhere) return Error{elsewhere.error()};
        if (*elsewhere) {
            return Error{tr("%1 cannot be removed while logged on %2. Go back to the main menu there (or quit "
                            "Stepwick there) first.")
                             .arg(name, lockHolderText(**elsewhere))};
        }
        const auto moved =
            moveStudentFilesAway(AppFolder, name, platform::clock().formatNow(QStringLiteral("yyyy-MM-dd HH-mm")));
        if (!moved) return Error{moved.error()};
        problems = moved->problems;
        return {};
    });
    if (!removed) {
        tell(removed.error());
        return;
    }
    // Results still waiting for the removed student's files must not bring them back.
    PendingTaskResults.discard(name);
    PendingSteps().discard(name);
    // The teacher becomes current with the teacher's own options, so that the next save of the
    // task selection does not write the removed student's options into teacher.lgn.
    CurrentStudent = kTeacher;
    if (const Status loaded = loadStudentOptions(CurrentStudent); !loaded) problems.append(loaded.error());
    fillLogonList();
    fillStudentList();
    if (!problems.isEmpty()) tell(problems.join(u'\n'));
}

QString FormMain::studentWithData(const QStringList& endings) {
    const QString name = selectedStudent();
    if (name.isEmpty()) {
        tell(tr("Please select a student"));
        return {};
    }
    if (name == kTeacher) {
        tell(tr("Data is not gathered for the 'teacher' logon"));
        return {};
    }
    const bool collected = std::any_of(endings.begin(), endings.end(), [&](const QString& ending) {
        return platform::files().exists(QDir(AppFolder).filePath(name + ending));
    });
    if (!collected) {
        tell(tr("Data was not collected yet for ") + name);
        return {};
    }
    return name;
}

void FormMain::CmdViewStudentData_Click() {
    const QString name = studentWithData({QStringLiteral(".sta")});
    if (name.isEmpty()) return;
    const QString path = QDir(AppFolder).filePath(name + QStringLiteral(".sta"));
    const auto bytes = platform::files().readAll(path);
    if (!bytes) {
        tell(bytes.error());
        return;
    }
    if (reportViewer_ == nullptr) reportViewer_ = new ReportViewer(this);
    // Reports written by older programs are 8-bit text: decoded as every data file is.
    reportViewer_->showReport(path, decodeText(*bytes));
}

void FormMain::CmdSpreadsheet_Click() {
    const QString name = studentWithData({QStringLiteral(".csv")});
    if (name.isEmpty()) return;
    const QString path = QDir(AppFolder).filePath(name + QStringLiteral(".csv"));
    if (Status s = platform::shell().openFile(path, this, [this](const QString& why) { tell(why); }); !s)
        tell(s.error());
}

void FormMain::CmdProgress_Click() {
    // The step log, or the report of the tasks done before there was one.
    const QString name = studentWithData({QStringLiteral("_steps.csv"), QStringLiteral(".sta")});
    if (name.isEmpty()) return;
    if (progressWindow_ == nullptr) progressWindow_ = new FormProgress(this);
    progressWindow_->showStudent(name);
}
