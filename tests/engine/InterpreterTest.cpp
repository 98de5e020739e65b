// Three-address code that the compiler does not emit: the remaining opcodes, and code that is simply wrong.

#include <gtest/gtest.h>

#include <cmath>

#include "compiler/frontend/CodeBlockNode.h"
#include "compiler/model/IntrinsicId.h"
#include "runtime/TacInterpreter.h"
#include "runtime/builtins/InterpretIntrinsics.h"

namespace {

using enum RuntimeErrorCode;

// Tests emit instructions into `code`, and Run decodes and executes them with the fixture itself
// as the engine. Printed text and errors both go to `log`, in the order in which they occur, so
// one string comparison checks what was printed, which error came and that nothing followed it.
class InterpreterTest : public testing::Test, private EngineInterface {
protected:
    // NewVariable adds its symbols to scopes[0], so the global scope has to exist before a test
    // body starts.
    InterpreterTest() { program.scopes.Append(MakeRef<Scope>(ScopeKind::Global, nullptr, 0)); }

    Operand NewVariable(TypeKind kind) {
        return Operand::Variable(program.scopes[0]->AddSymbol({}, SymbolRole::Variable, kind));
    }

    // Print takes a string, so the number goes through Hex first. Expected outputs are therefore
    // hexadecimal digits, which look the same as decimal ones up to 9.
    void EmitPrintInteger(const Operand& integer) {
        const Operand text = NewVariable(TypeKind::String);
        code.CallIntrinsic(IntrinsicId::Hex, {integer}, text);
        code.CallIntrinsic(IntrinsicId::Print, {text});
    }

    // Runs what has been emitted since the last call. Gives what it printed, and its error as "!CODE".
    std::string Run() {
        // Only the instructions change hands. The symbols of earlier runs stay in the scope, so
        // operands made before one Run remain valid in the next, though each run has a new
        // interpreter.
        program.code = std::move(code.GetInstructions());
        TacInterpreter(MakeRef<DecodedProgram>(Decode(program, GetBuiltinLibrary())), *this).ExecuteToEnd();
        // Emptying the log here keeps the output of one run out of the next when a test calls Run
        // repeatedly.
        return std::exchange(log, {});
    }

    // Builds the text that ReportRuntimeError adds to the log, so expected and actual errors
    // cannot differ in format. `printedBefore` is what the run should have printed before it
    // failed.
    static std::string Error(RuntimeErrorCode error, const std::string& printedBefore = {}) {
        return printedBefore + '!' + std::to_string(static_cast<int>(error));
    }

    // Members are initialized in the order of declaration: `line` and `program` have to stay above
    // `code`, whose initializer uses both.
    const int32_t line = 0;
    CompiledProgram program;
    CodeBlockNode code{*program.arena, line, {}};

private:
    void Print(std::string_view text) override { log += text; }
    void ReportRuntimeError(RuntimeErrorCode error, int32_t) override { log += Error(error); }

