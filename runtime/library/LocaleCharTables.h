#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/ScriptString.h"

// What the user's locale says about every byte, asked once so that single bytes never cost a system call.
class LocaleCharTables {
public:
    LocaleCharTables();

    // Whether the code page has double-byte characters: a lead byte and one more.
    bool IsMultiByte() const { return isMultiByte; }
    bool IsLeadByte(char byte) const { return leadByteFlags[Index(byte)]; }

    // Whether every byte below 128 is a character of its own, as in all the double-byte code pages of Windows.
    bool LeadBytesAreHigh() const { return leadBytesAreHigh; }

    // These hold for bytes that are a character of their own.
    char Upper(char byte) const { return upperMap[Index(byte)]; }
    char Lower(char byte) const { return lowerMap[Index(byte)]; }
    bool IsSpaceOrBlank(char byte) const { return spaceFlags[Index(byte)]; }

    // A text in one case, as the system converts it. That keeps its length and where its characters begin.
    ScriptString Uppercase(ScriptString text) const;
    ScriptString Lowercase(ScriptString text) const;

    // Upper-cases in place, as Uppercase does, the characters that begin in the first `count` bytes of `text`, which
    // begins where a character does. Gives how many bytes that took: one more than `count` when a character that
    // begins in them ends after them.
    size_t UppercaseInPlace(std::span<char> text, size_t count) const { return ConvertCase(text, count, true); }

    // The bits in which the bytes that have this upper case differ from it.
    uint8_t CaseBits(char upper) const { return caseBits[Index(upper)]; }

    // The C1_ bits of a character of one or two bytes.
    uint16_t ClassOf(std::string_view character) const;

    // The character that begins at the offset. It is cut short when its lead byte ends the text.
    std::string_view CharacterAt(std::string_view text, size_t offset) const {
        return text.substr(offset, IsLeadByte(text[offset]) ? 2 : 1);
    }

    bool IsCutShort(std::string_view character) const { return character.size() == 1 && IsLeadByte(character[0]); }

    int32_t CountCharacters(std::string_view text) const;

    // The bytes that the first `count` characters take, or all of them when there are fewer.
    int32_t CharEndByteOffset(std::string_view text, int64_t count) const;

    // The position, from 1, of the first byte of character `index`: 0 before the first, past the end after the last.
    int64_t CharIndexToByteOffset(std::string_view text, int32_t index) const {
        return index < 1 || text.empty() ? 0 : int64_t{CharEndByteOffset(text, index - 1)} + 1;
    }

private:
    template <typename Entry>
    using Table = std::array<Entry, 256>;

    static uint8_t Index(char byte) { return static_cast<uint8_t>(byte); }

    ScriptString ConvertCase(ScriptString text, bool toUpper) const;
    size_t ConvertCase(std::span<char> text, size_t count, bool toUpper) const;

    bool isMultiByte = false;
    bool leadBytesAreHigh = true;
    Table<bool> leadByteFlags{};
    Table<bool> spaceFlags{};
    Table<char> upperMap{};
    Table<char> lowerMap{};
    Table<uint8_t> caseBits{};
    Table<uint16_t> classes{};
};
