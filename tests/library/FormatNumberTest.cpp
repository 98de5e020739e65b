/*
 * Number formatting is checked with tables of a number, a format and the exact text expected. The
 * first tests take one feature of the format language each: digit places, grouping, signs and
 * sections, escapes, exponents. The later ones cover extreme numbers, the locale's separators, and
 * Str, which takes no format.
 */
#include "runtime/library/FormatNumber.h"
#include "tests/library/Support.h"

namespace {

using namespace std::literals;

struct Case {
    double number;
    const char* spec;
    // A view with its own length lets an expected text contain a NUL.
    std::string_view text;
};

void ExpectFormats(std::initializer_list<Case> cases) {
    for (const auto& [number, spec, text] : cases) EXPECT_EQ(FormatWithSpec(number, spec).View(), text) << spec;
}

TEST(Format, PlacesTakeTheDigits) {
    // A 0 is filled up with zeros and a # is not. Surplus whole digits are kept if a place stands
    // before the point, and dropped if none does, as in ".00". Ties go to the even digit: 2.5
    // gives 2 and 3.5 gives 4.
    ExpectFormats({
        {5, "000", "005"},
        {5, "###", "5"},
        {1234567, "0", "1234567"},
        {0, "#", "0"},
        {0.5, "#.##", "0.5"},
        {5, "#.##", "5."},
        {5.1, "0.0#0", "5.10"},
        {1.005, "0.000", "1.005"},
        {9.996, "0.00", "10.00"},
        {2.5, "0", "2"},
        {3.5, "0", "4"},
        {100, "#.#", "100."},
        {12.25, ".00", ".25"},
        {1.25, "0.0.0", "1.25"},
        {0.256, "0.0%", "25.6%"},
        {5, "", ""},
    });
}

TEST(Format, ACommaAnywhereGroupsAllDigits) {
    // Filled-in zeros are grouped too, as in "0,005".
    ExpectFormats({
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567, "#,##0", "1,234,567"},
        {123456, "#,", "123,456"},
        {123, "#,###", "123"},
        {5, "0,000", "0,005"},
        {1234, "###,###,###", "1,234"},
    });
}

TEST(Format, TheSignShowsOnlyWhereItIsAskedFor) {
    // Sections serve positive, negative and zero in that order, and zero uses the first if there
    // is no third. An escaped semicolon starts no section.
    ExpectFormats({
        {-5, "#", "5"},
        {-5, "-#", "-5"},
        {5, "-#", "5"},
        {5, "+#", "+5"},
        {-5, "#+", "5-"},
        {0, "+0", "0"},
        {-0.0, "-0", "0"},
        {-5, "#;(#)", "(5)"},
        {0, "0.0;(#)", "0.0"},
        {5, "#;(#);0.0", "5"},
        {-5, "#;(#);0", "(5)"},
        {0, "#;-#;nil", ""},
        {-5, "#;", ""},
        {0, "#;#;(0;)", "(0)"},
        {-5, R"(#\;0)", ";5"},
    });
}

TEST(Format, OtherCharactersShowOnlyWhenEscaped) {
    ExpectFormats({
        {0, R"(#;-#;\z\e\r\o)", "zero"},
        {5, "$ #.## units", "5."},
        {5, R"(\$0\%\0\\)", R"($5%0\)"},
        {5551234, R"(###\-####)", "555-1234"},
        {5, R"(0\)", "5\0"sv},
    });
}

TEST(Format, TheLetterEAsksForAnExponent) {
    // Any unescaped e counts, even the one in "each". After it, a plus always shows the exponent's
    // sign and a minus shows it only when negative.
    ExpectFormats({
        {150000, "0.00E+00", "1.50E+05"},
        {150000, "0.0e-0", "1.5e05"},
        {0.00015, "0.0E-", "1.5E-04"},
        {12345, "Scientific", "1.234500E+04"},
        {-12345, "scientific", "-1.234500E+04"},
        {5, "#.## each", "5.e+00"},
        {1e100, "0e", "1e+100"},
        {0, "0.0e", "0.0e+00"},
        {5, "e0", "e+00"},
    });
}

TEST(Format, NoNumberIsTooLong) {
    // The number has 308 digits, and a comma after every third from the right makes (308 - 1) / 3
    // = 102 commas.
    EXPECT_EQ(FormatWithSpec(0x1p1023, "#,#").Length(), 308 + 102);
    EXPECT_TRUE(FormatWithSpec(-0x1p1023, "-0.0").View().ends_with("112068608.0"));
    const std::string zeros(2000, '0');
    EXPECT_EQ(FormatWithSpec(0.5, ScriptString("0.0" + zeros)).View(), "0.5" + zeros);
    ExpectFormats({{-kInfinity, "-0", "-inf"}, {kInfinity, "0.0e", "inf.0"}, {-kNan, "+0", "nan"}});
}

TEST_F(DecimalComma, FormatUsesTheSeparators) {
    // The format itself keeps the comma and the point in their usual roles. Only the output
    // changes.
    ExpectFormats({{1234567.5, "#,##0.00", "1.234.567,50"}});
}

TEST(Str, ItIsFixedForModerateNumbersAndAlikeOnEveryPlatform) {
    // Fixed notation reaches from 0.00001 to 1000000 in size, with seven significant digits:
    // 9.99999999 rounds to 10.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {2.0 / 3, "0.6666667"},
        {9.99999999, "10"},
        {-1000000, "-1000000"},
        {1000001, "1.000001e+06"},
        {0.00001, "0.00001"},
        {0.000001, "1.000000e-06"},
        {1e300, "1.000000e+300"},
        {kInfinity, "inf"},
        {-kInfinity, "-inf"},
        {kNan, "nan"},
        {-kNan, "nan"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(GetCharStringOps().Str(number), text);
}

}  // namespace
