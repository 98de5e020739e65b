// These run on our layer and on the real Windows alike.

#include <gtest/gtest.h>

#include "devhost/Window.h"
#include "platform/windows/Simulation.h"

namespace {

TEST(GlobalMemory, AMovableBlockCountsItsLocks) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8);
    const auto* bytes = static_cast<BYTE*>(GlobalLock(memory));
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes, memory);
    EXPECT_EQ(bytes[7], 0);
    EXPECT_EQ(GlobalLock(memory), bytes);
    EXPECT_TRUE(GlobalUnlock(memory));
    EXPECT_FALSE(GlobalUnlock(memory));
    EXPECT_EQ(GlobalFree(memory), nullptr);
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
}

TEST(Windows, EveryContextOfAWindowSeesItsPixels) {
    devhost::Window window(40, 30);
    const HDC dc = GetDC(window.Handle());
    devhost::DrawImage(dc, devhost::Image(5, 5, 0x102030), 38, 28);
    EXPECT_EQ(ReleaseDC(window.Handle(), dc), 1);
    EXPECT_EQ(window.Pixels().At(39, 29), 0x102030u);
    EXPECT_EQ(GetPixel(window.Dc(), 38, 28), 0x302010u);
    EXPECT_EQ(GetPixel(window.Dc(), 37, 28), 0u);
}

TEST(Windows, MessagesArriveInOrderAndOnlyWhenDispatched) {
    devhost::Window window(10, 10);
    std::string log;
    window.Post([&] { log += 'a'; });
    window.Post([&] { log += 'b'; });

    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_USER + 1, WM_USER + 9, PM_REMOVE));
    EXPECT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(log, "");
    DispatchMessageA(&message);
    EXPECT_EQ(log, "a");
    window.PumpMessages();
    EXPECT_EQ(log, "ab");
}

// Out of line, so that an import's address is not kept in a register from before the simulation began.
[[gnu::noinline]] void CheckSimulatedCalls(Simulation& simulation) {
    simulation.clock = UINT32_MAX;
    simulation.clockStep = 3;
    EXPECT_EQ(GetTickCount(), UINT32_MAX);
    EXPECT_EQ(GetTickCount(), 2u);

    simulation.keysDown['A'] = true;
    BYTE keys[256];
    GetKeyboardState(keys);
    EXPECT_EQ(keys['A'], 0x80);
    EXPECT_LT(GetAsyncKeyState('A'), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);

    OutputDebugStringA("one ");
    OutputDebugStringA("two");
    EXPECT_EQ(simulation.debugOutput, "one two");
}

TEST(Simulation, StandsInForClockKeysAndDebugger) {
    Simulation simulation;
    CheckSimulatedCalls(simulation);
}

}  // namespace
