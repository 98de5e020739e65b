#pragma once

#include <utility>

#include "host/Services.h"

// One counted reference to a host string or object, or nil. It has the layout of the bare handle, so it can be a field
// that the host reads and writes directly.
template <typename Handle, auto& lock, auto& unlock>
class HostReference {
public:
    HostReference() = default;
    HostReference(const HostReference& other) : HostReference(Share(other.handle)) {}
    HostReference(HostReference&& other) noexcept : handle(other.Release()) {}
    ~HostReference() {
        if (handle) unlock(handle);
    }

    // The old reference is dropped last, when the new one is in place: it may be the same, and dropping it may run
    // the application's code.
    HostReference& operator=(HostReference other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }

    // Takes over the reference that a service or a handler gave us.
    static HostReference Adopt(Handle owned) { return HostReference(owned); }

    // Takes a reference of our own on a handle that is only lent.
    static HostReference Share(Handle lent) {
        if (lent) lock(lent);
        return HostReference(lent);
    }

    Handle Get() const { return handle; }
    explicit operator bool() const { return handle != nullptr; }

    // Gives the reference to the caller.
    Handle Release() { return std::exchange(handle, nullptr); }

private:
    explicit HostReference(Handle owned) : handle(owned) {}

    Handle handle = nullptr;
};

using HostStringRef = HostReference<HostString, MOXILockString, MOXIUnlockString>;
using HostObjectRef = HostReference<HostObject, MOXILockObject, MOXIUnlockObject>;
