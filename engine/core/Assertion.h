#pragma once

// Reports a broken invariant and returns: a failed check never stops the host. The shipped library shows nothing;
// checked builds write the message, the file, " line " and the line to the debugger output.
void ReportAssertion(const char* message, const char* file, int line) noexcept;

// The condition is evaluated in every build.
#define QUILLET_ASSERT(condition) \
    ((condition) ? void() : ReportAssertion("failed assertion: ", __FILE_NAME__, __LINE__))
