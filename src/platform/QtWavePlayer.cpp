#include "platform/QtWavePlayer.h"

SoundChannel& QtWavePlayer::channel() {
    if (!channel_) channel_ = std::make_unique<SoundChannel>();
    return *channel_;
}

void QtWavePlayer::playAsync(const QString& path, bool loop) {
    // An undecodable file plays nothing, and the sound before it stays cut off.
    channel().start(path, loop);
}

void QtWavePlayer::stop() {
    if (channel_) channel_->stop();
}

bool QtWavePlayer::isPlaying() { return channel_ && channel_->isPlaying(); }
