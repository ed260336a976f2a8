#include "WindowInput.h"

#include "platform/QtEventPump.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

// The real pump's one pass (the speed calibration's): a click queued by the window system is
// handled by it, and it returns without waiting for anything still to come.
TEST(QtEventPump, DoEventsHandlesWhatIsPendingAndReturnsWithoutWaiting) {
    QtEventPump pump;
    WindowWithButton screen;
    QPushButton* button = screen.button;
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    bool late = false;
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&late] { late = true; });
    later.start(600000);

    queueClick(button);
    pump.doEvents();
    EXPECT_EQ(clicks, 1);
    pump.doEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(late);
}

}  // namespace
