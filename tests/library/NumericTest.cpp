/*
 * Holds the numeric functions of the script runtime to fixed results, among them their rounding,
 * their answers outside a domain, and the exact bits of many values. Results that must not differ
 * by a single bit go through EXPECT_EQ, while EXPECT_DOUBLE_EQ allows a few units in the last
 * place. The functions in x87 are compared with the general ones over a wide range of angles, and
 * run under a changed control word. The random sequence is state that outlives a call, so its test
 * depends on nothing having drawn before it.
 */
#include <numbers>

#include "runtime/library/Numeric.h"
#include "runtime/library/X87Math.h"
#include "tests/library/Support.h"

namespace {

using namespace numeric;
using std::numbers::pi;

TEST(Numeric, RoundingAndItsEdges) {
    // Halves go towards positive infinity: 2.5 gives 3, but -2.5 gives -2.
    const std::pair<double, double> halves[] = {{0.5, 1}, {-0.5, 0}, {2.5, 3}, {-2.5, -2}, {-2.6, -3}};
    for (const auto& [number, rounded] : halves) EXPECT_EQ(Round(number), rounded);
    // EXPECT_EQ takes -0.0 and 0.0 for equal, so the sign has to be asked for.
    EXPECT_TRUE(std::signbit(Ceil(-0.5)));

    // The fraction is cut before the range counts, so 2147483647.9 still fits. NaN and whatever
    // does not fit, on either side, give kMin.
    const std::pair<double, int32_t> truncations[] = {
        {-2.9, -2}, {2147483647.9, kMax}, {2147483648.0, kMin}, {-2147483647.9, -kMax}, {-1e99, kMin}, {kNan, kMin},
    };
    for (const auto& [number, truncated] : truncations) EXPECT_EQ(TruncateToInt32(number), truncated);
}

TEST(Numeric, OutsideItsDomainAFunctionGivesNanOrAnInfinity) {
    for (const double result : {Acos(2), Asin(-2), Log(-1), Sqrt(-1), Pow(-8, 0.5), Sin(kInfinity), Tan(kNan),
                                Abs(kNan), Max(1, kNan), Min(1, kNan)}) {
        EXPECT_TRUE(std::isnan(result));
    }
    for (const double result : {-Log(0), Exp(710), Pow(10, 309), Pow(0, -1)}) EXPECT_EQ(result, kInfinity);
    // With a NaN on either side the second argument is the result, so the order of arguments
    // matters here and above.
    EXPECT_EQ(Max(kNan, 1), 1);
    EXPECT_EQ(Min(kNan, 1), 1);
}

TEST(Numeric, EveryPlatformComputesTheSameNumbers) {
    EXPECT_EQ(Sin(pi), 1.2246467991473532e-16);
    EXPECT_EQ(Sin(1e22), -0.8522008497671888);
    EXPECT_EQ(Cos(1e22), 0.523214785395139);
    EXPECT_EQ(Tan(-1e22), 1.6287782256068988);
    EXPECT_EQ(Asin(1), pi / 2);
    EXPECT_EQ(Acos(-1), pi);
    EXPECT_EQ(Atan(1), pi / 4);
    EXPECT_EQ(Atan2(1, 0), pi / 2);
    EXPECT_EQ(Exp(1), std::numbers::e);
    EXPECT_EQ(Log(10), std::numbers::ln10);
    EXPECT_EQ(Pow(10, -5), 1e-5);
    EXPECT_EQ(Pow(10, 308), 1e308);
    // 3 to the 33rd is below 2 to the 53rd, so a double holds it exactly.
    EXPECT_EQ(Pow(-3, 33), -5559060566555523);
    EXPECT_DOUBLE_EQ(Pow(-1 - 0x1p-30, 0x1p30 + 1), -2.7182818297248437);
    EXPECT_EQ(Pow(49, 0.5), 7);
}

// On x86-64 the built-ins use the C library, which makes them an oracle for the functions that i386 uses.
TEST(Numeric, AnglesOfEverySizeAreReducedExactly) {
    for (int exponent = -3; exponent < 1024; ++exponent) {
        // Odd exponents, the negative ones included, scale a quarter turn and so land close to its
        // multiples, where reduction loses the most digits.
        const double angle = std::ldexp(exponent % 2 ? pi / 2 : -1.2345678901234567, exponent);
        EXPECT_DOUBLE_EQ(x87::sin(angle), Sin(angle)) << exponent;
        EXPECT_DOUBLE_EQ(x87::cos(angle), Cos(angle)) << exponent;
        EXPECT_DOUBLE_EQ(x87::tan(angle), Tan(angle)) << exponent;
    }
    const double nearestToAQuarterTurn = std::ldexp(6381956970095103.0, 797);
    EXPECT_DOUBLE_EQ(x87::cos(nearestToAQuarterTurn), -4.6871659242546276e-19);
}

TEST(Numeric, TheHostsPrecisionIsNeitherUsedNorChanged) {
    const auto swapControlWord = [](uint16_t next) {
        uint16_t previous = 0;
        asm volatile("fnstcw %0; fldcw %1" : "=m"(previous) : "m"(next) : "memory");
        return previous;
    };
    // The precision bits, 8 and 9, are clear, which means 24-bit significands. The power below
    // needs 53 bits and would come out rounded.
    constexpr uint16_t kSinglePrecision = 0x007F;
    const uint16_t usual = swapControlWord(kSinglePrecision);
    const double power = x87::pow(3, 33);
    const double sine = x87::sin(1e22);
    // Puts the usual word back before the results are compared, and shows that the two calls left
    // the word as they found it.
    EXPECT_EQ(swapControlWord(usual), kSinglePrecision);
    EXPECT_EQ(power, 5559060566555523);
    EXPECT_EQ(sine, -0.8522008497671888);
}

// No other test here draws a number, so the sequence is at its start.
TEST(Numeric, RandomNumbersFollowOneSequence) {
    for (const double expected : {0.16650564623, 0.16371670695, 0.83327726457}) {
        EXPECT_NEAR(NextRandom(), expected, 1e-11);
    }
}

TEST(Numeric, TheClockReadsTheTickCountAsUnsigned) {
    Simulation machine;
    // Read as signed, this would be -1 and give -1000.
    machine.clock = 0xFFFFFFFF;
    EXPECT_EQ(MicrosecondsNow(), 4294967295000.0);
}

}  // namespace
