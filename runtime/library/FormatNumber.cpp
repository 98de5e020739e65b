#include "runtime/library/FormatNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/CaseFold.h"
#include "platform/WindowsApi.h"

namespace {

constexpr size_t kAbsent = std::string_view::npos;
constexpr char kEscape = '\\';
constexpr double kSmallestFixed = 0.00001;
constexpr double kLargestFixed = 1000000.0;

ScriptString LocaleText(LCTYPE item, const char* fallback) {
    char text[16] = {};
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text, sizeof text) > 0 ? text : fallback;
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    return digits.substr(0, digits.find_last_not_of('0') + 1);
}

size_t FindSectionEnd(std::string_view spec) {
    for (size_t i = 0; i < spec.size(); ++i) {
        if (spec[i] == ';') return i;
        if (spec[i] == kEscape) ++i;
    }
    return kAbsent;
}

// What a section asks of the number.
struct Layout {
    explicit Layout(std::string_view section) {
        bool afterPoint = false;
        for (size_t i = 0; i < section.size(); ++i) {
            switch (section[i]) {
                case kEscape: ++i; break;
                case '#':
                case '0':
                    if (!exponent) ++(afterPoint ? fractionPlaces : integerPlaces);
                    break;
                case '.': afterPoint = true; break;
                case '%': percent = true; break;
                case ',': grouping = true; break;
                case 'e':
                case 'E': exponent = true; break;
            }
        }
    }

    int32_t integerPlaces = 0;
    int32_t fractionPlaces = 0;
    bool grouping = false;
    bool percent = false;
    bool exponent = false;
};

// A rounded number without a sign, taken apart.
struct Digits {
    explicit Digits(std::string_view text) {
        const size_t letter = text.find('e');
        if (letter != kAbsent) exponent = text.substr(letter + 1);
        text = text.substr(0, letter);
        const size_t point = text.find('.');
        if (point != kAbsent) fraction = WithoutTrailingZeros(text.substr(point + 1));
        integer = text.substr(0, point);
    }

    std::string_view integer;
    std::string_view fraction;
    std::string_view exponent;  // With its sign. Empty in fixed form.
};

// Walks a section once and fills its places with the digits of a number.
class SectionWriter {
public:
    SectionWriter(const Layout& layout, const Digits& digits, int32_t sign)
        : layout(layout), digits(digits), sign(sign), integerPlacesLeft(static_cast<size_t>(layout.integerPlaces)) {}

    ScriptString Write(std::string_view section) {
        rest = section;
        while (!rest.empty()) {
            switch (const char symbol = Take()) {
                case kEscape: result += rest.empty() ? '\0' : Take(); break;
                case '#':
                case '0': FillPlace(symbol == '0'); break;
                case '.': WritePoint(); break;
                case '+':
                case '-': WriteSign(symbol == '+'); break;
                case '%':
                case '(':
                case ')': result += symbol; break;
                case 'e':
                case 'E': WriteExponent(symbol); break;
            }
        }
        return std::string_view(result);
    }

private:
    static constexpr size_t kGroupSize = 3;

    char Take() {
        const char symbol = rest.front();
        rest.remove_prefix(1);
        return symbol;
    }

    void FillPlace(bool padded) {
        if (exponentShown) return;
        if (afterPoint) {
            FillFractionPlace(padded);
        } else if (integerPlacesLeft > 0) {
            if (!digitShown) WriteDigitsWithoutPlace();
            FillIntegerPlace(integerPlacesLeft--, padded);
        }
    }

    // The leading digits of a number that is longer than its pattern.
    void WriteDigitsWithoutPlace() {
        for (size_t place = digits.integer.size(); place > integerPlacesLeft; --place) FillIntegerPlace(place, false);
    }

    // Place 1 is that of the units.
    void FillIntegerPlace(size_t place, bool padded) {
        const bool hasDigit = place <= digits.integer.size();
        if (!hasDigit && !padded) return;
        if (layout.grouping && digitShown && place % kGroupSize == 0) result += separators.thousands.View();
        result += hasDigit ? digits.integer[digits.integer.size() - place] : '0';
        digitShown = true;
    }

