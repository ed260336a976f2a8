// A student's switch timing goes with the student: copied when a student is added as a copy of
// the current one, removed with the student.

#include "FrontDoorWorld.h"

#include "library/AccessProfileFile.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

using Answer = MessageBoxes::Answer;

// A recognisable profile: 400 ms acceptance, acting on release, so a copy of it can be compared
// byte for byte.
AccessProfile slowSwitch() {
    AccessProfile a;
    a.acceptanceMs = 400;
    a.actOnRelease = true;
    return a;
}

// ASSERT_EQ in a void helper returns from the helper only, so the calling test goes on after a
// failure.
void selectStudent(QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list->setCurrentItem(found.first());
}

TEST(AccessProfileRoster, ANewStudentGetsTheCurrentStudentsSwitchTiming) {
    FrontDoorWorld world;
    TestPlatform& p = world.p;
    world.writeStudent(QStringLiteral("Ann"), FrontDoorWorld::calibrated());
    p.writeFile(QStringLiteral("Ann.access"), formatAccessProfile(slowSwitch()));
    world.writeStudent(QStringLiteral("Eve"), FrontDoorWorld::calibrated());
    p.writeFile(QStringLiteral("Eve.access"), "[Switch]\nAcceptanceMs=lots\n");
    CurrentStudent = QStringLiteral("Ann");
    FormMain* w = world.start();
    // Opens the student panel, where the add and remove controls are.
    w->PicButStudent->click();
    // Cleared so that only the messages from adding Cy are checked.
    p.messages.texts.clear();
    w->TextAddLogon->setText(QStringLiteral("Cy"));
    w->CmdButAddLogon->click();
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'\n').toStdString();
    // Cy's file must equal Ann's because CurrentStudent was Ann when Cy was added.
    EXPECT_EQ(p.readFile(QStringLiteral("Cy.access")), p.readFile(QStringLiteral("Ann.access")));
    EXPECT_EQ(CurrentStudent, QStringLiteral("Cy"));

    // Copying a damaged profile adds the student all the same, with the standard timing and a word
    // about it; Eve's file stays as it was.
    CurrentStudent = QStringLiteral("Eve");
    w->TextAddLogon->setText(QStringLiteral("Fay"));
    w->CmdButAddLogon->click();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].contains(QStringLiteral("Eve.access, line 2")))
        << p.messages.texts[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(p.path(QStringLiteral("Fay.lgn"))));
    // No copy is written from a damaged file, so Fay has no profile file of her own.
    EXPECT_FALSE(QFileInfo::exists(p.path(QStringLiteral("Fay.access"))));
    EXPECT_EQ(p.readFile(QStringLiteral("Eve.access")), "[Switch]\nAcceptanceMs=lots\n");
    EXPECT_EQ(CurrentStudent, QStringLiteral("Fay"));
}

TEST(AccessProfileRoster, RemovingAStudentRemovesTheSwitchTimingToo) {
    FrontDoorWorld world;
    TestPlatform& p = world.p;
    world.writeStudent(QStringLiteral("Bob"), FrontDoorWorld::calibrated());
    p.writeFile(QStringLiteral("Bob.access"), formatAccessProfile(slowSwitch()));
    // Bobby shares Bob's prefix; it must survive, which checks that removal matches the whole
    // name.
    p.writeFile(QStringLiteral("Bobby.access"), formatAccessProfile(slowSwitch()));
    FormMain* w = world.start();
    w->PicButStudent->click();
    // One Ok answer is queued for the message box that the removal raises.
    p.messages.answers = {Answer::Ok};
    selectStudent(w->ListLogon2, QStringLiteral("Bob"));
    w->CmdDeleteLogon->click();
    EXPECT_FALSE(QFileInfo::exists(p.path(QStringLiteral("Bob.lgn"))));
    EXPECT_FALSE(QFileInfo::exists(p.path(QStringLiteral("Bob.access"))));
    EXPECT_TRUE(QFileInfo::exists(p.path(QStringLiteral("Bobby.access"))));
}

}  // namespace
