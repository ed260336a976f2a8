#pragma once

#include "audio/SpeechControl.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What the activity window says: prompts, chained sentences, step narration with speech when a
// step has no recording, the "doesn't go here" sentence and the idle reminder. The activity
// window owns one; the flags it shares with the loops are in Globvars (WaitingForSound,
// ExitRequested, ExitEarlyRequested).
class ActivitySound {
public:
    // Silences speech, then starts the wave without waiting (a missing file is reported).
    void sequence_wave_start(const QString& waveName, const QString& loopArgument);

    // A sentence the screen waits for (the window's say() waits): starts the wave through the
    // multimedia interface, cutting off what was playing or speaking. A missing or unplayable
    // file plays nothing (silently), so sentencePlaying() is false at once.
    void startSentence(const QString& waveName);
    bool sentencePlaying() const;
    void endSentence();

    // Narrates the step shown in a top-row slot, unless narration is off or that slot was the
    // last one narrated: its recording, or else its spoken text through speech.
    void narrateStep(int slot);
    // The highlighted picture said as the scan's cue: as narrateStep, also with narration off
    // when `always`; a recording plays on the sentence device, so that cuePlaying() can tell
    // when the cue has ended.
    void cueStep(int slot, bool always);
    bool cuePlaying() const;

    // The sentence for a wrong picture, as the files to say in order: the step's recording
    // followed by "doesn't go here, try again", or "This doesn't go here, try again" when the
    // step has none. Nothing with narration off.
    QStringList doesntGoHere(int slot) const;

    // Called whenever a wait for a switch wakes: plays aobj_press.wav once PressReminderSeconds
    // have gone by since LastActivityTime, unless PressReminder is 2.
    void remindToPress();
    // Seconds until remindToPress() will play the reminder (from now); < 0 when it never will.
    double secondsUntilReminder() const;

    // The slot narrated last; -1 for none. The board and every move into a box clear it.
    std::int16_t LastNarratedPicture = -1;

    // Time of day (seconds since midnight) of the last scan step or reminder.
    float LastActivityTime = 0.0f;

    // The window's speech control.
    SpeechControl DirectSS1;

private:
    bool cueRecorded_ = false;  // the last cue was a recording (else speech)
};
