/*
 * Cuts 3DMF text into tokens in one pass and pairs the parentheses in a second. Scanning looks at
 * the first character, adds at most one token and returns where to go on, until the text is used
 * up. Tokens hold offsets into the text rather than copies, so the source must outlive them.
 */
#include "platform/quesa/metafile/Tokens.h"

#include <algorithm>

namespace quesa {
namespace {

// The bar between flag words says no more than a space does.
bool IsSpace(char c) {
    // Without the cast, bytes above 127 would be negative where char is signed, and would pass for
    // spaces.
    return static_cast<unsigned char>(c) <= ' ' || c == '|';
}

bool EndsWord(char c) {
    return IsSpace(c) || c == '(' || c == ')' || c == '#' || c == '"' || c == ':' || c == '>';
}

}  // namespace

Tokens::Tokens(std::string_view source) : text(source) {
    for (size_t position = 0; position < text.size();) position = Scan(position);
    Add(TokenKind::End, text.size(), text.size());
    PairParentheses();
}

size_t Tokens::Line(size_t index) const {
    size_t line = 1;
    for (size_t i = 0; i < tokens[index].offset; ++i) {
        line += text[i] == '\n' || (text[i] == '\r' && text.substr(i + 1, 1) != "\n");
    }
    return line;
}

// Returns where the next token may start.
size_t Tokens::Scan(size_t start) {
    const char first = text[start];
    if (IsSpace(first)) return start + 1;
    if (first == '#') return std::min(text.find_first_of("\r\n", start), text.size());
    if (first == '(' || first == ')') {
        Add(first == '(' ? TokenKind::Open : TokenKind::Close, start, start + 1);
        return start + 1;
    }
    if (first == '"') {
        const size_t end = std::min(text.find('"', start + 1), text.size());
        Add(TokenKind::String, start + 1, end);
        // For a string that is never closed this is one past the size of the text, which ends the
        // constructor's loop.
        return end + 1;
    }
    return ScanWord(start);
}

size_t Tokens::ScanWord(size_t start) {
    const size_t end = std::find_if(text.begin() + start, text.end(), EndsWord) - text.begin();
    const char mark = end < text.size() ? text[end] : ' ';
    const TokenKind kind = mark == ':' ? TokenKind::Label : mark == '>' ? TokenKind::Pointer : TokenKind::Word;
    Add(kind, start, end);
    // A label or pointer takes its mark along. That also guarantees progress when a mark stands
    // alone: the word is empty, yet scanning moves on by one.
    return kind == TokenKind::Word ? end : end + 1;
}

void Tokens::Add(TokenKind kind, size_t start, size_t end) {
    tokens.push_back({kind, static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)});
}

void Tokens::PairParentheses() {
    std::vector<uint32_t> open;
    for (uint32_t i = 0; i < tokens.size(); ++i) {
        if (Kind(i) == TokenKind::Open) {
            // Holds until a partner is found, so an unclosed parenthesis leads to End, which must
            // therefore be added before pairing.
            tokens[i].closing = static_cast<uint32_t>(tokens.size() - 1);
            open.push_back(i);
        } else if (Kind(i) == TokenKind::Close && !open.empty()) {
            tokens[open.back()].closing = i;
            open.pop_back();
        }
    }
}

}  // namespace quesa
