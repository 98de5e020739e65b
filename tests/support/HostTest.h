#pragma once

#include <gtest/gtest.h>

#include "devhost/Object.h"

// A test with a host of its own. It fails when a string or object is leaked or released too often; a derived
// fixture's Objects are gone by then.
class HostTest : public testing::Test {
protected:
    ~HostTest() override { EXPECT_EQ(host.heap.FaultsAndLeaks(), std::vector<std::string>{}); }

    devhost::Host host;
};
