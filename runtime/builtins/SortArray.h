#pragma once

#include "runtime/RunState.h"

// Sorts a one-dimensional array of numbers or Strings by the language's own "<". `elementKind` is a TypeKind.
void SortArray(RunState& run, Address array, int32_t elementKind);
