#include "runtime/library/LocaleCharTables.h"

#include "platform/WindowsApi.h"
#include "runtime/library/TextAlgorithms.h"

namespace {

constexpr size_t kFirstHighByte = 0x80;

uint16_t AskClassOf(std::string_view character) {
    WORD classes[2] = {};  // The system may write one for each byte.
    GetStringTypeExA(LOCALE_USER_DEFAULT, CT_CTYPE1, character.data(), static_cast<int>(character.size()), classes);
    return classes[0];
}

}  // namespace

LocaleCharTables::LocaleCharTables() {
    for (size_t index = 0; index < leadByteFlags.size(); ++index) {
        const auto byte = static_cast<char>(index);
        upperMap[index] = lowerMap[index] = byte;
        if (IsDBCSLeadByte(static_cast<BYTE>(index))) {
            leadByteFlags[index] = isMultiByte = true;
            leadBytesAreHigh = leadBytesAreHigh && index >= kFirstHighByte;
            continue;
        }
        CharUpperBuffA(&upperMap[index], 1);
        CharLowerBuffA(&lowerMap[index], 1);
        caseBits[Index(upperMap[index])] |= Index(static_cast<char>(byte ^ upperMap[index]));
        classes[index] = AskClassOf({&byte, 1});
        spaceFlags[index] = classes[index] & (C1_SPACE | C1_BLANK);
    }
}

ScriptString LocaleCharTables::Uppercase(ScriptString text) const {
    return ConvertCase(std::move(text), true);
}

ScriptString LocaleCharTables::Lowercase(ScriptString text) const {
    return ConvertCase(std::move(text), false);
}

ScriptString LocaleCharTables::ConvertCase(ScriptString text, bool toUpper) const {
    const Table<char>& map = toUpper ? upperMap : lowerMap;
    if (!isMultiByte) return MapBytes(text, [&](char byte) { return map[Index(byte)]; });
    char* bytes = StringWritableAt(text, 0);
    const size_t length = text.View().size();  // Nothing, when there was no memory for a copy.
    ConvertCase({bytes, length}, length, toUpper);
    return text;
}

// The system changes no character by what stands beside it, so the single bytes may take the table's answer and the
// double-byte characters go to the system a run at a time. Most texts then need no call at all, and a text converted
// in parts that end where characters do comes out as it does whole.
size_t LocaleCharTables::ConvertCase(std::span<char> text, size_t count, bool toUpper) const {
    const Table<char>& map = toUpper ? upperMap : lowerMap;
    size_t offset = 0;
    while (offset < count) {
        for (; offset < count && !IsLeadByte(text[offset]); ++offset) text[offset] = map[Index(text[offset])];
        size_t end = offset;
        while (end < count && IsLeadByte(text[end])) end = std::min(end + 2, text.size());
        if (end > offset) (toUpper ? CharUpperBuffA : CharLowerBuffA)(&text[offset], static_cast<DWORD>(end - offset));
        offset = end;
    }
    return offset;
}

uint16_t LocaleCharTables::ClassOf(std::string_view character) const {
    return character.size() == 1 ? classes[Index(character[0])] : AskClassOf(character);
}

int32_t LocaleCharTables::CountCharacters(std::string_view text) const {
    int32_t count = 0;
    for (size_t offset = 0; offset < text.size(); offset += CharacterAt(text, offset).size()) ++count;
    return count;
}

int32_t LocaleCharTables::CharEndByteOffset(std::string_view text, int64_t count) const {
    size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) offset += CharacterAt(text, offset).size();
    return static_cast<int32_t>(offset);
}
