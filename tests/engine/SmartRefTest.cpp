/*
 * Checks that an object shared through SmartRef is destroyed exactly once, when its last reference
 * goes, and not before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SmartRef.h"

namespace {

// There is no virtual destructor, so ~Counted runs only if the SmartRef<Base> made from
// MakeRef<Counted> still destroys the object as its real type.
struct Base {};

struct Counted : Base {
    explicit Counted(int& destructionCount) : destructions(destructionCount) {}
    ~Counted() { ++destructions; }

    int& destructions;
};

TEST(SmartRef, TheLastOfManyReferencesDeletesTheObjectOnce) {
    int destructions = 0;
    SmartRef<Base> last = MakeRef<Counted>(destructions);
    // 70,000 references are more than a 16-bit counter can hold (65,535).
    std::vector<SmartRef<Base>> copies(70'000, last);
    copies.clear();
    // Assigning a reference to itself must not release the object, although it is the only
    // reference left.
    const SmartRef<Base>& same = last;
    last = same;
    EXPECT_EQ(destructions, 0);

    last = nullptr;
    EXPECT_EQ(destructions, 1);
    EXPECT_FALSE(last);
}

}  // namespace
