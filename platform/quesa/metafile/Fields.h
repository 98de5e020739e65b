#pragma once

#include <initializer_list>

#include "platform/quesa/core/Color.h"
#include "platform/quesa/core/Object.h"
#include "platform/quesa/metafile/Tokens.h"

namespace quesa {

// Reads the numbers and words of one object, in order. Whatever does not fit throws Failure.
class Fields {
public:
    // `name` is where the object starts.
    Fields(const Tokens& allTokens, size_t name);

    bool IsEmpty() const { return position == end; }
    bool HasWord() const { return tokens.Kind(position) == TokenKind::Word && !tokens.StartsObject(position); }

    std::string_view Word();
    std::string_view Pointer();
    float Number();
    int64_t Integer();
    uint32_t Unsigned();
    Q3Vector Point();
    Color RgbColor();
    Q3UV UV();

    // The number of things that follow. It is checked against what is left, so it is safe to allocate that many.
    uint32_t Count();
    void RequireLeft(uint64_t fieldCount) const;

    uint32_t Index(size_t count);

    // Which of the words stands here.
    size_t Choice(std::initializer_list<std::string_view> words);

    // All the hexadecimal runs that follow.
    std::vector<uint8_t> Bytes();

private:
    const Tokens& tokens;
    size_t position;
    size_t end;
};

}  // namespace quesa
