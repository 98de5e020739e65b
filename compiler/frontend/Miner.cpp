/*
 * Collects the declarations of a script in one pass, looking at one token at a time. Each line is
 * judged by its first tokens: a routine's header is read and its body passed over, while a class
 * is read member by member, and its fields, events and interface views take their place in the
 * instance as they come. Labels are made from the finished parameter lists, so the hidden
 * parameters have to go in first. Once the whole text has been read, the classes are linked to
 * each other.
 */
#include "compiler/frontend/Miner.h"

#include <optional>

#include "compiler/frontend/ClassResolution.h"
#include "compiler/frontend/Scanner.h"
#include "compiler/model/NameMangler.h"
#include "compiler/model/ObjectLayout.h"
#include "runtime/builtins/Intrinsics.h"

namespace {

// Both go in at the front, `me` first, so that `self` ends up before it: an event with the
// parameter `x` gets `self`, `me`, `x`.
void AddSelfAndMe(MethodDecl& routine, const TypeDescriptor& self, const std::optional<TypeDescriptor>& me) {
    if (me) routine.parameters.Insert(0, {{{"me"}, *me}});
    routine.parameters.Insert(0, {{{"self"}, self}});
}

// The parameter types are part of the label, so the list must be complete by now, with `self` and
// `me` in it.
void SetMangledName(MethodDecl& routine, const ClassDecl* owner, const ScriptString& plainName) {
    routine.name = RoutineLabel(owner, plainName, routine.parameters, &ParamDecl::type);
}

// Members lie in source order, without gaps.
int32_t TakeFieldBytes(ClassDecl& owner, int32_t size) {
    // Returns the old size as the offset: with 8 bytes taken, a field of 4 gets offset 8 and
    // leaves the size at 12.
    return std::exchange(owner.instanceSize, owner.instanceSize + size);
}

// The offset takes no account of inherited fields, which ResolveClasses puts in front later.
void AddField(ClassDecl& owner, const ScriptString& name, const TypeDescriptor& type, Access access, int32_t size) {
    const auto field = MakeRef<PropertyDecl>();
    field->name = name;
    field->type = type;
    field->access = access;
    field->offset = TakeFieldBytes(owner, size);
    owner.AddProperty(field);
}

// Makes the routine without parameters that returns the class handle. Classes and interfaces each
// get one, as a global method.
SmartRef<MethodDecl> MakeLookupMethod(const ClassDecl& declaration) {
    const auto lookup = MakeRef<MethodDecl>();
    lookup->name = lookup->fullName = LookupRoutineName(declaration.name);
    lookup->type = TypeKind::ClassHandle;
    return lookup;
}

// Works line by line. It skips by tokens rather than by characters, because a string literal may span lines.
class Miner {
public:
    Miner(const char* text, DeclContainer& container) : scanner(text), declarations(container) { Advance(); }

    void MineTopLevel() {
        // SkipLine also drops what follows the end of a block on its line, so each round starts at
        // the beginning of a line.
        for (; token.code != END_OF_TEXT; SkipLine()) {
            if (At(TK_SUB) || At(TK_FUNCTION)) {
                declarations.AddGlobalMethod(MineRoutine(nullptr));
            } else if (At(TK_CLASS) || At(TK_INTERFACE)) {
                const SmartRef<ClassDecl> declaration = MineClass();
                declarations.AddClass(declaration);
                declarations.AddGlobalMethod(MakeLookupMethod(*declaration));
            }
        }
    }

private:
    SmartRef<ClassDecl> MineClass() {
        // The keyword is kept because the block must end with the same one: "End Class" does not
        // close an interface.
        const int keyword = Advance();
        const auto declaration = MakeRef<ClassDecl>();
        declaration->isInterface = keyword == TK_INTERFACE;
        declaration->name = NextIdentifierName();
        // The first round still stands on the header line, so a clause that follows the name there
        // is read like a member.
        for (; !AcceptEndOf(keyword); SkipLine()) {
            if (!declaration->isInterface) {
                MineClassMember(*declaration);
            } else if (At(TK_SUB) || At(TK_FUNCTION)) {
                // Interface methods have no body, so there is no end to look for.
                declaration->methods.Append(MineMethodHeader(declaration.Get()));
            }
        }
        return declaration;
    }

