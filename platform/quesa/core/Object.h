#pragma once

#include <memory>

#include "platform/quesa/Records.h"

namespace quesa {

// Whatever a TQ3Object can stand for. Inside the library, objects hold one another by shared pointer.
struct Object {
    virtual ~Object() = default;

    TQ3Object handle = nullptr;  // The one under which it was last handed out.
};
using ObjectPtr = std::shared_ptr<Object>;

// Thrown inside the library, and turned into a failed call at its interface.
struct Failure {
    Q3Error error;
    const char* reason;
};

inline void Require(bool condition, const char* reason, Q3Error error = Q3Error::InvalidParameter) {
    if (!condition) throw Failure{error, reason};
}

}  // namespace quesa
