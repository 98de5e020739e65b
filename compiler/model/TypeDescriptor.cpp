/*
 * Builds, unwraps and compares the compiler's types. Making a reference moves kind into
 * referentKind and ValueType moves it back, so the class name, element kind and dimensions survive
 * the round trip.
 */
#include "compiler/model/TypeDescriptor.h"

#include "compiler/model/ObjectLayout.h"
#include "engine/core/CaseFold.h"

TypeDescriptor TypeDescriptor::ForClass(ScriptString className) {
    TypeDescriptor type = TypeKind::Object;
    type.className = std::move(className);
    return type;
}

TypeDescriptor TypeDescriptor::ArrayOf(TypeKind elementKind, int32_t dimensions) {
    TypeDescriptor type = TypeKind::Array;
    type.elementKind = elementKind;
    type.count = dimensions;
    return type;
}

TypeDescriptor TypeDescriptor::ReferenceTo(TypeDescriptor place) {
    // The place must not be a reference itself, or its referentKind would be overwritten and the
    // type of the value lost. An Integer place becomes kind Reference with referentKind Integer.
    place.referentKind = std::exchange(place.kind, TypeKind::Reference);
    return place;
}

TypeDescriptor TypeDescriptor::ValueType() const {
    TypeDescriptor value = *this;
    value.kind = ValueKind();
    value.referentKind = TypeKind::None;
    return value;
}

TypeDescriptor TypeDescriptor::ElementType() const {
    TypeDescriptor element = elementKind;
    element.classIsUnknown = elementKind == TypeKind::Object;
    return element;
}

bool TypeDescriptor::operator==(const TypeDescriptor& other) const {
    // classIsUnknown takes no part, so an object taken out of an array equals the plain type
    // Object.
    return kind == other.kind && referentKind == other.referentKind && elementKind == other.elementKind &&
           count == other.count && SameName(className, other.className);
}

bool IsVariantType(const TypeDescriptor& type) {
    return type.kind == TypeKind::Object && CompareCountedNoCase(type.className.View(), kVariantClassName) == 0;
}

bool SameName(const ScriptString& a, const ScriptString& b) {
    return CompareCountedNoCase(a.View(), b.View()) == 0;
}
