/*
 * Finds out whether speech can work and helps install what is missing. A check through
 * platform::speech() picks both a status text and the apt command that suits the problem, and the
 * command can be copied to the clipboard. A check is queued each time the window is shown, so it
 * runs after the window has appeared. Closing, whether by the Close button or by the window frame,
 * shows the options window and unloads this one.
 */
#include "students/FormSpeech.h"

#include "app/Forms.h"
#include "app/WindowSetup.h"
#include "platform/Services.h"
#include "students/OptionWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent) {
    // This is a wrapped label in bold, used for the headings of the steps.
    QLabel* label = wrappedLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}
}  // namespace

FormSpeech::FormSpeech(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormSpeech"));
    prepareWindow(this, false);
    setWindowTitle(tr("Speech"));
    setStyleSheet(optionsStyleSheet() + QStringLiteral("QWidget { font-size: 11pt; }"));
    ensurePolished();

    auto* outer = new QVBoxLayout(this);
    FrSpeechInstall = new QGroupBox(tr("eSpeak NG Text-To-Speech"), this);
    FrSpeechInstall->setObjectName(QStringLiteral("FrSpeechInstall"));
    FrSpeechInstall->setAccessibleName(FrSpeechInstall->title());
    outer->addWidget(FrSpeechInstall);
    auto* layout = new QVBoxLayout(FrSpeechInstall);
    layout->setSpacing(10);

    layout->addWidget(
        boldLabel(tr("Important:  Please read these instructions carefully before installing"), FrSpeechInstall));
    layout->addWidget(wrappedLabel(
        tr("If your computer is not outputting synthesized speech, then chances are the speech engine eSpeak NG or "
           "its English voice is not installed on your computer.  Stepwick speaks through its helper program "
           "stepwick-speak, which uses eSpeak NG.  Step One shows what is there and what is missing.  Step Two "
           "installs what is missing; it needs the password of the computer's administrator."),
        FrSpeechInstall));

    layout->addWidget(boldLabel(tr("Step One:  Check the speech engine"), FrSpeechInstall));
    auto* checkRow = new QHBoxLayout;
    LabSpeechStatus = wrappedLabel(QString(), FrSpeechInstall);
    LabSpeechStatus->setObjectName(QStringLiteral("LabSpeechStatus"));
    LabSpeechStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label is at least three lines tall, so the status text has room before the rows below it
    // move.
    LabSpeechStatus->setMinimumHeight(LabSpeechStatus->fontMetrics().lineSpacing() * 3);
    CmdCheckSpeech = namedButton(FrSpeechInstall, "CmdCheckSpeech", tr("Check Again"));
    checkRow->addWidget(LabSpeechStatus, 1);
    checkRow->addWidget(CmdCheckSpeech, 0, Qt::AlignTop);
    layout->addLayout(checkRow);

    layout->addWidget(boldLabel(tr("Step Two:  Install the missing packages"), FrSpeechInstall));
    layout->addWidget(wrappedLabel(tr("Open a terminal, paste this command into it and press Enter; type the "
                                      "administrator's password when you are asked for it:"),
                                   FrSpeechInstall));
    auto* commandRow = new QHBoxLayout;
    TextInstallCommand = new QLineEdit(FrSpeechInstall);
    TextInstallCommand->setObjectName(QStringLiteral("TextInstallCommand"));
    TextInstallCommand->setAccessibleName(tr("Install command"));
    TextInstallCommand->setReadOnly(true);
    TextInstallCommand->setStyleSheet(QStringLiteral("font-family: monospace;"));
    CmdCopyCommand = namedButton(FrSpeechInstall, "CmdCopyCommand", tr("Copy the Command"));
    commandRow->addWidget(TextInstallCommand, 1);
    commandRow->addWidget(CmdCopyCommand);
    layout->addLayout(commandRow);
    layout->addWidget(wrappedLabel(
        tr("When the installation has finished, click on \"Check Again\".  Then close this window and click on "
           "\"Test if Synthesized Speech is Working on your Computer\" to verify that Synthesized speech was installed "
           "successfully on your computer."),
        FrSpeechInstall));

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    CmdInstallClose = namedButton(FrSpeechInstall, "CmdInstallClose", tr("Close"));
    closeRow->addWidget(CmdInstallClose);
    layout->addLayout(closeRow);

    connect(CmdCheckSpeech, &QPushButton::clicked, this, &FormSpeech::CmdCheckSpeech_Click);
    connect(CmdCopyCommand, &QPushButton::clicked, this, &FormSpeech::CmdCopyCommand_Click);
    connect(CmdInstallClose, &QPushButton::clicked, this, &FormSpeech::CmdInstallClose_Click);

    // Before any check has run, the box shows the full install command, the one for a missing
    // engine.
    TextInstallCommand->setText(installCommand({SpeechEngineCheck::Problem::EngineMissing, {}}));
    // Centred on the screen.
    resize(760, 560);
    centreOnScreen(this);
}

