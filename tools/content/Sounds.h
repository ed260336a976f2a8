#pragma once

#include <QString>
#include <vector>

#include "core/Result.h"
#include "platform/WavFile.h"

#include "Words.h"

class ContentOutput;

// The 22 standard prompts in the order of the prompt-recording screen; the video prompt's words
// depend on the edition (1 Kestrel, otherwise Larkin).
std::vector<Prompt> standardPrompts(const ContentWords& words, int edition);

// Speaks the text with the language's voice, as loud as every other prompt.
Result<PcmAudio> speak(const QString& text, const SpeechVoice& voice);

// Silence of an exact number of sample frames at 22050 Hz.
PcmAudio silence(long frames);

// The standard prompts and their "_bak" copies, the switch reminder, the pauses and the stop
// sound.
Status writePromptSounds(ContentOutput& out, const ContentWords& words, int edition);
