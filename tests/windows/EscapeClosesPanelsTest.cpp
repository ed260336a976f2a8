// Escape closes a panel as its own way back does, so a teacher working by keyboard alone is never
// held in one.

#include "FrontDoorWorld.h"

#include "students/FormOptions.h"
#include "students/FormSpeech.h"
#include "students/FormTestSpeech.h"

#include <QGroupBox>
#include <QTest>

namespace {

// Fixture over FrontDoorWorld, with the option and speech windows registered so the main menu can
// open them.
struct EscapeClosesPanels : ::testing::Test {
    FrontDoorWorld world;

    void SetUp() override {
        // The three windows are registered in each test's SetUp so that the Options button can
        // make its window.
        registerForm(FormId::Options, [] { return new FormOptions; });
        registerForm(FormId::Speech, [] { return new FormSpeech; });
        registerForm(FormId::TestSpeech, [] { return new FormTestSpeech; });
    }

    static void escape(QWidget* window) {
        // Qt delivers a key to the focused widget; the window itself is used only when nothing
        // inside it has focus.
        QWidget* at = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(at, Qt::Key_Escape);
        // Lets Escape's effects on the panels run before the caller checks visibility.
        FrontDoorWorld::settle();
    }
};

TEST_F(EscapeClosesPanels, TheLogOnAndTheStudentPanelGoBackToTheMainMenu) {
    FormMain* w = world.start();
    // Each opener replaces the main menu with its panel; Escape must bring the menu back and hide
    // both panels.
    for (PictureButton* opener : {w->ImageEnter, w->PicButStudent}) {
        opener->click();
        ASSERT_FALSE(w->FrameMain->isVisible()) << opener->objectName().toStdString();
        escape(w);
        EXPECT_TRUE(w->FrameMain->isVisible()) << opener->objectName().toStdString();
        EXPECT_FALSE(w->FrameStartLogon->isVisible());
        EXPECT_FALSE(w->FrameStudent->isVisible());
    }
    // On the main menu itself Escape does nothing.
    escape(w);
    EXPECT_TRUE(w->FrameMain->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(EscapeClosesPanels, AnOptionPanelClosesAsItsDoneDoes) {
    // Settles so the options window is made and shown before it is looked up.
    world.start()->ImageOptions->click();
    FrontDoorWorld::settle();
    auto* w = qobject_cast<FormOptions*>(form(FormId::Options));
    ASSERT_NE(w, nullptr);
    // Each command button with the group box it opens; Escape must hide the box and return to the
    // list of all options.
    const std::pair<QPushButton*, QGroupBox*> panels[] = {
        {w->CmdDevice, w->FrameInputDevice}, {w->CmdNumbers, w->FrameNumbers},
        {w->CmdAuditory, w->FrameAuditory},  {w->CmdVideo, w->FrameVideo},
        {w->CmdReward, w->FrameReward},      {w->CmdHeadStart, w->FrameHeadStart},
        {w->CmdSummary, w->FrameSummary},    {w->CmdSwitchTiming, w->FrameSwitchTiming}};
    for (const auto& [opener, panel] : panels) {
        opener->click();
        FrontDoorWorld::settle();
        ASSERT_TRUE(panel->isVisible()) << opener->objectName().toStdString();
        escape(w);
        EXPECT_FALSE(panel->isVisible()) << opener->objectName().toStdString();
        EXPECT_TRUE(w->FrameAllOptions->isVisible()) << opener->objectName().toStdString();
    }
    // Closing the panels by Escape raised no message boxes.
    EXPECT_EQ(world.p.messages.texts, QStringList());
}

}  // namespace
