#pragma once

#include "platform/EventPump.h"

// The event pump over Qt's event loop.
class QtEventPump : public EventPump {
public:
    void doEvents() override;
};
