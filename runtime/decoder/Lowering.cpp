/*
 * Translates three-address code into the steps of one routine at a time. Lowering splits the
 * program into bodies at routine labels and numbers them, and RoutineLowering then consumes a body
 * from the front, trying known runs of instructions before single ones. Pushed operands gather
 * until a call or built-in takes them. Literals that temporaries have become are tracked by
 * Places, so several steps that would handle them are left out. Jumps carry label numbers until
 * the whole body is lowered.
 */
#include "runtime/decoder/Lowering.h"

#include <algorithm>

#include "compiler/model/ObjectLayout.h"
#include "engine/core/Assertion.h"

namespace {

using Code = std::span<const TacInstruction* const>;

// The opcodes that become one operation of the same name, and the kinds that it reads and writes.
struct Direct {
    // A result of None marks a jump, whose third operand is a label instead of a destination.
    Operation operation;
    TypeKind input;
    TypeKind result;
};

// Opcodes that need more than a change of name give nullopt and are left to the switch in
// LowerInstruction.
std::optional<Direct> DirectOperation(Opcode opcode) {
#define DIRECT(name, input, result) \
    case Opcode::name: return Direct{Operation::name, TypeKind::input, TypeKind::result};
    // clang-format off
    switch (opcode) {
        DIRECT(AddI, Integer, Integer)  DIRECT(AddD, Double, Double)
        DIRECT(SubI, Integer, Integer)  DIRECT(SubD, Double, Double)
        DIRECT(MulI, Integer, Integer)  DIRECT(MulD, Double, Double)
        DIRECT(DivI, Integer, Integer)  DIRECT(DivD, Double, Double)
        DIRECT(NegI, Integer, Integer)  DIRECT(NegD, Double, Double)
        DIRECT(ItoD, Integer, Double)   DIRECT(DtoI, Double, Integer)
        DIRECT(Mod, Integer, Integer)
        DIRECT(EQi, Integer, Boolean)   DIRECT(EQd, Double, Boolean)
        DIRECT(NEi, Integer, Boolean)   DIRECT(NEd, Double, Boolean)
        DIRECT(LTi, Integer, Boolean)   DIRECT(LTd, Double, Boolean)
        DIRECT(LEi, Integer, Boolean)   DIRECT(LEd, Double, Boolean)
        DIRECT(IfEQi, Integer, None)    DIRECT(IfEQd, Double, None)
        DIRECT(IfNEi, Integer, None)    DIRECT(IfNEd, Double, None)
        DIRECT(IfLTi, Integer, None)    DIRECT(IfLTd, Double, None)
        DIRECT(IfLEi, Integer, None)    DIRECT(IfLEd, Double, None)
        DIRECT(Jump, None, None)
        default: return std::nullopt;
    }
    // clang-format on
#undef DIRECT
}

// The built-ins that become one operation.
std::optional<Operation> IntrinsicOperation(IntrinsicId id, size_t argumentCount) {
    switch (id) {
        case IntrinsicId::Abs: return Operation::Abs;
        case IntrinsicId::BitwiseAnd: return Operation::BitwiseAnd;
        case IntrinsicId::BitwiseOr: return Operation::BitwiseOr;
        case IntrinsicId::BitwiseXor: return Operation::BitwiseXor;
        case IntrinsicId::Sqrt: return Operation::Sqrt;
        case IntrinsicId::Ubound: return Operation::Ubound;
        case IntrinsicId::CombineStrings: return Operation::CombineStrings;
        case IntrinsicId::LockString: return Operation::LockString;
        case IntrinsicId::UnlockString: return Operation::UnlockString;
        case IntrinsicId::LockObject: return Operation::LockObject;
        case IntrinsicId::UnlockObject: return Operation::UnlockObject;
        case IntrinsicId::CreateObject: return Operation::CreateObject;
        case IntrinsicId::FindArrayElement:
            // A step has three inputs, so an access that pushes more operands stays a call of the
            // built-in.
            if (argumentCount > 3) return std::nullopt;
            return argumentCount == 2 ? Operation::ElementAddress : Operation::CellAddress;
        default: return std::nullopt;
    }
}

// The stores of strings and objects, by the built-in that ends them.
struct CountedStore {
    IntrinsicId release;
    Operation toVariable;
    Operation toAddress;
};

constexpr CountedStore kCountedStores[] = {
    {IntrinsicId::LockUnlockStrings, Operation::AssignString, Operation::AssignStringAt},
    {IntrinsicId::LockUnlockObjects, Operation::AssignObject, Operation::AssignObjectAt},
    {IntrinsicId::UnlockString, Operation::TakeString, Operation::TakeStringAt},
    {IntrinsicId::UnlockObject, Operation::TakeObject, Operation::TakeObjectAt},
};

// Kinds other than Double move as 32 bits.
Operation MoveFor(TypeKind kind) {
    return kind == TypeKind::Double ? Operation::Move64 : Operation::Move32;
}

bool IsIntrinsic(const TacInstruction& instruction, IntrinsicId id) {
    return instruction.opcode == Opcode::Intrn && instruction.a.IntegerValue() == static_cast<int32_t>(id);
}

class RoutineLowering {
public:
    // The tables and places are borrowed and must outlive this object. Places is shared with the
    // other routines, so one routine must be finished before the next begins.
    RoutineLowering(Code routineCode, const NameTable<FunctionReference>& routineNumbers,
                    const BuiltinLibrary& builtins, Places& programPlaces)
        : code(routineCode), routines(routineNumbers), library(builtins), places(programPlaces) {}

