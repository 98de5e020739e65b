#include "compiler/codegen/Classes.h"

#include "compiler/codegen/ClassTables.h"
#include "compiler/codegen/ProgramLayout.h"
#include "compiler/frontend/ClassResolution.h"
#include "engine/core/Assertion.h"

namespace {

// The parser meets the definitions in the order in which the pre-pass recorded them, after the built-in class.
const ClassDecl& LatestDefinition(const CompileContext& context) {
    const auto& classes = context.Declarations().Classes();
    QUILLET_ASSERT(context.classesBegun < classes.Count());
    return *classes[std::min(context.classesBegun, classes.Count() - 1)];
}

}  // namespace

void BeginInterface(CompileContext& context, const Node& name) {
    ++context.classesBegun;
    if (context.Declarations().FindClass(name->GetText()) != &LatestDefinition(context)) {
        context.SemanticError(ErrAlreadyDeclared);
    }
    context.PushScope(ScopeKind::Class);
}

void BeginClass(CompileContext& context, const Node& name) {
    BeginInterface(context, name);
    context.currentClass = &LatestDefinition(context);
}

// Only a class's first Inherits line counts, so a later one must agree with it.
void CheckInherits(CompileContext& context, const Node& name) {
    const ClassDecl& derived = *context.currentClass;
    if (derived.inheritsItself || !SameName(name->GetText(), derived.superclassName)) {
        context.SemanticError(ErrInheritsMismatch);
    }
    const ClassDecl* parent = context.Declarations().FindClass(name->GetText());
    if (!parent || parent->isInterface) context.SemanticError(parent ? ErrInheritsInterface : ErrUnknownName);
}

void CompileImplements(CompileContext& context, const Node& name) {
    const ClassDecl* implemented = context.Declarations().FindClass(name->GetText());
    if (!implemented || !implemented->isInterface) {
        return context.SemanticError(implemented ? ErrNotInterface : ErrUnknownName);
    }
    for (const auto& method : implemented->methods) {
        if (!FindMatchingMethod(*method, *context.currentClass)) context.SemanticError(ErrMethodNotImplemented);
    }
}

Node CompileClassDefinition(CompileContext& context, const Node& members) {
    const ClassDecl& defined = *context.currentClass;
    const NodeList items = Elements(members);
    const Block block = context.NewBlock();
    EmitClassInit(context, defined, items, *block);
    EmitClassExit(context, defined, *block);
    EmitClassLookup(context, defined, *block);
    AppendRoutines(items, *block);
    context.currentClass = nullptr;
    context.PopScope();
    return block;
}

Node CompileInterfaceDefinition(CompileContext& context) {
    const Block block = context.NewBlock();
    EmitClassLookup(context, LatestDefinition(context), *block);
    context.PopScope();
    return block;
}
