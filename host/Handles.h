// The handles through which the host lends us its strings and objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Checks a size or an offset that the host's binary interface fixes for i386. Wider builds use natural C layout.
#define ASSERT_I386_LAYOUT(condition) static_assert(sizeof(void*) != 4 || (condition))

// Returns the entry point of the named service, or nil when the host does not offer it.
using ServiceResolver = void* (*)(const char* name);

struct HostStringRecord {
    int32_t hostWord0;
    const char* buffer;  // The text starts at the second byte and need not be terminated.
    int32_t hostWord1;
    int32_t length;
};
ASSERT_I386_LAYOUT(sizeof(HostStringRecord) == 16 && offsetof(HostStringRecord, buffer) == 4 &&
                   offsetof(HostStringRecord, length) == 12);

// Nil is the empty string.
using HostString = const HostStringRecord*;

using HostObject = struct HostObjectRecord*;
using HostClass = struct HostClassRecord*;

inline int32_t HostStringLength(HostString string) {
    return string ? string->length : 0;
}

inline const char* HostStringBytes(HostString string) {
    return string ? string->buffer + 1 : "";
}

inline std::string_view HostStringText(HostString string) {
    return {HostStringBytes(string), static_cast<size_t>(HostStringLength(string))};
}
