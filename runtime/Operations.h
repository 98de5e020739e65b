// What each operation does. Only Machine.cpp includes this, and inlines all of it into its loop.
//
// Integers are computed unsigned, so that they wrap. An operation that allocates locates its result afterwards.
#pragma once

#include <algorithm>
#include <functional>

#include "runtime/Arrays.h"
#include "runtime/Machine.h"
#include "runtime/Objects.h"
#include "runtime/library/Numeric.h"
#include "runtime/library/QuickEquality.h"

// clang-format off
#define OPERATION(name) inline Machine::Next Machine::name(const Instruction& i)

inline constexpr size_t A = Instruction::A;
inline constexpr size_t B = Instruction::B;
inline constexpr size_t C = Instruction::C;
inline constexpr size_t R = Instruction::R;

// Spend and Stop return its address instead of a next instruction, and Return compares against
// that address, so it must stay a single object.
inline constexpr Instruction kLeave = {};

// Moves and memory.

inline Address Machine::SumOfInputs(const Instruction& i) const {
    return Get<Address>(i, A) + Get<Address>(i, B);
}

// The check comes before the sum: nil plus an offset of 16 would be the address 16, which no
// longer looks like nil. SumOfInputs alone, as Load32 and Store32 use it, makes no such check.
inline Address Machine::AddressOfField(const Instruction& i) const {
    if (!Get<Address>(i, A)) RaiseRuntimeError(RuntimeErrorCode::NilObject);
    return SumOfInputs(i);
}

inline Address Machine::AddressOfElement(const Instruction& i) const {
    return ::ElementAddress(run.memory, Get<Address>(i, A), Get<int32_t>(i, B));
}

inline Address Machine::AddressOfCell(const Instruction& i) const {
    return ::ElementAddress(run.memory, Get<Address>(i, A), Get<int32_t>(i, B), Get<int32_t>(i, C));
}

// The value always comes from C. A cell's address needs C for its second index, so cells have
// loads and CellAddress here but no store of their own.
template <typename T>
Machine::Next Machine::StoreAt(const Instruction& i, Address address) const {
    run.memory.Write(address, Get<T>(i, C));
    return &i + 1;
}

OPERATION(Move32)         { return Result(i, Get<uint32_t>(i, A)); }
OPERATION(Move64)         { return Result(i, Get<uint64_t>(i, A)); }
OPERATION(AddressOf)      { return Result<Address>(i, run.memory.BlockAddress(i.blocks[A]) + i.offsets[A]); }
OPERATION(Load32)         { return Result(i, run.memory.Read<uint32_t>(SumOfInputs(i))); }
OPERATION(Load64)         { return Result(i, run.memory.Read<uint64_t>(SumOfInputs(i))); }
OPERATION(Store32)        { return StoreAt<uint32_t>(i, SumOfInputs(i)); }
OPERATION(Store64)        { return StoreAt<uint64_t>(i, SumOfInputs(i)); }
OPERATION(FieldAddress)   { return Result(i, AddressOfField(i)); }
OPERATION(GetField32)     { return Result(i, run.memory.Read<uint32_t>(AddressOfField(i))); }
OPERATION(GetField64)     { return Result(i, run.memory.Read<uint64_t>(AddressOfField(i))); }
OPERATION(SetField32)     { return StoreAt<uint32_t>(i, AddressOfField(i)); }
OPERATION(SetField64)     { return StoreAt<uint64_t>(i, AddressOfField(i)); }
OPERATION(Ubound)         { return Result(i, ::Ubound(run.memory, Get<Address>(i, A))); }
OPERATION(ElementAddress) { return Result(i, AddressOfElement(i)); }
OPERATION(GetElement32)   { return Result(i, run.memory.Read<uint32_t>(AddressOfElement(i))); }
OPERATION(GetElement64)   { return Result(i, run.memory.Read<uint64_t>(AddressOfElement(i))); }
OPERATION(SetElement32)   { return StoreAt<uint32_t>(i, AddressOfElement(i)); }
OPERATION(SetElement64)   { return StoreAt<uint64_t>(i, AddressOfElement(i)); }
OPERATION(CellAddress)    { return Result(i, AddressOfCell(i)); }
OPERATION(GetCell32)      { return Result(i, run.memory.Read<uint32_t>(AddressOfCell(i))); }
OPERATION(GetCell64)      { return Result(i, run.memory.Read<uint64_t>(AddressOfCell(i))); }

