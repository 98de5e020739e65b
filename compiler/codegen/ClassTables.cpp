#include "compiler/codegen/ClassTables.h"

#include "compiler/codegen/Calls.h"
#include "compiler/codegen/ClassReferences.h"
#include "compiler/codegen/Overloads.h"
#include "compiler/codegen/ProgramLayout.h"
#include "compiler/codegen/Routines.h"
#include "compiler/codegen/ScopeCleanup.h"
#include "compiler/frontend/ClassResolution.h"
#include "compiler/model/NameMangler.h"
#include "compiler/model/ObjectLayout.h"

namespace {

int32_t InterfaceEntryOffset(size_t index) {
    return sizeof(ClassDescriptor) + index * sizeof(InterfaceEntry);
}

int32_t ViewOffset(const ClassDecl& declaration, const ScriptString& interfaceName) {
    return kObjectHeaderSize + declaration.FindProperty(ViewFieldName(interfaceName))->offset;
}

ScriptString InterfaceLookupName(const ClassDecl& declaration, const ScriptString& interfaceName) {
    return LookupRoutineName(ColonName(declaration.name, interfaceName));
}

void EmitPokeRoutine(CompileContext& context, const ScriptString& label, const Operand& base, int32_t offset,
                     CodeBlockNode& block) {
    const Operand reference = context.NewTemporary(TypeKind::Integer);
    block.Emit(Opcode::FuncRef, Operand::String(label), {}, reference);
    block.Poke(reference, base, offset);
}

// Opens a routine whose one parameter it neither locks nor releases.
Operand EmitEntryWithBorrowed(CompileContext& context, const ScriptString& label, const TypeDescriptor& type,
                              CodeBlockNode& block) {
    context.PushScope(ScopeKind::Routine);
    const Operand parameter = context.NewHiddenVariable(type, SymbolRole::Borrower);
    EmitRoutineEntry(context, label, {parameter}, block);
    return parameter;
}

Operand EmitEntryWithSelf(CompileContext& context, const ScriptString& label, const ClassDecl& declaration,
                          CodeBlockNode& block) {
    const Operand self = EmitEntryWithBorrowed(context, label, TypeDescriptor::ForClass(declaration.name), block);
    block.Emit(Opcode::SetMe, self, Operand::Integer(kObjectHeaderSize));
    return self;
}

// K:J.__Lookup fills the entry whose address it is given. A class has one for each inherited interface too, so that
// the interface calls its overrides.
void EmitInterfaceLookup(CompileContext& context, const ClassDecl& declaration, const ClassDecl& implemented,
                         CodeBlockNode& block) {
    const Operand entry =
        EmitEntryWithBorrowed(context, InterfaceLookupName(declaration, implemented.name), TypeKind::Reference, block);
    const Operand methodCount = Operand::Integer(implemented.virtualCount);
    const Operand table = context.NewTemporary(TypeKind::Reference);
    block.Poke(EmitClassReference(context, implemented.name, block), entry, offsetof(InterfaceEntry, interfaceClass));
    block.Poke(methodCount, entry, offsetof(InterfaceEntry, methodCount));
    block.Poke(Operand::Integer(ViewOffset(declaration, implemented.name)), entry,
               offsetof(InterfaceEntry, viewOffset));
    block.CallIntrinsic(IntrinsicId::CreateVTable, {methodCount}, table);
    block.Poke(table, entry, offsetof(InterfaceEntry, methodTable));
    for (const auto& wanted : implemented.methods) {
        if (const MethodDecl* method = FindMatchingMethod(*wanted, declaration)) {
            EmitPokeRoutine(context, method->name, table, wanted->slot * sizeof(MethodTableEntry), block);
        }
    }
    EmitRoutineExit(context, block);
}

// The descriptor starts with its parent's method table, so only the class's own methods are entered.
void EmitFillDescriptor(CompileContext& context, const ClassDecl& declaration, const Operand& descriptor,
                        CodeBlockNode& block) {
    const Operand size = Operand::Integer(kObjectHeaderSize + declaration.instanceSize);
    block.Poke(size, descriptor, offsetof(ClassDescriptor, instanceSize));
    EmitPokeRoutine(context, InitRoutineName(declaration.name), descriptor, offsetof(ClassDescriptor, constructor),
                    block);
    EmitPokeRoutine(context, ExitRoutineName(declaration.name), descriptor, offsetof(ClassDescriptor, destructor),
                    block);

    const Operand table = context.NewTemporary(TypeKind::Reference);
    block.Peek(descriptor, offsetof(ClassDescriptor, methodTable), table);
    for (const auto& method : declaration.methods) {
        EmitPokeRoutine(context, method->name, table, method->slot * sizeof(MethodTableEntry), block);
    }
    for (size_t i = 0; i < declaration.interfaceNames.Count(); ++i) {
        const Operand entry = context.NewTemporary(TypeKind::Reference);
        block.Emit(Opcode::AddI, descriptor, Operand::Integer(InterfaceEntryOffset(i)), entry);
        block.Call(InterfaceLookupName(declaration, declaration.interfaceNames[i]), {entry});
    }
}

// The method table comes from the object's own class, which may be a descendant of this one.
void EmitInitView(CompileContext& context, const ClassDecl& declaration, size_t index, const Operand& self,
                  CodeBlockNode& block) {
    const int32_t view = ViewOffset(declaration, declaration.interfaceNames[index]);
    const Operand descriptor = context.NewTemporary(TypeKind::ClassHandle);
    const Operand table = context.NewTemporary(TypeKind::Reference);
    block.Poke(self, self, view + offsetof(InterfaceView, base));
    block.Peek(self, offsetof(ScriptObject, classDescriptor), descriptor);
    block.Peek(descriptor, InterfaceEntryOffset(index) + offsetof(InterfaceEntry, methodTable), table);
    block.Poke(table, self, view + offsetof(InterfaceView, methodTable));
}

}  // namespace

