/*
 * A small window that tests speech. Test speaks a phrase through DirectSS1; Close stops any
 * speech, shows the options window again and unloads this one. Closing the window by its frame
 * goes the same way.
 */
#include "students/FormTestSpeech.h"

#include "app/Forms.h"
#include "app/WindowSetup.h"
#include "platform/Services.h"
#include "students/OptionWidgets.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormTestSpeech::FormTestSpeech(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormTestSpeech"));
    prepareWindow(this, false);
    setWindowTitle(tr("Test Synthesized Speech"));
    setStyleSheet(optionsStyleSheet() + QStringLiteral("QWidget { font-size: 12pt; }"));
    ensurePolished();

    auto* outer = new QVBoxLayout(this);
    FrTestSpeech = new QGroupBox(this);
    FrTestSpeech->setObjectName(QStringLiteral("FrTestSpeech"));
    outer->addWidget(FrTestSpeech);
    auto* layout = new QVBoxLayout(FrTestSpeech);
    layout->setSpacing(14);

    auto* testRow = new QHBoxLayout;
    testRow->addWidget(wrappedLabel(tr("Click the \"Test\" button."), FrTestSpeech), 1);
    CmdTestSpeech = namedButton(FrTestSpeech, "CmdTestSpeech", tr("Test"));
    testRow->addWidget(CmdTestSpeech);
    layout->addLayout(testRow);
    layout->addWidget(wrappedLabel(
        tr("If you do not hear the computer say the words \"This is a test\", then do the following:"), FrTestSpeech));
    layout->addWidget(
        wrappedLabel(tr("Close this window and then click on \"Install Speech Synthesis\""), FrTestSpeech));
    layout->addStretch(1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    CmdCloseSpeech = namedButton(FrTestSpeech, "CmdCloseSpeech", tr("Close"));
    closeRow->addWidget(CmdCloseSpeech);
    layout->addLayout(closeRow);

    connect(CmdTestSpeech, &QPushButton::clicked, this, &FormTestSpeech::CmdTestSpeech_Click);
    connect(CmdCloseSpeech, &QPushButton::clicked, this, &FormTestSpeech::CmdCloseSpeech_Click);

    // Centred on the screen.
    resize(640, 260);
    centreOnScreen(this);
    // The focus starts on Test, so the first key press can run the test.
    CmdTestSpeech->setFocus();
}

// Spoken in the language the program shows, by that language's voice.
void FormTestSpeech::CmdTestSpeech_Click() { DirectSS1.speak(tr("this is a test")); }

void FormTestSpeech::CmdCloseSpeech_Click() {
    // Speech is stopped first, so the phrase does not go on after the window has gone.
    DirectSS1.stop();
    showForm(FormId::Options);
    unloadForm(FormId::TestSpeech);
}

void FormTestSpeech::closeEvent(QCloseEvent* event) {
    // Closed by the window's own button: back to the options window as Close does.
    event->ignore();
    CmdCloseSpeech_Click();
}