    // Uses the object up: `code` shrinks to nothing and the finished routine is moved out.
    RoutineSteps Lower(bool isMain) && {
        places.BeginRoutine(code, routine);
        routine.steps.reserve(code.size() + 1);
        hasCaller = !isMain;
        // Each GetP takes one parameter, so their number is the parameter count. The main body has
        // no caller to supply them and counts 0.
        routine.parameterCount = isMain ? 0 : std::ranges::count(code, Opcode::GetP, &TacInstruction::opcode);
        parametersLeft = routine.parameterCount;
        while (!code.empty()) {
            // Steps take their line from here, so the steps of a run all have the line of its
            // first instruction.
            line = code.front()->line;
            const size_t idiomLength = LowerIdiom();
            if (idiomLength == 0) LowerInstruction(*code.front());
            code = code.subspan(std::max<size_t>(idiomLength, 1));
        }
        // Running off the end stops the run.
        Emit(Operation::Stop);
        // This follows the Stop so that the raises added for missing labels lie behind it, where
        // no step can fall into them. A label at the very end leads to the Stop.
        ResolveJumps();
        return std::move(routine);
    }

private:
    // The runs that the generators emit as a whole. Each function gives the length of the run that it has lowered, or
    // 0.
    size_t LowerIdiom() {
        // A matching function has already emitted its steps, so two may not match the same run.
        // After PeekO, the prologue needs IfEQi and the store needs PokeO, so max picks the one
        // that matched.
        switch (code.front()->opcode) {
            case Opcode::IfNEi: return LowerNilCheck();
            case Opcode::PeekO: return std::max(LowerMethodPrologue(), LowerCountedStore());
            case Opcode::PeekS:
            case Opcode::Store: return LowerCountedStore();
            default: return 0;
        }
    }

    bool StartsWith(std::initializer_list<Opcode> opcodes) const {
        return code.size() >= opcodes.size() &&
               std::ranges::equal(code.first(opcodes.size()), opcodes, {}, &TacInstruction::opcode);
    }

