/*
 * Tests the loop that Run plays: when frames come, what ends it, and how calls to Run from inside
 * handlers behave. The helper Run counts frames in a NextFrame handler, passes each number to the
 * test and calls Stop from the last one on. Time and keys come from the simulation, so a test sets
 * the clock and the keys itself. Since a loop keeps control until it is stopped, every test needs
 * something that ends it.
 */
#include "tests/sprites/SurfaceTest.h"

namespace {

class FrameLoopTest : public SurfaceTest {
protected:
    FrameLoopTest() { surface.Open(); }

    // Runs until `count` frames have begun, and stops every frame after; onFrame(number) is called from NextFrame.
    // `start` is what calls Run.
    void Run(int count, std::function<void(int)> onFrame, std::function<void()> start = {}) {
        frames = 0;
        // Captures by value because the handler stays attached after this function has returned
        // and can still be called then.
        surface.On("NextFrame", [=, this] {
            onFrame(++frames);
            // Not `==`: a frame can begin after the last one counted, and it must stop as well, or
            // a loop restarted late would never end.
            if (frames >= count) surface.Call("Stop");
        });
        start ? start() : surface.Call("Run");
    }

    std::vector<int32_t> KeysDown() const {
        std::vector<int32_t> codes;
        // Goes well past both ends of the codes expected below, so that codes out of range are
        // seen to give false. The result is in ascending order.
        for (int32_t code = -300; code < 600; ++code) {
            if (surface.Call<bool>("KeyTest", code)) codes.push_back(code);
        }
        return codes;
    }

    int frames = 0;
};

// The period is FrameSpeed * 1000 / 60, rounded down: 1 gives 16 and 2 gives 33. Speeds of 0 and
// below give 1, and INT32_MAX is held at 2^31. Each clock step above 1 divides its period, so a
// frame can fall exactly on time.
TEST_F(FrameLoopTest, FramesComeAtTheirPeriodEvenAsTheClockWraps) {
    struct Case {
        int32_t frameSpeed;
        uint32_t clockStep;
        uint32_t period;
    };
    for (const Case& test : {Case{0, 1, 1},
                             {-7, 1, 1},
                             {1, 1, 16},
                             {2, 1, 33},
                             {60, 10, 1000},
                             {60'000, 10'000, 1'000'000},
                             {INT32_MAX, 1 << 28, 1u << 31}}) {
        // The clock wraps to 0 after 41 more ticks. `expected` is unsigned and of the same width,
        // so it wraps along with it.
        simulation.clock = UINT32_MAX - 40;
        simulation.clockStep = test.clockStep;
        surface.Set("FrameSpeed", test.frameSpeed);
        // The first frame does not wait for a period; it is due after a single step of the clock.
        uint32_t expected = *simulation.clock + test.clockStep;
        Run(5, [&](int) {
            EXPECT_EQ(*simulation.clock, expected) << test.frameSpeed;
            expected += test.period;
            surface.Set("FrameSpeed", 9);  // It counts from the next Run.
        });
    }
}

TEST_F(FrameLoopTest, EachTurnDispatchesOneMessageAndTheLastTurnIsCompleted) {
    std::string log;
    // Three messages for two turns: a loop that emptied the queue on each turn would log more than
    // one m after an f.
    for (int i = 0; i < 3; ++i) window.Post([&] { log += 'm'; });
    const Object sprite = NewSprite(Square(1, kRed), 0, 0);
    Run(2, [&](int frame) {
        log += 'f';
        sprite.Set("X", frame);
        // A loop is already running, so this must return at once; a nested loop would put a second
        // f before the first m.
        surface.Call("Run");
    });
    // Stop comes during the second f, yet the m after it is still dispatched and the sprite is
    // still drawn at 2.
    EXPECT_EQ(log, "fmfm");
    EXPECT_EQ(surface.Pixels().At(2, 0), kRed);
}

// Tiles are painted by whatever needs them first; a Run from there plays frames once they are done.
TEST_F(FrameLoopTest, ARunFromPaintTileWithoutALoopPlaysFramesUntilStopped) {
    const Object sprite = NewSprite(Square(1, kRed), 0, 0);
    // In the second case the loop stops at frame 3 as in the others, and the fourth frame is
    // Update's own.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { surface.Redraw(); }, 3},
        {[&] { surface.Set("SurfaceWidth", 150), surface.Call("Update"); }, 4},
        {[&] { surface.Call("Scroll", 0, 200); }, 3},
        {[&] { surface.Set("Backdrop", Square(2, kGreen)); }, 3},
        {[&] { surface.Set("Depth", 16); }, 3},
    };
    for (const auto& [paintTiles, expectedFrames] : cases) {
        bool asked = false;
        surface.On("PaintTile", [&](Object, int32_t, int32_t) {
            // Only the first tile asks, so a single loop is wanted however many tiles are painted.
            if (!std::exchange(asked, true)) surface.Call("Run");
        });
        Run(
            3, [&](int frame) { sprite.Set("ScreenX", frame), sprite.Set("ScreenY", 0); }, paintTiles);
        EXPECT_EQ(frames, expectedFrames) << &paintTiles - &cases[0].first;
        EXPECT_EQ(surface.Pixels().At(expectedFrames, 0), kRed);
    }