    void FillFractionPlace(bool padded) {
        if (fractionPlacesFilled < digits.fraction.size()) {
            result += digits.fraction[fractionPlacesFilled++];
        } else if (padded) {
            result += '0';
        }
    }

    void WritePoint() {
        if (!std::exchange(afterPoint, true)) result += separators.decimal.View();
    }

    void WriteSign(bool showPlus) {
        if (sign < 0) result += '-';
        if (sign > 0 && showPlus) result += '+';
    }

    void WriteExponent(char letter) {
        if (digits.exponent.empty()) return;
        const bool hidePlus = rest.starts_with('-');
        if (hidePlus || rest.starts_with('+')) Take();
        result += letter;
        result += digits.exponent.substr(hidePlus && digits.exponent[0] == '+' ? 1 : 0);
        exponentShown = true;
    }

    const Layout& layout;
    const Digits& digits;
    const int32_t sign;
    const NumberSeparators separators = LocaleSeparators();
    std::string_view rest;
    std::string result;
    size_t integerPlacesLeft;
    size_t fractionPlacesFilled = 0;
    bool afterPoint = false;
    bool digitShown = false;
    bool exponentShown = false;
};

}  // namespace

NumberSeparators LocaleSeparators() {
    return {LocaleText(LOCALE_STHOUSAND, ","), LocaleText(LOCALE_SDECIMAL, ".")};
}

ScriptString PrintfNumber(double number, bool fixed, int32_t digits) {
    // The sign of a NaN is an accident of the processor and the maths library.
    if (number == 0.0 || std::isnan(number)) number = std::fabs(number);
    const auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
    const int precision = fixed ? digits : digits - 1;

    char usual[64];
    const auto [end, error] = std::to_chars(std::begin(usual), std::end(usual), number, format, precision);
    if (error == std::errc()) return std::string_view(usual, end);

    constexpr int64_t kMostBesideFraction = std::numeric_limits<double>::max_exponent10 + sizeof "-0.";
    ScriptString room;
    char* text = StringAllocate(room, kMostBesideFraction + precision);
    return std::string_view(text, std::to_chars(text, text + room.Length(), number, format, precision).ptr);
}

ScriptString ShortestNumberText(double number, Notation notation, int32_t digits) {
    const double size = std::fabs(number);
    const bool isModerate = size == 0.0 || (size >= kSmallestFixed && size <= kLargestFixed);
    const bool fixed = notation == Notation::BySize ? isModerate : notation == Notation::Fixed;
    if (fixed && isModerate && static_cast<int32_t>(number) == number) {
        return IntegerToString(static_cast<int32_t>(number));
    }

    const ScriptString text = PrintfNumber(number, fixed, digits);
    if (!fixed || digits == 0) return text;
    std::string_view shortest = WithoutTrailingZeros(text.View());
    if (shortest.ends_with('.')) shortest.remove_suffix(1);
    return shortest;
}

std::string_view SelectFormatSection(int32_t sign, const ScriptString& spec) {
    if (CompareNoCase(StringText(spec), "Scientific") == 0) return "-#.000000E+";
    const size_t firstEnd = FindSectionEnd(spec.View());
    const std::string_view first = spec.View().substr(0, firstEnd);
    if (firstEnd == kAbsent || sign > 0) return first;

    const std::string_view others = spec.View().substr(firstEnd + 1);
    const size_t secondEnd = FindSectionEnd(others);
    if (sign < 0) return others.substr(0, secondEnd);
    return secondEnd == kAbsent ? first : others.substr(secondEnd + 1);
}

ScriptString FormatWithSpec(double number, const ScriptString& spec) {
    const int32_t sign = (number > 0.0) - (number < 0.0);
    const std::string_view section = SelectFormatSection(sign, spec);
    const Layout layout(section);
    const double size = std::fabs(number) * (layout.percent ? 100.0 : 1.0);
    const ScriptString text = PrintfNumber(size, !layout.exponent, layout.fractionPlaces + (layout.exponent ? 1 : 0));
    const Digits digits(text.View());
    return SectionWriter(layout, digits, sign).Write(section);
}
