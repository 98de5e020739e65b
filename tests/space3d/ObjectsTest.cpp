// Object3D, Group3D and Light3D.
#include "tests/space3d/SceneTest.h"

namespace {

// Builds objects and groups by calls on the host and reads them back the same way. What the
// helpers make is not in the scene until a test shows it.
class ObjectsTest : public SceneTest {
protected:
    Object ObjectAt(const Triple& position) {
        const Object object = host.New("Object3D");
        MoveTo(object, position);
        return object;
    }

    Object GroupOf(std::initializer_list<Object> members) {
        const Object group = host.New("Group3D");
        for (const Object& member : members) group.Call("Append", member);
        return group;
    }

    static std::vector<Object> MembersOf(const Object& group) {
        std::vector<Object> members;
        for (int32_t i = 0; i < group.Call<int32_t>("Count"); ++i) members.push_back(group.Call<Object>("Item", i));
        return members;
    }

    Object AxisOf(const Object& object, const Triple& axis) {
        return object.Get<Object>("Orientation").Call<Object>("Transform", NewVector(axis));
    }
};

// Forward is the object's +z. The quarter yaw turns it to +x, so two steps lead from x 1 to 3; the
// roll is then about that new axis and leaves it in place, taking the object's y to +z.
TEST_F(ObjectsTest, TurnsAndMovesAreAboutTheObjectsOwnAxes) {
    const Object object = ObjectAt({1, 1, 1});
    object.Call("Yaw", kPi / 2);
    object.Call("MoveForward", 2.0);
    EXPECT_TRUE(IsAt(PositionOf(object), {3, 1, 1}));
    object.Call("Roll", kPi / 2);
    EXPECT_TRUE(IsAt(AxisOf(object, {0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(IsAt(AxisOf(object, {0, 1, 0}), {0, 0, 1}));
    object.Call("Pitch", kPi / 2);
    EXPECT_TRUE(IsAt(AxisOf(object, {0, 0, 1}), {0, 0, -1}));

    for (int i = 0; i < 1000; ++i) object.Call(i % 2 ? "Roll" : "Pitch", 0.01);
    const Object q = object.Get<Object>("Orientation");
    const auto [x, y, z] = ComponentsOf(q);
    EXPECT_NEAR(std::hypot(q.Get<double>("W"), std::hypot(x, y, z)), 1, 2e-7);
}

TEST_F(ObjectsTest, ShapeChoosesAmongTheShapes) {
    const Object object = Show(host.New("Object3D"));
    // Choosing while there are no shapes leaves -1, and adding shapes later does not change that,
    // so the object stays unseen until Shape is set again.
    object.Set("Shape", 0);
    EXPECT_EQ(object.Get<int32_t>("Shape"), -1);
    for (const char* rgb : {"1 0 0", "0 1 0", "0 0 1"}) object.Call("AddShapeFromString", Colored(Square(5), rgb));
    EXPECT_EQ(RenderCentre(), kSky);

    for (const auto& [given, kept, color] : {std::tuple{-4, 0, kRed}, {1, 1, kGreen}, {5, 2, kBlue}}) {
        object.Set("Shape", given);
        EXPECT_EQ(object.Get<int32_t>("Shape"), kept);
        EXPECT_EQ(RenderCentre(), color);
    }

    object.Set("Scale", 3.0);
    object.Set("Visible", false);
    // The clone takes over the three shapes but not the place or the settings: 100 red pixels mean
    // that it is visible, at scale 1 and on its first shape.
    const Object clone = object.Call<Object>("Clone");
    EXPECT_TRUE(IsAt(PositionOf(clone), {0, 0, 0}));
    space.Set("Objects", GroupOf({}));
    Show(clone);
    EXPECT_EQ(Area(Render(), kRed), 100);
    clone.Set("Shape", 9);
    EXPECT_EQ(RenderCentre(), kBlue);
}

TEST_F(ObjectsTest, HandlesLeadBackToShapesAndToNothingElse) {
    const int32_t handle = NewModel(Colored(Square(5), "1 0 0")).Call<int32_t>("GetShapeHandle", 0);
    const Object object = Show(host.New("Object3D"));
    for (const int32_t number : {0, 1, -1, 12345, handle + 1, INT32_MIN}) {
        object.Call("AddShapeFromHandle", number);
        EXPECT_TRUE(TakeReports().starts_with("Quesa Error: ")) << number;
    }

    // The model it came from was a temporary; the reference given out with the handle has kept the
    // shape alive.
    object.Call("AddShapeFromHandle", handle);
    EXPECT_EQ(RenderCentre(), kRed);
    EXPECT_EQ(object.Call<int32_t>("GetShapeHandle", 0), handle);
    EXPECT_EQ(object.Call<int32_t>("GetShapeHandle", -1), 0);
    EXPECT_EQ(object.Call<int32_t>("GetShapeHandle", 1), 0);
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>(2, "OutOfBoundsException"));
}

TEST_F(ObjectsTest, AGroupKeepsItsMembersInOrder) {
    const Object a = ObjectAt({}), b = ObjectAt({}), nil;
    const Object group = GroupOf({a, b, nil, a});
    for (const int32_t outside : {-1, 4}) {
        EXPECT_FALSE(group.Call<Object>("Item", outside));
        group.Assign("Item", b, outside);
        group.Call("Remove", outside);
    }
    group.Call("Remove", ObjectAt({}));
    EXPECT_EQ(MembersOf(group), (std::vector{a, b, nil, a}));
    // This takes out the last a and not the first: what is left is a, b, nil, then a, nil after
    // removing index 1, and a, b once b is assigned there.
    group.Call("Remove", a);
    group.Call("Remove", 1);
    group.Assign("Item", b, 1);
    EXPECT_EQ(MembersOf(group), (std::vector{a, b}));
}

TEST_F(ObjectsTest, AMemberThatOnlyTheGroupHoldsCanReplaceItself) {
    const Object group = GroupOf({ObjectAt({1, 2, 3})});
    // The wrapper from Item goes at the end of this line, leaving the group's as the only
    // reference. The setter is called bare so that no wrapper adds another; it must keep the new
    // value before it lets go of the old, which here are one object.
    const HostObject lent = group.Call<Object>("Item", 0).Handle();
    const HostFunction assign = group.GetClass().FindMethod("Item", "i").assignment;
    reinterpret_cast<void (*)(HostObject, int32_t, HostObject)>(assign)(group.Handle(), 0, lent);
    EXPECT_TRUE(IsAt(PositionOf(group.Call<Object>("Item", 0)), {1, 2, 3}));
}

TEST_F(ObjectsTest, MembersFollowTheChangesOfTheirGroup) {
    const Object member = ObjectAt({0, 0, 2}), inner = ObjectAt({0, 0, 0}), subgroup = GroupOf({inner});
    const Object group = GroupOf({member, Object(), subgroup});
    member.Call("Pitch", kPi / 2);
    MoveTo(group, {1, 0, 0});
    // Update carries the group's change since its last Update to its direct members. The subgroup
    // moves along, but inner waits for the subgroup's own Update.
    group.Call("Update");
    EXPECT_TRUE(IsAt(PositionOf(member), {1, 0, 2}));
    EXPECT_TRUE(IsAt(PositionOf(inner), {0, 0, 0}));
    subgroup.Call("Update");
    EXPECT_TRUE(IsAt(PositionOf(inner), {1, 0, 0}));

    // The turn is about the group's position: the member's offset 0, 0, 2 from 1, 0, 0 becomes 2,
    // 0, 0, which puts it at 3, 0, 0.
    group.Call("Yaw", kPi / 2);
    group.Call("Update");
    EXPECT_TRUE(IsAt(PositionOf(member), {3, 0, 0}));
    EXPECT_TRUE(IsAt(AxisOf(member, {0, 1, 0}), {1, 0, 0}));

    MoveTo(member, {1, 5, 0});
    group.Call("Roll", kPi / 2);
    group.Call("Update");
    EXPECT_TRUE(IsAt(PositionOf(member), {1, 0, 5}));
}

TEST_F(ObjectsTest, AGroupDrawsItsMembersAndNotItself) {
    const Object member = NewModel(Colored(Square(2), "1 0 0"));
    const Object group = Show(GroupOf({Object(), member, Object()}));
    // Neither the group's own shape nor its Scale may show: the member alone gives 4 by 4 pixels,
    // and a pick at 55, 40, within the large square, finds nothing.
    group.Call("AddShapeFromString", Square(9));
    group.Set("Scale", 3.0);
    EXPECT_EQ(DrawnArea(Render()), 16);
    EXPECT_EQ(FindObject(50, 40), member);
    EXPECT_FALSE(FindObject(55, 40));
    group.Set("Visible", false);
    EXPECT_EQ(DrawnArea(Render()), 0);
}

TEST_F(ObjectsTest, GroupsInACycleAreDrawnOnceAndStayPut) {
    const Object glass = NewModel(Colored(Square(5), "0 0 0", "TransparencyColor ( 0.5 0.5 0.5 )"));
    const Object inner = GroupOf({glass}), outer = Show(GroupOf({inner}));
    outer.Call("Append", outer);
    inner.Call("Append", outer);
    // Half of the sky 0xC8C8FF is 0x646480; drawn twice, the glass would halve it again.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(IsAbout(RenderCentre(), 0x646480));
    EXPECT_EQ(FindObject(50, 40), glass);
    EXPECT_TRUE(IsAt(PositionOf(glass), {0, 0, kStage}));
    // Counted references that form a ring would not fall to zero, so it is opened by hand.
    outer.Call("Remove", outer);
    inner.Call("Remove", outer);
}

TEST_F(ObjectsTest, GroupsNestDeeperThanTheStackWouldAllow) {
    const Object model = NewModel(Square(5));
    Object group = GroupOf({model});
    // Drawing, picking and releasing the chain pass through 100,001 groups, so they cannot afford
    // a stack frame per level.
    for (int level = 0; level < 100'000; ++level) group = GroupOf({group});
    Show(group);
    EXPECT_EQ(DrawnArea(Render()), 100);
    EXPECT_EQ(FindObject(50, 40), model);
}

TEST_F(ObjectsTest, WhatHasNoPlaceIsPassedOver) {
    const Object group = space.Get<Object>("Objects"), camera = space.Get<Object>("Camera");
    const Object unplaced = Show(Square(5)), unturned = Show(Square(5));
    Show(Colored(Square(2), "1 0 0"));
    unplaced.Set("Position", Object());
    unturned.Set("Orientation", Object());
    unplaced.Call("MoveForward", 1.0);
    unturned.Call("MoveForward", 1.0);
    unturned.Call("Yaw", 1.0);
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>(3, "RuntimeException"));
    EXPECT_TRUE(IsAt(PositionOf(unturned), {0, 0, kStage}));

    MoveTo(group, {10, 0, 0});
    group.Call("Roll", kPi / 2);
    // This frame records where the group and the camera stand. Once their Position and Orientation
    // are gone the last known ones serve, which keeps the small square at 60, 40; the two
    // incomplete objects are not drawn.
    Render();
    for (const Object& object : {group, camera}) {
        object.Set("Position", Object());
        object.Set("Orientation", Object());
    }
    EXPECT_EQ(DrawnArea(Render()), 16);
    EXPECT_EQ(Extent(Render(), kRed), (Rect{58, 38, 4, 4}));
    EXPECT_FALSE(FindObject(50, 40));
}

// A group's own methods need nothing of their members: whatever a member lacks is left as it is.
TEST_F(ObjectsTest, GroupsPassOverWhatHasNoPlace) {
    const Object unturned = ObjectAt({1, 0, 0}), unplaced = ObjectAt({0, 1, 0});
    unturned.Set("Orientation", Object());
    unplaced.Set("Position", Object());
    const Object group = GroupOf({unturned, unplaced, Object()});
    group.Call("Yaw", kPi / 2);
    group.Call("Update");
    EXPECT_TRUE(IsAt(PositionOf(unturned), {0, 0, -1}));
    EXPECT_TRUE(IsAt(AxisOf(unplaced, {0, 0, 1}), {1, 0, 0}));

    // Without a Position of its own, a group turns about where it last stood.
    MoveTo(group, {1, 0, 0});
    // The member goes from 0, 0, -1 to 1, 0, -1 with the group. The turn about 1, 0, 0 then brings
    // it to 2, 0, 0; about the origin it would end at 1, 0, 1.
    group.Call("Update");
    group.Set("Position", Object());
    group.Call("Yaw", -kPi / 2);
    group.Call("Update");
    EXPECT_TRUE(IsAt(PositionOf(unturned), {2, 0, 0}));
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>{});
    group.Call("MoveForward", 1.0);
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>{"RuntimeException"});
}

TEST_F(ObjectsTest, NumbersThatAreNotFiniteDrawNothingAndBreakNothing) {
    const Object object = Show(Square(5));
    // -1e300 is finite as a double but lies beyond the range of float. The good value is put back
    // each time to show that the bad frame left no damage in the places of the group's members.
    for (const double bad : {double{NAN}, double{INFINITY}, -1e300}) {
        for (const Object& holder : {object, space.Get<Object>("Objects"), space.Get<Object>("Camera")}) {
            for (const Object& value : {PositionOf(holder), holder.Get<Object>("Orientation")}) {
                const double good = value.Get<double>("X");
                value.Set("X", bad);
                EXPECT_EQ(DrawnArea(Render()), 0);
                EXPECT_FALSE(FindPoint(50, 40));
                value.Set("X", good);
                EXPECT_EQ(DrawnArea(Render()), 100);
            }
        }
        object.Set("Scale", bad);
        EXPECT_EQ(DrawnArea(Render()), 0);
        object.Set("Scale", 1.0);
    }
}

}  // namespace