    void MineClassMember(ClassDecl& owner) {
        const Access access = MineAccess();
        if (At(TK_SUB) || At(TK_FUNCTION)) {
            const SmartRef<MethodDecl> method = MineRoutine(&owner);
            method->access = access;
            owner.methods.Append(method);
        } else if (At(IDENTIFIER) || Accept(TK_DIM)) {
            MineDim(owner, access);
        } else if (Accept(TK_NEW)) {
            // Without Event after it, New declares nothing here and the line is skipped.
            if (Accept(TK_EVENT)) owner.AddEvent(MineEvent(owner));
        } else if (Accept(TK_IMPLEMENTS)) {
            const ScriptString name = NextIdentifierName();
            owner.interfaceNames.Append(name);
            // The instance has room for one view per clause, lying among the other fields in
            // source order.
            AddField(owner, ViewFieldName(name), TypeKind::Reference, Access::Public, sizeof(InterfaceView));
        } else if (Accept(TK_INHERITS) && owner.superclassName.IsEmpty()) {
            owner.superclassName = NextIdentifierName();
        }
    }

    // Protected is treated as Private, and a member without a modifier is Public.
    Access MineAccess() {
        if (Accept(TK_PRIVATE) || Accept(TK_PROTECTED)) return Access::Private;
        if (!Accept(TK_PUBLIC)) Accept(TK_DEFAULT);
        return Access::Public;
    }

    // "a, b As Integer, c(3, 4) As String"
    void MineDim(ClassDecl& owner, Access access) {
        struct Name {
            ScriptString text;
            int32_t dimensions = 0;
        };
        mxcSimpleVector<Name> pending;
        // Names wait in `pending` until an As gives them their type. In the example above, `a` and
        // `b` become Integer fields together, then `c` a String array of two dimensions. Names
        // that never meet an As are dropped and take no bytes.
        while (At(IDENTIFIER)) {
            // Braces evaluate from left to right, so the name is read before its parenthesis is
            // tested.
            pending.Append({NextIdentifierName(), Accept('(') ? CountDimensions() : 0});
            if (Accept(TK_AS)) {
                const TypeDescriptor type = MineType();
                for (const auto& [name, dimensions] : std::exchange(pending, {})) {
                    const TypeDescriptor fieldType = dimensions ? TypeDescriptor::ArrayOf(type.kind, dimensions) : type;
                    AddField(owner, name, fieldType, access, StorageSize(fieldType.kind));
                }
            }
            Accept(',');
        }
    }

    // Counts the number tokens up to the closing parenthesis and ignores their values: "(3, 4)"
    // gives 2. Empty parentheses give 1, since 0 would mean that the field is no array.
    int32_t CountDimensions() {
        int32_t bounds = 0;
        while (!AtLineEnd() && !Accept(')')) bounds += Advance() == NUMBER;
        return std::max(bounds, 1);
    }

    SmartRef<MethodDecl> MineEvent(ClassDecl& owner) {
        const SmartRef<MethodDecl> event = MineSignature();
        AddSelfAndMe(*event, TypeKind::Object, TypeDescriptor::ForClass(owner.name));
        // Only the label gets the marked name; `fullName` keeps the plain one.
        SetMangledName(*event, &owner, HashMarkedName(event->fullName));
        event->callKind = CallKind::Event;
        // An event's slot is the offset of its record within the instance.
        event->slot = TakeFieldBytes(owner, sizeof(EventRecord));
        return event;
    }

    SmartRef<MethodDecl> MineRoutine(ClassDecl* owner) { return At(TK_SUB) ? MineSub(owner) : MineFunction(owner); }

    // "End Sub" counts anywhere in a line, and "End Function" only at its start.
    SmartRef<MethodDecl> MineSub(ClassDecl* owner) {
        // An "End If" in the body loses its End to the test and its If to Advance, and the search
        // goes on.
        SmartRef<MethodDecl> routine = MineMethodHeader(owner);
        while (!AcceptEndOf(TK_SUB)) Advance();
        return routine;
    }

    SmartRef<MethodDecl> MineFunction(ClassDecl* owner) {
        SmartRef<MethodDecl> routine = MineMethodHeader(owner);
        // Skipping comes first, so that the test is made at the start of a line each time.
        do SkipLine();
        while (!AcceptEndOf(TK_FUNCTION));
        return routine;
    }

