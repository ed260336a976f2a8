/*
 * Plays the activity's sounds through three channels: waves started without waiting, a sentence
 * opened on the multimedia command device under the alias soundfile, and speech through DirectSS1.
 * Narration and cues map a top-row slot to its step through SlotStep, prefer the step's wave file,
 * and otherwise speak its phonetic text or its description. LastNarratedPicture keeps one slot
 * from being said twice in a row, and LastActivityTime, on the time of day, paces the press
 * reminder. Most choices read StudentOptions and Task from Globvars.
 */
#include "activity/ActivitySound.h"

#include "app/Globvars.h"
#include "audio/MultimediaCommands.h"
#include "audio/Sound.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

#include <algorithm>

namespace {

const QString kDontLoop = QStringLiteral("DONT_LOOP");
constexpr float kSecondsPerDay = 86400.0f;

// Slots run from 1 to kMaxSteps; 0 and negative values are rejected.
bool validSlot(int slot) { return slot >= 1 && slot <= kMaxSteps; }

// Seconds from then to now on the time of day, across midnight too.
float secondsSince(float then, float now) {
    // For example, then = 86390 and now = 5 give -86385, which becomes 15 once a day's seconds are
    // added.
    const float elapsed = now - then;
    return elapsed < 0.0f ? elapsed + kSecondsPerDay : elapsed;
}

bool deviceIsPlaying() {
    // The reply is a 255-character buffer that mciSendString fills; modeFromReply takes the mode
    // word out of it.
    QString reply(255, u' ');
    mciSendString(QStringLiteral("status soundfile mode "), reply);
    return modeFromReply(reply) == QStringLiteral("playing");
}

}  // namespace

void ActivitySound::sequence_wave_start(const QString& waveName, const QString& loopArgument) {
    DirectSS1.stop();
    playWaveAsync(waveName, loopArgument);
}

void ActivitySound::startSentence(const QString& waveName) {
    DirectSS1.stop();
    stopWave();
    mciSendString(QStringLiteral("close all"));
    // The path is quoted so a name with spaces opens. Because everything was closed just before,
    // only one soundfile alias exists.
    mciSendString(QStringLiteral("open \"") + waveName + QStringLiteral("\" alias soundfile "));
    mciSendString(QStringLiteral("play soundfile"));
}

bool ActivitySound::sentencePlaying() const { return deviceIsPlaying(); }

void ActivitySound::endSentence() { mciSendString(QStringLiteral("close all")); }

void ActivitySound::narrateStep(int slot) {
    if (StudentOptions.Narration != 1 || slot == LastNarratedPicture || !validSlot(slot)) return;
    // The slot is recorded before the step is looked up, so a slot whose step is out of range
    // still counts as narrated.
    LastNarratedPicture = static_cast<std::int16_t>(slot);
    const int step = SlotStep[slot];
    if (step < 0 || step > kMaxSteps) return;

    const QString& recording = Task.StepWaveFile[step];
    if (waveFileExists(recording)) {
        sequence_wave_start(recording, kDontLoop);
        return;
    }
    // Speech needs the wave and the earlier speech stopped first; the phonetic spelling is used
    // unless it is none.
    stopWave();
    DirectSS1.stop();
    const QString& phonetic = Task.StepPhonetic[step];
    DirectSS1.speak(isNone(phonetic) ? Task.StepDescription[step] : phonetic);
}

void ActivitySound::cueStep(int slot, bool always) {
    // `always` bypasses only the narration option; the repeated-slot and range checks still apply.
    if ((!always && StudentOptions.Narration != 1) || slot == LastNarratedPicture || !validSlot(slot)) return;
    LastNarratedPicture = static_cast<std::int16_t>(slot);
    const int step = SlotStep[slot];
    if (step < 0 || step > kMaxSteps) return;
    const QString& recording = Task.StepWaveFile[step];
    // Remembers which channel the cue is on, so cuePlaying asks that channel.
    cueRecorded_ = waveFileExists(recording);
    if (cueRecorded_) {
        startSentence(recording);
        return;
    }
    stopWave();
    DirectSS1.stop();
    const QString& phonetic = Task.StepPhonetic[step];
    DirectSS1.speak(isNone(phonetic) ? Task.StepDescription[step] : phonetic);
}

bool ActivitySound::cuePlaying() const { return cueRecorded_ ? sentencePlaying() : platform::speech().isSpeaking(); }

QStringList ActivitySound::doesntGoHere(int slot) const {
    if (StudentOptions.Narration != 1 || !validSlot(slot)) return {};
    const int step = SlotStep[slot];
    const QString recording = step >= 0 && step <= kMaxSteps ? Task.StepWaveFile[step] : QString();
    // The two files are said in this order: the step's recording, then the general sentence.
    if (waveFileExists(recording)) return {recording, insertPath(QStringLiteral("aobj_doesnt_go_here.wav"))};
    return {insertPath(QStringLiteral("aobj_this_doesnt_go_here.wav"))};
}

void ActivitySound::remindToPress() {
    if (StudentOptions.PressReminder == 2) return;
    const float now = platform::clock().timer();
    // The reminder plays only once the time is strictly past. With 10 seconds and the last
    // activity at 100, nothing plays at 110, but it plays at 110.5.
    if (secondsSince(LastActivityTime, now) <= StudentOptions.PressReminderSeconds) return;
    sequence_wave_start(QStringLiteral("aobj_press.wav"), kDontLoop);
    // Resetting the time makes the next reminder wait another full interval.
    LastActivityTime = now;
}

double ActivitySound::secondsUntilReminder() const {
    // -1 means no time limit to wake().
    if (StudentOptions.PressReminder == 2) return -1.0;
    const float elapsed = secondsSince(LastActivityTime, platform::clock().timer());
    // remindToPress plays only once the time is strictly over; the time of day is single
    // precision, so the wake-up comes a little after.
    return std::max(0.0, static_cast<double>(StudentOptions.PressReminderSeconds) - static_cast<double>(elapsed)) +
           0.01;
}
