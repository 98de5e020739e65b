// The scripts' results show that decoding is right. These show that it is still worth while.

#include <gtest/gtest.h>

#include "compiler/Compiler.h"
#include "runtime/builtins/InterpretIntrinsics.h"

namespace {

// The operations of a script's last routine.
std::string Listing(const std::string& script) {
    // Listing indexes this table with the numeric value of an operation, so QUILLET_OPERATIONS
    // must list the names in the order of those values.
    static constexpr const char* kNames[] = {
#define X(name, traits) #name,
        QUILLET_OPERATIONS(X)
#undef X
    };
    const CompiledProgram compiled = CompileScript(script.c_str());
    // A script that does not compile gives "error" and its number, which no expected listing
    // equals, so the failed comparison shows the reason and a broken program is never decoded.
    if (!compiled.errors.IsEmpty()) return "error " + std::to_string(compiled.errors.First().errorNumber);

    const DecodedProgram decoded = Decode(compiled, GetBuiltinLibrary());
    std::string listing;
    for (const Instruction& instruction : decoded.routines.back().code) {
        if (!listing.empty()) listing += ' ';
        listing += kNames[static_cast<size_t>(instruction.operation)];
    }
    return listing;
}

TEST(Decoder, FusesTheCommonRuns) {
    const std::string declarations =
        "Class Node\nlink As Node\nsize As Integer\nEnd Class\n"
        "Dim i, n As Integer, x As Double, s As String, list(9) As Integer, names(9) As String, node As Node\n";
    // Conditions turn up inverted because their jump skips the body: `i < n` becomes n <= i
    // (IfLEi) and `Not (x > 1)` becomes 1 < x (IfLTd). The While case evaluates its condition
    // twice, once inverted before the loop and once as written at its end, so Ubound appears
    // twice.
    const std::pair<const char*, const char*> cases[] = {
        {"x = x / 256 - -1", "DivD SubD"},
        {"For i = 1 To n\nlist(i) = list(n)\nNext", "Move32 IfLTi GetElement32 SetElement32 StepUp"},
        {"If i < n And Not (x > 1) Then\nn = 0\nEnd If", "IfLEi IfLTd Move32"},
        {"While i < Ubound(list)\ni = i * 2\nWend", "Ubound IfLEi MulI Ubound IfLTi"},
        {"s = s + \"a\"", "AppendString"},
        {"s = s + Chr(n)", "Builtin AppendString UnlockString"},
        {"s = s + Str(x) + \",\"", "Builtin AppendString UnlockString AppendString"},
        {"s = s + \",\" + s", "CombineStrings AppendString TakeString"},
        {"n = Len(names(i))", "GetElement32 Builtin"},
        {"node.link.size = node.size", "GetField32 FieldAddress GetField32 Store32"},
        {"node = node.link", "GetField32 AssignObject"},
    };
    for (const auto& [statements, operations] : cases) {
        // Sub S has to come after the declarations, since Listing shows the last routine only. Its
        // closing Return is common to all cases and is added here.
        EXPECT_EQ(Listing(declarations + "Sub S()\n" + statements + "\nEnd Sub\n"),
                  operations + std::string(" Return"));
    }
}

// The proof is in what the listing lacks: no operation unlocks `s` before Return32. The field n
// has no load of its own either, as AddI directly follows the Builtin that gives the length.
TEST(Decoder, ARoutineThatCanReleaseNothingBorrowsItsParameters) {
    EXPECT_EQ(
        Listing(
            "Class C\nn As Integer\nFunction F(s As String) As Integer\nReturn n + Len(s)\nEnd Function\nEnd Class\n"),
        "EnterMethod Builtin AddI Return32");
}

}  // namespace
