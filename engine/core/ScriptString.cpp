/*
 * Implements strings as counted references to records that hold the text and a final NUL, with nil
 * for the empty string. Copies share a record, so a function that writes in place first makes sure
 * that it holds the only reference. New text goes through NewRecord, while single bytes usually
 * come from a static table. Join fills its new record before the caller lets go of the old one, so
 * its arguments may point into the string being replaced.
 */
#include "engine/core/ScriptString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>

#include "engine/core/Bytes.h"
#include "engine/core/SmallBlocks.h"

namespace {

constexpr uint64_t kMaxLength = std::numeric_limits<int32_t>::max();
constexpr size_t kOverhead = sizeof(StringRecord) + 1;  // The record and the final NUL.

// The text has to follow the record directly, just as in the blocks that NewRecord allocates.
struct OneByteRecord {
    StringRecord record;
    char text[2];
};

// The table holds one reference to each of its records, so they are never freed and never changed in place.
constinit std::array<OneByteRecord, 256> oneByteRecords = [] {
    std::array<OneByteRecord, 256> records{};
    for (size_t byte = 0; byte < records.size(); ++byte) records[byte] = {{1, 1, 1}, {static_cast<char>(byte), '\0'}};
    return records;
}();

void SetLength(StringRecord& record, size_t length) {
    record.length = static_cast<int32_t>(length);
    record.Text()[length] = '\0';
}

StringRecord* NewRecord(uint64_t length, uint64_t capacity) {
    // Lengths are stored as int32_t, so a larger request is treated like a lack of memory.
    if (capacity > kMaxLength) throw std::bad_alloc();
    void* block = SmallBlockAlloc(static_cast<size_t>(capacity) + kOverhead);
    auto* record = new (block) StringRecord{1, static_cast<int32_t>(capacity), 0};
    SetLength(*record, static_cast<size_t>(length));
    return record;
}

// Room to spare is a convenience: when memory is too short for it, the text alone may still fit.
StringRecord* NewRecordWithRoom(uint64_t length) {
    constexpr uint64_t kLeastRoom = 16;
    if (length >= kMaxLength) return NewRecord(length, length);
    try {
        // A length of 100 gets a capacity of 100 + 50 + 16 = 166. The sum is made in 64 bits, so
        // it can't wrap before it is limited.
        return NewRecord(length, std::min(length + length / 2 + kLeastRoom, kMaxLength));
    } catch (const std::bad_alloc&) {
        return NewRecord(length, length);
    }
}

ScriptString Join(std::string_view head, std::string_view tail, bool withRoom = false) {
    const uint64_t length = uint64_t{head.size()} + tail.size();
    StringRecord* record = withRoom ? NewRecordWithRoom(length) : NewRecord(length, length);
    std::memcpy(record->Text(), head.data(), head.size());
    std::memcpy(record->Text() + head.size(), tail.data(), tail.size());
    return ScriptString::Adopt(record);
}

// The part of the range from `begin` up to `end` that lies inside the source.
ScriptString Slice(const ScriptString& source, int64_t begin, int64_t end) {
    // Position 2 and count 10 in a text of 5 bytes ask for 2 up to 12 and get 2 up to 5, three
    // bytes. A range that covers everything shares the source's record instead of copying it.
    begin = std::max<int64_t>(begin, 0);
    end = std::min<int64_t>(end, source.Length());
    if (begin >= end) return {};
    if (end - begin == source.Length()) return source;
    return std::string_view(StringText(source) + begin, static_cast<size_t>(end - begin));
}

}  // namespace

void FreeStringRecord(StringRecord* record) noexcept {
    // The block's size is worked out from the capacity again, so the capacity must never change
    // after the allocation.
    SmallBlockFree(record, static_cast<size_t>(record->capacity) + kOverhead);
}

ScriptString::ScriptString(std::string_view text) {
    if (text.size() == 1) {
        *this = OfByte(text[0]);
    } else if (!text.empty()) {
        record = NewRecord(text.size(), text.size());
        std::memcpy(record->Text(), text.data(), text.size());
    }
}

ScriptString ScriptString::OfByte(char byte) noexcept {
    StringRecord* shared = &oneByteRecords[static_cast<uint8_t>(byte)].record;
    // Together with the table's own reference the count is now at least 2, so the functions that
    // write in place will make a copy.
    StringAddRef(shared);
    return Adopt(shared);
}

char* StringAllocate(ScriptString& string, int64_t length) {
    const auto size = static_cast<uint64_t>(length);
    // Zero or a negative length gives the empty string, and the returned pointer then leads to the
    // scratch byte.
    string = ScriptString::Adopt(length > 0 ? NewRecord(size, size) : nullptr);
    return StringWritableAt(string, 0);
}

void StringAssignChars(ScriptString& string, const char* chars, int32_t length) {
    ScriptString copy;  // `chars` may point into the string.
    char* text = StringAllocate(copy, length);
    if (chars) CopyBytes(text, chars, length);
    string = std::move(copy);
}

char* StringWritableAt(ScriptString& string, int32_t index) {
    static char scratch;
    // An empty string has no record to write to. The caller gets a byte that all empty strings
    // share, whatever the index, and nothing written there becomes part of the string.
    if (string.IsEmpty()) return &(scratch = '\0');
    // Other strings hold this record too, so the write must go to a private copy.
    if (string.Record()->refCount != 1) string = Join(string.View(), "");
    return string.Record()->Text() + index;
}

void StringAppendBytes(ScriptString& string, std::string_view tail) {
    if (tail.empty()) return;
    StringRecord* record = string.Record();
    const bool isPrivate = record && record->refCount == 1;
    if (isPrivate && tail.size() <= static_cast<size_t>(record->capacity - record->length)) {
        char* end = record->Text() + record->length;
        if (tail.size() == 1) {
            *end = tail[0];
        } else {
            std::memcpy(end, tail.data(), tail.size());
        }
        SetLength(*record, static_cast<size_t>(record->length) + tail.size());
    } else {
        // Only a private string gets room to spare. Adding one byte to a private "ab" without room
        // makes the capacity 3 + 1 + 16 = 20, so the next 17 single bytes fit in place. A shared
        // or empty string gets an exact fit.
        string = Join(string.View(), tail, isPrivate);
    }
}

ScriptString StringLeft(const ScriptString& source, int32_t count) {
    return Slice(source, 0, count);
}

ScriptString StringRight(const ScriptString& source, int32_t count) {
    // In 64 bits even the lowest negative count can't overflow; it puts the beginning past the
    // end, which gives an empty string.
    return Slice(source, int64_t{source.Length()} - count, source.Length());
}

ScriptString StringMid(const ScriptString& source, int32_t position, int32_t count) {
    return Slice(source, position, int64_t{position} + count);
}

ScriptString StringMidToEnd(const ScriptString& source, int32_t position) {
    return Slice(source, position, source.Length());
}

ScriptString StringConcat(const ScriptString& a, const ScriptString& b) {
    if (b.IsEmpty()) return a;
    if (a.IsEmpty()) return b;
    return Join(a.View(), b.View());
}

ScriptString StringAppendChar(const ScriptString& source, char byte) {
    return Join(source.View(), std::string_view(&byte, 1));
}

ScriptString IntegerToString(int32_t value) {
    // The size includes the NUL of the literal, 12 bytes in all. The longest number needs 11, and
    // to_chars writes no NUL.
    char digits[sizeof "-2147483648"];
    return std::string_view(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}
