// The "Switch Timing" panel of the options window: the student's access profile beside the
// option file, its line in the summary, and the switch test.

#include "TestPlatform.h"

#include "app/Forms.h"
#include "app/Globvars.h"
#include "library/AccessProfileFile.h"
#include "library/DefaultOptions.h"
#include "library/OptionsFile.h"
#include "students/FormOptions.h"
#include "students/SwitchTimingPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

namespace {

// Each test gets a fresh TestPlatform p, whose files and message list are read back after the
// forms act.
struct SwitchTimingPanel : ::testing::Test {
    TestPlatform p;

    void SetUp() override {
        p.screen.rect = QGuiApplication::primaryScreen()->geometry();
        // Main is registered as a bare QWidget named FormMain, so the Options form can be shown
        // without the real main window.
        registerForm(FormId::Main, [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("FormMain"));
            return w;
        });
        registerForm(FormId::Options, [] { return new FormOptions; });
        // Both students get option files from the defaults with AnimationSpeed 5000, and no
        // .access file is written. A student therefore has a profile only when a test writes one.
        StudentOptionsRecord o = defaultStudentOptions();
        o.AnimationSpeed = 5000;
        StudentOptions = o;
        ASSERT_TRUE(saveStudentOptions(QStringLiteral("teacher")));
        ASSERT_TRUE(saveStudentOptions(QStringLiteral("Ann")));
        CurrentStudent = QStringLiteral("Ann");
    }

    // Shows the Options form and fetches it through form(). Events are processed twice so that
    // work posted during the first pass also runs before the checks.
    FormOptions* open() {
        showForm(FormId::Options);
        auto* w = qobject_cast<FormOptions*>(form(FormId::Options));
        QApplication::processEvents();
        QApplication::processEvents();
        return w;
    }

    // The timestamp is set by hand so the switch test measures the times given here, not the
    // clock. Space carries the text " " and other keys carry none; autoRepeat marks the keyboard's
    // own repeat.
    static void sendKey(QWidget* to, QEvent::Type type, int key, std::uint64_t atMs, bool autoRepeat = false) {
        QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
        e.setTimestamp(atMs);
        QApplication::sendEvent(to, &e);
    }
    // A press of the switch (Space) on the pad, from down to up.
    static void pressOn(QWidget* pad, std::uint64_t downMs, std::uint64_t upMs) {
        sendKey(pad, QEvent::KeyPress, Qt::Key_Space, downMs);
        sendKey(pad, QEvent::KeyRelease, Qt::Key_Space, upMs);
    }
};

TEST_F(SwitchTimingPanel, ShowsTheProfileAndDoneWritesItBesideTheUnchangedOptionFile) {
    AccessProfile ann;
    ann.acceptanceMs = 300;
    p.writeFile(QStringLiteral("Ann.access"), formatAccessProfile(ann));
    const QByteArray options = p.readFile(QStringLiteral("Ann.lgn"));
    FormOptions* w = open();
    w->CmdSwitchTiming->click();
    ASSERT_TRUE(w->FrameSwitchTiming->isVisible());
    SwitchTimingControls* c = w->SwitchTiming;
    EXPECT_EQ(c->SpinAcceptance->value(), 300);
    // Loading the profile into the panel does not count as a change.
    EXPECT_EQ(w->OptionsChanged, 0);
    EXPECT_FALSE(c->LabSwitchProblem->isVisible());

    // One Up step is expected to give 50 ms, the ignoreRepeatsMs checked below.
    QTest::keyClick(c->SpinIgnoreRepeats, Qt::Key_Up);
    QTest::mouseClick(c->CheckActOnRelease, Qt::LeftButton);
    c->ComboHighlightThickness->setCurrentIndex(c->ComboHighlightThickness->findData(16));
    // setCurrentIndex never emits activated, which Qt sends only for a user's choice, so it is
    // emitted by hand to reach the form's handler.
    Q_EMIT c->ComboHighlightThickness->activated(c->ComboHighlightThickness->currentIndex());
    // Three edits still read 1, so OptionsChanged marks that something changed rather than
    // counting edits.
    EXPECT_EQ(w->OptionsChanged, 1);
    w->CmdSwitchTimingDone->click();
    EXPECT_FALSE(w->FrameSwitchTiming->isVisible());

    AccessProfile expected = ann;
    expected.ignoreRepeatsMs = 50;
    expected.actOnRelease = true;
    expected.highlightThickness = 16;
    EXPECT_EQ(*loadAccessProfile(QStringLiteral("Ann")), expected);
    // The timing goes only to Ann.access; the option file's bytes must match exactly.
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.lgn")), options);
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();

    w->CmdSummary->click();
    EXPECT_EQ(w->LabelSummarySwitch->text(),
              QStringLiteral("Switch Timing:   a press counts after 300 ms, presses within 50 ms of the last are "
                             "ignored, acts on release, highlight 16 pixels, the marquee"));
    EXPECT_EQ(w->LabelSummarySwitch->accessibleName(), w->LabelSummarySwitch->text());
    // LabelSummary[12] is the last of the thirteen standard lines. The switch line must sit below
    // it, inside the frame, and above the Back button.
    const QRect last = w->LabelSummary[12]->geometry();
    EXPECT_GT(w->LabelSummarySwitch->geometry().top(), last.bottom());
    EXPECT_TRUE(w->FrameSummary->rect().contains(w->LabelSummarySwitch->geometry()));
    EXPECT_GT(w->CmdSummaryBack->geometry().top(), w->LabelSummarySwitch->geometry().bottom());
}

