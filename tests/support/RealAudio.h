#pragma once

#include "TestPlatform.h"

#include "platform/Services.h"

#include <memory>

// The real sound players, speech, event pump and clock of this machine over a TestPlatform
// (whose files, messages and AppFolder stay).
class RealAudio {
public:
    explicit RealAudio(TestPlatform& p);
    ~RealAudio();
    RealAudio(const RealAudio&) = delete;
    RealAudio& operator=(const RealAudio&) = delete;

    // False when this build has no real players (the test should be skipped).
    bool available() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
