#include <algorithm>
#include <array>
#include <random>

#include "platform/WindowsApi.h"
#include "runtime/library/CharStringOps.h"
#include "tests/library/Support.h"

namespace {

using namespace std::literals;

const StringOps& english = GetCharStringOps();

TEST(CharStringOps, ACharacterIsOneByte) {
    EXPECT_EQ(english.Len("\x82\xA0"), 2);
    EXPECT_EQ(english.Asc("\x82\xA0"), 0x82);
    EXPECT_EQ(english.Asc(""), 0);
    EXPECT_EQ(english.Chr(0x8241), "A");
    EXPECT_EQ(english.Left("abc", 2), "ab");
    EXPECT_EQ(english.Right("abc", 2), "bc");
    EXPECT_EQ(english.Mid("abcdef", 0, 3), "ab");
    EXPECT_EQ(english.MidToEnd("abcdef", 5), "ef");
}

TEST(CharStringOps, SearchesIgnoreCase) {
    const std::tuple<int32_t, const char*, const char*, int32_t> cases[] = {
        {1, "Hello", "LL", 3},  {4, "Hello", "l", 4}, {1, "caf\xE9", "\xC9", 4},
        {1, "cafe", "\xE9", 0}, {kMin, "ab", "b", 2}, {kMax, "ab", "b", 0},
        {1, "ab", "abc", 0},    {9, "abc", "", 9},    {1, "", "", 0},
    };
    for (const auto& [start, source, target, position] : cases) {
        EXPECT_EQ(english.InStrFrom(start, source, target), position) << start << source << target;
    }
    EXPECT_EQ(english.InStr("abc", ""), 1);
}

TEST(CharStringOps, ASearchOfALongTextAgreesWithAPlainOne) {
    // Pairs that differ in case, and pairs that only look as if they did.
    constexpr std::string_view kBytes = "aA@`\xFF\x9F\xDF\xBF";
    std::mt19937 random;
    const auto randomText = [&](size_t size) {
        std::string text(size, ' ');
        for (char& byte : text) byte = kBytes[random() % kBytes.size()];
        return ScriptString(text);
    };
    for (int round = 0; round < 3000; ++round) {
        const ScriptString source = randomText(1 + random() % 70);
        const ScriptString target = randomText(1 + random() % 4);
        const size_t offset = random() % 20;
        const size_t at = english.Uppercase(source).View().find(english.Uppercase(target).View(), offset);
        ASSERT_EQ(english.InStrFrom(static_cast<int32_t>(offset + 1), source, target), static_cast<int32_t>(at + 1));
    }
}

TEST(CharStringOps, FieldsLieBetweenSeparators) {
    const std::tuple<const char*, const char*, std::vector<const char*>> cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {",", ",", {"", ""}},
        {"aXbxc", "x", {"a", "b", "c"}},
        {"a---b", "--", {"a", "-b"}},
        {"a", ",", {"a"}},
        {"", ",", {}},
        {"abc", "", {""}},
    };
    for (const auto& [text, separator, fields] : cases) {
        const auto count = static_cast<int32_t>(fields.size());
        EXPECT_EQ(english.CountFields(text, separator), count) << text;
        for (int32_t n = 1; n <= count; ++n) EXPECT_EQ(english.NthField(text, separator, n), fields[n - 1]) << text;
        for (const int32_t n : {kMin, 0, count + 1, kMax}) EXPECT_EQ(english.NthField(text, separator, n), "") << text;
    }
}

TEST(CharStringOps, ReplacedTextIsNotSearchedAgain) {
    const std::array<const char*, 5> cases[] = {
        // The source, the old and the new text, then the results of Replace and of ReplaceAll.
        {"aXbX", "x", "-", "a-bX", "a-b-"}, {"aa", "a", "aa", "aaa", "aaaa"}, {"aaa", "aa", "b", "ba", "ba"},
        {"aabb", "ab", "", "ab", "ab"},     {"xX", "x", "", "X", ""},         {"abc", "", "-", "abc", "abc"},
        {"abc", "d", "-", "abc", "abc"},    {"", "a", "b", "", ""},
    };
    for (const auto& [source, old, replacement, first, all] : cases) {
        EXPECT_EQ(english.Replace(source, old, replacement), first);
        EXPECT_EQ(english.ReplaceAll(source, old, replacement), all);
    }
}

