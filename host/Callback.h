#pragma once

#include <exception>

#include "host/ClassRecords.h"

template <auto function>
struct GuardedCall;

template <typename Result, typename... Arguments, Result (*function)(Arguments...)>
struct GuardedCall<function> {
    static Result Call(Arguments... arguments) {
        try {
            return function(arguments...);
        } catch (const std::exception&) {
            return Result();
        }
    }
};

// A function as the host is to call it. No exception of ours crosses into the host: a call that runs out of memory is
// abandoned, and yields nil, zero or false.
template <auto function>
HostFunction Callback() {
    return reinterpret_cast<HostFunction>(&GuardedCall<function>::Call);
}
