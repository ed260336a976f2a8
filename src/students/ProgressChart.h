#pragma once

#include "library/Progress.h"

class QChart;

// The chart of a task's sessions: correct placements and independent steps in percent on the left
// axis, the task time in seconds on the right, one point per session. The caller owns the chart.
QChart* makeProgressChart(const TaskProgress& task);

// The prompts logged with a step, "V 2, G 1"; empty when none.
QString promptsText(const StepStats& stats);
