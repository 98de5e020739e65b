/*
 * Walks through the tokens of one object with a position that moves on by one for each word or
 * pointer taken. The typed readers build on Word and Parse, so they must be called in the order of
 * the text. A word is consumed before its value is checked, so a failed read cannot be tried again
 * as another type.
 */
#include "platform/quesa/metafile/Fields.h"

#include <charconv>
#include <utility>

namespace quesa {
namespace {

// Unlike the C library's conversions, this ignores the locale that the host may have set.
template <typename Value, typename... Options>
Value Parse(std::string_view word, const char* complaint, Options... options) {
    // `std::from_chars` accepts a minus sign but no plus sign.
    if (word.starts_with('+')) word.remove_prefix(1);
    Value value = 0;
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value, options...);
    // The whole word must be used up: 12x stops at the x and fails.
    Require(error == std::errc() && stop == word.data() + word.size(), complaint);
    return value;
}

}  // namespace

// The opening parenthesis is at `name + 1`, so the fields start at `name + 2` and run up to its
// closing partner.
Fields::Fields(const Tokens& allTokens, size_t name)
    : tokens(allTokens), position(name + 2), end(allTokens.Closing(name + 1)) {
    Require(tokens.Kind(end) == TokenKind::Close, "the closing parenthesis is missing");
}

std::string_view Fields::Word() {
    Require(HasWord(), "a number or word is missing");
    return tokens.Text(position++);
}

std::string_view Fields::Pointer() {
    Require(tokens.Kind(position) == TokenKind::Pointer, "a pointer to a label is missing");
    return tokens.Text(position++);
}

float Fields::Number() {
    // Read as a double first, so that a number too small for a float, such as 1e-50, becomes 0
    // instead of an error.
    return static_cast<float>(Parse<double>(Word(), "a number was expected"));
}

int64_t Fields::Integer() {
    return Parse<int64_t>(Word(), "a whole number was expected");
}

uint32_t Fields::Unsigned() {
    // Read as a wider signed number, so that -1 and 4294967296 both reach the range check.
    const int64_t value = Integer();
    Require(std::in_range<uint32_t>(value), "a count or index is out of range");
    return static_cast<uint32_t>(value);
}

Q3Vector Fields::Point() {
    // Braces fix the order of the three calls; the arguments of a function call would not.
    return {Number(), Number(), Number()};
}

Color Fields::RgbColor() {
    return {Number(), Number(), Number()};
}

Q3UV Fields::UV() {
    return {Number(), Number()};
}

uint32_t Fields::Count() {
    const uint32_t count = Unsigned();
    RequireLeft(count);
    return count;
}

void Fields::RequireLeft(uint64_t fieldCount) const {
    // Each counted thing takes at least one token, so the tokens left are an upper limit.
    Require(fieldCount <= end - position, "a count is larger than what follows");
}

uint32_t Fields::Index(size_t count) {
    const uint32_t index = Unsigned();
    Require(index < count, "an index is out of range");
    return index;
}

size_t Fields::Choice(std::initializer_list<std::string_view> words) {
    const auto found = std::ranges::find(words, Word());
    Require(found != words.end(), "a word is not one of those that may stand here");
    return found - words.begin();
}

std::vector<uint8_t> Fields::Bytes() {
    constexpr std::string_view kPrefix = "0x";
    constexpr int kHexadecimal = 16;
    std::vector<uint8_t> bytes;
    while (HasWord() && tokens.Text(position).starts_with(kPrefix)) {
        // One word may carry many bytes: 0x0AFF gives 10 and 255.
        const std::string_view digits = Word().substr(kPrefix.size());
        Require(digits.size() % 2 == 0, "a run of bytes ends in half a byte");
        for (size_t i = 0; i < digits.size(); i += 2) {
            bytes.push_back(Parse<uint8_t>(digits.substr(i, 2), "a hexadecimal byte was expected", kHexadecimal));
        }
    }
    return bytes;
}

}  // namespace quesa
