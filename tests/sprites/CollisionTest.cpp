/*
 * Tests which sprites collide, in what order the pairs are reported, and what a handler may change
 * meanwhile. The fixture's handler writes each Collision event down as two letters, the sprites'
 * places in `sprites`, so a whole round becomes a string such as "cb ca ba". A test stacks
 * sprites, may set a `reaction` to run inside the next collision, and calls Round for one update.
 * The last two tests use SurfaceTest itself because this fixture has already opened its surface.
 */
#include <random>

#include "tests/sprites/SurfaceTest.h"

namespace {

class CollisionTest : public SurfaceTest {
protected:
    CollisionTest() {
        // Attached before Open, since a handler that comes after opening is never called, as the
        // last test shows.
        surface.On("Collision", [this](Object first, Object second) {
            pairs += std::string(pairs.empty() ? "" : " ") + NameOf(first) + NameOf(second);
            // Cleared before it runs: an action that updates the surface raises collisions of its
            // own, and they must not start it again.
            if (reaction) std::exchange(reaction, nullptr)();
        });
        surface.Open();
    }

    // A sprite's letter is its index, so entries must keep their places while a round runs. One
    // that is not in the list gets the letter after the last.
    char NameOf(const Object& sprite) const { return 'a' + (std::ranges::find(sprites, sprite) - sprites.begin()); }

    // Sprites named a, b, c and so on, all in one place.
    void Stack(std::vector<int32_t> groups) {
        // The old sprites are closed so that they take no part in later rounds.
        for (const Object& sprite : std::exchange(sprites, {})) sprite.Call("Close");
        for (const int32_t group : groups) sprites.push_back(NewSprite(Square(8, kRed), 0, 0, group));
    }

    std::string Round() {
        surface.Call("Update");
        // Empties the record, so every round starts clean and its string can be compared whole.
        return std::exchange(pairs, {});
    }

    std::vector<Object> sprites;
    std::string pairs;
    std::function<void()> reaction;  // To the next collision.
};

TEST_F(CollisionTest, GroupsDecideWhoCollidesAndLaterSpritesComeFirst) {
    // Equal positive groups do not meet, group 0 meets nobody, and negative groups meet even their
    // equals. In {1, 1, 2} only c differs, so a and b stay silent.
    const std::pair<std::vector<int32_t>, const char*> cases[] = {
        {{1, 2, 3}, "cb ca ba"}, {{1, 1, 1}, ""}, {{1, 1, 2}, "cb ca"}, {{-1, -1, 0}, "ba"}, {{0, 5, -2}, "cb"}};
    for (const auto& [groups, expected] : cases) {
        Stack(groups);
        EXPECT_EQ(Round(), expected);
    }
}

TEST_F(CollisionTest, ASpriteThatRejoinsComesLastAndOnlyOnce) {
    Stack({1, 2});
    // Group 0 takes a out of the tests, 3 puts it back at the end, and 4 only changes its group.
    // If that last step added it again, the pair would be reported twice.
    for (const int32_t group : {0, 3, 4}) sprites[0].Set("Group", group);
    EXPECT_EQ(Round(), "ab");
}

TEST_F(CollisionTest, WhatAHandlerDoesCountsForTheRestOfTheRound) {
    const Control other(window, "SpriteSurface", {0, 200, 20, 20});
    // Each action runs during "cb", the first of "cb ca ba". Once c is out, "ca" is skipped but
    // "ba" still comes; once a is out, nothing follows. Moving c down by 8, its full height, is
    // enough to part it. A nested update plays its whole round before the outer one goes on with
    // "ca ba".
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { sprites[2].Call("Close"); }, "cb ba"},
        {[&] { std::exchange(sprites[0], {}).Call("Close"); }, "cb"},
        {[&] { sprites[0].Set("Group", 0); }, "cb"},
        {[&] { sprites[2].Set("Group", 0); }, "cb ba"},
        {[&] { sprites[2].Set("Y", 8); }, "cb ba"},
        {[&] { other.Call("Attach", sprites[0]); }, "cb"},
        {[&] { surface.Call("Update"); }, "cb cb ca ba ca ba"},
    };
    for (const auto& [action, expected] : cases) {
        Stack({1, 2, 3});
        reaction = action;
        EXPECT_EQ(Round(), expected);
        // One action leaves an empty object in the list, and the next Stack would call Close on
        // it.
        std::erase(sprites, Object());
    }

    Stack({1, 2, 3});
    // At 500 a is out of reach when the round begins. The reaction gives it a 600 pixel square
    // from -595 to 5, which covers columns 0 to 4 of the others, so position and picture must be
    // read afresh for each pair.
    sprites[0].Set("X", 500);
    reaction = [&] { sprites[0].Set("Image", Square(600, kRed)), sprites[0].Set("X", -595); };
    EXPECT_EQ(Round(), "cb ca ba");
}

