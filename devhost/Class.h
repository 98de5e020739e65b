#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/ControlRecords.h"

namespace devhost {

// How a value crosses the boundary. Colors travel as Integers.
enum class ValueKind : char { None = '-', Integer = 'i', Boolean = 'b', Double = 'd', String = 's', Object = 'o' };

ValueKind KindOfType(std::string_view typeName);

// The shape of a method or event, from its header in the host's language.
struct Signature {
    std::string parameters;  // One ValueKind for each.
    ValueKind result = ValueKind::None;

    bool operator==(const Signature&) const = default;
};

Signature ParseSignature(std::string_view declaration);

// A class of the host's own, or a class or control that a plug-in registered. Names ignore case, and the lookups also
// search the superclasses; they throw Error when there is no such member.
struct Class {
    std::string name;
    const Class* superclass = nullptr;
    size_t dataOffset = 0;  // Of this class's own data, which follows the superclass's.
    size_t objectSize = 0;
    HostFunction constructor = nullptr;
    HostFunction destructor = nullptr;
    std::span<const PropertyDefinition> properties = {};
    std::span<const MethodDefinition> methods = {};
    std::span<const EventDefinition> events = {};
    const ControlDefinition* control = nullptr;

    struct Property {
        const PropertyDefinition& definition;
        size_t fieldOffset;  // From the start of the object, for direct access.
    };

    Property FindProperty(std::string_view propertyName) const;
    const EventDefinition& FindEvent(std::string_view eventName) const;

    // Overloads are told apart by the kinds of their parameters.
    const MethodDefinition& FindMethod(std::string_view methodName, std::string_view parameters) const;
};

bool SameName(std::string_view a, std::string_view b);

}  // namespace devhost