TEST(CharStringOps, ReplaceAllTakesLinearTimeAndRefusesAResultBeyond31Bits) {
    const ScriptString many(std::string(1 << 20, 'a'));
    EXPECT_EQ(english.ReplaceAll(many, "A", "bc").Length(), 2 << 20);
    EXPECT_THROW(english.ReplaceAll(many, "a", StringLeft(many, 4097)), std::bad_alloc);
}

TEST(CharStringOps, CaseAndSpaceAreThoseOfTheCodePage) {
    EXPECT_EQ(english.Uppercase("caf\xE9\0\xFF\xDF"sv), "CAF\xC9\0\x9F\xDF"sv);
    EXPECT_EQ(english.Lowercase("CAF\xC9\x8A\xD7"), "caf\xE9\x9A\xD7");
    EXPECT_EQ(english.Titlecase("hELLO  o'NEIL\xA0x-ray\t\xE9T\xC9"), "Hello  O'neil\xA0X-ray\t\xC9t\xE9");
    EXPECT_EQ(english.Titlecase(""), "");
    EXPECT_EQ(english.Trim("\xA0\t\v a b\r\n"), "a b");
    EXPECT_EQ(english.LTrim(" a "), "a ");
    EXPECT_EQ(english.RTrim(" a "), " a");
    EXPECT_EQ(english.Trim(" \t "), "");
}

TEST(CharStringOps, EachComparisonHasItsOwnOrder) {
    const std::tuple<const char*, const char*, int32_t, int32_t, int32_t> cases[] = {
        // By the operators, then by StrComp in binary and in text mode.
        {"a", "B", -1, 1, -1}, {"a", "A", 0, 1, -1},  {"\xE9", "f", -1, 1, -1},
        {"", "", 0, 0, 0},     {"", "a", -1, -1, -1}, {"abcdefg", "ab", 1, 1, 1},
    };
    for (const auto& [a, b, byOperator, binary, asText] : cases) {
        EXPECT_EQ(english.CompareStrings(a, b), byOperator) << a << ' ' << b;
        EXPECT_EQ(english.StrComp(a, b, 0), binary) << a << ' ' << b;
        EXPECT_EQ(english.StrComp(a, b, 1), asText) << a << ' ' << b;
    }
}