TEST_F(CollisionTest, FarAwayAndEmptySpritesNeverCollide) {
    // Only a stays in place. In 16 bits 65536 would become 0 and bring b back onto a. The lower
    // edge of c passes INT32_MAX, and if it wrapped it would reach d at INT32_MIN. The last two
    // have no picture and an empty one.
    Stack({1, 2, 3, 4, 5, 6});
    sprites[1].Set("X", 65536);
    sprites[2].Set("Y", INT32_MAX);
    sprites[3].Set("Y", INT32_MIN);
    sprites[4].Set("Image", Object());
    sprites[5].Set("Image", NewPicture(Image(0, 0)));
    EXPECT_EQ(Round(), "");
    // The 8 rows of d now end exactly at INT32_MAX, the row where c begins, so they share one row.
    sprites[3].Set("Y", INT32_MAX - 7);
    EXPECT_EQ(Round(), "dc");
}

// The plain answer to compare with: b lies at (dx, dy) in a's coordinates and white is
// transparent. The loops cover only the overlap, so without one they do not run and the result is
// false.
bool OpaquePixelsMeet(const Image& a, const Image& b, int dx, int dy) {
    for (int y = std::max(0, dy); y < std::min(a.height, b.height + dy); ++y) {
        for (int x = std::max(0, dx); x < std::min(a.width, b.width + dx); ++x) {
            if (a.At(x, y) != kWhite && b.At(x - dx, y - dy) != kWhite) return true;
        }
    }
    return false;
}

TEST_F(CollisionTest, OnlyOpaquePixelsCollideAtEveryOffset) {
    // Default seeding gives the same pixels in every run, so a failing offset can be repeated.
    std::mt19937 random;
    const auto sparse = [&](int, int) { return random() % 12 == 0 ? kBlack : kWhite; };
    const Image a = Image::Generate(128, 2, sparse), b = Image::Generate(71, 3, sparse);
    sprites = {NewSprite(NewPicture(a), 1000, 1000, 1), NewSprite(NewPicture(b), 0, 0, 2)};
    for (int dy = -3; dy <= 2; ++dy) {
        // From a gap of one column on the left, where b's 71 columns end at -1, to a gap of one on
        // the right of a's 128. The rows likewise run from just above to just below.
        for (int dx = -72; dx <= 129; ++dx) {
            sprites[1].Set("X", 1000 + dx);
            sprites[1].Set("Y", 1000 + dy);
            ASSERT_EQ(Round(), OpaquePixelsMeet(a, b, dx, dy) ? "ba" : "") << dx << ", " << dy;
        }
    }
}

TEST_F(SurfaceTest, SpritesAttachedBeforeOpeningJoinTheTestsInDrawingOrder) {
    const Object drawnLast = NewSprite(Square(8, kRed), 0, 0, 1);
    const Object drawnFirst = NewSprite(Square(8, kRed), 0, 0, 2);
    // The priority puts the sprite made first last in drawing order. The later of a pair is
    // reported first, so going by order of creation would swap the two.
    drawnLast.Set("Priority", 5);
    std::vector<Object> pair;
    surface.On("Collision", [&](Object first, Object second) { pair = {first, second}; });
    surface.Open();
    Frame();
    EXPECT_EQ(pair, (std::vector<Object>{drawnLast, drawnFirst}));
}

TEST_F(SurfaceTest, ACollisionHandlerThatComesAfterOpeningIsNeverCalled) {
    surface.Open();
    surface.On("Collision", [](Object, Object) { ADD_FAILURE(); });
    for (const int32_t group : {1, 2}) NewSprite(Square(8, kRed), 0, 0, group);
    Frame();
}

}  // namespace