OPERATION(NilCheck) {
    if (!Get<Address>(i, A)) RaiseRuntimeError(RuntimeErrorCode::NilObject);
    return &i + 1;
}

// Arithmetic.

template <typename T, typename Function>
Machine::Next Machine::Compute(const Instruction& i, Function function) const {
    return Result<T>(i, function(Get<T>(i, A), Get<T>(i, B)));
}

// The result is the Integer 1 or 0, whatever type was compared.
template <typename T, typename Comparison>
Machine::Next Machine::Compare(const Instruction& i, Comparison comparison) const {
    return Result<int32_t>(i, comparison(Get<T>(i, A), Get<T>(i, B)));
}

// The processor traps on the smallest Integer divided by -1, so that divisor never reaches it.
inline int32_t Quotient(int32_t dividend, int32_t divisor) {
    // Zero must be ruled out first, as the division below would be undefined for it. With -1 the
    // unsigned subtraction wraps, so -2147483648 gives -2147483648 again. Other quotients round
    // toward zero: -7 by 2 is -3.
    if (divisor == 0) RaiseRuntimeError(RuntimeErrorCode::DivisionByZero);
    return divisor == -1 ? static_cast<int32_t>(0u - dividend) : dividend / divisor;
}

inline int32_t Remainder(int32_t dividend, int32_t divisor) {
    if (divisor == 0) RaiseRuntimeError(RuntimeErrorCode::DivisionByZero);
    // Any Integer divides evenly by -1, so 0 is exact. Otherwise the sign follows the dividend: -7
    // by 2 leaves -1.
    return divisor == -1 ? 0 : dividend % divisor;
}

// Unsigned sums have the same bits as signed ones: 2147483647 plus 1 is stored as the bits of
// -2147483648. Division depends on the sign, so DivI and Mod work on int32_t.
OPERATION(AddI) { return Compute<uint32_t>(i, std::plus()); }
OPERATION(SubI) { return Compute<uint32_t>(i, std::minus()); }
OPERATION(MulI) { return Compute<uint32_t>(i, std::multiplies()); }
OPERATION(DivI) { return Compute<int32_t>(i, Quotient); }
OPERATION(Mod)  { return Compute<int32_t>(i, Remainder); }
OPERATION(NegI) { return Result(i, 0u - Get<uint32_t>(i, A)); }
OPERATION(AddD) { return Compute<double>(i, std::plus()); }
OPERATION(SubD) { return Compute<double>(i, std::minus()); }
OPERATION(MulD) { return Compute<double>(i, std::multiplies()); }
// Unlike DivI, this raises no error for a zero divisor.
OPERATION(DivD) { return Compute<double>(i, std::divides()); }
// Negating, rather than subtracting from 0, turns 0.0 into -0.0.
OPERATION(NegD) { return Result(i, -Get<double>(i, A)); }
OPERATION(ItoD) { return Result<double>(i, Get<int32_t>(i, A)); }
OPERATION(DtoI) { return Result(i, TruncateToInt32(Get<double>(i, A))); }
OPERATION(FtoD) { return Result<double>(i, Get<float>(i, A)); }
OPERATION(DtoF) { return Result(i, static_cast<float>(Get<double>(i, A))); }
OPERATION(EQi)  { return Compare<int32_t>(i, std::equal_to()); }
OPERATION(NEi)  { return Compare<int32_t>(i, std::not_equal_to()); }
OPERATION(LTi)  { return Compare<int32_t>(i, std::less()); }
OPERATION(LEi)  { return Compare<int32_t>(i, std::less_equal()); }
OPERATION(EQd)  { return Compare<double>(i, std::equal_to()); }
OPERATION(NEd)  { return Compare<double>(i, std::not_equal_to()); }
OPERATION(LTd)  { return Compare<double>(i, std::less()); }
OPERATION(LEd)  { return Compare<double>(i, std::less_equal()); }

OPERATION(BitwiseAnd) { return Compute<int32_t>(i, numeric::BitwiseAnd); }
OPERATION(BitwiseOr)  { return Compute<int32_t>(i, numeric::BitwiseOr); }
OPERATION(BitwiseXor) { return Compute<int32_t>(i, numeric::BitwiseXor); }
OPERATION(Abs)        { return Result(i, numeric::Abs(Get<double>(i, A))); }
OPERATION(Sqrt)       { return Result(i, numeric::Sqrt(Get<double>(i, A))); }

