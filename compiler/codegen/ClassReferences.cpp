#include "compiler/codegen/ClassReferences.h"

#include "compiler/model/NameMangler.h"

Operand EmitClassReference(CompileContext& context, const ScriptString& className, CodeBlockNode& block) {
    const Operand handle = context.NewTemporary(TypeKind::ClassHandle);
    const MethodDecl* lookup = context.Declarations().FindGlobalMethods(LookupRoutineName(className)).First();
    if (!lookup) {
        context.SemanticError(ErrUnknownName);
    } else if (lookup->callKind == CallKind::Intrinsic) {
        block.CallIntrinsic(static_cast<IntrinsicId>(lookup->slot), {}, handle);
    } else {
        block.Call(lookup->name, {}, handle);
    }
    return handle;
}

Operand EmitTypecast(CompileContext& context, const Operand& object, const ScriptString& className,
                     CodeBlockNode& block) {
    const Operand cast = context.NewTemporary(TypeDescriptor::ForClass(className));
    block.CallIntrinsic(IntrinsicId::Typecast, {object, EmitClassReference(context, className, block)}, cast);
    block.Hold(cast);
    return cast;
}