// Opening and closing panels with their Done buttons, then the form's Done, with no timing edit in
// between, must create no .access file for either student.
TEST_F(SwitchTimingPanel, NothingIsWrittenForAStudentWhoseTimingWasNotTouched) {
    FormOptions* w = open();
    w->CmdReward->click();
    w->CmdRewardDone->click();
    w->CmdSwitchTiming->click();
    w->CmdSwitchTimingDone->click();
    w->CmdDone->click();
    EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("Ann.access"))));
    EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("teacher.access"))));
}

TEST_F(SwitchTimingPanel, ADamagedFileIsNamedShownAsStandardAndKeptUntilTheTeacherSetsTheTiming) {
    const QByteArray damaged = "[Switch]\nAcceptanceMs=fast\n";
    p.writeFile(QStringLiteral("Ann.access"), damaged);
    const QByteArray options = p.readFile(QStringLiteral("Ann.lgn"));
    FormOptions* w = open();
    // The profile is read when the form opens, so the one notice appears before any click.
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_EQ(p.messages.texts[0], QStringLiteral("The switch timing of Ann could not be read (Ann.access, line 2: "
                                                  "AcceptanceMs: \"fast\" is not a whole number). The standard "
                                                  "settings are used; the file is left as it is until the options "
                                                  "are saved."));
    w->CmdSwitchTiming->click();
    EXPECT_TRUE(w->SwitchTiming->LabSwitchProblem->isVisible());
    // The panel shows the standard AccessProfile{} while the damaged file stays on disk.
    EXPECT_EQ(w->SwitchTiming->profile(), AccessProfile{});

    // Other panels' Done, and this one's without a change, leave the file alone; so does going to
    // another student and back, which says nothing new.
    w->CmdSwitchTimingDone->click();
    w->CmdReward->click();
    w->CmdRewardDone->click();
    QListWidget* list = w->ListLogonOptions;
    // Going to teacher and back reloads Ann, yet the message count stays at 1.
    list->setCurrentItem(list->findItems(QStringLiteral("teacher"), Qt::MatchExactly).first());
    list->setCurrentItem(list->findItems(QStringLiteral("Ann"), Qt::MatchExactly).first());
    EXPECT_EQ(p.messages.texts.size(), 1);
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.access")), damaged);
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.lgn")), options);

    // Set by the teacher, it is written whole and the notice goes.
    w->CmdSwitchTiming->click();
    // Only the acceptance box changes, but the whole profile is written over the damaged text.
    w->SwitchTiming->SpinAcceptance->setValue(250);
    w->CmdSwitchTimingDone->click();
    EXPECT_EQ(loadAccessProfile(QStringLiteral("Ann"))->acceptanceMs, 250);
    EXPECT_FALSE(w->SwitchTiming->LabSwitchProblem->isVisible());
}

