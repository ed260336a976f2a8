#pragma once

#include <QString>

#include "core/Result.h"
#include "platform/Speech.h"
#include "platform/WavFile.h"

// How the synthesizer speaks.
struct SpeechVoice {
    QString language = QStringLiteral("en-us");
    int wordsPerMinute = 150;
    int pitch = 50;  // 0..99
};

// The voice that speaks a language of the program ("en", "es", "pt_BR"): eSpeak NG's voice of
// that name, but American English for English and Latin American Spanish for Spanish (Spain's
// for es_ES).
SpeechVoice speechVoiceFor(const QString& language);

// The helper program that speaks one text (stepwick-speak), and how long one text may take
// before the helper is ended.
struct SpeechHelper {
    QString program;
    int limitMs = 30000;
};

// Where stepwick-speak is for a program in executableDir, the first that is there of: beside it
// (the build tree's bin, a portable copy); ../libexec/stepwick (installed: it is not a command of
// its own); ../bin (the build tree's tests, benchmarks and tools). When none is there, the one
// beside it, so that the message names a sensible place.
SpeechHelper speechHelperFor(const QString& executableDir);

// speechHelperFor the running executable.
SpeechHelper defaultSpeechHelper();

// Speaks the text into memory: 22050 Hz, mono, 16-bit. The same text and voice always give the
// same samples. Safe to call from any thread, also from several at once: each text is spoken by
// a helper process of its own.
Result<PcmAudio> synthesizeSpeech(const QString& text, const SpeechVoice& voice = {});
Result<PcmAudio> synthesizeSpeech(const QString& text, const SpeechVoice& voice, const SpeechHelper& helper);

// Whether speech works on this computer: the helper can be started, the engine and its data are
// installed, and it has the voice. Speaks one word into memory to find out (a few milliseconds).
SpeechEngineCheck checkSpeechEngine(const SpeechVoice& voice = {}, const SpeechHelper& helper = defaultSpeechHelper());
