/*
 * Tests the layer between plug-in code and its host: services found by name, counted references to
 * host strings, and callbacks that the host may call. The last test turns to the simulated host's
 * heap, whose list of faults and leaks has to be right before other tests can rely on it.
 */
#include <new>

#include "host/Callback.h"
#include "host/HostReference.h"
#include "host/Services.h"
#include "tests/support/HostTest.h"

namespace {

class ServicesTest : public HostTest {
protected:
    // Services are looked up through the resolver installed here, so this has to happen before a
    // test calls one.
    ServicesTest() { host.Enter(SetServiceResolver); }
};

TEST_F(ServicesTest, AMissingServiceYieldsZeroUntilTheHostOffersItAndIsThenCached) {
    HostService<double()> version("MOXIGetMXVersion");
    host.withheldServices = {"MOXIGetMXVersion"};
    // A failed lookup is not remembered, so the same object finds the service once it is offered.
    // After that, withholding it again changes nothing.
    EXPECT_EQ(version(), 0.0);
    host.withheldServices = {};
    EXPECT_EQ(version(), host.version);
    host.withheldServices = {"MOXIGetMXVersion"};
    EXPECT_EQ(version(), host.version);
}

TEST_F(ServicesTest, ReplacingAReferenceWithItselfKeepsTheStringAlive) {
    HostStringRef string = HostStringRef::Adopt(MOXIBuildString("abc", 2));
    // The new reference must be taken before the old one is released, or the string would be gone
    // in between. Its text is "ab" because only 2 bytes of "abc" were asked for.
    string = HostStringRef::Share(string.Get());
    EXPECT_EQ(HostStringText(string.Get()), "ab");
    EXPECT_EQ(HostStringText(nullptr), "");
}

int32_t PositiveOrThrow(int32_t value) {
    return value > 0 ? value : throw std::bad_alloc();
}

TEST(Callback, KeepsExceptionsFromTheHost) {
    const auto entry = reinterpret_cast<int32_t (*)(int32_t)>(Callback<PositiveOrThrow>());
    EXPECT_EQ(entry(7), 7);
    // The bad_alloc thrown for -7 stops at the entry point, and the caller gets zero.
    EXPECT_EQ(entry(-7), 0);
}

TEST(Heap, ReportsLeaksAndOverReleases) {
    devhost::Heap heap;
    const devhost::Class thing{.name = "Thing", .objectSize = sizeof(int32_t)};
    const HostString string = heap.NewString("text");
    const HostObject object = heap.NewObject(thing);
    EXPECT_EQ(heap.FaultsAndLeaks(), (std::vector<std::string>{"leaked the string \"text\"", "leaked a Thing"}));
    heap.Unlock(string);
    heap.Unlock(object);
    // Asking for the list released nothing: both were still held and could be unlocked normally.
    // The second unlocks below are recorded as faults.
    EXPECT_TRUE(heap.FaultsAndLeaks().empty());
    heap.Unlock(string);
    heap.Unlock(object);
    EXPECT_EQ(heap.FaultsAndLeaks(), (std::vector<std::string>{"a string was used after its last release",
                                                               "an object was used after its last release"}));
}

}  // namespace