    // The nil check may be the start of a call through a method table.
    size_t LowerNilCheck() {
        using enum Opcode;
        // The label is swallowed without being recorded, so nothing outside the run may jump to
        // it.
        if (!StartsWith({IfNEi, Intrn, Label}) || !IsIntrinsic(*code[1], IntrinsicId::RaiseNilObjEx)) return 0;
        // The longer run starts with the shorter one and must be tried first. The offset of its
        // second load goes into the step, and the arguments pushed before it are still waiting for
        // EmitCall.
        if (StartsWith({IfNEi, Intrn, Label, PeekI, PeekI, CallIndirect})) {
            EmitCall(Operation::CallMethod, places.Of(code[4]->b), code[5]->c);
            return 6;
        }
        Emit(Operation::NilCheck, {places.Of(code[0]->a)});
        return 3;
    }

    size_t LowerMethodPrologue() {
        using enum Opcode;
        // The operands come from the closing SetMe. As with the nil check, the label inside the
        // run is not recorded.
        if (!StartsWith({PeekO, IfEQi, Store, Label, SetMe})) return 0;
        Emit(Operation::EnterMethod, {places.Of(code[4]->a), places.Of(code[4]->b)});
        return 5;
    }

    // old := place; place := value; [lock the value and] unlock the old one.
    size_t LowerCountedStore() {
        using enum Opcode;
        // A variable is read and written by Store, an address by a Peek and a Poke.
        const bool direct = StartsWith({Store, Store, PutP});
        if (!direct && !StartsWith({PeekS, PokeS, PutP}) && !StartsWith({PeekO, PokeO, PutP})) return 0;
        // Two pushes, of the value and the old content, make a run of five. A push of the old
        // content alone makes four. Either way the old content is pushed just before the built-in,
        // at length - 2.
        const size_t length = code.size() > 3 && code[3]->opcode == PutP ? 5 : 4;
        if (code.size() < length) return 0;
        const Operand& old = code[0]->c;
        // The place read must be the place written, and the old content must be what is unlocked.
        // It must also be a temporary, because the combined step does not store it anywhere.
        if (!code[0]->a.IsSameAs(code[1]->c) || !old.IsSameAs(code[length - 2]->a) || !old.IsTemporary()) return 0;

        for (const CountedStore& store : kCountedStores) {
            if (!IsIntrinsic(*code[length - 1], store.release)) continue;
            // A temporary that has become a literal has no reference to hand on.
            const Operand& value = places.Folded(code[1]->a);
            // Taking hands over a reference, so a literal must first be given one. Otherwise a
            // later release would give back a reference that was never taken.
            if (length == 4 && value.IsConstant()) Emit(Operation::LockString, {places.Of(value)});
            Emit(direct ? store.toVariable : store.toAddress, {places.Of(code[1]->a), places.Of(code[1]->c)});
            return length;
        }
        // Nothing has been emitted yet, so the instructions can still be lowered singly.
        return 0;
    }

