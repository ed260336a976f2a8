/*
 * Turns the language's words into mono 16-bit speech at 22050 Hz and writes the prompt sounds.
 * speak() synthesizes a text, converts it to mono 22050 Hz when the synthesizer returned another
 * format, and scales it to a common peak. writePromptSounds runs speak() over the edition's prompt
 * list and then adds fixed silences.
 */
#include "Sounds.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ContentOutput.h"
#include "platform/EspeakSynth.h"

namespace {

constexpr int kRate = 22050;
// Speech is brought to this peak, so that every prompt is about as loud as the next.
constexpr double kSpeechPeak = 0.85 * 32767;

// Scales every sample by peak / loudest: with loudest = 16000 and peak ≈ 27852, the gain is about
// 1.74. All-zero audio is returned unchanged, which also avoids a division by zero. Results are
// clamped to ±32767.
void normalise(PcmAudio& audio, double peak) {
    int loudest = 0;
    for (const std::int16_t s : audio.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    if (loudest == 0) return;
    const double gain = peak / loudest;
    for (std::int16_t& s : audio.samples) {
        s = static_cast<std::int16_t>(std::clamp(std::lround(s * gain), -32767L, 32767L));
    }
}

}  // namespace

std::vector<Prompt> standardPrompts(const ContentWords& words, int edition) {
    std::vector<Prompt> prompts = words.prompts;
    if (edition != 1) {
        for (Prompt& p : prompts) {
            // Only the prompt whose file is aobj_video.wav changes, taking the other editions'
            // video words; edition 1 keeps the list as given.
            if (p.file == QLatin1String("aobj_video.wav")) p.words = words.larkinVideoPrompt;
        }
    }
    return prompts;
}

Result<PcmAudio> speak(const QString& text, const SpeechVoice& voice) {
    Result<PcmAudio> audio = synthesizeSpeech(text, voice);
    if (!audio) return Error{QStringLiteral("\"%1\" cannot be spoken: %2").arg(text, audio.error())};
    // Audio that is already mono at 22050 Hz is moved as is; any other format goes through
    // toMono22050.
    PcmAudio mono = audio->sampleRate == kRate && audio->channels == 1 ? std::move(*audio) : toMono22050(*audio);
    normalise(mono, kSpeechPeak);
    return mono;
}

PcmAudio silence(long frames) {
    PcmAudio audio;
    audio.sampleRate = kRate;
    audio.channels = 1;
    audio.samples.assign(static_cast<std::size_t>(frames), 0);
    return audio;
}

Status writePromptSounds(ContentOutput& out, const ContentWords& words, int edition) {
    for (const Prompt& prompt : standardPrompts(words, edition)) {
        const Result<PcmAudio> audio = speak(prompt.words, words.voice);
        if (!audio) return Error{audio.error()};
        // The copy is what "Revert to the Original Recording" brings back.
        for (const QString& name : QStringList{prompt.file, prompt.file + QStringLiteral("_bak")}) {
            if (Status s = out.writeWave(name, *audio); !s) return s;
        }
    }
    const Result<PcmAudio> press = speak(words.pressTheSwitch, words.voice);
    if (!press) return Error{press.error()};
    if (Status s = out.writeWave(QStringLiteral("aobj_press.wav"), *press); !s) return s;
    // kRate frames is one second and kRate / 2 = 11025 frames is half a second. Below, kRate / 200
    // is 110 frames after integer division, about 5 ms.
    if (Status s = out.writeWave(QStringLiteral("aobj_silence_1sec.wav"), silence(kRate)); !s) return s;
    if (Status s = out.writeWave(QStringLiteral("aobj_silence_half_sec.wav"), silence(kRate / 2)); !s) return s;
    // Played to cut off whatever is sounding: as short as a sound can usefully be.
    return out.writeWave(QStringLiteral("com_stop.wav"), silence(kRate / 200));
}
