#pragma once

#include <cstdint>
#include <string>

#include "compiler/frontend/Token.h"

// Turns script text into tokens. It reports no errors: what it cannot read becomes a token that no rule accepts.
class Scanner {
public:
    static constexpr size_t kLongestToken = 2047;
    static constexpr size_t kLongestStringLiteral = 2046;  // The rest of a longer one is dropped.

    // The text is borrowed, and ends at its first NUL.
    explicit Scanner(const char* text) : position(text) {}

    // A comment is a line end, and a run of line ends gives one ENDL.
    Token NextToken();

    // The number of line ends read so far. It stays valid as a reference for the scanner's life.
    const int32_t& CurrentLine() const { return currentLine; }

private:
    // What decides whether an "=" is an assignment: it is the statement's first, outside parentheses, after exactly
    // one (possibly dotted) word and before any comma or literal.
    struct Statement {
        int32_t parenDepth = 0;
        int32_t words = 0;
        bool assignPossible = true;
    };

    Token ScanToken();
    Token ScanWord();
    Token ScanDirective();
    Token ScanNumber();
    Token ScanRadixNumber();
    Token ScanString();
    Token ScanDot();
    Token ScanEquals();
    Token ScanPunctuation();
    Token SkipComment();

    bool Accept(char character);
    std::string_view TakeWhile(const char* start, bool (*belongs)(char));
    void CountWords(int32_t change);
    void RuleOutAssignment();

    const char* position;
    int32_t currentLine = 0;
    bool afterNewline = true;
    Statement statement;
    std::string literal;
};

// The value that the language gives to digits with an optional fraction. It can differ from the nearest Double in the
// last bits.
double TextToDouble(std::string_view text);