    // Handles one instruction outside the known runs. The Peek and Poke tests rely on the order of
    // the opcodes, with the integer form first and the object form last.
    void LowerInstruction(const TacInstruction& instruction) {
        const auto& [opcode, sourceLine, a, b, c] = instruction;
        if (const auto direct = DirectOperation(opcode)) return LowerDirect(instruction, *direct);
        if (opcode >= Opcode::PeekI && opcode <= Opcode::PeekO) {
            Emit(opcode == Opcode::PeekD ? Operation::Load64 : Operation::Load32, {places.Of(a), places.Of(b)},
                 places.Of(c));
            return;
        }
        if (opcode >= Opcode::PokeI && opcode <= Opcode::PokeO) {
            // The instruction has the value first and the address last. The step takes address,
            // offset, value.
            Emit(opcode == Opcode::PokeD ? Operation::Store64 : Operation::Store32,
                 {places.Of(c), places.Of(b), places.Of(a)});
            return;
        }
        switch (opcode) {
            case Opcode::Store: return LowerStore(a, c);
            case Opcode::Ref: Emit(Operation::AddressOf, {places.Of(a)}, places.Of(c)); return;
            // A label stands for the index of the next step and emits nothing itself. If a number
            // is repeated, its first place counts.
            case Opcode::Label: labels.try_emplace(a.IntegerValue(), routine.steps.size()); return;
            // This points into the program's own instructions, which must stay where they are
            // until the operand is taken.
            case Opcode::PutP: return pushed.push_back(&a);
            case Opcode::UnPut: return pushed.clear();
            case Opcode::GetP: return LowerParameter(c);
            case Opcode::Intrn: return LowerIntrinsic(static_cast<IntrinsicId>(a.IntegerValue()), c);
            case Opcode::Call: return LowerCall(a.Text(), c);
            case Opcode::CallIndirect: EmitCall(Operation::CallIndirect, places.Of(a), c); return;
            // A reference to a routine is stored as its number. An unknown name gives 0.
            case Opcode::FuncRef: return LowerStore(Operand::Integer(FindRoutine(a.Text())), c);
            case Opcode::SetMe: Emit(Operation::SetMe, {places.Of(a), places.Of(b)}); return;
            case Opcode::Rval: return LowerResult(a);
            case Opcode::Retrn: return LowerReturn();
            case Opcode::Stop: Emit(Operation::Stop); return;
            case Opcode::Debug:
            case Opcode::Symbl: return;
            default: QUILLET_ASSERT(false);
        }
    }

    void LowerDirect(const TacInstruction& instruction, const Direct& direct) {
        // The outcome is treated as a store of a literal, so it may in turn fold into the
        // destination and leave no step at all.
        if (const auto constant = Evaluate(instruction)) return LowerStore(*constant, instruction.c);

        const auto read = [&](const Operand& operand) {
            // Arithmetic on doubles has no form for Single, so such inputs are widened first, in
            // steps of their own.
            return direct.input == TypeKind::Double ? ReadDouble(operand) : places.Of(operand);
        };
        const std::array<Place, 3> inputs = {read(instruction.a), read(instruction.b)};
        if (direct.result == TypeKind::None) {
            // This is still a label number. ResolveJumps makes it a step index.
            Emit(direct.operation, inputs).target = instruction.c.IntegerValue();
        } else if (direct.result == TypeKind::Double && instruction.c.Kind() == TypeKind::Single) {
            // The operation writes a full double, which would not fit the Single destination. It
            // goes to a temporary and is narrowed from there.
            const Place wide = Emit(direct.operation, inputs, places.NewTemporary()).result;
            Emit(Operation::DtoF, {wide}, places.Of(instruction.c));
        } else {
            Emit(direct.operation, inputs, places.Of(instruction.c));
        }
    }

    // A negated or converted literal.
    std::optional<Operand> Evaluate(const TacInstruction& instruction) const {
        const Operand& input = places.Folded(instruction.a);
        if (!input.IsConstant()) return std::nullopt;
        switch (instruction.opcode) {
            // Subtracting as unsigned avoids signed overflow: 5 gives -5, and -2147483648 wraps to
            // itself.
            case Opcode::NegI: return Operand::Integer(static_cast<int32_t>(0u - input.IntegerValue()));
            case Opcode::NegD: return Operand::Double(-input.Number());
            case Opcode::ItoD: return Operand::Double(input.Number());
            default: return std::nullopt;
        }
    }

    // A Single is widened into a new temporary, so this can emit a step before the one that uses
    // the value.
    Place ReadDouble(const Operand& operand) {
        if (operand.Kind() != TypeKind::Single) return places.Of(operand);
        return Emit(Operation::FtoD, {places.Of(operand)}, places.NewTemporary()).result;
    }

