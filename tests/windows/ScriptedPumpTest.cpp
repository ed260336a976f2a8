/*
 * Tests the scripted event pump that TestPlatform provides, whose script hook runs on each pass
 * and is told whether the pass is a wait turn or an animation pass. The first test uses chosen
 * wait turns to send key and mouse events to a window while runUntil loops. It checks that the
 * events arrive, that the loop stops on the click and that seven turns moved the fake clock by
 * seven ticks. The second test checks that doEvents passes leave the clock alone and that only an
 * explicit advance moves it.
 */
#include "TestPlatform.h"

#include "platform/Services.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// A small window standing for any window that waits for a switch.
class SwitchWindow : public QWidget {
public:
    SwitchWindow() {
        button = new QPushButton(QStringLiteral("Select"), this);
        button->setObjectName(QStringLiteral("CmdSelect"));
        button->setGeometry(10, 10, 120, 40);
        QObject::connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        resize(300, 200);
    }
    int spaces = 0;
    int enters = 0;
    int clicks = 0;
    QPushButton* button;

protected:
    // Counts only Space and Return, so the test can tell each scripted key apart from the click.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space) ++spaces;
        if (e->key() == Qt::Key_Return) ++enters;
    }
};

TEST(ScriptedPump, KeyAndMouseEventsReachTheWindowWhileItRuns) {
    TestPlatform p;
    SwitchWindow w;
    w.show();
    w.activateWindow();
    w.setFocus();

    int pass = 0;
    // Only wait turns count. Turns 3 and 5 send Space and Return, and turn 7 sends the click that
    // makes runUntil's condition true, so the loop ends on turn 7.
    p.pump.script = [&](bool isWait) {
        if (!isWait) return;
        ++pass;
        if (pass == 3) QTest::keyClick(&w, Qt::Key_Space);
        if (pass == 5) QTest::keyClick(&w, Qt::Key_Return);
        if (pass == 7) QTest::mouseClick(w.button, Qt::LeftButton);
    };
    const float start = platform::clock().timer();
    // The event loop of a window that waits for a switch: it turns until the click.
    p.pump.runUntil([&w] { return w.clicks > 0; });

    EXPECT_EQ(pass, 7);
    EXPECT_EQ(w.spaces, 1);
    EXPECT_EQ(w.enters, 1);
    EXPECT_EQ(w.clicks, 1);
    // Every turn moved the fake clock on by its tick.
    EXPECT_NEAR(platform::clock().timer() - start, 7 * p.pump.waitTick, 1e-3);
    EXPECT_EQ(p.pump.turns, 7);
    // runUntil's turns are all wait turns, so no animation pass is counted.
    EXPECT_EQ(p.pump.doPasses, 0);
}

TEST(ScriptedPump, AnimationPassesDoNotMoveTheClock) {
    TestPlatform p;
    const float start = platform::clock().timer();
    int seen = 0;
    // A wait turn would add 100 and an animation pass adds 1, so a total of exactly 300 shows that
    // each of the 300 doEvents calls was a non-wait pass.
    p.pump.script = [&](bool isWait) { seen += isWait ? 100 : 1; };
    for (int i = 0; i < 300; ++i) platform::pump().doEvents();
    EXPECT_EQ(seen, 300);
    EXPECT_EQ(platform::clock().timer(), start);
    p.clock.advance(2.5);
    EXPECT_NEAR(platform::clock().timer() - start, 2.5, 1e-3);
}

}  // namespace
