/*
 * Cuts script text into tokens, choosing a reader by the first character. The readers share a
 * position that only moves forward, and a small record of the current statement, which tells an
 * assignment from a comparison when an "=" turns up. A line end starts that record afresh.
 */
#include "compiler/frontend/Scanner.h"

#include <cstring>
#include <limits>
#include <unordered_map>

#include "engine/core/Bytes.h"
#include "engine/core/CaseFold.h"
#include "runtime/library/ParseNumber.h"

namespace {

bool IsAsciiWordCharacter(char c) {
    return IsUpperAscii(c) || IsLowerAscii(c) || IsDigitAscii(c) || c == '_';
}

// All bytes from 0x80 up belong to words, which keeps names with non-ASCII letters in one piece.
// The cast matters where char is signed.
bool IsWordCharacter(char c) {
    return IsAsciiWordCharacter(c) || static_cast<uint8_t>(c) >= 0x80;
}

int KeywordOr(int otherwise, std::string_view word) {
    static const std::unordered_map<std::string_view, int, NoCaseHash, NoCaseEqual> kKeywordTable = {
#define X(code, text) {text, code},
        QUILLET_KEYWORDS(X)
#undef X
    };
    const auto found = kKeywordTable.find(word);
    return found == kKeywordTable.end() ? otherwise : found->second;
}

Token NumberToken(std::string_view text) {
    constexpr size_t kMostIntegerDigits = 10;
    if (text.size() > Scanner::kLongestToken) return {OVERLONG_TOKEN};
    const double value = TextToDouble(text);
    // 2147483647 is a NUMBER and 2147483648 a FLOATNUMBER. So is 00000000001, whose eleven digits
    // are too many whatever their value.
    const bool isInteger = text.find('.') == text.npos && text.size() <= kMostIntegerDigits &&
                           value <= std::numeric_limits<int32_t>::max();
    return {isInteger ? NUMBER : FLOATNUMBER, {}, value};
}

}  // namespace

double TextToDouble(std::string_view text) {
    const size_t point = std::min(text.find('.'), text.size());
    double value = 0;
    for (const char digit : text.substr(0, point)) value = value * 10 + (digit - '0');

    // The weight is itself rounded at each division, which is how the result can stray from the
    // nearest Double.
    double weight = 1;
    // Without a point, `point + 1` would lie beyond the text and substr would throw.
    for (const char digit : text.substr(std::min(point + 1, text.size()))) {
        weight /= 10;
        // The product is exact and only the sum is rounded. Not every C library's fma can be trusted with that.
        value = static_cast<double>(value + static_cast<__float128>(weight) * (digit - '0'));
    }
    return value;
}

Token Scanner::NextToken() {
    Token token = ScanToken();
    while (afterNewline && token.code == ENDL) token = ScanToken();
    // The flag starts out true, so blank lines and comments at the top of a script give no ENDL.
    afterNewline = token.code == ENDL;
    return token;
}

Token Scanner::ScanToken() {
    position += std::strspn(position, " \t");
    const char first = *position;
    // The position stays on the NUL, so further calls give the same token.
    if (first == '\0') return {END_OF_TEXT};
    // Digits are word characters too, so they are tested first: "12ab" is a number and then a
    // word.
    if (IsDigitAscii(first)) return ScanNumber();
    if (IsWordCharacter(first) || first == '~') return ScanWord();
    if (first == '#') return ScanDirective();
    return ScanPunctuation();
}

Token Scanner::ScanPunctuation() {
    const char first = *position++;
    switch (first) {
        case '"': return ScanString();
        case '&': return ScanRadixNumber();
        case '.': return ScanDot();
        case '=': return ScanEquals();
        case '\'': return SkipComment();
        case '/': return Accept('/') ? SkipComment() : Token{'/'};
        case '>': return {Accept('=') ? int{GE_RELOP} : '>'};
        case '<': return {Accept('=') ? LE_RELOP : Accept('>') ? int{NE_RELOP} : '<'};
        case ',': RuleOutAssignment(); break;
        case '(': ++statement.parenDepth; break;
        case ')': --statement.parenDepth; break;
        // "\r\n" is one line end; either character alone is one as well.
        case '\r': Accept('\n'); [[fallthrough]];
        case '\n':
            // Counted here rather than in NextToken, so that blank lines count although they give
            // no token of their own.
            ++currentLine;
            statement = {};
            return {ENDL};
    }
    return {first};
}

