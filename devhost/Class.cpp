/*
 * Reads member declarations in the host's language and finds members by name. A declaration yields
 * a name, a string with one letter for each parameter's kind, and a result kind. The lookups start
 * at the class itself and climb through its superclasses, so the nearest match wins. They parse
 * the declarations anew on each search and keep no index.
 */
#include "devhost/Class.h"

#include <algorithm>
#include <cctype>

#include "devhost/Error.h"

namespace devhost {
namespace {

std::string_view DeclaredName(std::string_view declaration) {
    return declaration.substr(0, declaration.find_first_of("( "));
}

// The type is the last word of "name As Type".
ValueKind KindOfClause(std::string_view clause) {
    // Trailing spaces would make the last word empty. For a blank clause the search gives npos,
    // which plus 1 wraps to 0, so the clause becomes empty and its kind None.
    clause = clause.substr(0, clause.find_last_not_of(' ') + 1);
    const size_t lastSpace = clause.rfind(' ');
    return lastSpace == clause.npos ? ValueKind::None : KindOfType(clause.substr(lastSpace + 1));
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

ValueKind KindOfType(std::string_view typeName) {
    if (SameName(typeName, "Integer") || SameName(typeName, "Color")) return ValueKind::Integer;
    if (SameName(typeName, "Boolean")) return ValueKind::Boolean;
    if (SameName(typeName, "Double")) return ValueKind::Double;
    if (SameName(typeName, "String")) return ValueKind::String;
    return ValueKind::Object;
}

Signature ParseSignature(std::string_view declaration) {
    const size_t open = declaration.find('(');
    if (open == declaration.npos) return {"", KindOfClause(declaration)};

    const size_t close = declaration.rfind(')');
    Signature signature{"", KindOfClause(declaration.substr(close + 1))};
    for (size_t start = open + 1; start < close;) {
        // The last parameter has no comma after it, so the search gives npos or a comma beyond the
        // list, and min stops it at the parenthesis. "Add(a As Integer, b As String) As Boolean"
        // gives the parameters "is" and the result Boolean; an empty list gives "".
        const size_t end = std::min(declaration.find(',', start), close);
        const ValueKind kind = KindOfClause(declaration.substr(start, end - start));
        if (kind != ValueKind::None) signature.parameters += static_cast<char>(kind);
        start = end + 1;
    }
    return signature;
}

Class::Property Class::FindProperty(std::string_view propertyName) const {
    for (const Class* owner = this; owner; owner = owner->superclass) {
        for (const PropertyDefinition& property : owner->properties) {
            // The param of a property counts from the start of its owner's data, so the owner's
            // dataOffset is added and not that of the class searched: 16 and 4 give 20.
            if (SameName(property.name, propertyName)) return {property, owner->dataOffset + property.param};
        }
    }
    throw Error(name + " has no property " + std::string(propertyName));
}

const EventDefinition& Class::FindEvent(std::string_view eventName) const {
    for (const Class* owner = this; owner; owner = owner->superclass) {
        for (const EventDefinition& event : owner->events) {
            if (SameName(DeclaredName(event.declaration), eventName)) return event;
        }
    }
    throw Error(name + " has no event " + std::string(eventName));
}

const MethodDefinition& Class::FindMethod(std::string_view methodName, std::string_view parameters) const {
    for (const Class* owner = this; owner; owner = owner->superclass) {
        for (const MethodDefinition& method : owner->methods) {
            // The kinds must match exactly, with no conversion: "i" does not find a method that
            // takes a Double.
            if (SameName(DeclaredName(method.declaration), methodName) &&
                ParseSignature(method.declaration).parameters == parameters) {
                return method;
            }
        }
    }
    throw Error(name + " has no method " + std::string(methodName) + " that takes these arguments");
}

}  // namespace devhost