    SmartRef<MethodDecl> MineMethodHeader(ClassDecl* owner) {
        Advance();
        const SmartRef<MethodDecl> routine = MineSignature();
        // A routine outside a class gets no hidden parameters.
        if (!owner) {
            SetMangledName(*routine, nullptr, routine->fullName);
            return routine;
        }

        const TypeDescriptor self = TypeDescriptor::ForClass(owner->name);
        const bool handlesEvent = Accept(TK_HANDLES);
        if (handlesEvent) {
            // The pair needs the plain name, so it is stored before `fullName` is replaced by the
            // marked one.
            owner->handlerPairs.Append({routine->fullName, routine.Get()});
            routine->fullName = HashMarkedName(routine->fullName);
        }
        // A handler takes the same two leading parameters as an event, while a plain method takes
        // `self` alone.
        AddSelfAndMe(*routine, self, handlesEvent ? std::optional(self) : std::nullopt);
        SetMangledName(*routine, owner, routine->fullName);
        routine->callKind = CallKind::Method;
        return routine;
    }

    // "Name(parameters) As Type"
    SmartRef<MethodDecl> MineSignature() {
        const auto routine = MakeRef<MethodDecl>();
        routine->fullName = NextIdentifierName();
        if (Accept('(')) MineParameters(*routine);
        if (Accept(TK_AS)) routine->type = MineType();
        return routine;
    }

    void MineParameters(MethodDecl& routine) {
        while (!AtLineEnd() && !Accept(')')) {
            // Either branch uses up at least one token, so the loop ends even on text that is no
            // parameter list.
            if (At(IDENTIFIER) || At(TK_BYREF)) {
                routine.parameters.Append(MineParameter());
            } else {
                Advance();
            }
        }
    }

    ParamDecl MineParameter() {
        const bool byReference = Accept(TK_BYREF);
        ParamDecl parameter;
        parameter.name = NextIdentifierName();
        const bool isArray = Accept('(') && Accept(')');
        if (Accept(TK_AS)) parameter.type = MineType();
        // An array takes precedence over ByRef: "ByRef a() As Integer" gives a one-dimensional
        // array, not a reference to one.
        if (isArray) {
            parameter.type = TypeDescriptor::ArrayOf(parameter.type.kind, 1);
        } else if (byReference) {
            parameter.type = TypeDescriptor::ReferenceTo(parameter.type);
        }
        return parameter;
    }

    TypeDescriptor MineType() {
        if (At(IDENTIFIER)) return TypeDescriptor::ForClass(NextIdentifierName());
        // The line end is left unread. Otherwise the caller's SkipLine would swallow the following
        // line.
        return AtLineEnd() ? TypeKind::None : KindOfTypeKeyword(Advance());
    }

    // Empty when the token is no identifier.
    ScriptString NextIdentifierName() {
        if (!At(IDENTIFIER)) return {};
        ScriptString name = token.text;
        Advance();
        return name;
    }

    // The end of the text ends every block.
    bool AcceptEndOf(int keyword) { return At(END_OF_TEXT) || (Accept(TK_END) && Accept(keyword)); }

    // Ends on the first token of the next line. At the end of the text it stays there, as the
    // scanner repeats that token.
    void SkipLine() {
        while (!AtLineEnd()) Advance();
        Advance();
    }

    bool At(int code) const { return token.code == code; }
    bool AtLineEnd() const { return At(ENDL) || At(END_OF_TEXT); }

    bool Accept(int code) {
        if (!At(code)) return false;
        Advance();
        return true;
    }

    // Returns the code of the token that it leaves behind.
    int Advance() { return std::exchange(token, scanner.NextToken()).code; }

    Scanner scanner;
    Token token;
    DeclContainer& declarations;
};

}  // namespace

SmartRef<DeclContainer> Mine(const char* text) {
    const SmartRef<DeclContainer> declarations = RegisterIntrinsics();
    Miner(text, *declarations).MineTopLevel();
    // A superclass may be declared further down than the class that names it, so this has to wait
    // for the whole text.
    ResolveClasses(*declarations);
    return declarations;
}