// Jumps.

inline Machine::Next Machine::Spend(int32_t cost, Next next) {
    // Fuel of exactly 0 still goes on: with 5 left, a cost of 5 continues and a cost of 6 leaves.
    // The instruction to go on from is kept in resumeAt, so whatever the current one does must be
    // finished before this call. A cost of 0 only checks what was charged directly to the run.
    if ((run.fuel -= cost) >= 0) [[likely]] return next;
    resumeAt = next;
    return &kLeave;
}

// Only a jump that is taken costs fuel. The offset counts bytes from this instruction, not
// instructions, hence the casts.
inline Machine::Next Machine::JumpIf(const Instruction& i, bool condition) {
    if (!condition) return &i + 1;
    return Spend(i.cost, reinterpret_cast<Next>(reinterpret_cast<const std::byte*>(&i) + i.offsets[R]));
}

OPERATION(Jump)     { return JumpIf(i, true); }
OPERATION(IfEQi)    { return JumpIf(i, Get<int32_t>(i, A) == Get<int32_t>(i, B)); }
OPERATION(IfNEi)    { return JumpIf(i, Get<int32_t>(i, A) != Get<int32_t>(i, B)); }
OPERATION(IfLTi)    { return JumpIf(i, Get<int32_t>(i, A) < Get<int32_t>(i, B)); }
OPERATION(IfLEi)    { return JumpIf(i, Get<int32_t>(i, A) <= Get<int32_t>(i, B)); }
OPERATION(IfEQd)    { return JumpIf(i, Get<double>(i, A) == Get<double>(i, B)); }
OPERATION(IfNEd)    { return JumpIf(i, Get<double>(i, A) != Get<double>(i, B)); }
OPERATION(IfLTd)    { return JumpIf(i, Get<double>(i, A) < Get<double>(i, B)); }
OPERATION(IfLEd)    { return JumpIf(i, Get<double>(i, A) <= Get<double>(i, B)); }
// These are not the same as a swapped IfLEd or IfLTd. Every ordered comparison with NaN is false,
// so for 1 and NaN the negated test jumps, where NaN <= 1 would not.
OPERATION(IfNotLTd) { return JumpIf(i, !(Get<double>(i, A) < Get<double>(i, B))); }
OPERATION(IfNotLEd) { return JumpIf(i, !(Get<double>(i, A) <= Get<double>(i, B))); }

// Adds the step in B to the counter in A, stores it, and jumps while it has not passed the limit
// in C. With a step of 1 and a limit of 10, a counter of 9 becomes 10 and jumps; the next pass
// stores 11 and falls through. The counter is stored even when the loop ends.
OPERATION(StepUp) {
    const auto counter = static_cast<int32_t>(Get<uint32_t>(i, A) + Get<uint32_t>(i, B));
    Set(i, A, counter);
    return JumpIf(i, counter <= Get<int32_t>(i, C));
}

OPERATION(StepDown) {
    const auto counter = static_cast<int32_t>(Get<uint32_t>(i, A) - Get<uint32_t>(i, B));
    Set(i, A, counter);
    return JumpIf(i, Get<int32_t>(i, C) <= counter);
}

OPERATION(Raise) { RaiseRuntimeError(static_cast<RuntimeErrorCode>(Get<int32_t>(i, A))); }

// The null resumeAt tells a finished run from one that Spend has paused.
inline Machine::Next Machine::Stop(const Instruction&) {
    resumeAt = nullptr;
    return &kLeave;
}

// Strings.

// Returns what was there.
inline uint32_t Exchange(std::byte* place, uint32_t value) {
    const auto old = Memory::Load<uint32_t>(place);
    Memory::Store(place, value);
    return old;
}

// The place takes over the reference that A holds, so no count goes up here. The old string is
// unlocked only after the new handle is in place.
inline Machine::Next Machine::ReplaceString(const Instruction& i, std::byte* place) {
    run.strings.Unlock(Exchange(place, Get<StringHandle>(i, A)));
    return &i + 1;
}

