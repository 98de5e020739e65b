/*
 * Sends a failed check to the debugger as one line, cut to 1023 characters; with NDEBUG it does
 * nothing.
 */
#include "engine/core/Assertion.h"

#include <cstdio>

#include "platform/WindowsApi.h"

void ReportAssertion([[maybe_unused]] const char* message, [[maybe_unused]] const char* file,
                     [[maybe_unused]] int line) noexcept {
#ifndef NDEBUG
    char text[1024];
    std::snprintf(text, sizeof text, "%s%s line %d", message, file, line);
    OutputDebugStringA(text);
#endif
}
