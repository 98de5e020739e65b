// Vector3D and Quaternion.
#include "tests/space3d/SceneTest.h"

namespace {

// Checks turns by what they do to a vector, not by their four numbers, since a quaternion and its
// negative are the same turn.
class ValuesTest : public PrismelTest {
protected:
    // The axis need not have length 1: a test below passes {0, 0, 2} and expects a plain quarter
    // turn.
    Object Turn(const Triple& axis, double radians) {
        const Object turn = host.New("Quaternion");
        turn.Call("SetRotateAboutAxis", axis[0], axis[1], axis[2], radians);
        return turn;
    }

    Object Turned(const Object& turn, const Triple& vector) {
        return turn.Call<Object>("Transform", NewVector(vector));
    }
};

TEST_F(ValuesTest, ComponentsAreFloatsAndSumsAreWider) {
    const Object v = host.New("Vector3D");
    EXPECT_EQ(ComponentsOf(v), (Triple{0, 0, 0}));
    v.Set("X", 0.1);
    // 0.1 has no exact float, so what comes back is the nearest float, widened, and not the double
    // 0.1.
    EXPECT_EQ(v.Get<double>("X"), double{0.1f});
    EXPECT_EQ(v.Call<double>("LenSquared"), double{0.1f} * double{0.1f});
    EXPECT_EQ(NewVector({1, 1, 0}).Call<double>("Length"), double{std::sqrt(2.0f)});
    // The square, 9e60, is far beyond the largest float, about 3.4e38, so the sum has to be kept
    // in a wider type to give a finite length.
    EXPECT_EQ(NewVector({3e30, 0, 0}).Call<double>("Length"), double{3e30f});

    // In double precision the 1 would be lost beside 2 to the 60th.
    const double big = 1 << 30;
    // The sum is 1 + 2^60 - 2^60. Holding 2^60 + 1 takes 61 significant bits, and a double has 53.
    EXPECT_EQ(NewVector({1, big, big}).Call<double>("Dot", NewVector({1, big, -big})), 1);
    EXPECT_EQ(ComponentsOf(NewVector({1, 2, 3}).Call<Object>("Cross", NewVector({4, 5, 7}))), (Triple{-1, 5, -3}));

    v.Call("Copy", NewVector({1, 2, 3}));
    EXPECT_EQ(ComponentsOf(v), (Triple{1, 2, 3}));
    v.Call("Vector3D");
    EXPECT_EQ(ComponentsOf(v), (Triple{0, 0, 0}));
}

TEST_F(ValuesTest, LengthsCanBeAssigned) {
    const Object v = NewVector({3, 0, 4}), zero = NewVector({0, 0, 0});
    // The direction is kept and the components are scaled: length 5 becomes 10, a factor of 2, and
    // then a squared length of 25 halves them again.
    v.Assign("Length", 10.0);
    EXPECT_TRUE(IsAt(v, {6, 0, 8}, 0));
    v.Assign("LenSquared", 25.0);
    EXPECT_TRUE(IsAt(v, {3, 0, 4}, 0));
    v.Call("Normalize");
    EXPECT_TRUE(IsAt(v, {0.6, 0, 0.8}, 1e-7));
    // A negative square has no real root, so the factor is NaN, and it spoils even the Y that was
    // 0.
    v.Assign("LenSquared", -1.0);
    for (const double component : ComponentsOf(v)) EXPECT_TRUE(std::isnan(component));

    // A zero vector has no direction to scale along, so it has to stay zero and not turn into NaN
    // through a division by its length.
    zero.Call("Normalize");
    zero.Assign("Length", 2.0);
    EXPECT_TRUE(IsAt(zero, {0, 0, 0}, 0));

    const Object q = host.New("Quaternion");
    // W starts at 1, so the length is now the root of 2 and both parts shrink to the root of a
    // half.
    q.Set("Y", 1.0);
    q.Call("Normalize");
    EXPECT_NEAR(q.Get<double>("W"), std::sqrt(0.5), 1e-7);
    EXPECT_TRUE(IsAt(q, {0, std::sqrt(0.5), 0}, 1e-7));
}

TEST_F(ValuesTest, AProductTurnsByItsFirstFactorFirst) {
    const Object aboutZ = Turn({0, 0, 2}, kPi / 2), aboutX = Turn({1, 0, 0}, kPi / 2);
    EXPECT_TRUE(IsAt(Turned(aboutZ, {1, 0, 0}), {0, 1, 0}));
    // Z first takes x to y, and then X takes y to z. In the other order X would leave x alone, and
    // the result would be y.
    EXPECT_TRUE(IsAt(Turned(aboutZ.Call<Object>("Times", aboutX), {1, 0, 0}), {0, 0, 1}));
    EXPECT_TRUE(IsAt(Turned(aboutZ.Call<Object>("Inverse"), {1, 0, 0}), {0, -1, 0}));

    aboutX.Call("MultiplyBy", aboutZ);
    EXPECT_TRUE(IsAt(Turned(aboutX, {1, 0, 0}), {0, 1, 0}));
    aboutX.Call("Invert");
    EXPECT_TRUE(IsAt(Turned(aboutX, {0, 1, 0}), {1, 0, 0}));
    // Both factors are the object being written, so the old parts must be read before any is
    // overwritten. Two quarter turns make a half turn.
    aboutZ.Call("MultiplyBy", aboutZ);
    EXPECT_TRUE(IsAt(Turned(aboutZ, {1, 0, 0}), {-1, 0, 0}));
}

TEST_F(ValuesTest, SetBetweenGoesTheShortWayAtAnEvenPace) {
    // As given, the angles lie 2π - 2, about 4.28, apart, but the short way is 2 back, so the
    // angle runs from 0.2 to -1.8. A quarter of the way it must be -0.3; a straight blend made
    // unit length would agree at the half but not here.
    const Object from = Turn({0, 0, 1}, 0.2), to = Turn({0, 0, 1}, 2 * kPi - 1.8), between = host.New("Quaternion");
    for (const double position : {0.0, 0.25, 1.0}) {
        between.Call("SetBetween", from, to, position);
        const double angle = 0.2 - 2 * position;
        EXPECT_TRUE(IsAt(Turned(between, {1, 0, 0}), {std::cos(angle), std::sin(angle), 0})) << position;
    }
    // With equal ends there is no angle to divide by, and the result overwrites both of its own
    // inputs.
    from.Call("SetBetween", from, from, 0.5);
    EXPECT_TRUE(IsAt(Turned(from, {1, 0, 0}), {std::cos(0.2), std::sin(0.2), 0}));
}

TEST_F(ValuesTest, NilArgumentsRaiseAndChangeNothing) {
    const Object v = NewVector({1, 2, 3}), q = host.New("Quaternion"), nil;
    v.Call("Copy", nil);
    v.Call("Vector3D", nil);
    EXPECT_FALSE(v.Call<Object>("Cross", nil));
    EXPECT_EQ(v.Call<double>("Dot", nil), 0);
    EXPECT_FALSE(q.Call<Object>("Times", nil));
    EXPECT_FALSE(q.Call<Object>("Transform", nil));
    q.Call("MultiplyBy", nil);
    q.Call("SetBetween", Turn({1, 0, 0}, 1), nil, 0.5);
    q.Call("SetBetween", nil, Turn({1, 0, 0}, 1), 0.5);

    // One exception for each of the nine calls above. Taking them also keeps the fixture's
    // destructor from failing the test.
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>(9, "RuntimeException"));
    EXPECT_TRUE(IsAt(v, {1, 2, 3}, 0));
    EXPECT_EQ(q.Get<double>("W"), 1);
}

}  // namespace
