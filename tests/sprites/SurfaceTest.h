#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "devhost/Control.h"
#include "devhost/Picture.h"
#include "platform/windows/Simulation.h"
#include "tests/support/HostTest.h"

using namespace devhost;

inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kGreen = 0x00FF00;
inline constexpr Color kBlue = 0x0000FF;

// The pictures that Flickard asks the host for to paint tiles through. It keeps the last of them for as long as it is
// loaded, and the host has it back when the library goes; it is given back here, so that the test for leaks finds
// only real ones.
class TilePictures {
public:
    explicit TilePictures(ServiceTable& services) {
        made.clear();
        makePicture = reinterpret_cast<decltype(makePicture)>(services.Find("newPicture"));
        services.Offer("newPicture", [](int32_t width, int32_t height, int32_t depth) {
            const HostObject picture = makePicture(width, height, depth);
            if (const Instance* instance = Host::Current().heap.Find(picture)) {
                made.push_back({picture, instance->hostState, depth});
            }
            return picture;
        });
    }

    ~TilePictures() {
        int kept = 0;
        // A picture's state goes with it, so a handle whose state is gone may already stand for another object.
        for (const Made& picture : made) {
            if (picture.state.expired()) continue;
            ++kept;
            Host::Current().heap.Unlock(picture.handle);
        }
        EXPECT_LE(kept, 1);
    }

    TilePictures(const TilePictures&) = delete;
    TilePictures& operator=(const TilePictures&) = delete;

    // In the order they were asked for.
    static std::vector<int32_t> Depths() {
        std::vector<int32_t> depths;
        for (const Made& picture : made) depths.push_back(picture.depth);
        return depths;
    }

private:
    struct Made {
        HostObject handle;
        std::weak_ptr<void> state;
        int32_t depth;
    };

    static inline HostObject (*makePicture)(int32_t width, int32_t height, int32_t depth) = nullptr;
    static inline std::vector<Made> made;
};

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
    const TilePictures tilePictures{host.services};  // Goes after the surface.
    Simulation simulation;
    Window window{340, 300};
    Control surface{window, "SpriteSurface", kBounds};
};