    std::string log;
};

// Each operand -1, 0, 1 and, for doubles, NaN is compared with 0 and prints 1 if the jump was
// taken. IfLEd thus gives "1100": taken for -1 and 0, but not for 1 or NaN. IfNEd is the one that
// NaN takes.
TEST_F(InterpreterTest, EveryConditionalJump) {
    const struct {
        Opcode opcode;
        const char* taken;  // For less, equal, greater and NaN.
    } cases[] = {
        {Opcode::IfEQd, "0100"}, {Opcode::IfNEd, "1011"}, {Opcode::IfLTd, "1000"}, {Opcode::IfLEd, "1100"},
        {Opcode::IfEQi, "010"},  {Opcode::IfNEi, "101"},  {Opcode::IfLTi, "100"},  {Opcode::IfLEi, "110"},
    };
    for (const auto& [opcode, taken] : cases) {
        // The fifth character of the mnemonic tells the operand type, as in IfEQd and IfEQi.
        const bool doubles = Mnemonic(opcode)[4] == 'd';
        const auto number = [&](double value) { return doubles ? Operand::Double(value) : Operand::Integer(value); };
        int32_t label = 0;
        for (const double left : {-1.0, 0.0, 1.0, std::nan("")}) {
            // An integer cannot be NaN, so the integer opcodes have three digits instead of four.
            if (std::isnan(left) && !doubles) continue;
            const Operand result = NewVariable(TypeKind::Integer);
            // The result starts as one, and a jump that is taken skips the store of zero. Every
            // comparison needs its own label, as all of them run in the same program.
            code.Store(ConstOne, result);
            code.Emit(opcode, number(left), number(0), Operand::Integer(++label));
            code.Store(ConstZero, result);
            code.Label(Operand::Integer(label));
            EmitPrintInteger(result);
        }
        EXPECT_EQ(Run(), taken) << Mnemonic(opcode);
    }
}

// Every pair of a wild value and a use has to end in InvalidAddress, whether an instruction reads
// or writes memory itself or a built-in takes the value as an object or string.
TEST_F(InterpreterTest, AWildAddressOrHandleIsARuntimeError) {
    const Operand value = NewVariable(TypeKind::Double);
    for (const int32_t wild : {1, 1 << 24, INT32_MAX, INT32_MIN, -8, -1}) {
        const Operand address = Operand::Integer(wild);
        const std::function<void()> uses[] = {
            [&] { code.Peek(address, 0, value); },
            [&] { code.Poke(value, address, 0); },
            [&] { code.CallIntrinsic(IntrinsicId::LockObject, {address}); },
            [&] { code.CallIntrinsic(IntrinsicId::UnlockObject, {address}); },
            [&] { code.CallIntrinsic(IntrinsicId::Print, {address}); },
            [&] {
                code.CallIntrinsic(IntrinsicId::LockUnlockStrings, {address, ConstZero});
            },
            [&] {
                code.CallIntrinsic(IntrinsicId::IsA, {address, address}, value);
            },
            [&] { code.CallIntrinsic(IntrinsicId::DoubleValue, {address}, value); },
            [&] { code.Emit(Opcode::SetMe, address, ConstZero); },
        };
        // Each use gets a run of its own, because the first error ends a run and would hide
        // whether later uses are checked. The message gives the position of the use in the array.
        for (const auto& use : uses) {
            use();
            EXPECT_EQ(Run(), Error(InvalidAddress)) << wild << " in use " << &use - uses;
        }
    }
}

TEST_F(InterpreterTest, ADamagedArrayStaysInsideTheRunsMemory) {
    const Operand array = NewVariable(TypeKind::Array);
    const Operand element = NewVariable(TypeKind::Reference);
    code.CallIntrinsic(IntrinsicId::CreateArray, {ConstOne, Operand::Integer(4), ConstOne}, array);
    // Overwrites the five words at offsets 0 to 16 of the new array, so that RemoveElement has to
    // work from damaged data. It must end in an error and not follow those values out of the run's
    // memory.
    for (int32_t offset = 0; offset < 20; offset += 4) code.Poke(Operand::Integer(0x1000'0001), array, offset);
    code.CallIntrinsic(IntrinsicId::RemoveElement, {array, ConstZero}, element);
    EXPECT_EQ(Run(), Error(InvalidAddress));
}

TEST_F(InterpreterTest, AStringIsGoneWithItsLastReference) {
    const Operand text = NewVariable(TypeKind::String);
    code.CallIntrinsic(IntrinsicId::CreateLiteral, {Operand::String("ab"), Operand::Integer(2)}, text);
    // The variable now holds "abab" instead of the literal. One Unlock is enough to end that
    // string, so the second Print meets a dead handle and "abab" appears only once before the
    // error.
    code.CallIntrinsic(IntrinsicId::CombineStrings, {text, text}, text);
    code.CallIntrinsic(IntrinsicId::Print, {text});
    code.Unlock(text);
    code.CallIntrinsic(IntrinsicId::Print, {text});
    EXPECT_EQ(Run(), Error(InvalidAddress, "abab"));
}

TEST_F(InterpreterTest, WhatIsMissingIsAnErrorOnlyWhenReached) {
    // 1 < 0 is false, so this jump to the absent label 99 is decoded but not taken, and the 1 is
    // still printed. The unconditional jump to the same label then raises the error.
    code.Emit(Opcode::IfLTi, ConstOne, ConstZero, Operand::Integer(99));
    EmitPrintInteger(ConstOne);
    code.Jump(Operand::Integer(99));
    EXPECT_EQ(Run(), Error(JumpTargetMissing, "1"));

    code.Call("Nowhere", {});
    EXPECT_EQ(Run(), Error(CallTargetMissing));
    code.Emit(Opcode::CallIndirect, Operand::Integer(12345));
    EXPECT_EQ(Run(), Error(CallTargetMissing));
    code.CallIntrinsic(static_cast<IntrinsicId>(119), {});
    EXPECT_EQ(Run(), Error(UnknownIntrinsic));
    // Nothing was pushed for this GetP to fetch. In the same way, the Retrn below has no call to
    // return from.
    code.Emit(Opcode::GetP, {}, {}, NewVariable(TypeKind::Integer));
    EXPECT_EQ(Run(), Error(ParameterUnderflow));
    code.Emit(Opcode::Retrn);
    EXPECT_EQ(Run(), Error(CallStackUnderflow));
}

// SwapArrays receives two values and has no result operand, so `a` still holds the address it had,
// yet the bounds read through it are now those given for `b`.
TEST_F(InterpreterTest, SwappedArraysKeepTheirAddresses) {
    const Operand a = NewVariable(TypeKind::Array);
    const Operand b = NewVariable(TypeKind::Array);
    const Operand bound = NewVariable(TypeKind::Integer);
    const auto number = Operand::Integer;
    code.CallIntrinsic(IntrinsicId::CreateArray, {number(2), number(4), number(3), number(4)}, a);
    code.CallIntrinsic(IntrinsicId::CreateArray, {number(2), number(4), number(5), number(6)}, b);
    code.CallIntrinsic(IntrinsicId::SwapArrays, {a, b});
    // Dimension -1 yields the number of dimensions, 2. Dimensions 1 and 2 yield 5 and 6, and 3 is
    // out of bounds, so "256" is three separate numbers before the error.
    for (const int32_t dimension : {-1, 1, 2, 3}) {
        code.CallIntrinsic(IntrinsicId::UboundOfDimension, {a, number(dimension)}, bound);
        EmitPrintInteger(bound);
    }
    EXPECT_EQ(Run(), Error(OutOfBounds, "256"));
}

// Compiled code pushes what a callee takes, and never more than the slots hold.
TEST_F(InterpreterTest, TooFewOrTooManyArgumentsEndTheRun) {
    const Operand array = NewVariable(TypeKind::Array);
    const Operand parameter = NewVariable(TypeKind::Integer);
    const auto ones = [](size_t count) { return OperandList(count, ConstOne); };
    // ones(2) announces one dimension but has no bound for it. UINT8_MAX + 3 is 258, which would
    // wrap to 2 in a byte, just what "Takes two" fetches, so a count cut to a byte would let that
    // call pass unnoticed.
    const struct {
        const char* what;
        std::function<void()> emit;
        RuntimeErrorCode error;
    } cases[] = {
        {"a shape without bounds", [&] { code.CallIntrinsic(IntrinsicId::CreateArray, ones(2), array); },
         ParameterUnderflow},
        {"a resize without bounds", [&] { code.Call(kResizeArrayRoutine, ones(1), array); }, ParameterUnderflow},
        {"one of two parameters", [&] { code.Call("Takes two", ones(1)); }, ParameterUnderflow},
        {"a slot too many", [&] { code.CallIntrinsic(IntrinsicId::CreateArray, ones(kParameterSlotCount + 1), array); },
         CallStackOverflow},
        {"more than a byte counts", [&] { code.Call("Takes two", ones(UINT8_MAX + 3)); }, CallStackOverflow},
    };
    for (const auto& [what, emit, error] : cases) {
        emit();
        // If a faulty call went through, this would print 1 and the comparison would fail. The
        // Stop keeps the run from falling into the routine below.
        EmitPrintInteger(ConstOne);
        code.Emit(Opcode::Stop);
        code.Label(Operand::String("Takes two"));
        code.Emit(Opcode::GetP, {}, {}, parameter);
        code.Emit(Opcode::GetP, {}, {}, parameter);
        code.Emit(Opcode::Retrn);
        EXPECT_EQ(Run(), Error(error)) << what;
    }
}

// Whatever the place, the argument arrives. Built-ins whose arguments were never pushed are decoded all the same.
TEST_F(InterpreterTest, ParametersLandInAnyVariable) {
    const Operand global = NewVariable(TypeKind::Integer);
    const Operand text = NewVariable(TypeKind::String);
    // Both parameters land in the same variable. The first GetP receives the last argument, 9, and
    // the second overwrites it with 7, hence the expected output.
    code.Call("Set", {Operand::Integer(7), Operand::Integer(9)});
    EmitPrintInteger(global);
    code.Emit(Opcode::Stop);
    // These three stand after Stop and before the label, so they are never executed. They only
    // have to survive decoding without the arguments that the built-ins normally take.
    code.CallIntrinsic(IntrinsicId::UnlockString, {});
    code.CallIntrinsic(IntrinsicId::CreateLiteral, {}, text);
    code.CallIntrinsic(IntrinsicId::IsA, {}, global);
    code.Label(Operand::String("Set"));
    code.Emit(Opcode::GetP, {}, {}, global);
    code.Emit(Opcode::GetP, {}, {}, global);
    code.Emit(Opcode::Retrn);
    EXPECT_EQ(Run(), "7");
}

}  // namespace