TEST(CharStringOps, ValReadsDecimalsAndRadixForms) {
    const std::pair<std::string, double> cases[] = {
        {" \t\n\v-1.5e2x", -150},
        {"+.5", 0.5},
        {"5.", 5},
        {"0.1", 0.1},
        {"1E+2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"1,5", 1},
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"- 1", 0},
        {"+-1", 0},
        {"0x10", 0},
        {"inf", 0},
        {"-nan", 0},
        {"&hff", 255},
        {"&H1G0", 16},
        {"&b102", 2},
        {"&o178", 15},
        {"&hFFFFFFFF", -1},
        {"&h100000002", 2},
        {"&z1", 0},
        {"&", 0},
        {" &h1", 0},
        {"5e-324", 5e-324},
        {"1e-999", 0},
        {"-1e999", -kInfinity},
        {"0.001e99999999999999999999", kInfinity},
        {std::string(400, '9') + "e-5", kInfinity},
        {"0." + std::string(400, '0') + "1e5", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(english.Val(ScriptString(text)), value) << text;
    EXPECT_EQ(english.CDbl("1,234.5"), 1234.5);
}

TEST_F(DecimalComma, OnlyCDblAndCStrUseTheSeparators) {
    EXPECT_EQ(ops.CDbl("-1.234.567,5"), -1234567.5);
    EXPECT_EQ(ops.CStr(2.5), "2,5");
    EXPECT_EQ(ops.CStr(2.5e10), "2,500000e+10");
    EXPECT_EQ(ops.Val("1.5"), 1.5);
    EXPECT_EQ(ops.Str(2.5), "2.5");
    EXPECT_EQ(english.CStr(2.5), "2,5");  // They are read at every call.
}

// Spells double-byte text with one letter for each character.
ScriptString Wide(std::string_view letters) {
    std::string text;
    for (const char letter : letters) {
        switch (letter) {
            case 'K': text += "\x83\x61"; break;  // Katakana whose second byte is an "a".
            case 'L': text += "\x83\x83"; break;  // Katakana whose second byte is a lead byte.
            case 'W': text += "\x82\x76"; break;  // The full-width letters.
            case 'w': text += "\x82\x97"; break;
            case '_': text += "\x81\x40"; break;  // The ideographic space.
            case '/': text += "\x83"; break;      // Half a character.
            default: text += letter;
        }
    }
    return ScriptString(text);
}

TEST_F(DoubleByte, PositionsCountCharacters) {
    const ScriptString plain = "KaLLb";
    const ScriptString text = Wide(plain.View());
    EXPECT_EQ(ops.Len(text), 5);
    EXPECT_EQ(ops.StrReverse(text), Wide("bLLaK"));
    const int32_t numbers[] = {kMin, -1, 0, 1, 2, 3, 4, 5, 6, 9, kMax};
    for (const int32_t n : numbers) {
        EXPECT_EQ(ops.Left(text, n), Wide(english.Left(plain, n).View())) << n;
        EXPECT_EQ(ops.Right(text, n), Wide(english.Right(plain, n).View())) << n;
        EXPECT_EQ(ops.MidToEnd(text, n), Wide(english.MidToEnd(plain, n).View())) << n;
        EXPECT_EQ(ops.InStrFrom(n, text, Wide("L")), english.InStrFrom(n, plain, "L")) << n;
        for (const int32_t count : numbers) {
            EXPECT_EQ(ops.Mid(text, n, count), Wide(english.Mid(plain, n, count).View())) << n << ' ' << count;
        }
    }
    EXPECT_EQ(ops.InStrFrom(2, text, ""), 2);
    EXPECT_EQ(ops.InStrFrom(9, text, ""), 5);
}

TEST_F(DoubleByte, ACodeHoldsBothBytes) {
    EXPECT_EQ(ops.Asc(Wide("Kb")), 0x8361);
    EXPECT_EQ(ops.Chr(0x18361), Wide("K"));
    EXPECT_EQ(ops.Chr(255), "\xFF");
    EXPECT_EQ(ops.Chr(-191), "A");
}

TEST_F(DoubleByte, ASecondByteIsNeverTakenForACharacter) {
    EXPECT_EQ(ops.InStr(Wide("KA"), "a"), 2);
    EXPECT_EQ(ops.InStr(Wide("La"), Wide("K")), 0);
    EXPECT_EQ(ops.InStr(Wide("K"), "\x83\x41"), 0);
    EXPECT_EQ(ops.CountFields(Wide("KaKAK"), "a"), 3);
    EXPECT_EQ(ops.NthField(Wide("KwLWb"), Wide("w"), 2), Wide("L"));
    EXPECT_EQ(ops.Replace(Wide("KaA"), "a", "-"), Wide("K-A"));
    EXPECT_EQ(ops.ReplaceAll(Wide("wKW"), Wide("W"), Wide("ww")), Wide("wwKww"));
    EXPECT_EQ(ops.Uppercase(Wide("Kaw")), Wide("KAW"));
    EXPECT_EQ(ops.Lowercase(Wide("KAW")), Wide("Kaw"));
    EXPECT_EQ(ops.Titlecase(Wide("wW_aA KA")), Wide("Ww_Aa Ka"));
    EXPECT_EQ(ops.CompareStrings(Wide("wa"), Wide("WA")), 0);
    EXPECT_EQ(ops.CompareStrings(Wide("K"), "\x83\x41"), 1);
}

// Both texts are searched in upper case, where a lone lead byte stays as it is and the full-width b becomes "\x82\x61".
TEST_F(DoubleByte, HalfACharacterIsSoughtInTheUpperCaseText) {
    const ScriptString lead = "\x82";
    const ScriptString text = "\x82\x82";
    EXPECT_EQ(ops.CountFields(text, lead), 2);
    EXPECT_EQ(ops.ReplaceAll(text, lead, "x"), "x\x82");
    EXPECT_EQ(ops.NthField(text, lead, 2), lead);
}

// A run of single bytes is searched a block at a time: the double-byte characters around the blocks still hide their
// second bytes, here an "@" in each ideographic space.
TEST_F(DoubleByte, LongTextsAreSearchedOnlyWhereCharactersBegin) {
    for (int run = 0; run < 40; ++run) {
        const ScriptString plain(std::string(run, 'b') + "_@K" + std::string(run % 17, 'c') + "__b@_");
        const ScriptString text = Wide(plain.View());
        EXPECT_EQ(ops.InStr(text, "B@"), english.InStr(plain, "B@")) << run;
        EXPECT_EQ(ops.InStrFrom(run + 3, text, "@"), english.InStrFrom(run + 3, plain, "@")) << run;
        EXPECT_EQ(ops.CountFields(text, "@"), english.CountFields(plain, "@")) << run;
        EXPECT_EQ(ops.ReplaceAll(text, "@", "a"), Wide(english.ReplaceAll(plain, "@", "a").View())) << run;
    }
}

// Upper case as a reader would make it, apart from the library's own conversion: each character handed to the system
// by itself, half a character at the end too.
std::string UpperCharacterByCharacter(std::string_view text) {
    std::string upper(text);
    for (size_t offset = 0; offset < upper.size();) {
        const size_t size =
            IsDBCSLeadByte(static_cast<BYTE>(upper[offset])) ? std::min<size_t>(2, upper.size() - offset) : 1;
        CharUpperBuffA(&upper[offset], static_cast<DWORD>(size));
        offset += size;
    }
    return upper;
}

// The search as it is defined: both texts upper-cased whole, and the source walked a character at a time from the
// offset. Gives the offsets of the occurrences, each search starting right after the one before.
std::vector<size_t> PlainOccurrences(const ScriptString& source, const ScriptString& target, size_t offset) {
    const std::string text = UpperCharacterByCharacter(source.View());
    const std::string wanted = UpperCharacterByCharacter(target.View());
    std::vector<size_t> found;
    while (offset + wanted.size() <= text.size()) {
        if (std::string_view(text).substr(offset).starts_with(wanted)) {
            found.push_back(offset);
            offset += wanted.size();
        } else {
            offset += IsDBCSLeadByte(static_cast<BYTE>(text[offset])) ? 2 : 1;
        }
    }
    return found;
}

// The source is upper-cased a piece at a time as the searches read it. These texts run over several pieces, with
// double-byte characters across their ends, and some whose second byte turns into a lead byte in upper case.
TEST_F(DoubleByte, ASearchInPiecesFindsWhatASearchOfTheWholeFinds) {
    constexpr std::string_view kPieces[] = {"a",        "A",        "@",        "\x82\x81", "\x82\x60",
                                            "\x83\xBF", "\x83\x9F", "\x81\x40", "\x83"};
    std::mt19937 random;
    const auto randomText = [&](size_t pieces) {
        std::string text;
        while (pieces-- > 0) text += kPieces[random() % std::size(kPieces)];
        return ScriptString(text);
    };
    for (int round = 0; round < 300; ++round) {
        const ScriptString source = randomText(1 + random() % 1500);
        const ScriptString target = randomText(1 + random() % 3);
        const std::vector<size_t> all = PlainOccurrences(source, target, 0);
        ASSERT_EQ(ops.CountFields(source, target), static_cast<int32_t>(all.size()) + 1) << round;

        std::string replaced;
        size_t copied = 0;
        for (const size_t at : all) {
            replaced += source.View().substr(copied, at - copied);
            replaced += '-';
            copied = at + target.View().size();
        }
        replaced += source.View().substr(copied);
        ASSERT_EQ(ops.ReplaceAll(source, target, "-"), ScriptString(replaced)) << round;

        const auto start = static_cast<int32_t>(1 + random() % (ops.Len(source) + 1));
        const std::vector<size_t> after = PlainOccurrences(source, target, ops.Left(source, start - 1).Length());
        const int32_t position = after.empty() ? 0 : ops.Len(StringLeft(source, static_cast<int32_t>(after[0]))) + 1;
        ASSERT_EQ(ops.InStrFrom(start, source, target), position) << round;
    }
}

// The upper case of a long source is made in pieces as the search reads it. An occurrence is found wherever it lies
// among them, after single bytes or after double-byte characters.
TEST_F(DoubleByte, AnOccurrenceIsFoundWhereverItLies) {
    for (const std::string_view filler : {"x"sv, "\x82\x97"sv}) {
        for (int32_t before = 0; before < 300; ++before) {
            std::string text;
            for (int32_t count = 0; count < before; ++count) text += filler;
            text += "ab\x82\x81";
            for (int32_t count = 0; count < 50; ++count) text += filler;
            EXPECT_EQ(ops.InStr(ScriptString(text), "aB\x82\x60"), before + 1) << before;
            EXPECT_EQ(ops.CountFields(ScriptString(text), "B\x82\x81"), 2) << before;
        }
    }
}

// Only the double-byte characters reach the system, two bytes in every twelve here. A search converts as much of the
// source as it reads, and the searches of one operation convert it once between them.
TEST_F(DoubleByte, ASearchUpperCasesOnlyWhatItReads) {
    constexpr int kCopies = 10'000;
    const std::string kana = "\x82\xA0";
    std::string plain;
    for (int copy = 0; copy < kCopies; ++copy) plain += "abcdefghij" + kana;
    const ScriptString text(plain);
    const auto handedBy = [&](auto operation) {
        const uint64_t before = machine.upperCasedBytes;
        operation();
        return machine.upperCasedBytes - before;
    };
    const uint64_t whole = handedBy([&] { ops.Uppercase(text); });
    ASSERT_EQ(whole, 2u * kCopies);

    const int32_t lastCopy = ops.Len(text) - 10;
    const std::pair<const char*, uint64_t> nearTheStart[] = {
        {"InStr", handedBy([&] { EXPECT_EQ(ops.InStr(text, "B"), 2); })},
        {"InStr from the last copy", handedBy([&] { EXPECT_EQ(ops.InStrFrom(lastCopy, text, "B"), lastCopy + 1); })},
        {"Replace", handedBy([&] { EXPECT_EQ(ops.Replace(text, "C", "").Length(), text.Length() - 1); })},
        {"NthField", handedBy([&] { EXPECT_EQ(ops.NthField(text, "J", 2), ScriptString(kana + "abcdefghi")); })},
    };
    for (const auto& [operation, handed] : nearTheStart) EXPECT_LE(handed, whole / 100) << operation;

    const std::pair<const char*, uint64_t> throughout[] = {
        {"InStr", handedBy([&] { EXPECT_EQ(ops.InStr(text, "z"), 0); })},
        {"CountFields", handedBy([&] { EXPECT_EQ(ops.CountFields(text, "b"), kCopies + 1); })},
        {"ReplaceAll", handedBy([&] { EXPECT_EQ(ops.ReplaceAll(text, "J", "").Length(), text.Length() - kCopies); })},
        {"NthField",
         handedBy([&] { EXPECT_EQ(ops.NthField(text, "a", kCopies + 1), ScriptString("bcdefghij" + kana)); })},
    };
    for (const auto& [operation, handed] : throughout) EXPECT_EQ(handed, whole) << operation;
}

TEST_F(DoubleByte, TheIdeographicSpaceIsTrimmed) {
    EXPECT_EQ(ops.Trim(Wide("_ K_a _")), Wide("K_a"));
    EXPECT_EQ(ops.LTrim(Wide("_K_")), Wide("K_"));
    EXPECT_EQ(ops.RTrim(Wide("_K_")), Wide("_K"));
    EXPECT_EQ(ops.Trim(Wide("_ _")), "");
}

TEST_F(DoubleByte, HalfACharacterMayEndAText) {
    EXPECT_EQ(ops.Len(Wide("K/")), 2);
    EXPECT_EQ(ops.Asc(Wide("/")), 0x83);
    EXPECT_EQ(ops.Right(Wide("K/"), 1), Wide("/"));
    EXPECT_EQ(ops.InStr(Wide("a/"), Wide("/")), 2);
    EXPECT_EQ(ops.LTrim(Wide(" /")), Wide("/"));
    EXPECT_EQ(ops.RTrim(Wide("a /")), "a");
    EXPECT_EQ(ops.Titlecase(Wide("a /")), Wide("A /"));
}

}  // namespace
