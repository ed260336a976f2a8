#pragma once

#include "core/AccessProfile.h"
#include "core/Result.h"

#include <QByteArray>
#include <QString>

// A student's access profile "<name>.access" beside the option file "<name>.lgn": an INI file
// (QSettings reads and writes the same), one section per subject. Keys this program does not know
// are passed over, a missing key keeps its default:
//   [Switch]     AcceptanceMs, IgnoreRepeatsMs, ActOnRelease
//   [Scanning]   FirstItemExtraMs, LoopsBeforePause, PauseWhileSpeaking, SpeakHighlighted,
//                ScanButtons
//   [Highlight]  Thickness (pixels), Colour ("marquee" or "#rrggbb")
//   [Reward]     ReducedStimulation
// Numbers are decimal, switches "true" or "false".

// The file name: the name with its leading and trailing blanks removed ("teacher" when nothing is
// left) and ".access".
QString accessProfileFileName(const QString& studentName);

QByteArray formatAccessProfile(const AccessProfile& profile);

// The profile in the bytes of a file. A line that is not a section, a "key=value" pair, a comment
// or blank, a value that is not of its kind, or a number outside its range is an error
// "line N: ..." (the whole file is then not used).
Result<AccessProfile> parseAccessProfile(const QByteArray& bytes);

// The student's profile; a student without a file has the defaults. A file that cannot be read
// or is damaged gives a message naming it and the problem and saying that the defaults are used;
// the file itself is left alone.
Result<AccessProfile> loadAccessProfile(const QString& studentName);

// Writes the profile over the student's file, atomically, under the roster's lock; never for a
// student whose option file has gone meanwhile (removed at another computer). The teacher is
// always there.
Status saveAccessProfile(const QString& studentName, const AccessProfile& profile);

// For a student added as a copy of another, while the roster's lock is held: the new student gets
// the other's profile. Nothing is written when the other has none; a damaged one is not copied
// (the new student starts from the defaults) and the message says so.
Status copyAccessProfile(const QString& fromStudent, const QString& toStudent);
