#include "compiler/codegen/ScopeCleanup.h"

#include "compiler/codegen/Arrays.h"
#include "compiler/codegen/Stores.h"

namespace {

// Nothing can see a routine's variables once it ends, but a destructor can still see globals and fields.
void EmitRelease(CompileContext& context, const Operand& variable, CodeBlockNode& block) {
    if (variable.Symbol()->storageClass == ScopeKind::Routine) {
        block.Unlock(variable);
    } else {
        EmitClear(context, variable, block);
    }
}

}  // namespace

// Objects go first, in the order of their declaration, so that their destructors still find the strings and arrays.
void EmitScopeCleanup(CompileContext& context, const Scope& scope, CodeBlockNode& block) {
    const OperandList& owners = scope.Variables();
    for (const TypeKind kind : {TypeKind::Object, TypeKind::String}) {
        for (const Operand& owner : owners) {
            if (owner.Kind() == kind) EmitRelease(context, owner, block);
            if (owner.Type().elementKind == kind) EmitReleaseArrayElements(context, owner, block);
        }
    }
    for (const Operand& owner : owners) {
        if (owner.Kind() == TypeKind::Array) EmitDisposeArray(owner, block);
    }
}
