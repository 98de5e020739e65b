#pragma once

#include <cstddef>

// Lets a program decide which of its own allocations fail. It covers operator new and realloc, which is all that
// Quillet uses. Nil lets every allocation succeed.
extern bool (*allocationFails)(size_t size);
