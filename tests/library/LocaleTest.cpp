// These run on our layer and on the real Windows alike.

#include "platform/WindowsApi.h"
#include "tests/library/Support.h"

namespace {

using namespace std::literals;

int Order(std::string_view a, std::string_view b, DWORD flags) {
    const auto length = [](std::string_view text) { return static_cast<int>(text.size()); };
    // The system answers 1, 2 or 3 for less, equal and greater, so subtracting gives -1, 0 or 1. A
    // failed call answers 0 and becomes -2, which matches no expectation.
    return CompareStringA(LOCALE_USER_DEFAULT, flags, a.data(), length(a), b.data(), length(b)) - CSTR_EQUAL;
}

TEST(Locale, TextsAreInWordOrder) {
    // Hyphens and apostrophes weigh less than letters: "co-op" stays among the spellings of
    // "coop", before "Coop" and "coops". The byte \xE6 sorts like "ae", between "ad" and "af", and
    // \xDF like "ss", between "sr" and "st".
    const std::string_view ascending[] = {
        "",      "\x01",  "'",    "-",       " ",     "\t",   "\n",      "!",       ",",    "_",    "~",     "\x80",
        "+",     "<",     "\xA9", "0",       "\xBD",  "1",    "10",      "2",       "\xB2", "a",    "A",     "\xE1",
        "\xC1",  "\xE0",  "\xE4", "a b",     "a1",    "ad",   "\xE6",    "\xC6",    "af",   "coop", "coop-", "co'op",
        "co-op", "-coop", "Coop", "co\xF6p", "coops", "cote", "cot\xE9", "c\xF4te", "sr",   "\xDF", "st",    "Z",
    };
    for (size_t i = 0; i < std::size(ascending); ++i) {
        // Every pair is compared both ways and each text with itself, so the list must ascend
        // strictly.
        for (size_t j = 0; j < std::size(ascending); ++j) {
            EXPECT_EQ(Order(ascending[i], ascending[j], 0), (i > j) - (i < j)) << i << ' ' << j;
        }
    }
}

TEST(Locale, IgnoringCaseIgnoresNothingElse) {
    // Accents still count without case, but \xDF equals "SS", and a NUL or a soft hyphen is
    // skipped.
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"caf\xE9", "CAF\xC9", 0},
        {"Stra\xDF"
         "e",
         "STRASSE", 0},
        {"a\0b\xAD"sv, "ab", 0},
        {"cafe", "CAF\xC9", -1},
        {"ab", "A-B", -1},
        {"2", "\xB2", -1},
        {"a\x01", "A\x02", -1},
        {"a", "A ", -1},
    };
    for (const auto& [a, b, order] : cases) EXPECT_EQ(Order(a, b, NORM_IGNORECASE), order) << a << ' ' << b;
    // A length of -1 means up to the NUL, and the 2 cuts "abc" to "ab". A null text fails with 0,
    // which is not the answer for less.
    EXPECT_EQ(CompareStringA(LOCALE_USER_DEFAULT, 0, "ab", -1, "abc", 2), CSTR_EQUAL);
    EXPECT_EQ(CompareStringA(LOCALE_USER_DEFAULT, 0, nullptr, 0, "a", 1), 0);
}

TEST(Locale, CharactersHaveClasses) {
    const std::pair<char, int> cases[] = {
        {'F', C1_ALPHA | C1_UPPER | C1_XDIGIT}, {'\xE9', C1_ALPHA | C1_LOWER}, {'7', C1_DIGIT | C1_XDIGIT},
        {'\xA0', C1_SPACE | C1_BLANK},          {'\n', C1_SPACE | C1_CNTRL},   {'\xD7', C1_PUNCT},
    };
    for (const auto& [byte, expected] : cases) {
        WORD classes = 0;
        EXPECT_TRUE(GetStringTypeExA(LOCALE_USER_DEFAULT, CT_CTYPE1, &byte, 1, &classes));
        EXPECT_EQ(classes, expected | C1_DEFINED) << byte;
    }
}

TEST(Locale, ASeparatorNeedsRoomForItsNul) {
    char text[4] = {};
    // Without a buffer the call returns the size needed, one character and its NUL. A buffer of
    // one byte is too small for both, and the result is 0.
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, nullptr, 0), 2);
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 1), 0);
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, text, sizeof text), 2);
    EXPECT_STREQ(text, ",");
}

TEST(Locale, WsprintfTakesLongsOf32Bits) {
    char text[64];
    // LONG has 32 bits even where the compiler's long has 64, so %ld must read only that much. The
    // count of 24 leaves out the NUL.
    EXPECT_EQ(wsprintfA(text, "%ld %04lX 5%%l %s", LONG{kMin}, DWORD{0xAB}, "all"), 24);
    EXPECT_STREQ(text, "-2147483648 00AB 5%l all");
}

}  // namespace
