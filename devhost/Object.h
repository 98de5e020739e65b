#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <utility>

#include "devhost/Error.h"
#include "devhost/Host.h"

namespace devhost {

// A counted reference to a host object, or nil, through which an application uses the object's members by name.
//
// Values are int32_t (Integer, Color), bool, double, std::string and Object. Each use is checked against the member's
// declaration, and throws Error when it does not fit.
class Object {
public:
    Object() = default;
    Object(const Object& other) : Object(Share(other.handle)) {}
    Object(Object&& other) noexcept : handle(other.Release()) {}
    Object& operator=(Object other) noexcept;
    ~Object();

    static Object Adopt(HostObject owned);
    static Object Share(HostObject lent);
    HostObject Release() { return std::exchange(handle, nullptr); }

    HostObject Handle() const { return handle; }
    Instance& GetInstance() const;
    const Class& GetClass() const { return *GetInstance().objectClass; }
    explicit operator bool() const { return handle != nullptr; }
    bool operator==(const Object&) const = default;

    template <typename T>
    T Get(std::string_view property) const;

    template <typename T>
    void Set(std::string_view property, const T& value) const;

    template <typename Result = void, typename... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const;

    // method(arguments) = value
    template <typename T, typename... Arguments>
    void Assign(std::string_view method, const T& value, const Arguments&... arguments) const;

    // Implements an event with a lambda that takes the event's parameters.
    template <typename Function>
    void On(std::string_view event, Function handler) const {
        SetHandler(event, std::function(std::move(handler)));
    }

private:
    template <typename Result, typename... Parameters>
    void SetHandler(std::string_view event, std::function<Result(Parameters...)> handler) const;

    Class::Property FindProperty(std::string_view name, ValueKind kind) const;
    const MethodDefinition& FindMethod(std::string_view name, const Signature& signature) const;

    HostObject handle = nullptr;
};

}  // namespace devhost

#include "devhost/ObjectCalls.h"
