// Prismel's dealings with the 3D library as a whole: keeping it started, owning its objects, reporting its failures.
#pragma once

#include <utility>

#include "platform/quesa/Quesa.h"

inline constexpr char kUtilSource[] = "MX3DUtil";

// The first user starts the library and the last one stops it.
void AcquireQuesa();
void ReleaseQuesa();

// Both write a line to the debugger output, the first only for a failure. The caller always carries on.
void ReportQuesaError(Q3Status status, const char* source, int32_t line);
void Report3DAssertion(const char* source, int32_t line);

// One reference to an object of the library, or nil. It has the layout of the bare handle.
class QuesaRef {
public:
    QuesaRef() = default;
    explicit QuesaRef(TQ3Object owned) : object(owned) {}
    QuesaRef(QuesaRef&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    ~QuesaRef() {
        if (object) Q3Object_Dispose(object);
    }

    QuesaRef& operator=(QuesaRef other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    TQ3Object Get() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    TQ3Object object = nullptr;
};
