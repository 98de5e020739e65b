/*
 * Pins down the sharing of string records among handles: a copy counts one more reference, a write
 * leaves other handles as they were, and empty text has no record at all. Sharing is observed
 * through the address that Record gives and through refCount, so a needless copy fails a test even
 * if the text is right. Other tests cover arguments at the limits of 32 bits, sources that lie
 * inside their own target, and the cost of growing.
 */
#include "engine/core/ScriptString.h"
#include "tests/library/Support.h"

namespace {

using namespace std::literals;

TEST(ScriptString, HandlesShareAndCountOneRecord) {
    ScriptString a = "a\0b"sv;
    ScriptString b = a;
    EXPECT_EQ(b.Record(), a.Record());
    // Assigning a handle to itself must neither free the record nor change its count.
    StringAssign(b, b);
    EXPECT_EQ(a.Record()->refCount, 2);
    ScriptString c = std::move(b);
    // The reference that StringCopyOut hands out is the one that Adopt takes over. If Adopt
    // counted it again, the count would end at 3.
    c = ScriptString::Adopt(StringCopyOut(c));
    EXPECT_EQ(a.Record()->refCount, 2);
    a = "";
    EXPECT_EQ(a.Record(), nullptr);
    EXPECT_STREQ(StringText(a), "");
    EXPECT_EQ(c.Record()->refCount, 1);
    // Four bytes take in the embedded NUL and the terminator after the b.
    EXPECT_EQ(std::string_view(StringText(c), 4), "a\0b\0"sv);
}

TEST(ScriptString, APartIsWhatLiesInsideTheSource) {
    const ScriptString text = "abcdef";
    // Positions start at 0, and the range is cut to the text: from -2, a length of 4 covers -2 to
    // 1, which leaves "ab". The pairs of kMin and kMax would overflow a 32-bit sum of start and
    // length.
    const std::pair<ScriptString, const char*> cases[] = {
        {StringLeft(text, 2), "ab"},       {StringLeft(text, 0), ""},         {StringLeft(text, kMin), ""},
        {StringRight(text, 2), "ef"},      {StringRight(text, -1), ""},       {StringRight(text, kMin), ""},
        {StringMid(text, -2, 4), "ab"},    {StringMid(text, 6, 1), ""},       {StringMid(text, 2, kMax), "cdef"},
        {StringMid(text, kMin, kMin), ""}, {StringMid(text, kMax, kMax), ""}, {StringMid(text, kMin, kMax), ""},
        {StringMidToEnd(text, 5), "f"},    {StringMidToEnd(text, 6), ""},
    };
    for (const auto& [part, expected] : cases) {
        EXPECT_EQ(part, expected);
        EXPECT_EQ(part.IsEmpty(), *expected == '\0');
    }
    // A result equal to the whole source shares its record instead of copying the text.
    for (const ScriptString& whole : {StringLeft(text, 9), StringRight(text, kMax), StringMid(text, 0, 6),
                                      StringMidToEnd(text, -1), StringConcat(text, ""), StringConcat("", text)}) {
        EXPECT_EQ(whole.Record(), text.Record());
    }
}

TEST(ScriptString, AChangeInPlaceReachesNoOtherHandle) {
    for (const char* start : {"x", "xyz"}) {
        ScriptString written = start;
        *StringWritableAt(written, 0) = '!';
        EXPECT_EQ(written.View(), "!"s + (start + 1));
        EXPECT_EQ(ScriptString(start).View(), start);

        ScriptString grown = start;
        StringAppend(grown, "1");
        StringAppendCString(grown, "2");  // It has room to spare by now.
        // Both handles now share a record with spare room. Appending the 3 into that room would
        // show in this one as well.
        const ScriptString other = grown;
        StringAppend(grown, "3");
        *StringWritableAt(grown, 0) = '!';
        EXPECT_EQ(other.View(), start + "12"s);
    }
    ScriptString empty;
    *StringWritableAt(empty, 0) = '!';
    // The write above must leave no trace: the next caller finds a NUL again.
    EXPECT_EQ(*StringWritableAt(empty, 0), '\0');
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(ScriptString, ItCanBeRebuiltFromItself) {
    ScriptString text = "ab";
    std::string expected = "ab";
    for (int i = 0; i < 9; ++i) {
        // The source is the target, so growing may move the very text that is being read.
        StringAppend(text, text);
        expected += expected;
        ASSERT_STREQ(StringText(text), expected.c_str());
    }
    // The source points into the text being replaced: three characters from the second on are
    // "bab".
    StringAssignChars(text, StringText(text) + 1, 3);
    EXPECT_EQ(StringAppendChar(text, '\0'), "bab\0"sv);
}

TEST(ScriptString, AppendingMovesTheTextRarely) {
    ScriptString text;
    int moves = 0;
    for (int i = 0; i < 200'000; ++i) {
        const StringRecord* before = text.Record();
        StringAppend(text, "ab");
        moves += text.Record() != before;
    }
    EXPECT_EQ(text.Length(), 400'000);
    // Doubling gets from 2 to 400,000 characters in 18 moves, so the limit allows a smaller factor
    // but not growth by a fixed amount.
    EXPECT_LT(moves, 40);
}

TEST(ScriptString, ALengthBeyond31BitsThrowsAndChangesNothing) {
    ScriptString text = "kept";
    EXPECT_THROW(StringAllocate(text, int64_t{kMax} + 1), std::bad_alloc);
    // Cut to 32 bits this would be 5, so the length has to be checked before it is narrowed.
    EXPECT_THROW(StringAllocate(text, (int64_t{1} << 32) + 5), std::bad_alloc);
    EXPECT_EQ(text, "kept");
}

TEST(ScriptString, IntegersAreWrittenInDecimal) {
    EXPECT_EQ(IntegerToString(0), "0");
    // The positive counterpart of kMin does not fit 32 bits, so it cannot simply be negated first.
    EXPECT_EQ(IntegerToString(kMin), "-2147483648");
}

}  // namespace
