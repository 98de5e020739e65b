#include "runtime/library/LocaleCharTables.h"

#include "platform/WindowsApi.h"

namespace {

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
            continue;
        }
        CharUpperBuffA(&upperMap[index], 1);
        CharLowerBuffA(&lowerMap[index], 1);
        caseBits[Index(upperMap[index])] |= Index(static_cast<char>(byte ^ upperMap[index]));
        classes[index] = AskClassOf({&byte, 1});
        spaceFlags[index] = classes[index] & (C1_SPACE | C1_BLANK);
    }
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
