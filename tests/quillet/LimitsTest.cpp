// Inputs too big or too odd to store. The big ones would take hours if their cost grew with the square of their size.

#include <random>

#include "tests/quillet/QuilletTest.h"
#include "tests/quillet/ScriptCase.h"

namespace {

using namespace std::string_literals;

// `count` copies of the pattern, with each # replaced by the copy's number, from 1.
std::string Repeat(int count, std::string_view pattern) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        for (const char c : pattern) {
            if (c == '#') {
                text += std::to_string(i);
            } else {
                text += c;
            }
        }
    }
    return text;
}

class LimitsTest : public QuilletTest {
protected:
    // The final value of the Integer n.
    std::string Result(const std::string& source) {
        const Lines printed = Output("Dim n As Integer\n" + source + "\nPrint StringValue(n)");
        return printed.empty() ? "" : printed.back();
    }

    // Without its line.
    static std::string FirstError(const std::string& source) {
        Script script(source);
        script.Run();
        EXPECT_EQ(script.GetState(), script.errors.empty() ? kFinished : kFailed);
        return script.errors.empty() ? "" : script.errors.front().substr(0, script.errors.front().find(" at line"));
    }

    // Any text is refused with an error, or runs. It need not end.
    void ExpectOrderlyRun(const std::string& source) {
        Script script(source);
        script.PartialRun(20000);
        EXPECT_EQ(script.GetState() == kFailed, !script.errors.empty()) << source;
    }

    size_t Random(size_t bound) { return generator() % bound; }

    std::mt19937 generator;
};

TEST_F(LimitsTest, AHundredThousandLines) {
    EXPECT_EQ(Result(Repeat(100000, "n = n + 1\n")), "100000");
    EXPECT_EQ(Result("Sub Long()\n" + Repeat(33334, "If n < # Then\nn = n + 1\nEnd If\n") + "End Sub\nLong"), "33334");

    Script late(Repeat(100000, "\n") + "Print Str(1 \\ 0)");
    late.Run();
    EXPECT_EQ(late.errors, Lines{"runtime error: RuntimeException at line 100000"});
}

TEST_F(LimitsTest, MoreNamesThanSixteenBitsCount) {
    EXPECT_EQ(Result(Repeat(40000, "Dim v# As Double\n") + Repeat(40000, "v# = #\n") + "n = v1 + v40000"), "40001");
    EXPECT_EQ(Result(Repeat(40000, "Const k# = #\n") + Repeat(40000, "n = k#\n")), "40000");
    EXPECT_EQ(Result(Repeat(40000, "Sub S#()\nn = n + 1\nEnd Sub\n") + Repeat(40000, "S#\n")), "40000");
    EXPECT_EQ(Result(Repeat(40000, "GoTo l#\nn = 0\nl#:\nn = n + 1\n")), "40000");
    EXPECT_EQ(Result(Repeat(70000, "n = n + Len(Left(\"text #\", 1))\n")), "70000");
}

TEST_F(LimitsTest, BigClassesAndManyOfThem) {
    EXPECT_EQ(Result("Class C\n" + Repeat(33000, "f# As Integer\nFunction M#() As Integer\nReturn f#\nEnd Function\n") +
                     "End Class\nDim x As C\nx = New C\nx.f33000 = 7\nn = x.M33000 + x.M1"),
              "7");
    EXPECT_EQ(Result(Repeat(17000, "Class C#\nSub ~C#()\nn = n + 1\nEnd Sub\nEnd Class\n") + "Sub Use()\n" +
                     Repeat(17000, "DebugPrint New C#\n") + "End Sub\nUse"),
              "17000");
}

TEST_F(LimitsTest, LongListsAndChains) {
    EXPECT_EQ(Result("n = 0" + Repeat(100000, " + 1")), "100000");
    EXPECT_EQ(Result("n = Len(\"\"" + Repeat(10000, " + \"a\"") + ")"), "10000");
    EXPECT_EQ(Result("If n = 0" + Repeat(50000, " And n < #") + " Then\nn = 1\nEnd If"), "1");
    EXPECT_EQ(Result("n = n" + Repeat(50000, ".BitwiseOr(#)")), "65535");
    EXPECT_EQ(Result("Dim v0" + Repeat(100000, ", v#") + " As Double\nv100000 = 2\nn = v100000"), "2");
    EXPECT_EQ(Result("If False Then\n" + Repeat(50000, "ElseIf # = 49999 Then\nn = #\n") + "End If"), "49999");
    EXPECT_EQ(Result("Select Case 49999\n" + Repeat(50000, "Case #\nn = #\n") + "End Select"), "49999");
    EXPECT_EQ(FirstError("Print 0" + Repeat(200000, ", #")), "compile error: 9");
}

