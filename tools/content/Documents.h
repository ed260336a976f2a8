#pragma once

#include <QString>

#include "Words.h"
#include "core/Result.h"

class ContentOutput;

// The text files: the program-type file, the review word, the teacher's options, the user guide
// and the credits. AppFolder must be the output folder (the options go through the program's
// own writer).
Status writeDocuments(ContentOutput& out, const ContentWords& words, int edition);

// The two HTML documents, for reading in a web browser.
QString userGuideHtml(const ContentWords& words);
QString creditsHtml(const ContentWords& words);