    // Such a loop repaints as often as any other.
    bool asked = false;
    surface.On("PaintTile", [&](Object, int32_t, int32_t) {
        if (!std::exchange(asked, true)) surface.Call("Run");
    });
    // Every frame brings new tiles into view. Twelve is more than the eight nested loops that the
    // next test allows, so repainting inside one loop must not count against that limit.
    Run(
        12, [&](int) { surface.Call("Scroll", 64, 0), sprite.Set("ScreenX", 5), sprite.Set("ScreenY", 0); },
        [&] { surface.Set("Depth", 32); });
    EXPECT_EQ(surface.Pixels().At(5, 0), kRed);

    // Inside the loop the call is nested: it returns, and one Stop ends the loop.
    surface.On("PaintTile", [&](Object, int32_t, int32_t) { surface.Call("Run"); });
    // The first frame scrolls far enough to need new tiles, and each of them calls Run. If any
    // call played a loop of its own, more than three frames would be counted.
    Run(3, [&](int frame) {
        if (frame == 1) surface.Call("Scroll", 0, 200);
    });
    EXPECT_EQ(frames, 3);
}

// Run after Stop in a handler plays a new loop inside the old one. So does a Run from a PaintTile reached from there,
// but only eight of those play while the first of them does.
TEST_F(FrameLoopTest, ALoopRestartedFromInsideItselfNests) {
    // Paints the tiles before the handler below exists, so that in the cases only a restart sets
    // it off.
    surface.Call("Update");
    surface.On("PaintTile", [&](Object, int32_t, int32_t) { surface.Call("Run"); });
    struct Case {
        const char* way;
        std::function<void()> restart;
        int restarts;
        int expectedFrames;
    };
    const auto paintTiles = [&] { surface.Set("Backdrop", Square(2, kGreen)); };
    // Direct restarts have no limit: 20 of them give 21 frames. Through PaintTile, 3 give 4, but
    // 20 give only 9, the first frame and eight nested ones.
    const Case cases[] = {
        {"Run", [&] { surface.Call("Run"); }, 20, 21},
        {"PaintTile", paintTiles, 3, 4},
        {"PaintTile", paintTiles, 20, 9},
    };
    for (const auto& [way, restart, restarts, expectedFrames] : cases) {
        int depth = 0;
        int deepest = 0;
        frames = 0;
        surface.On("NextFrame", [&] {
            // The depth is lowered only after the restart has returned, so a deepest value equal
            // to the number of frames shows that each loop ran inside the one before.
            deepest = std::max(deepest, ++depth);
            surface.Call("Stop");
            // Restarts after Stop, when the current loop is already ending; without the Stop, Run
            // would simply return.
            if (++frames <= restarts) restart();
            --depth;
        });
        surface.Call("Run");
        EXPECT_EQ(frames, expectedFrames) << way << ", " << restarts;
        EXPECT_EQ(deepest, expectedFrames) << way << ", " << restarts;
    }
}

TEST_F(FrameLoopTest, TheMouseButtonOrAMessageEndsTheLoop) {
    // The 9 is only a backstop for a loop that fails to end by itself.
    Run(9, [&](int frame) { simulation.keysDown[VK_LBUTTON] = frame >= 3; });
    EXPECT_EQ(frames, 3);

    // The first loop left the button down, so the next one also shows that it is ignored once this
    // is off.
    surface.Set("ClickToStop", false);
    Run(9, [&](int frame) {
        if (frame == 5) window.Post([&] { surface.Call("Close"); });
    });
    EXPECT_EQ(frames, 5);
}

TEST_F(FrameLoopTest, APersonClosingTheWindowEndsTheLoop) {
    Window framed(200, 100, "Test");
    const Control game(framed, "SpriteSurface", {0, 0, 200, 100});
    game.Open();
    // Nothing here calls Stop, so this message alone has to end the loop, or the test would hang.
    PostMessageA(framed.Handle(), WM_CLOSE, 0, 0);
    game.Call("Run");
    EXPECT_FALSE(framed.PumpMessages());
}

TEST_F(FrameLoopTest, ScrollingInsideTheLoopShowsWithTheFrame) {
    NewSprite(Square(1, kRed), 5, 0);
    Run(2, [&](int frame) {
        surface.Call("Scroll", 1, 0);
        // Inside the loop a scroll waits for its frame. Frame 1 has scrolled but shows nothing at
        // 4 yet; frame 2 still sees the picture of frame 1, with the sprite at 5 - 1 = 4.
        EXPECT_EQ(surface.Pixels().At(4, 0), frame == 2 ? kRed : kBlack);
    });
    EXPECT_EQ(surface.Pixels().At(3, 0), kRed);
}

TEST_F(FrameLoopTest, KeyTestTranslatesVirtualKeysToTheHostsCodes) {
    // One virtual key may answer to two host codes, as 0x0D does, or to none, as 0x7F. The codes
    // are listed in ascending order because KeysDown finds them so.
    const std::pair<int, std::vector<int32_t>> cases[] = {{0x0D, {0x24, 0x4C}}, {0x60, {0x52}}, {'A', {0x00}},
                                                          {0x26, {0x7E}},       {0x6E, {0x41}}, {0x7F, {}}};
    for (const auto& [virtualKey, codes] : cases) {
        // Clears the key of the previous case first, so that exactly one is down.
        simulation.keysDown.reset().set(virtualKey);
        EXPECT_EQ(KeysDown(), codes) << virtualKey;
    }
}

TEST_F(FrameLoopTest, InsideTheLoopKeysAreReadOncePerFrame) {
    Run(2, [&](int frame) {
        simulation.keysDown.set('A');
        // The keys of a frame are read before its handler runs, so a key pressed in frame 1 is
        // first seen in frame 2.
        EXPECT_EQ(surface.Call<bool>("KeyTest", 0), frame == 2);
    });
}

}  // namespace
