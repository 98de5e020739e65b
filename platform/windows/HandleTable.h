#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace windows {

// Handles are numbers that are never given out twice, so a stale or mistyped one is refused rather than followed.
inline uintptr_t NewHandleNumber() {
    constexpr uintptr_t kSpacing = 4;
    static uintptr_t latest = 0x10000;
    return latest += kSpacing;
}

template <typename Handle, typename Object>
class HandleTable {
public:
    Handle Add(std::shared_ptr<Object> object) {
        return Add(reinterpret_cast<Handle>(NewHandleNumber()), std::move(object));
    }

    Handle Add(Handle handle, std::shared_ptr<Object> object) {
        objects.emplace(handle, std::move(object));
        return handle;
    }

    // Nil for a handle that is not in use.
    std::shared_ptr<Object> Find(Handle handle) const {
        const auto found = objects.find(handle);
        return found == objects.end() ? nullptr : found->second;
    }

    bool Remove(Handle handle) { return objects.erase(handle) != 0; }

private:
    std::unordered_map<Handle, std::shared_ptr<Object>> objects;
};

}  // namespace windows
