#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quesa {

enum class TokenKind : uint8_t {
    Word,  // Names and numbers alike.
    String,
    Label,    // name:
    Pointer,  // name>
    Open,
    Close,
    End,
};

// 3DMF text cut into tokens, the last of which is End. Parentheses are paired, so skipping an object takes no time.
class Tokens {
public:
    explicit Tokens(std::string_view source);

    size_t Count() const { return tokens.size(); }
    TokenKind Kind(size_t index) const { return tokens[index].kind; }

    // Without the mark of a label or pointer.
    std::string_view Text(size_t index) const { return text.substr(tokens[index].offset, tokens[index].length); }

    // Whether a name and an opening parenthesis stand here.
    bool StartsObject(size_t index) const {
        return Kind(index) == TokenKind::Word && Kind(index + 1) == TokenKind::Open;
    }

    // The partner of the opening parenthesis at `index`, or End when it has none.
    size_t Closing(size_t index) const { return tokens[index].closing; }

    size_t Line(size_t index) const;

private:
    struct Token {
        TokenKind kind;
        uint32_t offset;
        uint32_t length;
        uint32_t closing = 0;
    };

    size_t Scan(size_t start);
    size_t ScanWord(size_t start);
    void Add(TokenKind kind, size_t start, size_t end);
    void PairParentheses();

    std::string_view text;
    std::vector<Token> tokens;
};

}  // namespace quesa