TEST_F(LimitsTest, DeepNesting) {
    EXPECT_EQ(Result(Repeat(1900, "While n = 0\n") + "n = 1\n" + Repeat(1900, "Wend\n")), "1");
    EXPECT_EQ(Result("n = " + Repeat(4000, "Abs(") + "-3" + Repeat(4000, ")")), "3");
    EXPECT_EQ(Result("n = " + Repeat(9001, "-") + "1"), "-1");

    // A Do fills the parser's stack with the empty condition that it reduces once it has read its line's end, so the
    // error has the line after that Do.
    Script endless(Repeat(100000, "Do\n"));
    endless.Run();
    EXPECT_EQ(endless.errors, Lines{"compile error: 5 at line 3333"});
}

// The push that fills the last entry fails, whether it shifts a token or reduces a rule, and not a token that is read
// while the stack is full, since that token may be reduced away first.
TEST_F(LimitsTest, TheParserStackHoldsFewerThanTenThousandEntries) {
    // Six entries stand outside the parentheses: the first state, the declarations, the variable and its empty
    // arguments, the assignment, and the value; the closing parenthesis makes seven.
    const auto nested = [](int depth) { return "n = " + Repeat(depth, "(") + "1" + Repeat(depth, ")"); };
    EXPECT_EQ(Result(nested(9992)), "1");
    EXPECT_EQ(FirstError("Dim n As Integer\n" + nested(9993)), "compile error: 5");

    // The same six around the Nots, and nothing after them: the peak is the True.
    const auto negated = [](int depth) {
        return "Dim b As Boolean\nb = " + Repeat(depth, "Not ") +
               "True\nIf b Then\nPrint \"T\"\nElse\nPrint \"F\"\nEnd If";
    };
    EXPECT_EQ(Output(negated(9993)), Lines{"F"});
    EXPECT_EQ(FirstError(negated(9994)), "compile error: 5");
}

TEST_F(LimitsTest, LongTokens) {
    const std::string longest(2047, 'a');
    EXPECT_EQ(Result("Dim " + longest + " As Integer\n" + longest + " = 4\nn = " + longest), "4");
    EXPECT_EQ(Result("n = " + Repeat(2046, "0") + "5"), "5");
    EXPECT_EQ(Result("n = &H" + Repeat(5000, "F") + " ' " + Repeat(5000, "x")), "-1");
    EXPECT_EQ(Result("n = Len(\"" + Repeat(2046, "x") + "\")"), "2046");
    EXPECT_EQ(Result("n = Len(\"" + Repeat(2047, "\"\"") + "\")"), "2046");

    EXPECT_EQ(FirstError("Dim " + longest + "a As Integer"), "compile error: 1");
    EXPECT_EQ(FirstError("DebugPrint " + Repeat(2048, "1")), "compile error: 1");
    EXPECT_EQ(FirstError("DebugPrint ." + Repeat(5000, "1")), "compile error: 1");
    EXPECT_EQ(FirstError("#" + longest + longest), "compile error: 1");
}

TEST_F(LimitsTest, ACallOrAnArrayFitsThirtyTwoSlots) {
    const auto routine = [](int count) {
        return "Sub S(first As Integer" + Repeat(count - 1, ", p# As Integer") + ")\nn = first + p30\nEnd Sub\n";
    };
    const auto call = [](int count) { return "S 100" + Repeat(count - 1, ", #"); };
    const auto method = [&](int count) { return "Class C\n" + routine(count) + "End Class\nC(New C)." + call(count); };
    const auto array = [](int dimensions) {
        const std::string element = "a(1" + Repeat(dimensions - 1, ", 0") + ")";
        return "Dim " + element + " As String\n" + element + " = \"abc\"\nRedim " + element + "\nn = " + element +
               ".Len";
    };
    EXPECT_EQ(Result(routine(32) + call(32)), "130");
    EXPECT_EQ(Result(method(31)), "130");
    EXPECT_EQ(Result(array(30)), "3");
    for (const std::string& source : {routine(33) + call(33), method(32), array(31)}) {
        EXPECT_EQ(FirstError("Dim n As Integer\n" + source), "compile error: 6");
    }
}

TEST_F(LimitsTest, DeepRecursion) {
    EXPECT_EQ(Result("Function Depth(left As Integer, text As String) As Integer\nIf left > 0 Then\n"
                     "Return Depth(left - 1, text) + 1\nEnd If\nEnd Function\nn = Depth(200000, \"a\")"),
              "200000");
}

TEST_F(LimitsTest, EndlessRecursion) {
    for (const std::string& source : {
             "Sub S()\nS\nEnd Sub\nS"s,
             "Sub S()\n" + Repeat(2000, "Dim v# As Double\n") + "S\nEnd Sub\nS",
             "Class C\nSub C()\nDebugPrint New C\nEnd Sub\nEnd Class\nDebugPrint New C"s,
             "Class C\nSub ~C()\nDebugPrint New C\nEnd Sub\nEnd Class\nDebugPrint New C"s,
         }) {
        EXPECT_EQ(FirstError(source), "runtime error: stackOverflowException") << source.substr(0, 40);
    }
}

