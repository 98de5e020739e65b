#pragma once

#include <bit>
#include <cstdint>

namespace sort_indexed {

// Quicksort that turns to heapsort where it keeps splitting badly. Every loop tests its bounds and none relies on a
// sentinel, so a comparison that is no ordering (NaNs) spoils only the order.
template <typename Compare, typename Swap>
class Sorter {
public:
    Sorter(Compare& compare, Swap& swap) : compare(compare), swap(swap) {}

    void Sort(int32_t lo, int32_t hi, int splitsLeft) {
        while (hi - lo > kShortRange) {
            if (splitsLeft-- == 0) return HeapSort(lo, hi);
            const int32_t pivot = Partition(lo, hi);
            Sort(lo, pivot, splitsLeft);
            lo = pivot + 1;
        }
        InsertionSort(lo, hi);
    }

private:
    static constexpr int32_t kShortRange = 8;

    bool Before(int32_t i, int32_t j) { return compare(i, j) < 0; }

    void InsertionSort(int32_t lo, int32_t hi) {
        for (int32_t next = lo; next < hi; ++next) {
            for (int32_t i = next; i > lo && Before(i, i - 1); --i) swap(i, i - 1);
        }
    }

    // Splits the range around the median of three of its elements, and returns where that one ends up.
    int32_t Partition(int32_t lo, int32_t hi) {
        const int32_t middle = lo + (hi - lo) / 2;
        int32_t left = lo + 1;
        int32_t right = hi - 1;
        if (Before(middle, left)) swap(middle, left);
        if (Before(right, middle)) swap(right, middle);
        if (Before(middle, left)) swap(middle, left);
        swap(lo, middle);

        while (true) {
            while (left <= right && Before(left, lo)) ++left;
            while (left <= right && Before(lo, right)) --right;
            if (left >= right) break;
            swap(left++, right--);
        }
        if (right != lo) swap(lo, right);
        return right;
    }

    void HeapSort(int32_t lo, int32_t hi) {
        const int32_t count = hi - lo;
        for (int32_t node = count / 2 - 1; node >= 0; --node) SiftDown(lo, node, count);
        for (int32_t last = count - 1; last > 0; --last) {
            swap(lo, lo + last);
            SiftDown(lo, 0, last);
        }
    }

    void SiftDown(int32_t base, int32_t node, int32_t count) {
        while (node < count / 2) {
            int32_t child = 2 * node + 1;
            if (child + 1 < count && Before(base + child, base + child + 1)) ++child;
            if (!Before(base + node, base + child)) return;
            swap(base + node, base + child);
            node = child;
        }
    }

    Compare& compare;
    Swap& swap;
};

}  // namespace sort_indexed

// Sorts the positions `lo` (0 or more) to `hi` - 1 of a sequence that only the callables know, in n log n steps at
// worst and without allocating. compare(i, j) is below, at or above 0 as element i sorts before, with or after element
// j; swap(i, j) exchanges two different elements. Equal elements may change their order.
template <typename Compare, typename Swap>
void SortIndexed(int32_t lo, int32_t hi, Compare compare, Swap swap) {
    if (lo >= hi) return;
    const int splits = 2 * static_cast<int>(std::bit_width(static_cast<uint32_t>(hi - lo)));
    sort_indexed::Sorter(compare, swap).Sort(lo, hi, splits);
}
