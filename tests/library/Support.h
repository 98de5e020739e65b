/*
 * Gives the library tests their common limits, a printer for ScriptString and a fixture that puts
 * a test in a chosen locale. The fixture switches the simulated machine first and then makes its
 * string operations, and skips the test where the locale cannot be switched.
 */
#pragma once

#include <gtest/gtest.h>

#include <limits>

#include "platform/windows/Simulation.h"
#include "runtime/library/CharStringOps.h"

inline constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// GoogleTest finds this by argument-dependent lookup when it reports a failed comparison.
inline void PrintTo(const ScriptString& string, std::ostream* out) {
    *out << testing::PrintToString(string.View());
}

// A test in another locale than the default, with string operations that were made in it.
template <Simulation::Locale kLocale>
class InLocale : public testing::Test {
protected:
    void SetUp() override {
        if (!Simulation::CanSwitchTo(kLocale)) GTEST_SKIP() << "Windows keeps the locale that the process started in.";
    }

    struct Machine : Simulation {
        Machine() { locale = kLocale; }
    } machine;
    // Has to stay below machine: members are built in order, and the locale must be set by then.
    const CharStringOps ops;
};

using DecimalComma = InLocale<Simulation::Locale::German>;
using DoubleByte = InLocale<Simulation::Locale::Japanese>;
