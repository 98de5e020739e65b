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

NoCaseFinder::NoCaseFinder(const LocaleCharTables& tables, const ScriptString& source, const ScriptString& target)
    : tables(tables) {
    if (tables.IsMultiByte()) {
        upperSource = tables.Uppercase(source);
        upperTarget = tables.Uppercase(target);
    }
    this->source = tables.IsMultiByte() ? upperSource.View() : source.View();
    this->target = tables.IsMultiByte() ? upperTarget.View() : target.View();
    lastOffset = static_cast<int32_t>(this->source.size()) - static_cast<int32_t>(this->target.size());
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
// searched at once; the walk goes a character at a time only over the others.
int32_t NoCaseFinder::FindTextDbcs(int32_t offset) const {
    const __m128i first = _mm_set1_epi8(target.front());
    const bool sevenBitsAreSingle = tables.LeadBytesAreHigh();
    while (offset <= lastOffset) {
        if (sevenBitsAreSingle && static_cast<size_t>(offset) + ByteSieve::kWidth <= source.size()) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source.data() + offset));
            const auto highBits = static_cast<unsigned>(_mm_movemask_epi8(block));
            const int32_t plain = highBits == 0 ? ByteSieve::kWidth : std::countr_zero(highBits);
            unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, first)));
            for (candidates &= (1u << plain) - 1; candidates != 0; candidates &= candidates - 1) {
                const int32_t at = offset + std::countr_zero(candidates);
                if (at > lastOffset) return kNotFound;
                if (MatchesExactlyAt(at)) return at;
            }
            offset += plain;
            if (plain == ByteSieve::kWidth || offset > lastOffset) continue;
        }
        const char byte = source[static_cast<size_t>(offset)];
        if (byte == target.front() && MatchesExactlyAt(offset)) return offset;
        offset += tables.IsLeadByte(byte) ? 2 : 1;
    }
    return kNotFound;
}

bool NoCaseFinder::MatchesExactlyAt(int32_t offset) const {
    return source.substr(static_cast<size_t>(offset), target.size()) == target;
}

bool NoCaseFinder::MatchesBytesAt(int32_t offset) const {
    return std::equal(target.begin(), target.end(), source.begin() + offset,
                      [this](char a, char b) { return tables.Upper(a) == tables.Upper(b); });
}
