// The engine's byte string: a handle to a shared, counted record. Positions count bytes from 0.
//
// Whatever makes a string throws std::bad_alloc, and leaves its arguments as they were, when there is no memory or the
// length doesn't fit 31 bits.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

// The text follows the record in the same block. It may hold NUL bytes, and one more NUL follows it.
struct StringRecord {
    int32_t refCount;
    int32_t capacity;  // The longest text that the block has room for.
    int32_t length;    // At least 1: the empty string has no record.

    char* Text() { return reinterpret_cast<char*>(this) + sizeof(StringRecord); }
};

void FreeStringRecord(StringRecord* record) noexcept;

inline void StringAddRef(StringRecord* record) noexcept {
    if (record) ++record->refCount;
}

inline void StringRelease(StringRecord* record) noexcept {
    if (record && --record->refCount == 0) FreeStringRecord(record);
}

class ScriptString {
public:
    constexpr ScriptString() noexcept = default;
    ScriptString(std::string_view text);
    ScriptString(const char* text) : ScriptString(std::string_view(text)) {}
    ScriptString(const ScriptString& other) noexcept : record(other.record) { StringAddRef(record); }
    ScriptString(ScriptString&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
    ~ScriptString() { StringRelease(record); }

    ScriptString& operator=(const ScriptString& other) noexcept {
        StringAddRef(other.record);
        StringRelease(std::exchange(record, other.record));
        return *this;
    }

    ScriptString& operator=(ScriptString&& other) noexcept {
        StringRelease(std::exchange(record, std::exchange(other.record, nullptr)));
        return *this;
    }

    // Takes over one reference to a record.
    static ScriptString Adopt(StringRecord* owned) noexcept {
        ScriptString string;
        string.record = owned;
        return string;
    }

    // A string of one byte. It never allocates.
    static ScriptString OfByte(char byte) noexcept;

    // A NUL always follows the bytes of the view.
    std::string_view View() const {
        return record ? std::string_view(record->Text(), static_cast<size_t>(record->length)) : std::string_view("");
    }

    int32_t Length() const { return record ? record->length : 0; }
    bool IsEmpty() const { return !record; }
    StringRecord* Record() const { return record; }

    // Whether the bytes are the same.
    friend bool operator==(const ScriptString& a, const ScriptString& b) { return a.View() == b.View(); }

private:
    StringRecord* record = nullptr;
};

inline void StringAssign(ScriptString& target, const ScriptString& source) noexcept {
    target = source;
}

// The record with one more reference, which the receiver owns.
inline StringRecord* StringCopyOut(const ScriptString& string) noexcept {
    StringAddRef(string.Record());
    return string.Record();
}

inline const char* StringText(const ScriptString& string) {
    return string.View().data();
}

// Gives the string a record of its own, and returns its `length` bytes for the caller to fill. A length of 0 or less
// makes it empty.
char* StringAllocate(ScriptString& string, int64_t length);

// Nil `chars` leave the text for the caller to fill.
void StringAssignChars(ScriptString& string, const char* chars, int32_t length);

// Byte `index` for writing, after giving the string a record of its own. The empty string gives a scratch byte.
char* StringWritableAt(ScriptString& string, int32_t index);

// These grow a record that isn't shared in place, so a run of them takes linear time. The tail may be the string
// itself or a part of it.
void StringAppendBytes(ScriptString& string, std::string_view tail);

inline void StringAppend(ScriptString& string, const ScriptString& other) {
    StringAppendBytes(string, other.View());
}

inline void StringAppendCString(ScriptString& string, const char* text) {
    StringAppendBytes(string, text);
}

// These share the source's record when the result is all of it. Any position and count is allowed: the result is the
// part of the range that lies inside the source.
ScriptString StringLeft(const ScriptString& source, int32_t count);
ScriptString StringRight(const ScriptString& source, int32_t count);
ScriptString StringMid(const ScriptString& source, int32_t position, int32_t count);
ScriptString StringMidToEnd(const ScriptString& source, int32_t position);
ScriptString StringConcat(const ScriptString& a, const ScriptString& b);

ScriptString StringAppendChar(const ScriptString& source, char byte);
ScriptString IntegerToString(int32_t value);
