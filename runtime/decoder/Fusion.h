#pragma once

#include "runtime/decoder/Steps.h"

// Joins neighbouring steps that the interpreter can do as one, and drops locks that nothing needs. No result changes.
void FuseSteps(RoutineSteps& routine);

// A routine that cannot release what its caller holds need not lock its parameters.
void BorrowParameters(RoutineSteps& routine);