    // Storing converts between Single and Double, the one change of kind made here. A literal
    // emits nothing if Places can let it stand for the destination from now on. Anything else is a
    // move sized by the destination.
    void LowerStore(const Operand& value, const Operand& destination) {
        const TypeKind from = value.Kind();
        const TypeKind to = destination.Kind();
        if (IsFloatingPoint(from) && IsFloatingPoint(to) && from != to) {
            Emit(to == TypeKind::Double ? Operation::FtoD : Operation::DtoF, {places.Of(value)},
                 places.Of(destination));
        } else if (!places.Folded(value).IsConstant() || !places.Fold(destination, places.Folded(value))) {
            Emit(MoveFor(to), {places.Of(value)}, places.Of(destination));
        }
    }

    // The arguments are in place when the routine is entered, so taking one is no work. Only a variable that is not the
    // routine's own, or that has taken an argument already, needs it copied.
    void LowerParameter(const Operand& variable) {
        // Parameters are taken from the last to the first: of three, the first GetP gets position
        // 2, the next 1, then 0. In the main body none are left, so a GetP raises.
        if (parametersLeft == 0) return EmitRaise(RuntimeErrorCode::ParameterUnderflow);
        const Place parameter = places.DeclareParameter(variable, --parametersLeft);
        const Place place = places.Of(variable);
        if (parameter != place) Emit(MoveFor(variable.Kind()), {parameter}, place);
    }

    void LowerReturn() {
        // The main body has nothing to return to.
        if (!hasCaller) return EmitRaise(RuntimeErrorCode::CallStackUnderflow);
        // Without a result lowered before it, this is a plain Return with no operand.
        Emit(returnOperation, {result});
    }

    // The result waits in a local until the routine returns.
    void LowerResult(const Operand& value) {
        // Later results reuse the same temporary, so that returns reached by different paths read
        // one place.
        if (result.kind == Place::None) result = places.NewTemporary();
        returnOperation = value.Kind() == TypeKind::Double ? Operation::Return64 : Operation::Return32;
        Emit(MoveFor(value.Kind()), {places.Of(value)}, result);
    }

    // Built-ins end up as nothing, as a raise, as one or two operations, or as a call into the
    // library, and the pushed operands are consumed to match.
    void LowerIntrinsic(IntrinsicId id, const Operand& destination) {
        switch (id) {
            // The interpreter yields whenever it looks up from its work.
            case IntrinsicId::Yield: return;
            case IntrinsicId::RaiseNilObjEx: return EmitRaise(RuntimeErrorCode::NilObject);
            case IntrinsicId::CreateLiteral: return LowerLiteral(destination);
            case IntrinsicId::LockUnlockStrings: return LowerLockUnlock(Operation::LockString, Operation::UnlockString);
            case IntrinsicId::LockUnlockObjects: return LowerLockUnlock(Operation::LockObject, Operation::UnlockObject);
            default: break;
        }
        // A temporary that has become a literal took no reference.
        if (id == IntrinsicId::UnlockString && !pushed.empty() && places.Folded(*pushed.front()).IsConstant()) {
            return pushed.clear();
        }

        // "IsA Object" is the language's test for nil.
        const bool testsForNil = id == IntrinsicId::IsA && !pushed.empty() && pushed.back()->IsSameAs(ConstZero);
        // The number of pushed operands is read here, before TakePushed clears them.
        if (const auto operation = testsForNil ? Operation::NEi : IntrinsicOperation(id, pushed.size())) {
            Emit(*operation, TakePushed(), ResultPlace(destination));
        } else {
            EmitBuiltin(library.findIntrinsic(id), destination, RuntimeErrorCode::UnknownIntrinsic);
            // An equality test against 0 needs to know just whether the order is 0, not its sign.
            // The step keeps its inputs and result and changes its operation.
            if (id == IntrinsicId::CompareStrings && IsOnlyTestedForZero(destination)) {
                routine.steps.back().operation = Operation::StringsDiffer;
            }
        }
    }

