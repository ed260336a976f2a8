#pragma once

#include "core/PendingSteps.h"

// Step log rows that could not be written yet (library/StepLog.h), kept as the results are: the
// next rows of the same student write them first. Part of the shared state of Globvars (defined
// there, emptied by resetGlobvars); a removed student's rows go with discard(name).
PendingStepRows& PendingSteps();