Token Scanner::ScanWord() {
    // The first character is taken untested, which lets "~" begin a word but not continue one.
    const std::string_view word = TakeWhile(position++, IsWordCharacter);
    CountWords(1);
    if (word.size() > kLongestToken) return {OVERLONG_TOKEN};
    const int code = KeywordOr(IDENTIFIER, word);
    return code == TK_REM ? SkipComment() : Token{code, word};
}

Token Scanner::ScanDirective() {
    statement.assignPossible = false;
    return {KeywordOr('#', TakeWhile(position++, IsAsciiWordCharacter))};
}

Token Scanner::ScanNumber() {
    RuleOutAssignment();
    const char* start = position;
    const std::string_view whole = TakeWhile(start, IsDigitAscii);
    // Both calls begin at `start`, so the second covers the whole of "12.5". "12." keeps its point
    // and is a FLOATNUMBER.
    return NumberToken(Accept('.') ? TakeWhile(start, IsDigitAscii) : whole);
}

Token Scanner::ScanRadixNumber() {
    RuleOutAssignment();
    const int radix = RadixOfPrefix({position - 1, kRadixPrefixLength});
    if (radix == 0) return {'&'};

    // The increment comes first, to step over the last character of the prefix. The bits wrap at
    // 32 and are then read as signed: FFFFFFFF in radix 16 gives -1.
    uint32_t bits = 0;
    while (DigitValue(*++position) < radix) bits = bits * radix + DigitValue(*position);
    return {NUMBER, {}, static_cast<double>(static_cast<int32_t>(bits))};
}

// Line ends inside a literal are part of its text and are not counted. The end of the text closes it.
Token Scanner::ScanString() {
    RuleOutAssignment();
    literal.clear();
    while (*position != '\0') {
        const char character = *position++;
        // A doubled quote stands for one quote and does not close the literal.
        if (character == '"' && !Accept('"')) break;
        // Characters beyond the limit are still read, so that the closing quote is found.
        if (literal.size() < kLongestStringLiteral) literal += character;
    }
    return {STRING, literal};
}

Token Scanner::ScanDot() {
    if (Accept('.')) return {Accept('.') ? ELLIPSIS : RANGE};
    if (IsDigitAscii(*position)) return NumberToken(TakeWhile(position - 1, IsDigitAscii));
    // Takes back one word, so that "a.b" counts 1 - 1 + 1 = 1 and can still be assigned to.
    CountWords(-1);
    return {'.'};
}

Token Scanner::ScanEquals() {
    const bool assigns = statement.parenDepth == 0 && statement.assignPossible && statement.words == 1;
    // Comes after the decision, so in "a = b = c" the first is an ASSIGN and the second a
    // comparison. In "If a = 1" two words precede it, which makes it a comparison too.
    RuleOutAssignment();
    return {assigns ? int{ASSIGN} : '='};
}

// The line end itself is left unread, so a statement with a comment reports its own line rather than the next.
Token Scanner::SkipComment() {
    position += std::strcspn(position, "\r\n");
    return {ENDL};
}

bool Scanner::Accept(char character) {
    if (*position != character) return false;
    ++position;
    return true;
}

// `start` may lie before the position, to include what has been read already. `belongs` must
// reject NUL, or the scan would leave the text.
std::string_view Scanner::TakeWhile(const char* start, bool (*belongs)(char)) {
    while (belongs(*position)) ++position;
    return {start, position};
}

void Scanner::CountWords(int32_t change) {
    if (statement.parenDepth == 0) statement.words += change;
}

void Scanner::RuleOutAssignment() {
    // Inside parentheses nothing is ruled out, so "a(1, 2) = 3" is still an assignment.
    if (statement.parenDepth == 0) statement.assignPossible = false;
}
