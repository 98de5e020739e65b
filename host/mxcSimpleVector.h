#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// A growable array that grows by `growBy` elements while it is small and by half once it is large, so that small
// arrays stay small and filling a large one takes linear time.
//
// The operations that copy an element out or take an index (Get, First, Last, Pop, Insert, Remove) never leave the
// storage: out of range they yield a default element or do nothing. `operator[]` is for indexes known to be in range.
template <typename T, size_t growBy = 16>
class mxcSimpleVector {
public:
    mxcSimpleVector() = default;
    mxcSimpleVector(std::initializer_list<T> elements) : items(elements) {}

    size_t Count() const { return items.size(); }
    size_t Capacity() const { return items.capacity(); }
    bool IsEmpty() const { return items.empty(); }

    T& operator[](size_t index) { return items[index]; }
    const T& operator[](size_t index) const { return items[index]; }

    T Get(size_t index) const { return index < Count() ? items[index] : T(); }
    T First() const { return Get(0); }
    T Last() const { return Get(Count() - 1); }

    // Returns the new element's index.
    size_t Append(T element) {
        MakeRoom();
        items.push_back(std::move(element));
        return Count() - 1;
    }

    void Insert(size_t index, T element) {
        if (index > Count()) return;
        MakeRoom();
        items.insert(items.begin() + index, std::move(element));
    }

    T Pop() {
        if (IsEmpty()) return T();
        T last = std::move(items.back());
        items.pop_back();
        return last;
    }

    // The element is destroyed only when the array is whole again, so its destructor may look at the array.
    void Remove(size_t index) {
        if (index >= Count()) return;
        [[maybe_unused]] const T removed = std::move(items[index]);
        items.erase(items.begin() + index);
        if (Capacity() - Count() > 2 * GrowthStep()) SetCapacity(growBy * (Count() / growBy + 1));
    }

    void Clear() { std::exchange(items, {}); }

    // Never drops an element: the capacity stays at least the count.
    void SetCapacity(size_t capacity) {
        std::vector<T> storage;
        storage.reserve(std::max(capacity, Count()));
        for (T& item : items) storage.push_back(std::move(item));
        items.swap(storage);
    }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    static constexpr size_t kLargeCount = 8 * growBy;

    size_t GrowthStep() const { return Count() < kLargeCount ? growBy : Count() / 2 / growBy * growBy; }

    void MakeRoom() {
        if (Count() == Capacity()) items.reserve(Capacity() + GrowthStep());
    }

    std::vector<T> items;
};
