// Every screen as assistive technology sees it, in this process: the windows' accessible trees
// walked for unnamed controls, controls too small for a student, two controls of one name and
// role, and hidden controls reported showing (AccessibilityTree.h). A new screen is one more
// line: a function that brings it up and gives its window, and whether a student works it.

#include "AccessibilityTree.h"
#include "FrontDoorWorld.h"

#include "app/Look.h"
#include "maintenance/FormMaint.h"
#include "students/FormOptions.h"
#include "students/FormSpeech.h"
#include "students/FormTestSpeech.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// One screen under test: name labels failures and the test's name, and student chooses the large
// target size.
struct Screen {
    const char* name;
    bool student;
    // Brings the screen up from the main menu and gives its window.
    std::function<QWidget*(FrontDoorWorld&)> open;
};

// The started main form is the menu's window.
FormMain* menu(FrontDoorWorld& world) { return world.start(); }

// Opens Options from the menu. A non-null member pointer names one of FormOptions' buttons, and
// clicking it reaches that page. A null form from form() is returned as it is, and the test's
// ASSERT_NE then fails.
QWidget* optionsPanel(FrontDoorWorld& world, QPushButton* FormOptions::*button) {
    world.start()->ImageOptions->click();
    FrontDoorWorld::settle();
    auto* w = qobject_cast<FormOptions*>(form(FormId::Options));
    if (w != nullptr && button != nullptr) {
        (w->*button)->click();
        FrontDoorWorld::settle();
    }
    return w;
}

// The same pattern for the task maker. go clicks through the maint form and is skipped when empty.
QWidget* workshop(FrontDoorWorld& world, const std::function<void(FormMaint*)>& go) {
    world.start()->ImageButTask->click();
    FrontDoorWorld::settle();
    auto* w = qobject_cast<FormMaint*>(form(FormId::Maint));
    if (w != nullptr && go) {
        go(w);
        FrontDoorWorld::settle();
    }
    return w;
}

// Each entry becomes one test instance; student is true for log-on and task selection only.
const Screen kScreens[] = {
    {"main menu", false, [](FrontDoorWorld& world) -> QWidget* { return menu(world); }},
    {"log-on", true,
     [](FrontDoorWorld& world) -> QWidget* {
         // Log-on is the main form itself after ImageEnter is clicked.
         FormMain* w = menu(world);
         w->ImageEnter->click();
         return w;
     }},
    {"student panel", false,
     [](FrontDoorWorld& world) -> QWidget* {
         FormMain* w = menu(world);
         w->PicButStudent->click();
         return w;
     }},
    {"task selection", true, [](FrontDoorWorld& world) -> QWidget* { return world.logOn(QStringLiteral("teacher")); }},
    {"options", false, [](FrontDoorWorld& world) { return optionsPanel(world, nullptr); }},
    {"options: input device", false,
     [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdDevice); }},
    {"options: numbers", false, [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdNumbers); }},
    {"options: speed", false, [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdSpeed); }},
    {"options: auditory", false, [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdAuditory); }},
    {"options: video", false, [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdVideo); }},
    {"options: reward", false, [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdReward); }},
    {"options: jump start", false,
     [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdHeadStart); }},
    {"options: switch timing", false,
     [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdSwitchTiming); }},
    {"options: summary", false, [](FrontDoorWorld& world) { return optionsPanel(world, &FormOptions::CmdSummary); }},
    {"task maker", false, [](FrontDoorWorld& world) { return workshop(world, nullptr); }},
    {"task maker: tasks", false,
     [](FrontDoorWorld& world) { return workshop(world, [](FormMaint* w) { w->CmdTMTasks->click(); }); }},
    {"task maker: new task", false,
     [](FrontDoorWorld& world) {
         return workshop(world, [](FormMaint* w) {
             w->CmdTMTasks->click();
             w->CmdAddTask->click();
         });
     }},
    {"task maker: a task's pictures", false,
     [](FrontDoorWorld& world) {
         // A task is named and given a category before Next is pressed, so the step goes on to
         // that task's pictures.
         return workshop(world, [](FormMaint* w) {
             w->CmdTMTasks->click();
             w->CmdAddTask->click();
             w->TextTask->setText(QStringLiteral("Brushing teeth"));
             w->textTaskCategory->setEditText(QStringLiteral("Care"));
             w->CmdNextTask2->click();
         });
     }},
    {"task maker: pictures", false,
     [](FrontDoorWorld& world) { return workshop(world, [](FormMaint* w) { w->CmdTMPics->click(); }); }},
    {"task maker: new picture", false,
     [](FrontDoorWorld& world) {
         return workshop(world, [](FormMaint* w) {
             w->CmdTMPics->click();
             w->CmdAddPic->click();
         });
     }},
    {"task maker: prompts", false,
     [](FrontDoorWorld& world) { return workshop(world, [](FormMaint* w) { w->CmdOverlayWaves->click(); }); }},
};

// Parameterised over kScreens, one instance per entry.
struct AccessibilityTree : ::testing::TestWithParam<Screen> {};

TEST_P(AccessibilityTree, EveryControlNamedDistinctShowingOnlyWhenShownAndLargeForStudents) {
    FrontDoorWorld world;
    // Registered so that form(FormId::...) in the helpers can create these forms.
    registerForm(FormId::Options, [] { return new FormOptions; });
    registerForm(FormId::Speech, [] { return new FormSpeech; });
    registerForm(FormId::TestSpeech, [] { return new FormTestSpeech; });
    registerForm(FormId::Maint, [] { return new FormMaint; });
    // Data for the screens' lists: two tasks in two categories and one calibrated student.
    world.writeTaskFile(QStringLiteral("t1.tsk"), QStringLiteral("Home"), QStringLiteral("Bed"), 3);
    world.writeTaskFile(QStringLiteral("t2.tsk"), QStringLiteral("Care"), QStringLiteral("Teeth"), 4);
    world.writeStudent(QStringLiteral("Ann"), FrontDoorWorld::calibrated());

    const Screen& screen = GetParam();
    QWidget* window = screen.open(world);
    // The window is checked only after settling, so a screen that opens on a later pass is seen
    // shown.
    FrontDoorWorld::settle();
    ASSERT_NE(window, nullptr) << screen.name;
    ASSERT_TRUE(window->isVisible()) << screen.name;
    // Teacher screens pass 0 as the target; student screens get one from the fake screen's size.
    const int target = screen.student ? look::studentTarget(world.p.screen.rect.size()) : 0;
    const QStringList problems = accessibilityProblems(window, target);
    EXPECT_TRUE(problems.isEmpty()) << screen.name << "\n" << problems.join(u'\n').toStdString();
}

// Test names keep only the letters and digits of the screen name: "options: input device" becomes
// optionsinputdevice.
INSTANTIATE_TEST_SUITE_P(Screens, AccessibilityTree, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& instance) {
                             std::string name;
                             for (const char* c = instance.param.name; *c != 0; ++c) {
                                 // The cast to unsigned char keeps std::isalnum defined for bytes
                                 // above 127.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

}  // namespace
