// Starting and stopping, errors, and the references that callers hold.
#include <unordered_map>
#include <utility>

#include "platform/quesa/api/Boundary.h"

namespace quesa {
namespace {

struct Published {
    ObjectPtr object;
    uint64_t references;
};

bool started = false;
Q3Error firstError = Q3Error::None;
Q3Error latestError = Q3Error::None;
std::unordered_map<TQ3Object, Published> published;

// Applications see handles as numbers. They are scattered over the positive 32-bit range, each coming up once in two
// thousand million, so that a stale or mistaken number is all but certain to be refused.
TQ3Object NewHandle() {
    constexpr uint32_t kOddStride = 0x4F1BBCDD;
    constexpr uint32_t kPositive = 0x7FFFFFFF;
    static uint32_t number = 0;
    while (true) {
        number = (number + kOddStride) & kPositive;
        const auto handle = reinterpret_cast<TQ3Object>(uintptr_t{number});
        if (handle && !published.contains(handle)) return handle;
    }
}

Published& EntryOf(TQ3Object handle) {
    const auto found = published.find(handle);
    Require(found != published.end(), "the handle is not a live reference", Q3Error::InvalidObject);
    return found->second;
}

}  // namespace

void NoteError(Q3Error error) {
    if (firstError == Q3Error::None) firstError = error;
    latestError = error;
}

void RequireStarted() {
    Require(started, "the library is not started", Q3Error::NotStarted);
}

TQ3Object Publish(ObjectPtr object) {
    if (!object) return nullptr;
    if (Find(object->handle) == object) return Q3Shared_GetReference(object->handle);
    const TQ3Object handle = object->handle = NewHandle();
    published[handle] = {std::move(object), 1};
    return handle;
}

ObjectPtr Find(TQ3Object handle) {
    const auto found = published.find(handle);
    return found == published.end() ? nullptr : found->second.object;
}

}  // namespace quesa

using namespace quesa;

Q3Status Q3Initialize() {
    started = true;
    return Q3Status::Success;
}

Q3Status Q3Exit() {
    return Attempt([] {
        RequireStarted();
        started = false;
    });
}

Q3Boolean Q3IsInitialized() {
    return started;
}

Q3Error Q3Error_Get(Q3Error* first) {
    if (first) *first = firstError;
    firstError = Q3Error::None;
    return std::exchange(latestError, Q3Error::None);
}

TQ3Object Q3Shared_GetReference(TQ3Object object) {
    return Attempt([&] {
        ++EntryOf(object).references;
        return object;
    });
}

Q3Status Q3Object_Dispose(TQ3Object object) {
    return Attempt([&] {
        if (--EntryOf(object).references == 0) published.erase(object);
    });
}
