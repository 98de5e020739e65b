#include "compiler/model/NameMangler.h"

#include <initializer_list>

namespace {

ScriptString Join(std::initializer_list<std::string_view> pieces) {
    ScriptString name;
    for (const std::string_view piece : pieces) StringAppendBytes(name, piece);
    return name;
}

ScriptString TypeCode(TypeKind kind, const ScriptString& className) {
    switch (kind) {
        case TypeKind::Boolean: return "b";
        case TypeKind::Integer: return "i";
        case TypeKind::Single: return "f";
        case TypeKind::Double: return "d";
        case TypeKind::String: return "s";
        case TypeKind::Color: return "c";
        case TypeKind::Object: return Join({"o<", className.IsEmpty() ? "Object" : className.View(), ">"});
        default: return {};  // A header that the parser is about to reject.
    }
}

}  // namespace

void MangleParameter(ScriptString& name, const TypeDescriptor& type) {
    if (name.View().find('%') == std::string_view::npos) StringAppendCString(name, "%");
    // Two routines that differ only in a ByRef must not share a label.
    if (type.kind == TypeKind::Reference) StringAppendCString(name, "&");
    if (type.kind == TypeKind::Array) StringAppendCString(name, "A");
    StringAppend(name, TypeCode(type.kind == TypeKind::Array ? type.elementKind : type.ValueKind(), type.className));
}

ScriptString DottedName(const ScriptString& owner, const ScriptString& member) {
    return Join({owner.View(), ".", member.View()});
}

ScriptString ColonName(const ScriptString& className, const ScriptString& interfaceName) {
    return Join({className.View(), ":", interfaceName.View()});
}

ScriptString DestructorName(const ScriptString& className) {
    return Join({"~", className.View()});
}

ScriptString HashMarkedName(const ScriptString& name) {
    const std::string_view text = name.View();
    const size_t member = text.rfind('.') + 1;
    return Join({text.substr(0, member), "#", text.substr(member)});
}

ScriptString LookupRoutineName(const ScriptString& className) {
    return DottedName(className, "__Lookup");
}

ScriptString InitRoutineName(const ScriptString& className) {
    return DottedName(className, "__Init");
}

ScriptString ExitRoutineName(const ScriptString& className) {
    return DottedName(className, "__Exit");
}

ScriptString ViewFieldName(const ScriptString& interfaceName) {
    return DottedName(interfaceName, "__altBase");
}