TEST_F(SwitchTimingPanel, EachStudentHasTheirOwnAndCancelWritesNothing) {
    AccessProfile teacher;
    teacher.reducedStimulation = true;
    p.writeFile(QStringLiteral("teacher.access"), formatAccessProfile(teacher));
    FormOptions* w = open();
    w->CmdSwitchTiming->click();
    // The panel's Done alone saves Ann's change, before the student is switched.
    w->SwitchTiming->SpinFirstItemExtra->setValue(700);
    w->CmdSwitchTimingDone->click();
    QListWidget* list = w->ListLogonOptions;
    list->setCurrentItem(list->findItems(QStringLiteral("teacher"), Qt::MatchExactly).first());
    // teacher's own file is loaded: reducedStimulation comes from it, and firstItemExtra is 0, so
    // Ann's 700 does not carry over.
    EXPECT_TRUE(w->SwitchTiming->CheckReducedStimulation->isChecked());
    EXPECT_EQ(w->SwitchTiming->SpinFirstItemExtra->value(), 0);
    EXPECT_EQ(loadAccessProfile(QStringLiteral("Ann"))->firstItemExtraMs, 700);

    // A change left on the panel without its Done, then Cancel: the file keeps what it had.
    w->CmdSwitchTiming->click();
    QTest::mouseClick(w->SwitchTiming->CheckReducedStimulation, Qt::LeftButton);
    // Cancel drops the pending checkbox change, so teacher.access still equals what was written.
    w->CmdCancelChanges->click();
    EXPECT_EQ(*loadAccessProfile(QStringLiteral("teacher")), teacher);
}

TEST_F(SwitchTimingPanel, TheSwitchTestMeasuresPressesAndSuggestsTimes) {
    FormOptions* w = open();
    // The focus checks below need an active window.
    QApplication::setActiveWindow(w);
    w->CmdSwitchTiming->click();
    SwitchTimingControls* c = w->SwitchTiming;
    // Before a test starts, the pad and Use Suggestion are disabled.
    EXPECT_FALSE(c->PadSwitchTest->isEnabled());
    EXPECT_FALSE(c->CmdUseSuggestion->isEnabled());
    c->CmdSwitchTest->click();
    EXPECT_TRUE(c->switchTestRunning());
    EXPECT_EQ(c->CmdSwitchTest->accessibleName(), QStringLiteral("Stop Switch Test"));
    EXPECT_EQ(QApplication::focusWidget(), c->PadSwitchTest);

    // Deliberate presses with blips of a tremor between them; the keyboard's repeat while one is
    // held is not a press.
    pressOn(c->PadSwitchTest, 10000, 10450);
    pressOn(c->PadSwitchTest, 10750, 10810);
    EXPECT_EQ(c->LabSwitchTestSuggestion->text().toStdString(), "Press the switch at least 3 times for a suggestion.");
    // Return is a switch too. Pressed at 11060 and released at 11560, it is one 500 ms press,
    // while the auto-repeat pair at 11090 adds nothing. Its gap after 10810 is 250.
    sendKey(c->PadSwitchTest, QEvent::KeyPress, Qt::Key_Return, 11060);
    sendKey(c->PadSwitchTest, QEvent::KeyRelease, Qt::Key_Return, 11090, true);
    sendKey(c->PadSwitchTest, QEvent::KeyPress, Qt::Key_Return, 11090, true);
    sendKey(c->PadSwitchTest, QEvent::KeyRelease, Qt::Key_Return, 11560);
    pressOn(c->PadSwitchTest, 11760, 11850);
    pressOn(c->PadSwitchTest, 12150, 12570);
    pressOn(c->PadSwitchTest, 12720, 12760);
    pressOn(c->PadSwitchTest, 13110, 13590);
    // A length is release minus press: 10450 - 10000 = 450, then 60, 500, 90, 420, 40, 480. A gap
    // is the next press minus the last release: 10750 - 10450 = 300, then 250, 200, 300, 150, 350.
    EXPECT_EQ(c->LabSwitchTestPresses->text().toStdString(),
              "Press lengths (ms): 450, 60, 500, 90, 420, 40, 480\n"
              "Gaps between presses (ms): 300, 250, 200, 300, 150, 350");
    // The presses of 90 ms or less are 60, 90 and 40, which makes three.
    EXPECT_EQ(c->LabSwitchTestSuggestion->text().toStdString(),
              "Suggested hold time: 200 ms. Suggested repeat time: none (no press came too soon). Presses of 90 ms "
              "or less would not count (3 of them).");
    EXPECT_EQ(c->LabSwitchTestSuggestion->accessibleName(), c->LabSwitchTestSuggestion->text());
    // Escape ends the test and gives the keyboard back to its button.
    sendKey(c->PadSwitchTest, QEvent::KeyPress, Qt::Key_Escape, 14000);
    EXPECT_FALSE(c->switchTestRunning());
    EXPECT_EQ(QApplication::focusWidget(), c->CmdSwitchTest);
    // Stopping keeps the seven presses, so the suggestion can still be used.
    EXPECT_EQ(c->measuredPresses().size(), 7u);

    ASSERT_TRUE(c->CmdUseSuggestion->isEnabled());
    c->CmdUseSuggestion->click();
    // Use Suggestion puts the 200 ms hold time into the acceptance box and marks the options
    // changed.
    EXPECT_EQ(c->SpinAcceptance->value(), 200);
    EXPECT_EQ(w->OptionsChanged, 1);
    w->CmdSwitchTimingDone->click();
    EXPECT_EQ(loadAccessProfile(QStringLiteral("Ann"))->acceptanceMs, 200);

    // A new test starts from nothing; a mouse button on the pad is a switch too.
    w->CmdSwitchTiming->click();
    c->CmdSwitchTest->click();
    // Starting again clears the seven earlier presses.
    EXPECT_TRUE(c->measuredPresses().empty());
    QTest::mousePress(c->PadSwitchTest, Qt::LeftButton);
    QTest::mouseRelease(c->PadSwitchTest, Qt::LeftButton);
    EXPECT_EQ(c->measuredPresses().size(), 1u);
    // Leaving the panel ends the test.
    w->CmdSwitchTimingDone->click();
    EXPECT_FALSE(c->switchTestRunning());
}

