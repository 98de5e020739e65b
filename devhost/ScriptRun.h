#pragma once

#include <optional>

#include "devhost/Object.h"

namespace devhost {

// Runs an MxScript until it ends, whole or in slices of so many microseconds. False when an error ended it.
inline bool RunToEnd(const Object& script, std::optional<int32_t> slice) {
    constexpr int32_t kStateRunning = 1;
    constexpr int32_t kStateFinished = 2;
    if (slice) {
        do {
            script.Call("PartialRun", *slice);
        } while (script.Get<int32_t>("State") == kStateRunning);
    } else {
        script.Call("Run");
    }
    return script.Get<int32_t>("State") == kStateFinished;
}

}  // namespace devhost
