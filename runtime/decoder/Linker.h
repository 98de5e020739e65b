#pragma once

#include "runtime/decoder/Steps.h"

// Lays out the constants and each routine's frame, and writes the routines' instructions into `program`.
void Link(const std::vector<RoutineSteps>& routines, uint32_t globalsSize, DecodedProgram& program);
