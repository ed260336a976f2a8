#pragma once

#include <QString>

// The simple sound player used by every window. Its sounds are started and never waited for.
//
// fileName is a full path or a bare name (looked up in the working directory). loopArgument is
// "LOOP" or "DONT_LOOP". A missing file shows "Couldn't find file " followed by the name as it
// was passed, and nothing plays.

// Starts the file and returns at once; a sound already started this way is cut off.
void playWaveAsync(const QString& fileName, const QString& loopArgument);

// Cuts off any sound started by playWaveAsync by starting the short com_stop.wav.
void stopWave();

// True when the name (full, or bare in the working directory) is an existing file.
bool waveFileExists(const QString& fileName);
