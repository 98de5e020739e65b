#pragma once

#include "runtime/decoder/Steps.h"

// Sends each jump straight to where it ends up, and removes the steps that this leaves unused.
void ThreadJumps(RoutineSteps& routine);

// Repeats a loop's short test at its bottom, so that a turn takes one jump rather than two.
void RotateLoops(RoutineSteps& routine);