void EmitClassLookup(CompileContext& context, const ClassDecl& declaration, CodeBlockNode& block) {
    const Operand descriptor = Operand::Variable(context.GlobalScope().AddSymbol(
        DottedName(declaration.name, "__ctbl"), SymbolRole::Variable, TypeKind::ClassHandle));
    const Operand built = context.NewLabel();
    context.PushScope(ScopeKind::Routine);
    EmitRoutineEntry(context, LookupRoutineName(declaration.name), {}, block);
    block.Emit(Opcode::IfNEi, descriptor, ConstZero, built);

    const ScriptString& parentName = declaration.superclassName;
    const Operand parent = parentName.IsEmpty() ? ConstZero : EmitClassReference(context, parentName, block);
    const Operand interfaceCount = Operand::Integer(declaration.interfaceNames.Count());
    block.CallIntrinsic(IntrinsicId::CreateClass, {parent, Operand::Integer(declaration.virtualCount), interfaceCount},
                        descriptor);
    block.Poke(Operand::String(declaration.name), descriptor, offsetof(ClassDescriptor, name));
    if (!declaration.isInterface) EmitFillDescriptor(context, declaration, descriptor, block);

    block.Label(built);
    block.Emit(Opcode::Rval, descriptor);
    EmitRoutineExit(context, block);

    for (const ScriptString& name : declaration.interfaceNames) {
        const ClassDecl* implemented = context.Declarations().FindClass(name);
        if (implemented) EmitInterfaceLookup(context, declaration, *implemented, block);
    }
}

void EmitClassInit(CompileContext& context, const ClassDecl& declaration, const NodeList& members,
                   CodeBlockNode& block) {
    const Operand self = EmitEntryWithSelf(context, InitRoutineName(declaration.name), declaration, block);
    const ClassDecl* superclass = declaration.superclass;
    if (superclass) block.Call(InitRoutineName(superclass->name), {self});
    AppendInitialisation(members, block);

    for (size_t i = superclass ? superclass->interfaceNames.Count() : 0; i < declaration.interfaceNames.Count(); ++i) {
        EmitInitView(context, declaration, i, self, block);
    }
    for (const HandlerPair& pair : declaration.handlerPairs) {
        if (const MethodDecl* event = declaration.FindEvent(pair.eventName)) {
            const int32_t record = kObjectHeaderSize + event->slot;
            EmitPokeRoutine(context, pair.handler->name, self, record + offsetof(EventRecord, handler), block);
        }
    }
    EmitRoutineExit(context, block);
}

void EmitClassExit(CompileContext& context, const ClassDecl& declaration, CodeBlockNode& block) {
    const Scope& fields = context.CurrentScope();
    const Operand self = EmitEntryWithSelf(context, ExitRoutineName(declaration.name), declaration, block);
    const NodeList arguments = {context.NewBlock(self)};
    if (const MethodDecl* destructor =
            ResolveOverload(context, declaration.FindMethods(DestructorName(declaration.name)), arguments)) {
        block.Append(EmitRoutineCall(context, *destructor, arguments));
    }
    EmitScopeCleanup(context, fields, block);
    if (declaration.superclass) block.Call(ExitRoutineName(declaration.superclass->name), {self});
    EmitRoutineExit(context, block);
}