TEST_F(LimitsTest, ALongChainOfObjectsIsReleased) {
    for (const std::string link : {"Node", "Variant"}) {
        EXPECT_EQ(Result("Class Node\nlink As " + link +
                         "\nSub ~Node()\nn = n + 1\nEnd Sub\nEnd Class\n"
                         "Sub Build()\nDim head, fresh As Node, i As Integer\nFor i = 1 To 150000\n"
                         "fresh = New Node\nfresh.link = head\nhead = fresh\nNext\nEnd Sub\nBuild"),
                  "150000");
    }
}

TEST_F(LimitsTest, AnyNumberOfObjectsHaveHandlers) {
    EXPECT_EQ(Result("Class C\nNew Event Ping()\nSub Ping() Handles Event\nn = n + 1\nEnd Sub\nEnd Class\n"
                     "Dim all() As C, x As C, i As Integer\nFor i = 1 To 70000\nall.Append New C\nNext\n"
                     "For Each x In all\nx.Ping\nNext"),
              "70000");
}

TEST_F(LimitsTest, BigArraysGrowShrinkAndSortQuickly) {
    EXPECT_EQ(Result("Dim a() As Integer, i As Integer\nFor i = 500000 DownTo 1\na.Append i\nNext\na.Sort\na.Sort\n"
                     "For i = 500000 DownTo 1\nIf a.Pop = i Then\nn = n + 1\nEnd If\nNext"),
              "500000");
}

// A run's addresses have 32 bits, and each loop asks for more than that in all.
TEST_F(LimitsTest, MemoryIsReused) {
    EXPECT_EQ(
        Result("Class C\nlist(131071) As Double\nEnd Class\nDim v As Variant\nFor n = 1 To 4200\nv = New C\nNext"),
        "4201");
    EXPECT_EQ(
        Result("Class C\n" + Repeat(8192, "f# As Double\n") + "End Class\nFor n = 1 To 66000\nDebugPrint New C\nNext"),
        "66001");
}

TEST_F(LimitsTest, AStringThatOutgrowsMemoryIsAnError) {
    EXPECT_EQ(FirstError("Dim s As String\ns = \"a\"\nWhile Len(s) > 0\ns = s + s\nWend"),
              "runtime error: RuntimeException");
}

TEST_F(LimitsTest, LineEndsOfThreeKinds) {
    for (const std::string end : {"\n", "\r", "\r\n"}) {
        Script script("Rem" + end + "Print \"a\" ' note" + end + end + "Print Str(1 \\ 0)");
        script.Run();
        EXPECT_EQ(script.printed, Lines{"a"});
        EXPECT_EQ(script.errors, Lines{"runtime error: RuntimeException at line 3"});
    }
}

TEST_F(LimitsTest, OddBytes) {
    EXPECT_EQ(Output("Print \"a\"\n\0Print ;"s), Lines{"a"});
    EXPECT_EQ(Result("Dim caf\x8E, \xFF As Integer\nCAF\x83 = 2\n\xFF = 3\nn = caf\x8E * \xFF"), "6");
    // The dotless i, 0xF5, folds to I, so these words are keywords.
    EXPECT_EQ(Result("Dim k As \365nteger\nk = 6\n\365f k = 6 Then\nn = k\nEnd \365f"), "6");
    EXPECT_EQ(FirstError("Dim \365f As Integer"), "compile error: 1");

    // The text ends without a line end: the first at its NUL, the second inside the literal.
    EXPECT_EQ(FirstError("Print \"a\"\0"s), "compile error: 1");
    EXPECT_EQ(FirstError("Print \"a"), "compile error: 1");
    EXPECT_EQ(FirstError("Print \"a\"\x1A"), "compile error: 1");
}

TEST_F(LimitsTest, ArbitraryBytes) {
    for (int i = 0; i < 1000; ++i) {
        std::string source(Random(60), ' ');
        for (char& byte : source) byte = static_cast<char>(Random(i % 2 ? 256 : 128));
        ExpectOrderlyRun(source);
    }
}

// A word of a script is dropped, or replaced by another of its words: that reaches far deeper than random bytes do.
TEST_F(LimitsTest, DamagedScripts) {
    constexpr const char* kSeparators = " \n(),.";
    for (const ScriptCase& original : ReadCases("tests/scripts")) {
        const std::string& text = original.source;
        const auto pickWord = [&] {
            const size_t start = text.find_last_of(kSeparators, Random(text.size())) + 1;
            return std::pair(start, text.find_first_of(kSeparators, start) - start);
        };
        for (size_t i = 0; i < text.size() / 20; ++i) {
            const auto [start, length] = pickWord();
            const auto [otherStart, otherLength] = pickWord();
            ExpectOrderlyRun(std::string(text).replace(start, length, text, otherStart, otherLength));
        }
    }
}

}  // namespace