OPERATION(LockString)     { run.strings.Lock(Get<StringHandle>(i, A)); return &i + 1; }
OPERATION(UnlockString)   { run.strings.Unlock(Get<StringHandle>(i, A)); return &i + 1; }
OPERATION(TakeString)     { return ReplaceString(i, i.Locate(run.memory, B)); }
// The lock must come first. If the place already holds this same string with its only reference,
// unlocking the old value first would free the string being assigned.
OPERATION(AssignString)   { LockString(i); return TakeString(i); }
OPERATION(TakeStringAt)   { return ReplaceString(i, run.memory.Bytes(Get<Address>(i, B), sizeof(StringHandle))); }
OPERATION(AssignStringAt) { LockString(i); return TakeStringAt(i); }

// The quick comparison may have no answer, in which case the instruction's built-in decides.
OPERATION(StringsDiffer) {
    const ScriptString& a = run.strings.Get(Get<StringHandle>(i, A));
    const std::optional<bool> differ = DifferInEveryLocale(a.View(), run.strings.Get(Get<StringHandle>(i, B)).View());
    return differ ? Result<int32_t>(i, *differ) : Builtin(i);
}

OPERATION(CombineStrings) {
    // The text is complete before Add, since adding a string may move the entries that Get refers
    // to. Its length is charged before the move empties it.
    ScriptString joined = StringConcat(run.strings.Get(Get<StringHandle>(i, A)), run.strings.Get(Get<StringHandle>(i, B)));
    run.SpendOnBytes(joined.Length());
    return Spend(0, Result(i, run.strings.Add(std::move(joined))));
}

OPERATION(AppendString) {
    const StringHandle head = Get<StringHandle>(i, A);
    // Measured before Append, which changes the table.
    const int32_t appended = run.strings.Get(Get<StringHandle>(i, B)).Length();
    const StringHandle joined = run.strings.Append(head, Get<StringHandle>(i, B));
    const int32_t length = run.strings.Get(joined).Length();
    const int32_t copied = joined == head ? appended : length;  // Grown in place, or copied whole.
    // Both ways cost the full length in fuel, but only copied bytes count as handled. Adding 5 to
    // a string of 100 in place is 100 read and 5 handled; a whole copy is 0 and 105.
    run.SpendOnReading(length - copied), run.SpendOnBytes(copied);
    return Spend(0, Result(i, joined));
}

// Calls.

inline const Routine& Machine::RoutineFor(FunctionReference reference) const {
    // Reference 0 means no routine, so it is refused even though the list has an element there.
    if (reference == 0 || reference >= program.routines.size()) RaiseRuntimeError(RuntimeErrorCode::CallTargetMissing);
    return program.routines[reference];
}

// The frame is pushed before the fuel is checked, so a pause here resumes at the callee's first
// instruction with its frame already made.
inline Machine::Next Machine::Enter(const Instruction& call, const Routine& callee, Address dyingObject) {
    calls.PushFrame(call, callee, dyingObject);
    return Spend(call.cost, callee.code.data());
}

inline Machine::Next Machine::EnterIndirectly(const Instruction& call, FunctionReference reference) {
    const Routine& callee = RoutineFor(reference);
    // Extra arguments are allowed: 2 parameters accept 3 arguments, but 3 parameters with 2
    // arguments raise the error.
    if (callee.parameterCount > call.argumentCount) RaiseRuntimeError(RuntimeErrorCode::ParameterUnderflow);
    return Enter(call, callee);
}

template <typename T>
Machine::Next Machine::ReturnValue(const Instruction& i) {
    // The value is read while the callee's frame is still current. Only after the pop is it
    // stored, through the call instruction, whose R belongs to the caller.
    const T value = Get<T>(i, A);
    return Spend(i.cost, Result(*calls.PopFrame().call, value));
}

// A built-in charges the run directly, so the fuel is checked once it is done.
OPERATION(Builtin)         { i.builtin(run, i); return Spend(0, &i + 1); }
OPERATION(Call)            { return Enter(i, *i.routine); }
// A value other than 0 in A is taken as the result and the call is skipped; 0 makes the call.
OPERATION(CallUnlessKnown) { return Get<uint32_t>(i, A) ? Move32(i) : Call(i); }
OPERATION(CallIndirect)    { return EnterIndirectly(i, Get<FunctionReference>(i, A)); }
OPERATION(Return32)        { return ReturnValue<uint32_t>(i); }
OPERATION(Return64)        { return ReturnValue<uint64_t>(i); }

OPERATION(CallMethod) {
    const Address object = Get<Address>(i, C);
    if (!object) RaiseRuntimeError(RuntimeErrorCode::NilObject);
    // The table is read from the value as it stands, view or object, without resolving it. A holds
    // a byte offset into the table, not an index.
    const auto table = run.memory.Read<Address>(object + offsetof(ScriptObject, methodTable));
    return EnterIndirectly(i, run.memory.Read<FunctionReference>(table + Get<Address>(i, A)));
}

