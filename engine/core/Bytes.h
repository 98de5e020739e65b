// Helpers on bytes that know ASCII only, whatever the locale.
#pragma once

#include <cstdint>
#include <cstring>

// The areas may overlap.
inline void CopyBytes(void* destination, const void* source, int32_t count) {
    // A negative count copies nothing; converted to size_t it would be enormous.
    if (count > 0) std::memmove(destination, source, static_cast<size_t>(count));
}

constexpr bool IsSpaceByte(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

constexpr bool IsDigitAscii(char byte) {
    return byte >= '0' && byte <= '9';
}

constexpr bool IsUpperAscii(char byte) {
    return byte >= 'A' && byte <= 'Z';
}

constexpr bool IsLowerAscii(char byte) {
    return byte >= 'a' && byte <= 'z';
}

constexpr char ToUpperAscii(char byte) {
    // Bytes outside a to z, those above 0x7F included, come back unchanged. For 'q' this is 0x71 -
    // 0x61 + 0x41 = 0x51, 'Q'.
    return IsLowerAscii(byte) ? static_cast<char>(byte - 'a' + 'A') : byte;
}

constexpr char ToLowerAscii(char byte) {
    return IsUpperAscii(byte) ? static_cast<char>(byte - 'A' + 'a') : byte;
}
