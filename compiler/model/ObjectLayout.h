// The run-time records of classes and objects. Generated code reaches them with Peek and Poke, so their layout is a
// contract between the compiler and the runtime.
#pragma once

#include <cstddef>
#include <cstdint>

using Address = uint32_t;            // An offset into the memory of the run; 0 is nil.
using StringHandle = uint32_t;       // An index into the strings of the run; 0 is the empty string.
using FunctionReference = uint32_t;  // The number of a routine; 0 is none.

// Followed by its interface entries, then by its method table.
struct ClassDescriptor {
    Address parent;
    StringHandle name;
    Address reserved;
    uint32_t instanceSize;  // With the object header; 0 marks an interface.
    FunctionReference constructor;
    FunctionReference destructor;
    uint32_t methodCount;
    Address methodTable;
    uint32_t interfaceCount;
};
static_assert(sizeof(ClassDescriptor) == 36);

struct InterfaceEntry {
    Address interfaceClass;
    uint32_t methodCount;
    Address methodTable;
    uint32_t viewOffset;  // From the start of the object.
};

struct MethodTableEntry {
    FunctionReference routine;
    uint32_t unused;
};

// The header of an object. The fields follow it, the superclass's first.
struct ScriptObject {
    Address base;  // 0, which tells an object from an interface view.
    Address methodTable;
    Address classDescriptor;
    uint32_t destructorStarted;
    uint32_t reserved;
    uint32_t refCount;
};
static_assert(sizeof(ScriptObject) == 24);

inline constexpr int32_t kObjectHeaderSize = sizeof(ScriptObject);

// A value of an interface type is the address of this record among the object's fields. It starts like an object, so
// that a method call need not tell the two apart.
struct InterfaceView {
    Address base;  // The object.
    Address methodTable;
    Address unused;
};
static_assert(offsetof(InterfaceView, methodTable) == offsetof(ScriptObject, methodTable));

// Lies among the fields, once for each event.
struct EventRecord {
    FunctionReference handler;
    Address target;  // The object that the handler runs on; 0 for the one that raises the event.
};

// The built-in class Variant, which the compiler declares and each run makes anew.
inline constexpr const char* kVariantClassName = "Variant";
inline constexpr int32_t kVariantFieldsSize = 16;
