#pragma once

#include <cstddef>

// Lets a program decide which of its own allocations fail. It covers operator new, for objects and arrays, and realloc,
// which is all that Quillet uses. Nil lets every allocation succeed.
extern bool (*allocationFails)(size_t size);
