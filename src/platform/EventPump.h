#pragma once

// "Let pending window events run". Windows never call it: they wait in states, with timers and
// signals. The one caller is the speed calibration's measuring loop (app/SpeedCalibration.cpp),
// which must keep the screen drawn while it times its moves.
class EventPump {
public:
    virtual ~EventPump() = default;

    // Handles what is pending and returns at once; it never blocks, as the calibrated delay loop
    // sets the pace around it.
    virtual void doEvents() = 0;
};
