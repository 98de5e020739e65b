// What every call of the interface does: it turns handles into objects and back, and failures into results.
#pragma once

#include <exception>
#include <type_traits>

#include "platform/quesa/Quesa.h"
#include "platform/quesa/core/Object.h"

namespace quesa {

void NoteError(Q3Error error);
void RequireStarted();

// A new reference for the caller.
TQ3Object Publish(ObjectPtr object);

// Nil when the handle is not a live reference.
ObjectPtr Find(TQ3Object handle);

template <typename Kind>
std::shared_ptr<Kind> Get(TQ3Object handle) {
    std::shared_ptr<Kind> object = std::dynamic_pointer_cast<Kind>(Find(handle));
    Require(object != nullptr, "the handle is not of an object of the right kind", Q3Error::InvalidObject);
    return object;
}

// What a pointer argument points to.
template <typename Value>
Value& Argument(Value* pointer) {
    Require(pointer != nullptr, "an argument is nil");
    return *pointer;
}

// Runs the body of a call. A body without a result yields its status; a failure yields Failure, nil or zero.
template <typename Body>
auto Attempt(Body body) noexcept {
    using Result = std::conditional_t<std::is_void_v<decltype(body())>, Q3Status, decltype(body())>;
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return Q3Status::Success;
        } else {
            return body();
        }
    } catch (const Failure& failure) {
        NoteError(failure.error);
    } catch (const std::exception&) {
        NoteError(Q3Error::OutOfMemory);
    }
    return Result();
}

// Runs the body of a call that makes an object.
template <typename Body>
TQ3Object Create(Body body) noexcept {
    return Attempt([&] {
        RequireStarted();
        return Publish(body());
    });
}

}  // namespace quesa