    // The one use of a comparison's result follows the release of the strings.
    bool IsOnlyTestedForZero(const Operand& order) const {
        // The search starts at the comparison itself and passes over pushes and built-ins. The
        // first other instruction must be the test, with the order on its left and 0 on its right.
        const auto use = std::ranges::find_if(code, [](const TacInstruction* next) {
            return next->opcode != Opcode::Intrn && next->opcode != Opcode::PutP;
        });
        return use != code.end() && ((*use)->opcode == Opcode::EQi || (*use)->opcode == Opcode::NEi) &&
               order.IsTemporary() && (*use)->a.IsSameAs(order) && (*use)->b.IsSameAs(ConstZero);
    }

    void LowerLiteral(const Operand& destination) {
        if (pushed.empty()) return;
        // The list goes away at the end of this line, but the operand it pointed to belongs to the
        // program and stays.
        const Operand& text = *std::exchange(pushed, {}).front();
        // A folded literal emits neither move nor lock. This is why UnlockString and
        // LowerCountedStore ask whether an operand is a literal.
        if (places.Fold(destination, text)) return;
        Emit(Operation::Move32, {places.Of(text)}, places.Of(destination));
        // The destination now holds a reference of its own, which balances the release that
        // follows later.
        Emit(Operation::LockString, {places.Of(destination)});
    }

    void LowerLockUnlock(Operation lock, Operation unlock) {
        const std::array<Place, 3> values = TakePushed();
        // The new value is locked before the old one is unlocked. If both are the same value with
        // a single reference, the other order would free it.
        Emit(lock, {values[0]});
        Emit(unlock, {values[1]});
    }

    void LowerCall(const ScriptString& name, const Operand& destination) {
        // The program's own routines come before library routines of the same name.
        if (const FunctionReference callee = FindRoutine(name)) {
            // For a Call the target is the number of a routine, not a step, and the linker reads
            // it as such.
            EmitCall(Operation::Call, {}, destination).target = callee;
        } else {
            EmitBuiltin(library.findRoutine(name.View()), destination, RuntimeErrorCode::CallTargetMissing);
        }
    }

    FunctionReference FindRoutine(const ScriptString& name) const {
        const FunctionReference* found = routines.Get(name.View());
        // Number 0 belongs to the main body, which has no name, so it can also mean that there is
        // no such routine.
        return found ? *found : 0;
    }

    void EmitBuiltin(const Builtin& builtin, const Operand& destination, RuntimeErrorCode ifMissing) {
        if (!builtin.body) {
            // The operands must go even though nothing uses them, or the next call would receive
            // them as its own. The raise happens only if the run gets this far.
            pushed.clear();
            return EmitRaise(ifMissing);
        }
        // A body that takes a list reads its arguments from the argument slots. Other bodies get
        // up to three operands directly, which saves the moves.
        Step& step = builtin.takesList ? EmitCall(Operation::Builtin, {Place::Argument, 0}, destination)
                                       : Emit(Operation::Builtin, TakePushed(), ResultPlace(destination));
        step.builtin = builtin.body;
    }

    // The last argument is moved first: it was computed last, so that move can be fused with its computation. The
    // compiler pushes no more than the slots hold. A call that pushes more would write past its frame, so it becomes a
    // raise, whose target and body the caller may set in vain.
    Step& EmitCall(Operation operation, const Place& input, const Operand& destination) {
        const auto arguments = std::exchange(pushed, {});
        if (arguments.size() > kParameterSlotCount) {
            EmitRaise(RuntimeErrorCode::CallStackOverflow);
            return routine.steps.back();
        }
        for (auto i = static_cast<uint32_t>(arguments.size()); i-- > 0;) {
            // The first operand pushed goes to position 0 and the last to the highest, which is
            // the one the callee's first GetP takes.
            Emit(MoveFor(arguments[i]->Kind()), {places.Of(*arguments[i])}, {Place::Argument, i});
        }
        Step& step = Emit(operation, {input}, ResultPlace(destination));
        step.argumentCount = static_cast<uint8_t>(arguments.size());
        return step;
    }

