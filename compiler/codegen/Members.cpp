#include "compiler/codegen/Members.h"

#include "compiler/codegen/ArrayMethods.h"
#include "compiler/codegen/Arrays.h"
#include "compiler/codegen/ClassReferences.h"
#include "compiler/codegen/Conversions.h"
#include "compiler/codegen/Names.h"
#include "compiler/codegen/Overloads.h"
#include "compiler/codegen/Stores.h"
#include "compiler/model/ObjectLayout.h"

namespace {

// The members of the class of an object expression. One that the code being compiled may not use counts as absent.
class MemberFinder {
public:
    MemberFinder(CompileContext& compileContext, const Node& expression, const Node& memberName)
        : context(compileContext),
          owner(context.ClassOf(TypeOf(expression))),
          object(expression),
          name(memberName->GetText()) {}

    const MethodDecl* FindEvent() const { return owner ? IfAccessible(owner->FindEvent(name)) : nullptr; }
    const PropertyDecl* FindField() const { return owner ? IfAccessible(owner->FindProperty(name)) : nullptr; }

    const MethodDecl* FindMethod(const NodeList& arguments) const {
        if (!owner) return nullptr;
        return IfAccessible(ResolveOverload(context, owner->FindMethods(name), Prepended(object, arguments)));
    }

    // The object, for reaching a member that was found. Where its class cannot be trusted, the run checks it.
    Node CheckedObject() const {
        if (!context.Declarations().hasLooseOverrides) return object;
        const Block block = context.NewBlock();
        block->result = EmitTypecast(context, EmitValue(context, object, *block), owner->name, *block);
        return block;
    }

private:
    bool IsMemberAccessible(Access access) const {
        return access == Access::Public || (context.currentClass && context.currentClass->DescendsFrom(owner->name));
    }

    template <typename Member>
    const Member* IfAccessible(const Member* member) const {
        return member && IsMemberAccessible(member->access) ? member : nullptr;
    }

    CompileContext& context;
    const ClassDecl* const owner;
    const Node& object;
    const ScriptString name;
};

// The value of an object expression, which stays alive and the same until the statement ends, whatever runs meanwhile.
Node CompilePinnedObject(CompileContext& context, const Node& object) {
    const Block block = context.NewBlock();
    const Operand value = EmitValue(context, object, *block);
    block->result = value;
    if (value.IsTemporary()) return block;

    block->result = context.NewTemporary(value.Type());
    block->Store(value, block->result);
    block->Hold(block->result);
    return block;
}

// The object is pinned when script code may run before the reference, or the array behind it, has been used.
Node EmitFieldReference(CompileContext& context, const Node& object, const PropertyDecl& field, bool usedLate) {
    const Block block = context.NewBlock(context.NewTemporary(TypeDescriptor::ReferenceTo(field.type)));
    const bool pins = usedLate || field.type.kind == TypeKind::Array;
    const Operand base = EmitValue(context, pins ? CompilePinnedObject(context, object) : object, *block);
    EmitNilCheck(context, base, *block);
    block->Emit(Opcode::AddI, base, Operand::Integer(kObjectHeaderSize + field.offset), block->result);
    return block;
}

bool MayRunScript(const Node& value) {
    return value && value->AsCode() && value->AsCode()->MayRunScript();
}

// A constructor is a method named like its class. The nearest class that has one that fits supplies it.
const MethodDecl* FindConstructor(CompileContext& context, const ClassDecl& created, const NodeList& arguments) {
    for (const ClassDecl* owner = &created; owner; owner = owner->superclass) {
        if (const MethodDecl* constructor = ResolveOverload(context, owner->FindMethods(owner->name), arguments)) {
            return constructor;
        }
    }
    return nullptr;
}

}  // namespace

Node CompileMemberAccess(CompileContext& context, const Node& object, const Node& name, const NodeList& arguments,
                         Usage usage) {
    const MemberFinder members(context, object, name);
    if (const MethodDecl* event = members.FindEvent()) {
        return CompileEventRaise(context, *event, CompilePinnedObject(context, members.CheckedObject()), arguments,
                                 usage);
    }
    if (const MethodDecl* method = members.FindMethod(arguments)) {
        return EmitRoutineCall(context, *method, Prepended(members.CheckedObject(), arguments), usage);
    }
    if (const PropertyDecl* field = members.FindField()) {
        const Node reference = EmitFieldReference(context, members.CheckedObject(), *field, false);
        return arguments.empty() ? reference : EmitArrayElementRef(context, reference, arguments);
    }
    if (TypeOf(object).ValueKind() == TypeKind::Array && IsArrayMethodName(name->GetText())) {
        return EmitArrayMethod(context, object, name->GetText(), arguments);
    }
    return CompileIdentifier(context, name, Prepended(object, arguments), usage);
}

Node CompileMemberAssignment(CompileContext& context, const Node& object, const Node& name, const NodeList& arguments,
                             const Node& value) {
    const MemberFinder members(context, object, name);
    const NodeList withValue = Appended(arguments, value);
    if (const MethodDecl* method = members.FindMethod(withValue)) {
        return EmitRoutineCall(context, *method, Prepended(members.CheckedObject(), withValue));
    }
    if (const PropertyDecl* field = members.FindField()) {
        const Node reference = EmitFieldReference(context, members.CheckedObject(), *field, MayRunScript(value));
        if (!arguments.empty()) return EmitArrayElementAssign(context, reference, arguments, value);
        const Block block = context.NewBlock();
        EmitTypedStore(context, block->Append(reference), value, *block);
        return block;
    }
    return CompileAssignment(context, name, Prepended(object, arguments), value);
}

Node CompileNew(CompileContext& context, const Node& classType, const NodeList& arguments) {
    const Operand object = context.NewTemporary(classType->GetType());
    const Block block = context.NewBlock(object);
    block->CallIntrinsic(IntrinsicId::CreateObject, {EmitClassReference(context, classType->GetText(), *block)},
                         object);
    // Without this reference, the end of the constructor would give up the last one.
    block->Hold(object);

    const ClassDecl* created = context.ClassOf(object.Type());
    if (!created) {
        context.SemanticError(ErrUnknownName);
        return block;
    }
    if (created->isInterface) context.SemanticError(ErrNewInterface);

    const NodeList withObject = Prepended(context.NewBlock(object), arguments);
    if (const MethodDecl* constructor = FindConstructor(context, *created, withObject)) {
        block->Append(EmitRoutineCall(context, *constructor, withObject));
    }
    return block;
}