OPERATION(Return) {
    const CallFrame& caller = calls.PopFrame();
    if (!caller.dyingObject) return Spend(i.cost, caller.call + 1);
    // With an object still to release, the cost is charged without a check: pausing here would
    // resume after the call and skip the release.
    run.Spend(i.cost);
    const Next next = ReleaseObject(*caller.call, caller.dyingObject);
    // If the release has already paused, resumeAt is set. Passing kLeave through Spend would
    // overwrite it and lose the place.
    return next == &kLeave ? next : Spend(0, next);
}

OPERATION(SetMe) {
    const Address fields = SumOfInputs(i);
    // Given the whole range of the fields before the block is switched, so an error raised here
    // leaves the old block in use.
    run.memory.Bytes(fields, i.routine->fieldsSize);
    run.memory.SetBlock(MemoryBlock::Fields, fields);
    return &i + 1;
}

OPERATION(EnterMethod) {
    // The value may be an interface view. Storing the object back lets the rest of the method, and
    // EnterMethodAndLock, use A without resolving it again.
    Set(i, A, ResolveObject(run.memory, Get<Address>(i, A)));
    return SetMe(i);
}

OPERATION(EnterMethodAndLock) {
    EnterMethod(i);
    ++run.memory.At<ScriptObject>(Get<Address>(i, A)).refCount;
    return &i + 1;
}

// Objects.

// The constructor or destructor of an object's class; nil when there is nothing to run.
inline const Routine* Machine::SpecialRoutine(Address object, FunctionReference ClassDescriptor::*which) const {
    const Address classHandle = run.memory.At<ScriptObject>(object).classDescriptor;
    if (classHandle == run.variantClass) return nullptr;
    const Routine& routine = RoutineFor(run.memory.At<ClassDescriptor>(classHandle).*which);
    return routine.doesNothing ? nullptr : &routine;
}

// When the reference is the last one it stays counted, and the result is the object to destroy. Otherwise it is nil.
inline Address Machine::DropSharedReference(Address value) {
    if (!value) return 0;
    const Address object = ResolveObject(run.memory, value);
    uint32_t& count = run.memory.At<ScriptObject>(object).refCount;
    // A count of 3 becomes 2 and gives nil; a count of 1 stays 1 and gives the object. A count of
    // 0, as on a newly allocated object, is left alone so that it cannot wrap.
    if (count == 1) return object;
    if (count > 1) --count;
    return 0;
}

inline Machine::Next Machine::ReleaseObject(const Instruction& i, Address value) {
    const Address dying = DropSharedReference(value);
    return dying ? DestroyObject(i, dying) : &i + 1;
}

// The new value is in place before the old one is released, because the release may start a
// destructor, which must not find the old object there.
inline Machine::Next Machine::ReplaceObject(const Instruction& i, std::byte* place) {
    return ReleaseObject(i, Exchange(place, Get<Address>(i, A)));
}

OPERATION(LockObject)     { ::LockObject(run.memory, Get<Address>(i, A)); return &i + 1; }
OPERATION(UnlockObject)   { return ReleaseObject(i, Get<Address>(i, A)); }
OPERATION(TakeObject)     { return ReplaceObject(i, i.Locate(run.memory, B)); }
// Locked first for the same reason as in AssignString: the old and new object may be one and the
// same.
OPERATION(AssignObject)   { LockObject(i); return TakeObject(i); }
OPERATION(TakeObjectAt)   { return ReplaceObject(i, run.memory.Bytes(Get<Address>(i, B), sizeof(Address))); }
OPERATION(AssignObjectAt) { LockObject(i); return TakeObjectAt(i); }

OPERATION(CreateObject) {
    const Address object = AllocateObject(run, Get<Address>(i, A));
    // Stored before the constructor is entered, because a plain Return stores nothing and goes on
    // after this instruction. The class handle has been read from A by then.
    Set(i, R, object);
    const Routine* constructor = SpecialRoutine(object, &ClassDescriptor::constructor);
    if (!constructor) return &i + 1;
    // C hands the object to the constructor, and is left untouched when there is none to run.
    Set(i, C, object);
    return Enter(i, *constructor);
}

#undef OPERATION
// clang-format on
