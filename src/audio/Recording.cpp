/*
 * Runs a recording as a fixed sequence of multimedia commands under the alias "capture".
 * startRecording first closes every open device, so any playback stops. It then opens a new
 * recording, sets the only format the recorder takes and starts it, without checking any result.
 * stopRecording reads what it needs before closing, since closing destroys the recorder.
 */
#include "audio/Recording.h"

#include "audio/MultimediaCommands.h"
#include "core/TextFormat.h"
#include "platform/PlaybackDevice.h"

void startRecording() {
    mciSendString(QStringLiteral("close all"));
    mciSendString(QStringLiteral("open new type waveaudio alias capture"));
    mciSendString(QStringLiteral("set capture bitspersample 16"));
    mciSendString(QStringLiteral("set capture samplespersec 22050"));
    mciSendString(QStringLiteral("set capture channels 1"));
    mciSendString(QStringLiteral("record capture"));
}

namespace {

const QString kCapture = QStringLiteral("capture");

}  // namespace

RecordingResult stopRecording(const QString& path) {
    RecordingResult result;
    // Read before save and close: after close the alias no longer exists and this would be false.
    result.recorded = multimedia().isRecording(kCapture);
    result.saved = mciSendString(QStringLiteral("save capture ") + quoteText(path)) == MciOk;
    if (WaveRecorder* recorder = multimedia().recorder(kCapture)) result.peak = recorder->peak();
    mciSendString(QStringLiteral("close capture"));
    return result;
}

void discardRecording() { mciSendString(QStringLiteral("close capture")); }

float recordingLevel() {
    WaveRecorder* recorder = multimedia().recorder(kCapture);
    return recorder == nullptr ? 0.0f : recorder->level();
}
