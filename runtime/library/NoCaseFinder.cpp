#include "runtime/library/NoCaseFinder.h"

#include <emmintrin.h>

#include <bit>

namespace {

// Picks out, sixteen at a time, the bytes that may be one given byte in either case.
class ByteSieve {
public:
    static constexpr int32_t kWidth = sizeof(__m128i);

    ByteSieve(const LocaleCharTables& tables, char byte)
        : caseBits(_mm_set1_epi8(static_cast<char>(tables.CaseBits(tables.Upper(byte))))),
          wanted(_mm_or_si128(_mm_set1_epi8(byte), caseBits)) {}

    // Bit i stands for bytes[i].
    unsigned Candidates(const char* bytes) const {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(block, caseBits), wanted)));
    }

private:
    __m128i caseBits;
    __m128i wanted;
};

}  // namespace

// Each piece is as long as all before it, from the first up to the largest: the first is short, as a search often
// ends soon, and the largest still fits in the processor's cache beside the search that reads it. Past the largest the
// copy takes room for the rest of the text at once, as growing a large block again and again costs more than the
// conversion.
void LazyUppercase::Extend(size_t length) {
    constexpr size_t kFirstPiece = 16;
    constexpr size_t kLargestPiece = 64 * 1024;
    const std::string_view rest = text.substr(first);
    const size_t done = upper.size();
    if (done == rest.size()) return;
    const size_t wanted = std::min(rest.size(), std::max(length, done + std::clamp(done, kFirstPiece, kLargestPiece)));
    const size_t room = std::min(rest.size(), wanted + 1);  // The last character may end a byte further.
    if (room > kLargestPiece) upper.reserve(rest.size());
    upper.append(rest.substr(done, room - done));
    upper.resize(done + tables.UppercaseInPlace({upper.data() + done, room - done}, wanted - done));
}

NoCaseFinder::NoCaseFinder(const LocaleCharTables& tables, const ScriptString& source, const ScriptString& target,
                           int32_t first)
    : tables(tables),
      source(source.View()),
      lastOffset(source.Length() - target.Length()),
      upperSource(tables, source.View(), static_cast<size_t>(first)) {
    if (tables.IsMultiByte()) {
        upperTarget = target.View();
        tables.UppercaseInPlace(upperTarget, upperTarget.size());
    }
    this->target = tables.IsMultiByte() ? std::string_view(upperTarget) : target.View();
}

int32_t NoCaseFinder::FindTextSbcs(int32_t offset) const {
    const ByteSieve first(tables, target.front());
    const ByteSieve last(tables, target.back());
    for (; offset <= int64_t{lastOffset} - (ByteSieve::kWidth - 1); offset += ByteSieve::kWidth) {
        const char* block = source.data() + offset;
        unsigned candidates = first.Candidates(block) & last.Candidates(block + target.size() - 1);
        for (; candidates != 0; candidates &= candidates - 1) {
            const int32_t at = offset + std::countr_zero(candidates);
            if (MatchesBytesAt(at)) return at;
        }
    }
    for (; offset <= lastOffset; ++offset) {
        if (MatchesBytesAt(offset)) return offset;
    }
    return kNotFound;
}

// Both texts are in upper case, so their bytes compare as they are, and a mismatch moves on by a whole character. A
// target that ends in half a character matches wherever a character begins with that lead byte.
//
// Where no byte below 128 leads a character, a run of such bytes is as many characters, and a block of them is
// searched at once; the walk goes a character at a time only over the others. The source's upper case is made as the
// walk comes to it, a block and an occurrence ahead.
int32_t NoCaseFinder::FindTextDbcs(int32_t offset) const {
    const __m128i first = _mm_set1_epi8(target.front());
    const bool sevenBitsAreSingle = tables.LeadBytesAreHigh();
    const size_t lookahead = ByteSieve::kWidth + target.size();  // A block, and an occurrence that begins in it.
    const size_t made = upperSource.First();                     // Where the source's upper case begins.
    std::string_view upper;                                      // As far as it is made.
    while (offset <= lastOffset) {
        const size_t at = static_cast<size_t>(offset) - made;
        if (at + lookahead > upper.size()) upper = upperSource.Through(at + lookahead);
        if (sevenBitsAreSingle && at + ByteSieve::kWidth <= upper.size()) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper.data() + at));
            const auto highBits = static_cast<unsigned>(_mm_movemask_epi8(block));
            const int32_t plain = highBits == 0 ? ByteSieve::kWidth : std::countr_zero(highBits);
            unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, first)));
            for (candidates &= (1u << plain) - 1; candidates != 0; candidates &= candidates - 1) {
                const int skipped = std::countr_zero(candidates);
                if (offset + skipped > lastOffset) return kNotFound;
                if (RestMatchesAt(upper, at + skipped)) return offset + skipped;
            }
            offset += plain;
            if (plain == ByteSieve::kWidth || offset > lastOffset) continue;
        }
        const size_t here = static_cast<size_t>(offset) - made;
        if (upper[here] == target.front() && RestMatchesAt(upper, here)) return offset;
        offset += tables.IsLeadByte(upper[here]) ? 2 : 1;
    }
    return kNotFound;
}

// A separator is often a single byte, which needs no further comparison.
bool NoCaseFinder::RestMatchesAt(std::string_view upper, size_t index) const {
    return target.size() == 1 || upper.substr(index).starts_with(target);
}

bool NoCaseFinder::MatchesBytesAt(int32_t offset) const {
    return std::equal(target.begin(), target.end(), source.begin() + offset,
                      [this](char a, char b) { return tables.Upper(a) == tables.Upper(b); });
}