TEST_F(SwitchTimingPanel, EveryControlIsNamedAndReachedByTheKeyboard) {
    FormOptions* w = open();
    QApplication::setActiveWindow(w);
    w->CmdSwitchTiming->setFocus();
    // Return on the focused button opens the panel, and focus lands first on the acceptance box.
    QTest::keyClick(w->CmdSwitchTiming, Qt::Key_Return);
    ASSERT_TRUE(w->FrameSwitchTiming->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->SwitchTiming->SpinAcceptance);
    EXPECT_EQ(w->FrameSwitchTiming->accessibleName(), QStringLiteral("Switch Timing for Ann"));
    // Tab visits every control of the panel, each with a name.
    QSet<QWidget*> visited;
    // Stops after 40 Tabs or once focus leaves the frame, so a tab chain that cycles inside the
    // panel cannot loop forever.
    for (int i = 0; i < 40 && w->FrameSwitchTiming->isAncestorOf(QApplication::focusWidget()); ++i) {
        QWidget* f = QApplication::focusWidget();
        visited.insert(f);
        EXPECT_FALSE(f->accessibleName().isEmpty()) << f->objectName().toStdString();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    for (QWidget* c : w->FrameSwitchTiming->findChildren<QWidget*>()) {
        // Only enabled buttons, spin boxes and combo boxes must be reached, which leaves out the
        // pad, disabled while no test runs.
        const bool control =
            qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QComboBox*>(c);
        if (control && c->isEnabled()) {
            EXPECT_TRUE(visited.contains(c)) << c->objectName().toStdString();
        }
    }
    // Done by the keyboard returns to the button that opened the panel.
    w->CmdSwitchTimingDone->setFocus();
    // Space activates the focused push button, as a mouse click would.
    QTest::keyClick(w->CmdSwitchTimingDone, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), w->CmdSwitchTiming);
}

}  // namespace