    // Turns the pushed operands into inputs in the order they were pushed. Inputs beyond their
    // number stay empty, and the list is cleared for the next call.
    std::array<Place, 3> TakePushed() {
        std::array<Place, 3> inputs;
        QUILLET_ASSERT(pushed.size() <= inputs.size());
        for (size_t i = 0; i < std::min(pushed.size(), inputs.size()); ++i) inputs[i] = places.Of(*pushed[i]);
        pushed.clear();
        return inputs;
    }

    // A call whose result is not wanted has an empty destination. Its place stays None, which the
    // linker puts in the first argument slot.
    Place ResultPlace(const Operand& destination) { return destination.IsEmpty() ? Place() : places.Of(destination); }

    void EmitRaise(RuntimeErrorCode error) { Emit(Operation::Raise, {Place::Integer(static_cast<int32_t>(error))}); }

    // The reference is into a growing list, so it is good only until the next Emit. Callers change
    // the step or copy its result at once.
    Step& Emit(Operation operation, const std::array<Place, 3>& inputs = {}, const Place& destination = {}) {
        return routine.steps.emplace_back(
            Step{.operation = operation, .line = line, .inputs = inputs, .result = destination});
    }

    // Until now a jump's target has been a label number. A missing label is an error only when the jump is taken.
    void ResolveJumps() {
        // The count is fixed beforehand, because the loop appends raises that need no resolving.
        for (size_t i = 0, count = routine.steps.size(); i < count; ++i) {
            if (!routine.steps[i].Has(kJumps)) continue;
            const auto label = labels.find(static_cast<int32_t>(routine.steps[i].target));
            // With 12 steps and a jump to a missing label, the target becomes 12, which is the
            // index of the Raise appended just below.
            routine.steps[i].target = label != labels.end() ? label->second : routine.steps.size();
            if (label != labels.end()) continue;
            // The raise takes the line of its jump, so that the error is reported where the jump
            // stands.
            line = routine.steps[i].line;
            EmitRaise(RuntimeErrorCode::JumpTargetMissing);
        }
    }

    Code code;  // What is still to be lowered.
    const NameTable<FunctionReference>& routines;
    const BuiltinLibrary& library;
    Places& places;
    RoutineSteps routine;
    // Maps a label's number to the index of the step that follows it.
    std::unordered_map<int32_t, uint32_t> labels;
    // Operands of PutP that no call, built-in or UnPut has taken yet, in the order they were
    // pushed.
    std::vector<const Operand*> pushed;
    bool hasCaller = false;
    // Counts down as GetP instructions are lowered, and is also the position after the next one to
    // take.
    uint32_t parametersLeft = 0;
    // Where returns find the value. It is None until a result is first lowered.
    Place result;
    Operation returnOperation = Operation::Return;
    int32_t line = 0;
};

}  // namespace

// Body 0 exists from the start and receives the code before the first routine label. The names are
// all numbered here, before anything is lowered, so a call can refer to a routine that comes
// later. Bodies hold pointers into the program's code, which must outlive this object.
Lowering::Lowering(const CompiledProgram& program, const BuiltinLibrary& builtins,
                   std::vector<ScriptString>& stringConstants)
    : library(builtins), bodies(1), places(program.scopes[0]->ProgramSymbolCount(), stringConstants) {
    for (const TacInstruction& instruction : program.code) {
        if (instruction.IsRoutineLabel()) {
            // The size before the new body is added is that body's index, so the first named
            // routine is 1. The label itself goes into no body.
            routineNumbers.Add(instruction.a.Text(), static_cast<FunctionReference>(bodies.size()));
            bodies.emplace_back();
        } else {
            bodies.back().push_back(&instruction);
        }
    }
}

// Takes an index into the bodies, with 0 for the main one. Calls share the state in `places`, so
// they must not overlap.
RoutineSteps Lowering::Lower(size_t routine) {
    return RoutineLowering(bodies[routine], routineNumbers, library, places).Lower(routine == 0);
}
