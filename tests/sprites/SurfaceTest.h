#pragma once

#include <algorithm>

#include "devhost/Control.h"
#include "devhost/Picture.h"
#include "platform/windows/Simulation.h"
#include "tests/support/HostTest.h"

using namespace devhost;

inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kGreen = 0x00FF00;
inline constexpr Color kBlue = 0x0000FF;

// A test with Flickard loaded and a SpriteSurface that is placed in a window but not yet open.
class SurfaceTest : public HostTest {
protected:
    static constexpr Rect kBounds{7, 5, 200, 100};

    static Object Square(int size, Color color) { return NewPicture(Image(size, size, color)); }

    Object NewSprite(const Object& picture, int32_t x, int32_t y, int32_t group = 0) const {
        const Object sprite = surface.Call<Object>("NewSprite", picture, x, y);
        sprite.Set("Group", group);
        return sprite;
    }

    // Plays a frame, and returns what the control then shows.
    Image Frame() const {
        surface.Call("Update");
        return surface.Pixels();
    }

    const bool loaded = (host.Load("Flickard"), true);
    Simulation simulation;
    Window window{340, 300};
    Control surface{window, "SpriteSurface", kBounds};
};
