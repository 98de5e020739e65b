// Registration, the life of the 3D library, and the control's settings and events.
#include "platform/quesa/Quesa.h"
#include "tests/space3d/SceneTest.h"

namespace {

using RegistrationTest = HostTest;
using ControlTest = PrismelTest;

// The whole list is compared in order, so registering Group3D ahead of Object3D fails although
// both names are present. A group holds objects, and the control refers to groups and objects, so
// it comes last.
TEST_F(RegistrationTest, ClassesComeBeforeTheirUsers) {
    host.Load("Prismel");
    EXPECT_EQ(host.RegisteredNames(),
              (std::vector<std::string>{"Light3D", "Vector3D", "Quaternion", "Object3D", "Group3D", "Mx3DSpace"}));
}

TEST_F(RegistrationTest, AnOldHostGetsNothing) {
    host.version = 3.99;
    host.Load("Prismel");
    EXPECT_TRUE(host.RegisteredNames().empty());
}

TEST_F(ControlTest, TheLibraryRunsWhileItHasUsers) {
    Window window(8, 8);
    const Control space(window, "Mx3DSpace", {0, 0, 8, 8});
    const Object light = host.New("Light3D");
    EXPECT_EQ(light.Get<double>("Brightness"), 1);
    EXPECT_FALSE(Q3IsInitialized());

    Object object = host.New("Object3D");
    // Closed without ever having been opened, this control took no use of the library and so must
    // not give one up: the use held by the object keeps it running.
    Control(window, "Mx3DSpace", {}).Close();
    EXPECT_TRUE(Q3IsInitialized());
    // The control's use starts before the object's ends, so the library runs on through the
    // handover and stops with its last user.
    space.Open();
    object = {};
    EXPECT_TRUE(Q3IsInitialized());
    space.Close();
    EXPECT_FALSE(Q3IsInitialized());
    EXPECT_FALSE(space.Get<Object>("Camera"));

    light.Set("Brightness", 0.25);
    EXPECT_EQ(light.Get<double>("Brightness"), 0.25);
}

TEST_F(ControlTest, WhatAnObjectHeldIsDisposedOfWithIt) {
    const auto isLive = [](TQ3Object object) {
        // Takes a reference and gives it straight back, which leaves a live object as it was; for
        // a handle whose object is gone the disposal fails.
        return Q3Object_Dispose(Q3Shared_GetReference(object)) == Q3Status::Success;
    };
    Object light = host.New("Light3D"), model = NewModel("Box ( )"), clone = model.Call<Object>("Clone");
    // Read out of the instance's own memory, where the handle has to be the first thing in the
    // class's data.
    const TQ3Object lightHandle =
        *reinterpret_cast<TQ3Object*>(&light.GetInstance().memory[light.GetClass().dataOffset]);
    const auto shape = reinterpret_cast<TQ3Object>(intptr_t{model.Call<int32_t>("GetShapeHandle", 0)});
    // GetShapeHandle hands out a reference of its own. Unless it is given back here, the shape
    // would outlive model and clone and the last check would fail.
    Q3Object_Dispose(shape);

    model = {};
    EXPECT_TRUE(isLive(lightHandle) && isLive(shape));
    light = clone = {};
    EXPECT_FALSE(isLive(lightHandle) || isLive(shape));
}

TEST_F(ControlTest, AnObjectOfTheLibraryThatIsNoShapeIsRefused) {
    const Object object = host.New("Object3D");
    const TQ3Object view = Q3View_New();
    // The view is a real object of the library, so the refusal has to rest on its kind and not on
    // a bad handle.
    object.Call("AddShapeFromHandle", static_cast<int32_t>(reinterpret_cast<intptr_t>(view)));
    Q3Object_Dispose(view);
    EXPECT_TRUE(TakeReports().starts_with("Quesa Error: 3 in MX3DUtil:"));
    object.Set("Shape", 0);
    EXPECT_EQ(object.Get<int32_t>("Shape"), -1);
}

TEST_F(ControlTest, SettingsHaveDefaultsAndLimits) {
    struct Setting {
        const char* name;
        int32_t initial;
        // Pairs of a number that is set and the number then read: FieldOfView is held within 5 and
        // 160, so 200 becomes 160, while Yon takes even INT32_MIN.
        std::vector<std::pair<int32_t, int32_t>> givenAndKept;
    };
    Window window(8, 8);
    const Control space(window, "Mx3DSpace", {0, 0, 8, 8});
    for (const auto& [name, initial, cases] : std::vector<Setting>{
             {"Hither", 5, {{7, 7}, {0, 0}, {-3, 0}, {INT32_MAX, INT32_MAX}}},
             {"Yon", 5000, {{-10, -10}, {INT32_MIN, INT32_MIN}}},
             {"FogStart", 0, {{2, 2}, {-1, 0}}},
             {"FieldOfView", 50, {{1, 5}, {200, 160}}},
             {"AmbientLight", 30, {{150, 100}, {-5, 0}}},
             {"FloodLight", 90, {{101, 100}, {40, 40}}},
             {"SkyColor", kSky, {{kRed, kRed}}},
         }) {
        EXPECT_EQ(space.Get<int32_t>(name), initial) << name;
        for (const auto& [given, kept] : cases) {
            space.Set(name, given);
            EXPECT_EQ(space.Get<int32_t>(name), kept) << name;
        }
    }
    for (const char* name : {"Wireframe", "DebugCube", "FogVisible"}) EXPECT_FALSE(space.Get<bool>(name)) << name;
}

TEST_F(ControlTest, AtDesignTimeItOnlyKeepsItsSettings) {
    host.inRuntime = false;
    Window window(8, 8);
    const Control space(window, "Mx3DSpace", {0, 0, 8, 8});
    space.Open();
    space.Set("SkyColor", kRed);
    space.Redraw();
    EXPECT_EQ(space.InvalidationCount(), 1);
    EXPECT_FALSE(space.Get<Object>("Objects"));
    EXPECT_FALSE(Q3IsInitialized());
    EXPECT_EQ(window.Pixels(), Image(8, 8, kBlack));
}

TEST_F(SceneTest, MouseEventsAreRelativeToTheControl) {
    EXPECT_FALSE(space.MouseDown(31, 15));
    space.MouseDrag(0, 0);
    space.MouseUp(0, 0);

    std::vector<int32_t> seen;
    // The press starts the list afresh and the others append to it. With the control's corner at
    // 21, 10, the press at 31, 15 gives 10, 5, the drag -1, 0 and the release 2, 3, stored
    // negated.
    space.On("MouseDown", [&](int32_t x, int32_t y) { return seen = {x, y}, true; });
    space.On("MouseDrag", [&](int32_t x, int32_t y) { seen.insert(seen.end(), {x, y}); });
    space.On("MouseUp", [&](int32_t x, int32_t y) { seen.insert(seen.end(), {-x, -y}); });
    EXPECT_TRUE(space.MouseDown(31, 15));
    space.MouseDrag(20, 10);
    space.MouseUp(23, 13);
    EXPECT_EQ(seen, (std::vector{10, 5, -1, 0, -2, -3}));
}

// Without a service that drawing does not need, the picture is the same.
TEST(MissingServiceTest, PrismelCarriesOn) {
    const std::set<std::string> neededToDraw = {"MOXIGetMXVersion", "PluginRegisterClass", "PluginRegisterControl",
                                                "MOXIinRuntime",    "PluginNewInstance",   "StringGetCString",
                                                "GetControlBounds", "MOXIGetControlHandle"};
    // Withholding one half of a pair leaves locks unbalanced, so in those rounds FindObject and
    // the leak check are skipped.
    const std::set<std::string> halvesOfPairs = {"MOXILockObject", "MOXIUnlockObject", "lockPictureDescription",
                                                 "unlockPictureDescription"};
    for (const std::string& service : Host().services.Names()) {
        SCOPED_TRACE(service);
        Host host;
        host.withheldServices = {service};
        host.Load("Prismel");
        // Six is the number of classes a complete load registers; with fewer there is nothing to
        // draw with.
        if (host.RegisteredNames().size() < 6) continue;

        const Simulation simulation;
        const bool countsAreKept = !halvesOfPairs.contains(service);
        {
            Window window(8, 8);
            const Control space(window, "Mx3DSpace", {0, 0, 8, 8});
            space.Open();
            const Object object = host.New("Object3D"), vector = host.New("Vector3D");
            // Big enough to fill the control and, as Background, unlit and white, so wholly white
            // pixels show that it was drawn.
            object.Call("AddShapeFromString", "Triangle ( -99 -99 -9  99 -99 -9  0 99 -9 )");
            object.Call("AddShapePictureWithMask", NewPicture(Image(2, 2)), NewPicture(Image(2, 2)), 1.0);
            object.Call("Roll", 0.1);
            object.Call<int32_t>("GetShapeHandle", 9);
            object.Call<Object>("Clone");
            vector.Call<Object>("Cross", vector);
            space.Set("Background", object);
            space.Redraw();
            space.Set("SkyColor", kRed);
            space.Set("Wireframe", false);
            space.Set("FloodLight", 1);
            space.Call("Update");
            const Object point = space.Call<Object>("FindPoint", 4, 4);
            // This demands a point for MOXIGetControlHandle alone: nothing is drawn without it,
            // yet the pick must still succeed.
            EXPECT_TRUE(point || service != "MOXIGetControlHandle") << "picking needs no window";
            if (countsAreKept) space.Call<Object>("FindObject", 4, 4);
            space.MouseDown(4, 4);
            EXPECT_EQ(space.Pixels() == Image(8, 8, kWhite), !neededToDraw.contains(service));
            space.Set("Background", Object());
        }
        if (service == "MOXIGetControlHandle") {
            EXPECT_TRUE(simulation.debugOutput.starts_with("MX3D Assertion Failure in View3D:523\n"));
        }
        if (countsAreKept) {
            EXPECT_EQ(host.heap.FaultsAndLeaks(), std::vector<std::string>{});
        } else {
            // Unbalanced counts may have kept a user alive, so the library is stopped by hand
            // before the next round.
            Q3Exit();
        }
    }
}

}  // namespace
