#pragma once

#include <cstdint>

#include "engine/core/ScriptString.h"

enum class TypeKind : uint8_t {
    None,
    Boolean,
    Integer,
    Single,
    Double,
    String,
    Color,
    Object,
    Array,
    Reference,  // The address of a place: a ByRef parameter, a field, an array element.
    ClassHandle,
};

constexpr bool IsFloatingPoint(TypeKind kind) {
    return kind == TypeKind::Single || kind == TypeKind::Double;
}

constexpr bool IsNumber(TypeKind kind) {
    return kind == TypeKind::Integer || IsFloatingPoint(kind);
}

// Whether compiled code has to lock and unlock values of the kind.
constexpr bool IsCounted(TypeKind kind) {
    return kind == TypeKind::String || kind == TypeKind::Object;
}

constexpr int32_t StorageSize(TypeKind kind) {
    return kind == TypeKind::Double ? 8 : 4;
}

// The type of a value as the compiler knows it. A reference is the type of its place with `kind` moved aside.
struct TypeDescriptor {
    TypeDescriptor(TypeKind typeKind = TypeKind::None) : kind(typeKind) {}

    static TypeDescriptor ForClass(ScriptString className);

    // Arrays carry no element class.
    static TypeDescriptor ArrayOf(TypeKind elementKind, int32_t dimensions);

    // The type of Ubound's parameter, which accepts every array.
    static TypeDescriptor AnyArray() { return TypeKind::Array; }

    static TypeDescriptor ReferenceTo(TypeDescriptor place);

    // The type of the value that reading this gives: what a reference refers to, and any other type itself.
    TypeDescriptor ValueType() const;
    TypeKind ValueKind() const { return kind == TypeKind::Reference ? referentKind : kind; }

    // Of an array.
    TypeDescriptor ElementType() const;

    bool IsAnyArray() const { return kind == TypeKind::Array && count == 0; }

    bool operator==(const TypeDescriptor& other) const;

    TypeKind kind;
    TypeKind referentKind = TypeKind::None;
    TypeKind elementKind = TypeKind::None;
    bool classIsUnknown = false;  // An object out of an array: only the run can tell whether it is of a given class.
    int32_t count = 0;            // An array's dimensions.
    ScriptString className;       // Empty for the type Object.
};

bool IsVariantType(const TypeDescriptor& type);

bool SameName(const ScriptString& a, const ScriptString& b);
