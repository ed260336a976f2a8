/*
 * Puts this machine's real pump, clock and sound, audio and speech players into the installed
 * services while a RealAudio lives, and keeps the TestPlatform's other services. The destructor
 * reinstalls the services that were installed at construction.
 */
#include "RealAudio.h"

struct RealAudio::Impl {
    explicit Impl(TestPlatform& p) : real(p.path(QStringLiteral("printed"))), previous(platform::services()) {}
    RealServices real;
    Services previous;
};

RealAudio::RealAudio(TestPlatform& p) : impl_(std::make_unique<Impl>(p)) {
    const Services& real = impl_->real.services();
    Services s = impl_->previous;
    s.pump = real.pump;
    s.clock = real.clock;
    s.wave = real.wave;
    s.audio = real.audio;
    s.speech = real.speech;
    platform::installServices(s);
}

RealAudio::~RealAudio() { platform::installServices(impl_->previous); }

bool RealAudio::available() const {
    const Services& real = impl_->real.services();
    // All three players must exist; the real pump and clock are not checked.
    return real.wave != nullptr && real.audio != nullptr && real.speech != nullptr;
}
