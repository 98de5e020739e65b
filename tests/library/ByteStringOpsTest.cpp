/*
 * Pins down the results of the byte string operations, all called through the table that
 * GetByteStringOps returns. Strings carry their length, so zero bytes are ordinary content.
 * Arguments out of range give clipped or empty results instead of errors, and only ASCII letters
 * have case.
 */
#include "runtime/library/ByteStringOps.h"
#include "tests/library/Support.h"

namespace {

using namespace std::literals;

const StringOps& ops = GetByteStringOps();

TEST(ByteStringOps, BytesAndTheirCodes) {
    EXPECT_EQ(ops.Asc(""), 0);
    EXPECT_EQ(ops.Asc("\xFFz"), 255);
    EXPECT_EQ(ops.Chr(0), "\0"sv);
    // Only the low byte of the code counts: 321 - 256 is 65, the letter A, and -1 becomes 255.
    EXPECT_EQ(ops.Chr(321), "A");
    EXPECT_EQ(ops.Chr(-1), "\xFF");
    EXPECT_EQ(ops.Len("a\0b"sv), 3);
    EXPECT_EQ(ops.StrReverse("ab\0c"sv), "c\0ba"sv);
    EXPECT_EQ(ops.StrReverse(""), "");
}

TEST(ByteStringOps, PartsCountFromOne) {
    // The range is clipped to the string after its end is worked out: start 0 and count 3 cover
    // positions 0 to 2, which leaves "ab". With start 5 and count kMax, the end does not fit 32
    // bits and must not wrap.
    const std::tuple<int32_t, int32_t, const char*> cases[] = {
        {2, 3, "bcd"}, {0, 3, "ab"},    {-1, 3, "a"},     {7, 2, ""},       {2, 0, ""},
        {2, -1, ""},   {5, kMax, "ef"}, {kMin, kMax, ""}, {kMin, kMin, ""}, {-5, kMax, "abcdef"},
    };
    for (const auto& [start, count, part] : cases) EXPECT_EQ(ops.Mid("abcdef", start, count), part) << start;
    EXPECT_EQ(ops.MidToEnd("abcdef", 3), "cdef");
    EXPECT_EQ(ops.MidToEnd("abcdef", kMin), "abcdef");
    EXPECT_EQ(ops.Left("abc", 2), "ab");
    EXPECT_EQ(ops.Right("abc", 2), "bc");
}

TEST(ByteStringOps, SearchesAreExact) {
    // An empty target is found at the start position itself, even at 9 or -3, but an empty source
    // always gives 0.
    const std::tuple<int32_t, const char*, const char*, int32_t> cases[] = {
        {2, "abab", "ab", 3},  {4, "abab", "ab", 0}, {1, "ABC", "b", 0},  {kMin, "ab", "b", 2},
        {kMax, "ab", "ab", 0}, {9, "abc", "", 9},    {-3, "abc", "", -3}, {1, "", "", 0},
    };
    for (const auto& [start, source, target, position] : cases) {
        EXPECT_EQ(ops.InStrFrom(start, source, target), position) << start << source << target;
    }
    EXPECT_EQ(ops.InStr("abc", ""), 0);
    EXPECT_EQ(ops.Replace("aXxx", "x", "--"), "aX--x");
    // Inserted text is not searched again, or replacing "x" by "xx" would never end.
    EXPECT_EQ(ops.ReplaceAll("aXxx", "x", "xx"), "aXxxxx");
    EXPECT_EQ(ops.CountFields("aXbxc", "x"), 2);
    EXPECT_EQ(ops.CountFields(",", ","), 1);
    EXPECT_EQ(ops.NthField("aXbxc", "x", 2), "c");
    EXPECT_EQ(ops.NthField("a", ",", 1), "");
}

TEST(ByteStringOps, DigitsShowTheBitPattern) {
    EXPECT_EQ(ops.Bin(0), "0");
    EXPECT_EQ(ops.Bin(-2).View(), std::string(31, '1') + '0');
    EXPECT_EQ(ops.Oct(8), "10");
    // 32 bits make eleven octal digits, the first of which holds only two bits and so is 3.
    EXPECT_EQ(ops.Oct(-1), "37777777777");
    EXPECT_EQ(ops.Hex(0xAB0), "AB0");
    EXPECT_EQ(ops.Hex(kMin), "80000000");
}

TEST(ByteStringOps, LettersAndSpacesAreThoseOfAscii) {
    // The characters just outside the letter ranges, and bytes above 127, must stay as they are.
    EXPECT_EQ(ops.Uppercase("`az{\xE9"), "`AZ{\xE9");
    EXPECT_EQ(ops.Lowercase("@AZ[\xC9"), "@az[\xC9");
    // A tab or space starts a new word, but a hyphen does not.
    EXPECT_EQ(ops.Titlecase("hELLO\tX-Ray 1st"), "Hello\tX-ray 1st");
    EXPECT_EQ(ops.Trim(" \t\r\n\va \xA0\n"), "\va \xA0");
    EXPECT_EQ(ops.LTrim(" a "), "a ");
    EXPECT_EQ(ops.RTrim(" a "), " a");
}

TEST(ByteStringOps, ComparisonTakesBytesAsSigned) {
    // As a signed byte, \xE9 is -23 and sorts before "a". Mode 1 ignores case at first, yet "Ab"
    // and "aB" still do not count as equal.
    const std::tuple<const char*, const char*, int32_t, int32_t> cases[] = {
        {"a", "B", 0, 1},   {"a", "B", 1, -1},  {"\xE9", "a", 0, -1}, {"ab", "abc", 0, -1},
        {"a", "Ab", 1, -1}, {"Ab", "aB", 1, 1}, {"Ab", "aB", 0, -1},  {"ab", "ab", 1, 0},
    };
    for (const auto& [a, b, mode, order] : cases) {
        EXPECT_EQ(ops.StrComp(a, b, mode), order) << a << ' ' << b;
        EXPECT_EQ(ops.StrComp(b, a, mode), -order) << a << ' ' << b;
    }
}

TEST(ByteStringOps, ANumberEndsAtTheFirstStrangeByte) {
    // One leading space is skipped, but two give 0. A fraction without a leading digit is read
    // only after a minus sign, and exponents are not read, so "1e3" is 1. Eight hexadecimal digits
    // are taken as unsigned.
    const std::pair<const char*, double> cases[] = {
        {"12.25x", 12.25}, {" 7", 7},  {"  7", 0},   {"-.5", -0.5}, {".5", 0},    {"+1", 0},
        {"1e3", 1},        {"&x1", 0}, {"&h1G1", 1}, {"&O17", 15},  {"&b121", 1}, {"&hFFFFFFFF", 4294967295.0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ops.CDbl(text), value) << text;
    EXPECT_EQ(ops.CStr(-100), "-100");
}

}  // namespace
