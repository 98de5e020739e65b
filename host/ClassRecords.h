// The records that declare a class to the host. They are a binary interface: the host reads them in place for as long
// as the library is loaded, and writes their system fields when it registers them.
#pragma once

#include "host/Handles.h"

inline constexpr int32_t kInterfaceVersion = 5;

// Any function that crosses the host boundary; its declaration in the host's language gives the real signature.
using HostFunction = void (*)();

// In place of a getter or setter: the host reads or writes the field at `param` in the instance data itself.
inline HostFunction DirectAccess() {
    return reinterpret_cast<HostFunction>(~uintptr_t{0});
}

// A flag of a property, for one that is of use only while the application runs. The host alone gives it a meaning.
inline constexpr int32_t kRunTimeOnly = 2;

struct PropertyDefinition {
    const char* group = nullptr;
    const char* name = nullptr;
    const char* type = nullptr;
    int32_t flags = 0;
    HostFunction getter = nullptr;  // (instance, param) -> value
    HostFunction setter = nullptr;  // (instance, param, value); nil makes the property read-only
    int32_t param = 0;
    int32_t reserved[3] = {};
};
ASSERT_I386_LAYOUT(sizeof(PropertyDefinition) == 40 && offsetof(PropertyDefinition, name) == 4 &&
                   offsetof(PropertyDefinition, type) == 8 && offsetof(PropertyDefinition, flags) == 12 &&
                   offsetof(PropertyDefinition, getter) == 16 && offsetof(PropertyDefinition, setter) == 20 &&
                   offsetof(PropertyDefinition, param) == 24 && offsetof(PropertyDefinition, reserved) == 28);

struct MethodDefinition {
    HostFunction function = nullptr;    // (instance, arguments...) -> result
    HostFunction assignment = nullptr;  // (instance, arguments..., value)
    const char* declaration = nullptr;
};
ASSERT_I386_LAYOUT(sizeof(MethodDefinition) == 12 && offsetof(MethodDefinition, assignment) == 4 &&
                   offsetof(MethodDefinition, declaration) == 8);

struct EventDefinition {
    const char* declaration = nullptr;
    int32_t identifier = 0;  // System field.
};
ASSERT_I386_LAYOUT(sizeof(EventDefinition) == 8 && offsetof(EventDefinition, identifier) == 4);

struct ClassDefinition {
    int32_t version = kInterfaceVersion;
    const char* name = nullptr;
    const char* superclass = nullptr;
    int32_t dataSize = 0;
    int32_t dataOffset = 0;  // System field: where the instance data lies inside the host's object.
    HostFunction constructor = nullptr;
    HostFunction destructor = nullptr;
    PropertyDefinition* properties = nullptr;
    int32_t propertyCount = 0;
    MethodDefinition* methods = nullptr;
    int32_t methodCount = 0;
    EventDefinition* events = nullptr;
    int32_t eventCount = 0;
    int32_t reserved[5] = {};
};
ASSERT_I386_LAYOUT(sizeof(ClassDefinition) == 72 && offsetof(ClassDefinition, name) == 4 &&
                   offsetof(ClassDefinition, superclass) == 8 && offsetof(ClassDefinition, dataSize) == 12 &&
                   offsetof(ClassDefinition, dataOffset) == 16 && offsetof(ClassDefinition, constructor) == 20 &&
                   offsetof(ClassDefinition, destructor) == 24 && offsetof(ClassDefinition, properties) == 28 &&
                   offsetof(ClassDefinition, propertyCount) == 32 && offsetof(ClassDefinition, methods) == 36 &&
                   offsetof(ClassDefinition, methodCount) == 40 && offsetof(ClassDefinition, events) == 44 &&
                   offsetof(ClassDefinition, eventCount) == 48 && offsetof(ClassDefinition, reserved) == 52);

template <typename Data>
Data& GetInstanceData(HostObject instance, const ClassDefinition& definition) {
    return *reinterpret_cast<Data*>(reinterpret_cast<char*>(instance) + definition.dataOffset);
}
