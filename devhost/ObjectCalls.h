// How Object's templates turn C++ values into calls across the boundary. Include Object.h instead.
#pragma once

#include "devhost/Object.h"

namespace devhost {
namespace boundary {

// A value of an application on its way across the boundary. `Give` makes the raw form, with a reference of its own
// where it is counted; `Read` copies a raw value that is only lent; `Drop` gives up a raw value's reference.
template <typename T>
struct Value;

template <typename T, ValueKind valueKind>
struct PlainValue {
    using Raw = T;
    static constexpr ValueKind kind = valueKind;
    static Raw Give(T value) { return value; }
    static T Read(Raw raw) { return raw; }
    static void Drop(Raw) {}
};

template <>
struct Value<void> {
    using Raw = void;
    static constexpr ValueKind kind = ValueKind::None;
};
template <>
struct Value<int32_t> : PlainValue<int32_t, ValueKind::Integer> {};
template <>
struct Value<uint32_t> : PlainValue<uint32_t, ValueKind::Integer> {};
template <>
struct Value<bool> : PlainValue<bool, ValueKind::Boolean> {};
template <>
struct Value<double> : PlainValue<double, ValueKind::Double> {};

template <>
struct Value<std::string> {
    using Raw = HostString;
    static constexpr ValueKind kind = ValueKind::String;
    static Raw Give(std::string_view text) { return text.empty() ? nullptr : Host::Current().heap.NewString(text); }
    static std::string Read(Raw raw) { return std::string(HostStringText(raw)); }
    static void Drop(Raw raw) { Host::Current().heap.Unlock(raw); }
};
template <size_t size>
struct Value<char[size]> : Value<std::string> {};
template <>
struct Value<const char*> : Value<std::string> {};

template <>
struct Value<Object> {
    using Raw = HostObject;
    static constexpr ValueKind kind = ValueKind::Object;
    static Raw Give(Object object) { return object.Release(); }
    static Object Read(Raw raw) { return Object::Share(raw); }
    static void Drop(Raw raw) { Host::Current().heap.Unlock(raw); }
};

template <typename T>
using Raw = typename Value<std::remove_cvref_t<T>>::Raw;

// Holds a raw value's reference until the end of the call.
template <typename T>
struct Held {
    Raw<T> raw;
    ~Held() { Value<T>::Drop(raw); }
};

template <typename Result, typename... Parameters>
Signature SignatureOf() {
    return {{static_cast<char>(Value<std::remove_cvref_t<Parameters>>::kind)...}, Value<Result>::kind};
}

// Arguments are lent to the plug-in; a result comes with a reference that the host owns.
template <typename Result, typename... Arguments>
Result Invoke(HostFunction function, HostObject instance, const Arguments&... arguments) {
    const auto entry = reinterpret_cast<Raw<Result> (*)(HostObject, Raw<Arguments>...)>(function);
    const auto call = [&] { return entry(instance, Held<Arguments>{Value<Arguments>::Give(arguments)}.raw...); };
    if constexpr (std::is_void_v<Result>) {
        call();
    } else {
        return Value<Result>::Read(Held<Result>{call()}.raw);
    }
}

// A plug-in calls a handler as a plain function that is told only the instance, so each event gets its own entry.
template <int32_t identifier, typename Result, typename... Parameters>
Raw<Result> HandlerEntry(HostObject instance, Raw<Parameters>... arguments) {
    // A copy, because the handler may replace itself or destroy the instance.
    const auto handler = std::any_cast<std::function<Result(Parameters...)>>(
        Host::Current().heap.Find(instance)->handlers.at(identifier).function);
    const auto call = [&] { return handler(Value<std::remove_cvref_t<Parameters>>::Read(arguments)...); };
    if constexpr (std::is_void_v<Result>) {
        call();
    } else {
        return Value<Result>::Give(call());
    }
}

inline constexpr int32_t kMostEvents = 6;

template <typename Result, typename... Parameters, int32_t... indexes>
HostFunction HandlerEntryFor(int32_t identifier, std::integer_sequence<int32_t, indexes...>) {
    const std::array entries{&HandlerEntry<indexes + 1, Result, Parameters...>...};
    return reinterpret_cast<HostFunction>(entries.at(identifier - 1));
}

}  // namespace boundary

template <typename T>
T Object::Get(std::string_view name) const {
    const auto [property, fieldOffset] = FindProperty(name, boundary::Value<T>::kind);
    if (property.getter != DirectAccess()) return boundary::Invoke<T>(property.getter, handle, property.param);

    boundary::Raw<T> raw;
    std::memcpy(&raw, &GetInstance().memory[fieldOffset], sizeof raw);
    return boundary::Value<T>::Read(raw);
}

template <typename T>
void Object::Set(std::string_view name, const T& value) const {
    const auto [property, fieldOffset] = FindProperty(name, boundary::Value<T>::kind);
    if (!property.setter) throw Error(std::string(name) + " is read-only");
    if (property.setter != DirectAccess())
        return boundary::Invoke<void>(property.setter, handle, property.param, value);

    std::byte* field = &GetInstance().memory[fieldOffset];
    const boundary::Raw<T> raw = boundary::Value<T>::Give(value);
    boundary::Held<T> old{};
    std::memcpy(&old.raw, field, sizeof raw);
    std::memcpy(field, &raw, sizeof raw);
}

template <typename Result, typename... Arguments>
Result Object::Call(std::string_view name, const Arguments&... arguments) const {
    const MethodDefinition& method = FindMethod(name, boundary::SignatureOf<Result, Arguments...>());
    return boundary::Invoke<Result>(method.function, handle, arguments...);
}

template <typename T, typename... Arguments>
void Object::Assign(std::string_view name, const T& value, const Arguments&... arguments) const {
    const MethodDefinition& method = FindMethod(name, boundary::SignatureOf<T, Arguments...>());
    if (!method.assignment) throw Error(std::string(name) + " cannot be assigned to");
    boundary::Invoke<void>(method.assignment, handle, arguments..., value);
}

template <typename Result, typename... Parameters>
void Object::SetHandler(std::string_view name, std::function<Result(Parameters...)> handler) const {
    const EventDefinition& event = GetClass().FindEvent(name);
    if (ParseSignature(event.declaration) != boundary::SignatureOf<Result, Parameters...>()) {
        throw Error(std::string("the handler does not fit ") + event.declaration);
    }
    const HostFunction entry = boundary::HandlerEntryFor<Result, Parameters...>(
        event.identifier, std::make_integer_sequence<int32_t, boundary::kMostEvents>());
    GetInstance().handlers[event.identifier] = {entry, std::move(handler)};
}

}  // namespace devhost
