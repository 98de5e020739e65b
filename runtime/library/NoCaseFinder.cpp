#include "runtime/library/NoCaseFinder.h"

#include <emmintrin.h>

#include <bit>

#include "platform/WindowsApi.h"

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

bool SameDoubleByteCharacter(std::string_view a, std::string_view b) {
    if (a == b) return true;
    char both[] = {a[0], a[1], b[0], b[1]};
    CharUpperBuffA(both, sizeof both);
    return both[0] == both[2] && both[1] == both[3];
}

}  // namespace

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

int32_t NoCaseFinder::FindTextDbcs(int32_t offset) const {
    while (offset <= lastOffset) {
        const auto at = static_cast<size_t>(offset);
        if (MatchesCharactersAt(at)) return offset;
        offset += static_cast<int32_t>(tables.CharacterAt(source, at).size());
    }
    return kNotFound;
}

bool NoCaseFinder::MatchesBytesAt(int32_t offset) const {
    return std::equal(target.begin(), target.end(), source.begin() + offset,
                      [this](char a, char b) { return tables.Upper(a) == tables.Upper(b); });
}

bool NoCaseFinder::MatchesCharactersAt(size_t offset) const {
    for (size_t matched = 0; matched < target.size();) {
        const std::string_view wanted = tables.CharacterAt(target, matched);
        const std::string_view found = tables.CharacterAt(source, offset + matched);
        const bool same = wanted.size() == 2 && found.size() == 2 ? SameDoubleByteCharacter(wanted, found)
                                                                  : tables.Upper(wanted[0]) == tables.Upper(found[0]);
        if (!same) return false;
        matched += wanted.size();
    }
    return true;
}
