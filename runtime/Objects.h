// Classes and objects at run time. An Object value may be an interface view; these take either.
#pragma once

#include "runtime/RunState.h"

enum class VariantTag : int32_t {
    Empty = 0,
    Nil = 1,
    Integer = 2,
    Double = 5,
    String = 8,
    Object = 9,
    Boolean = 11,
    Color = 16
};

// An object of the built-in class Variant. It owns a reference to the string or object in it.
struct VariantObject {
    ScriptObject header;
    VariantTag tag;
    std::array<uint32_t, 3> payload;  // What the tag does not use is 0.
};
static_assert(sizeof(VariantObject) == kObjectHeaderSize + kVariantFieldsSize);

// The object behind a value that is not nil.
inline Address ResolveObject(const Memory& memory, Address value) {
    const Address base = memory.Read<Address>(value);
    return base ? base : value;
}

inline ScriptObject& HeaderOf(const Memory& memory, Address value) {
    return memory.At<ScriptObject>(ResolveObject(memory, value));
}

inline void LockObject(const Memory& memory, Address value) {
    if (value) ++HeaderOf(memory, value).refCount;
}

// The descriptor starts with the parent's methods and interfaces; generated code fills in the rest.
Address CreateClass(RunState& run, Address parent, uint32_t methodCount, uint32_t interfaceCount);
Address CreateVTable(RunState& run, uint32_t methodCount);

// Zero-filled, and without a reference. Starting its constructor is up to the interpreter.
Address AllocateObject(RunState& run, Address classHandle);

// For an object without references whose destructor has run. Returns the object that a Variant held, whose reference
// the caller must now give up, or nil.
Address FreeObject(RunState& run, Address object);

// The class handle 0 stands for Object.
bool IsA(RunState& run, Address value, Address classHandle);

// For an interface, gives its view. Nil stays nil.
Address Typecast(RunState& run, Address value, Address classHandle);
