#pragma once

#include <QString>

#include "Words.h"
#include "core/Result.h"

class ContentOutput;

// The file names the library uses for task t (0-based) and its step s (1-based).
QString demoTaskId(int t);
QString demoPictureId(int t, int s);

// Writes every task and picture file, the step cards, the narrations, the introductions and the
// category list, through the program's own writers (AppFolder must be the output folder).
Status writeDemoLibrary(ContentOutput& out, const ContentWords& words);