QString FormSpeech::statusText(const SpeechEngineCheck& check) {
    using Problem = SpeechEngineCheck::Problem;
    // Every problem except None adds check.detail at %1. Failed, like any value not listed, leaves
    // the switch and gets the general text after it.
    switch (check.problem) {
        case Problem::None:
            return tr(
                "The speech engine eSpeak NG and an English voice are installed: Stepwick can speak.  If you "
                "still hear nothing, check that the sound is turned up and the speakers are connected.");
        case Problem::HelperMissing:
            return tr("Stepwick's speech helper could not be started (%1).  It belongs beside the program: install "
                      "Stepwick again.")
                .arg(check.detail);
        case Problem::EngineMissing:
            return tr("The speech engine eSpeak NG is not installed (%1).  Install the Debian packages "
                      "libespeak-ng1 and espeak-ng-data (Step Two).")
                .arg(check.detail);
        case Problem::NoVoice:
            return tr("The speech engine eSpeak NG is installed, but it has no English voice (%1).  The English "
                      "voice comes with the Debian package espeak-ng-data: install it again (Step Two).")
                .arg(check.detail);
        case Problem::Failed:
            break;
    }
    return tr("The speech engine could not speak (%1).").arg(check.detail);
}

QString FormSpeech::installCommand(const SpeechEngineCheck& check) {
    // Only a missing voice gets the reinstall of the voice data. Every other result, None
    // included, gives the command that installs both packages.
    if (check.problem == SpeechEngineCheck::Problem::NoVoice)
        return QStringLiteral("sudo apt install --reinstall espeak-ng-data");
    return QStringLiteral("sudo apt install libespeak-ng1 espeak-ng-data");
}

void FormSpeech::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    CmdCheckSpeech->setFocus();
    // A zero-delay single shot runs the check after showing has finished, so the window is already
    // drawn while a slow check runs.
    QTimer::singleShot(0, this, &FormSpeech::CmdCheckSpeech_Click);
}

void FormSpeech::CmdCheckSpeech_Click() {
    LabSpeechStatus->setText(tr("Checking..."));
    // The check blocks the event loop. The wait cursor and the forced repaint make "Checking..."
    // visible before it starts, and the cursor is restored once it returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Drawn now: the check below may take a moment.
    LabSpeechStatus->repaint();
    const SpeechEngineCheck check = platform::speech().checkEngine();
    QApplication::restoreOverrideCursor();
    LabSpeechStatus->setText(statusText(check));
    // The accessible name follows the new status, so a screen reader reads the result and not the
    // old text.
    LabSpeechStatus->setAccessibleName(LabSpeechStatus->text());
    TextInstallCommand->setText(installCommand(check));
}

void FormSpeech::CmdCopyCommand_Click() {
    QGuiApplication::clipboard()->setText(TextInstallCommand->text());
    // Selecting the text shows which command went to the clipboard.
    TextInstallCommand->selectAll();
}

void FormSpeech::CmdInstallClose_Click() {
    // The options window is shown before this one is unloaded.
    showForm(FormId::Options);
    unloadForm(FormId::Speech);
}

void FormSpeech::closeEvent(QCloseEvent* event) {
    // Closed by the window's own button: back to the options window as Close does.
    event->ignore();
    CmdInstallClose_Click();
}
