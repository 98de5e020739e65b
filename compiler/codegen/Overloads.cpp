#include "compiler/codegen/Overloads.h"

namespace {

// The kinds that a Variant can hold.
bool IsBoxable(TypeKind kind) {
    return kind >= TypeKind::Boolean && kind <= TypeKind::Object;
}

// Stricter than conversion: an object fits only its own class and that class's ancestors, not Object or an interface.
bool IsArgumentCompatible(const CompileContext& context, const TypeDescriptor& parameter,
                          const TypeDescriptor& argument) {
    if (argument == parameter) return true;
    if (parameter.IsAnyArray()) return argument.kind == TypeKind::Array;
    if (IsVariantType(parameter)) return IsBoxable(argument.kind);
    if (IsVariantType(argument)) return IsBoxable(parameter.kind) && parameter.className.IsEmpty();
    if (IsNumber(parameter.kind)) return IsNumber(argument.kind);
    const ClassDecl* argumentClass = context.ClassOf(argument);
    return argumentClass && argumentClass->DescendsFrom(parameter.className);
}

bool ArgumentsFitParameters(const CompileContext& context, const MethodDecl& candidate, const NodeList& arguments) {
    return std::ranges::equal(candidate.parameters, arguments, [&](const ParamDecl& parameter, const Node& argument) {
        return IsArgumentCompatible(context, parameter.type.ValueType(), TypeOf(argument).ValueType());
    });
}

}  // namespace

const MethodDecl* ResolveOverload(CompileContext& context, const MethodList& candidates, const NodeList& arguments) {
    const MethodDecl* chosen = nullptr;
    bool isAmbiguous = false;
    for (const MethodDecl* candidate : candidates) {
        if (!ArgumentsFitParameters(context, *candidate, arguments)) continue;
        isAmbiguous = chosen != nullptr;
        chosen = candidate;
    }
    if (isAmbiguous) context.SemanticError(ErrAmbiguousCall);
    return chosen;
}
