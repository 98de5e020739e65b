// Handlers that pull the ground from under a frame, and hosts that lack a service.

#include <optional>
#include <tuple>

#include "tests/sprites/SurfaceTest.h"

namespace {

// Makes `action` the handler of the named event; for "message", of a message that each frame posts.
void React(const Object& surface, Window& window, const std::string& event, std::function<void()> action) {
    if (event == "PaintTile") surface.On(event, [=](Object, int32_t, int32_t) { action(); });
    if (event == "Collision") surface.On(event, [=](Object, Object) { action(); });
    if (event == "NextFrame") surface.On(event, action);
    if (event == "message") surface.On("NextFrame", [=, &window] { window.Post(action); });
}

void Populate(const Object& surface) {
    surface.Set("Backdrop", NewPicture(Image(5, 5, kGreen)));
    for (int i = 0; i < 3; ++i) {
        const Object sprite = surface.Call<Object>("NewSprite", NewPicture(Image(4, 4, kRed)), i, 0);
        if (sprite) sprite.Set("Group", -1);
    }
}

using RobustnessTest = SurfaceTest;

TEST_F(RobustnessTest, TheControlMayBeClosedAndFreedFromAnyHandler) {
    for (const char* event : {"PaintTile", "NextFrame", "Collision", "message"}) {
        std::optional<Control> doomed(std::in_place, window, "SpriteSurface", kBounds);
        Populate(*doomed);
        int calls = 0;
        React(*doomed, window, event, [&] { ++calls, doomed.reset(); });
        doomed->Open();
        doomed->Call("Run");
        EXPECT_EQ(calls, 1) << event;
    }
}

TEST_F(RobustnessTest, AClosedSurfaceTakesOnNothing) {
    surface.On("NextFrame", [] { ADD_FAILURE(); });
    surface.Open();
    surface.Close();
    Populate(surface);
    surface.Call("Scroll", 1, 1);
    surface.Call("Update");
    surface.Call("Run");
    EXPECT_TRUE(surface.Pixels() == Image(kBounds.width, kBounds.height, kBlack));
}

TEST_F(RobustnessTest, AFrameIsRightWhateverItsHandlersDoToTheSurface) {
    const std::function<void(const Object&)> disturbances[] = {
        [](const Object& victim) { victim.Set("SurfaceWidth", 300), victim.Call("Update"); },
        [](const Object& victim) { victim.Set("SurfaceHeight", 250); },
        [](const Object& victim) { victim.Set("Depth", 16); },
        [](const Object& victim) { victim.Set("Backdrop", Square(9, kGreen)); },
        [](const Object& victim) {
            victim.Call("Scroll", 900, 70), victim.Set("ScrollX", 0), victim.Set("ScrollY", 0);
        },
    };
    for (const char* event : {"PaintTile", "NextFrame", "Collision"}) {
        for (const auto& disturb : disturbances) {
            const Control victim(window, "SpriteSurface", kBounds);
            Populate(victim);
            bool disturbed = false;
            React(victim, window, event, [&] {
                if (!std::exchange(disturbed, true)) disturb(victim);
            });
            victim.Open();
            window.Fill(kBlack);
            victim.Call("Update");
            const auto expected = [](int x, int y) { return x < 6 && y < 4 ? kRed : kGreen; };
            EXPECT_TRUE(disturbed);
            EXPECT_TRUE(victim.Pixels() == Image::Generate(victim.Bounds().width, victim.Bounds().height, expected))
                << event << ", disturbance " << &disturb - disturbances;
        }
    }
}

TEST_F(RobustnessTest, AHandlerThatSpoilsEveryTileDoesNotHangTheHost) {
    React(surface, window, "PaintTile", [&] { surface.Set("Backdrop", Square(64, kGreen)); });
    EXPECT_EQ(Frame().At(0, 0), kGreen);
}

// Asking for Run as well, it asks again whenever the last frame of a loop paints tiles. However the tiles came to be
// painted first, the loops stay few, and they play.
TEST_F(RobustnessTest, AHandlerThatSpoilsEveryTileAndAsksForRunDoesNotHangTheHost) {
    const std::function<void(const Control&)> ways[] = {
        [](const Control& victim) { victim.Set("SurfaceWidth", 150), victim.Call("Update"); },
        [](const Control& victim) { victim.Set("SurfaceWidth", 150), victim.Redraw(); },
        [](const Control& victim) { victim.Call("Scroll", 0, 200); },
        [](const Control& victim) { victim.Set("Backdrop", Square(2, kRed)); },
        [](const Control& victim) { victim.Set("Depth", 16); },
        [](const Control& victim) { victim.Set("SurfaceWidth", 150), victim.Call("Run"); },
    };
    for (const auto& paintTiles : ways) {
        const Control victim(window, "SpriteSurface", kBounds);
        victim.Open();
        const Object sprite = victim.Call<Object>("NewSprite", Square(1, kRed), 0, 0);
        victim.Call("Update");
        React(victim, window, "PaintTile", [&] { victim.Set("Backdrop", Square(64, kGreen)), victim.Call("Run"); });
        int frames = 0;
        React(victim, window, "NextFrame", [&] {
            sprite.Set("ScreenX", ++frames), sprite.Set("ScreenY", 0);
            if (frames >= 3) victim.Call("Stop");
            if (frames == 200) victim.Close();  // The way out of a hang.
        });
        paintTiles(victim);
        const size_t way = &paintTiles - ways;
        EXPECT_GE(frames, 3) << way;
        EXPECT_LT(frames, 50) << way;
        EXPECT_EQ(victim.Pixels().At(frames, 0), kRed) << way;
    }
}

// Surfaces of one pixel whose PaintTile handlers each give some of them a new Backdrop and ask them for Run, and whose
// NextFrame stops them. `touches` says what each handler does to the surface so many places on in the ring. Past a
// cap the handlers do nothing more, so that a fault shows as a count and not as a hang.
class FeedingSurfaces {
public:
    struct Touch {
        int offset;
        bool spoils;
        bool runs;
    };

    FeedingSurfaces(Window& window, int count, std::vector<Touch> touches) : surfaces(count) {
        for (int i = 0; i < count; ++i) {
            surfaces[i].emplace(window, "SpriteSurface", Rect{0, 0, 1, 1});
            surfaces[i]->Open();
            surfaces[i]->On("PaintTile", [=, this](Object, int32_t, int32_t) {
                if (!feeding || ++calls > kMostHeededCalls) return;
                if (calls == closingCall) surfaces[0].reset();
                if (onCall) onCall(calls);
                for (const Touch& touch : touches) {
                    const std::optional<Control>& other = surfaces[(i + touch.offset) % count];
                    if (other && touch.spoils) other->Set("Backdrop", picture);
                    if (other && touch.runs) other->Call("Run");
                }
            });
            surfaces[i]->On("NextFrame", [=, this] {
                if (feeding) ++frames;
                surfaces[i]->Call("Stop");
            });
        }
    }

    // `prepare` runs before the handlers begin to feed.
    void SetOff(const std::function<void(const Control&)>& prepare, const std::function<void(const Control&)>& setOff) {
        if (prepare) prepare(*surfaces[0]);
        feeding = true;
        setOff(*surfaces[0]);
    }

    static constexpr int kMostHeededCalls = 10'000;
    const Object picture = NewPicture(Image(2, 2, kGreen));
    std::vector<std::optional<Control>> surfaces;
    int closingCall = 0;  // The call at which the first surface is closed and freed.
    std::function<void(int call)> onCall;
    bool feeding = false;
    int calls = 0;
    int frames = 0;
};

// From when the work goes round, 4,096 PaintTile calls, and at most one repaint of each surface in progress then.
constexpr int kMostCalls = 4'096 + 3 * 16;

// Once their work goes round, they paint a few thousand tiles more, however many take part, whichever call of the
// first sets them off, and whichever of them is closed meanwhile, and loops play. The bound starts afresh with each
// call from outside, and with each frame of a loop that one plays.
TEST_F(RobustnessTest, SurfacesThatSpoilAndRunEachOtherDoNotHangTheHost) {
    using Touch = FeedingSurfaces::Touch;
    using Way = std::function<void(const Control&)>;
    const Way update = [](const Control& first) { first.Call("Update"); };
    const auto play = [&](int count, const std::vector<Touch>& touches, const Way& prepare, const Way& setOff,
                          int closingCall = 0, int calls = kMostCalls) {
        FeedingSurfaces feeding(window, count, touches);
        feeding.closingCall = closingCall;
        feeding.SetOff(prepare, setOff);
        EXPECT_LE(feeding.calls, calls);
        EXPECT_GT(feeding.frames, 0);
        return feeding.calls;
    };
    const int alone = play(1, {{0, true, true}}, {}, update);

    const std::vector<Touch> touchingAll = {{0, true, true}, {1, true, true}, {2, true, true}};
    struct Case {
        const char* name;
        int count;
        std::vector<Touch> touches;
        int closingCall = 0;
    };
    const Case cases[] = {
        {"each touching both", 2, {{0, true, true}, {1, true, true}}},
        {"each spoiling itself and running the other", 2, {{0, true, false}, {1, false, true}}},
        {"three in a ring, each touching all", 3, touchingAll},
        {"the first closed early", 3, touchingAll, 40},
        {"the first closed deep inside", 3, touchingAll, 1'000},
    };
    for (const auto& [name, count, touches, closingCall] : cases) {
        SCOPED_TRACE(name);
        play(count, touches, {}, update, closingCall);
    }

    const std::tuple<const char*, Way, Way, int> ways[] = {
        {"redraw", {}, [](const Control& first) { first.Redraw(); }, kMostCalls},
        {"Scroll", {}, [](const Control& first) { first.Call("Scroll", 0, 200); }, kMostCalls},
        {"Backdrop", update, [](const Control& first) { first.Set("Backdrop", Square(2, kRed)); }, kMostCalls},
        {"Depth", update, [](const Control& first) { first.Set("Depth", 16); }, kMostCalls},
        {"Run", {}, [](const Control& first) { first.Call("Run"); }, 2 * kMostCalls},  // It plays a frame too.
    };
    for (const auto& [name, prepare, setOff, calls] : ways) {
        SCOPED_TRACE(name);
        play(3, touchingAll, prepare, setOff, 0, calls);
    }

    EXPECT_EQ(play(1, {{0, true, true}}, {}, update), alone);
}

// A new size or ScrollX reaches a surface without a call of its own, so a redraw from elsewhere that finds one counts
// as work sent round; the ring returns as the others do.
TEST_F(RobustnessTest, SurfacesThatResizeOrScrollAndRedrawEachOtherDoNotHangTheHost) {
    constexpr int kMostHeededCalls = 30'000;
    for (const bool byScrollX : {false, true}) {
        std::vector<std::optional<Control>> ring(3);
        for (std::optional<Control>& each : ring) each.emplace(window, "SpriteSurface", Rect{0, 0, 1, 1}), each->Open();
        for (std::optional<Control>& each : ring) each->Call("Update");
        const Object picture = Square(2, kGreen);
        int calls = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            React(*ring[i], window, "PaintTile", [&, i] {
                if (++calls > kMostHeededCalls) return;
                const Control& next = *ring[(i + 1) % ring.size()];
                if (byScrollX) {
                    next.Set("ScrollX", next.Get<int32_t>("ScrollX") + 64);
                } else {
                    next.Set("SurfaceWidth", next.Get<int32_t>("SurfaceWidth") == 1 ? 2 : 1);
                }
                next.Redraw();
                ring[i]->Set("Backdrop", picture);
            });
        }
        ring[0]->Set("Backdrop", Square(3, kRed));
        EXPECT_LE(calls, kMostCalls) << byScrollX;
    }
}

// Spent bounds leave tiles for later, but a surface that is drawn while they are has buffers of its size, even one that
// was never drawn before.
TEST_F(RobustnessTest, ASurfaceDrawnOnceTheBoundsAreSpentHasBuffersOfItsSize) {
    const std::function<void(const Control&)> draws[] = {
        [](const Control& fresh) { fresh.Call("Update"); },
        [](const Control& fresh) { fresh.Redraw(); },
        [](const Control& fresh) { fresh.Call("Scroll", 3, 0); },
        [](const Control& fresh) { fresh.Call("Run"); },
    };
    for (const int drawnAt : {2, 300, 1'000}) {
        for (const auto& draw : draws) {
            FeedingSurfaces feeding(window, 2, {{0, true, true}, {1, true, true}});
            const Control fresh(window, "SpriteSurface", {100, 200, 70, 40});
            fresh.Set("Backdrop", Square(3, kBlue));
            fresh.On("NextFrame", [&] { fresh.Call("Stop"); });
            fresh.Open();
            feeding.onCall = [&](int call) {
                if (call != drawnAt) return;
                fresh.Set("SurfaceWidth", 90);
                draw(fresh);
            };
            feeding.SetOff({}, [](const Control& first) { first.Call("Update"); });
            EXPECT_TRUE(fresh.Pixels() == Image(90, 40, kBlue)) << drawnAt << ", way " << &draw - draws;
        }
    }
}

// Work that a handler asks of another surface, one call after another, is done as if asked for from outside: neither
// the handler's surface nor a loop of it bounds it. The other surface's own handlers feed it a loop each time it
// paints.
TEST_F(RobustnessTest, AHandlerWorksOnAnotherSurfaceAsACallFromOutsideWould) {
    const auto playOther = [](const Control& other, int& frames) {
        other.Set("Backdrop", Square(3, kBlue));
        other.Call("Update");
        const Object sprite = other.Call<Object>("NewSprite", Square(4, kRed), 0, 0);
        const auto asked = std::make_shared<bool>(false);
        other.On("PaintTile", [&, asked](Object, int32_t, int32_t) {
            if (!std::exchange(*asked, true)) other.Call("Run");
        });
        other.On("NextFrame", [&, asked, sprite] {
            *asked = false;
            sprite.Set("X", ++frames);
            other.Call("Scroll", 1, 0);
            other.Call("Stop");
        });
        return sprite;
    };
    using Act = std::function<void(const Control&)>;
    const std::pair<const char*, Act> acts[] = {
        {"Scroll", [](const Control& other) { other.Call("Scroll", 1, 0); }},
        {"Update", [](const Control& other) { other.Call("Update"); }},
        {"Run", [](const Control& other) { other.Call("Run"); }},
        {"Backdrop", [](const Control& other) { other.Set("Backdrop", Square(3, kGreen)); }},
    };
    for (const bool fromLoop : {false, true}) {
        for (const auto& [name, act] : acts) {
            SCOPED_TRACE(std::string(name) + (fromLoop ? ", from the frames of a loop" : ", from each tile"));
            const Control other(window, "SpriteSurface", {0, 150, 130, 70});
            other.Open();
            int frames = 0;
            const Object sprite = playOther(other, frames);
            int acted = 0;
            const Control first(window, "SpriteSurface", kBounds);
            first.Open();
            first.Call("Update");
            if (fromLoop) {
                bool asked = false;
                React(first, window, "PaintTile", [&] {
                    if (!std::exchange(asked, true)) first.Call("Run");
                });
                React(first, window, "NextFrame", [&] {
                    act(other), ++acted;
                    if (acted == 20) first.Call("Stop");
                });
                first.Set("Backdrop", Square(3, kGreen));
            } else {
                React(first, window, "PaintTile", [&] { act(other), ++acted; });
                first.Set("Backdrop", Square(3, kGreen));
            }

            const Control fromOutside(window, "SpriteSurface", {150, 150, 130, 70});
            fromOutside.Open();
            int framesFromOutside = 0;
            const Object twin = playOther(fromOutside, framesFromOutside);
            for (int i = 0; i < acted; ++i) act(fromOutside);
            EXPECT_GT(acted, 8);
            EXPECT_EQ(frames, framesFromOutside);
            EXPECT_EQ(other.Get<int32_t>("ScrollX"), fromOutside.Get<int32_t>("ScrollX"));
            EXPECT_TRUE(other.Pixels() == fromOutside.Pixels());
        }
    }
}

// Work that goes round the surfaces once, and soon ends, is not cut short: a loop that a handler plays repaints at
// every frame as before, and the surface that its frame touched catches up.
TEST_F(RobustnessTest, WorkThatGoesRoundOnceIsNotCutShort) {
    const Control other(window, "SpriteSurface", {7, 150, 130, 70});  // 30 tiles, its edges included.
    other.Open(), surface.Open();
    other.Call("Update"), surface.Call("Update");
    int tiles = 0;
    int otherTiles = 0;
    int frames = 0;
    React(surface, window, "PaintTile", [&] {
        if (++tiles == 1) other.Call("Run");
    });
    React(other, window, "PaintTile", [&] { ++otherTiles; });
    React(other, window, "NextFrame", [&] {
        other.Set("Backdrop", Square(3, ++frames % 2 ? kRed : kBlue));
        if (frames == 3) surface.Set("Backdrop", Square(3, kRed));
        if (frames == 20) other.Call("Stop");
    });
    surface.Set("Backdrop", Square(3, kGreen));
    EXPECT_EQ(otherTiles, 20 * 30);
    surface.Redraw();
    EXPECT_EQ(surface.Pixels().At(0, 0), kRed);
}

// A game that a handler of another surface starts, or that its own PaintTile asks for, is a loop of the host's. Work
// that its frames feed to the other surface meanwhile, however it goes round, does not stop it painting its tiles, nor
// a game played again after it.
TEST_F(RobustnessTest, AGameThatTouchesTheSurfaceItWasStartedFromPaintsToItsEnd) {
    using Touch = std::function<void(const Control& menu, Window& window)>;
    const Touch touches[] = {
        [](const Control&, Window&) {},
        [](const Control& menu, Window& window) { window.Post([&] { menu.Redraw(); }); },
        [](const Control& menu, Window&) { menu.Set("Backdrop", Square(3, kRed)); },
        [](const Control& menu, Window&) { menu.Call("Update"); },
    };
    enum class Start { FromItsOwnTile, FromTheMenusFrame, TwiceFromOneFrame, FromTwoFrames };
    constexpr int kFrames = 1'000;  // Each scrolls a column of 6 tiles into the margin.
    for (const Start start :
         {Start::FromItsOwnTile, Start::FromTheMenusFrame, Start::TwiceFromOneFrame, Start::FromTwoFrames}) {
        const bool fromItsOwnTile = start == Start::FromItsOwnTile;
        const int games = start == Start::TwiceFromOneFrame || start == Start::FromTwoFrames ? 2 : 1;
        std::vector<int> tilesByTouch;
        for (const Touch& touch : touches) {
            const Control game(window, "SpriteSurface", {7, 110, 300, 150});
            game.Open(), surface.Open();
            int tiles = 0;
            int frames = 0;
            int lastFrameWithTiles = 0;
            React(game, window, "PaintTile", [&] {
                ++tiles, lastFrameWithTiles = frames;
                if (fromItsOwnTile && tiles == 1) game.Call("Run");
            });
            React(game, window, "NextFrame", [&] {
                ++frames;
                game.Call("Scroll", 64, 0);
                if (frames % kFrames == 3) touch(surface, window);
                if (frames % kFrames == 0) game.Call("Stop");
            });
            int menuFrames = 0;
            bool playing = false;
            const auto play = [&] { playing = true, game.Call("Run"), playing = false; };
            React(surface, window, "NextFrame", [&] {
                if (playing) return;  // An Update from the game's frame.
                ++menuFrames;
                if (!fromItsOwnTile && menuFrames == 1) play();
                if (start == Start::TwiceFromOneFrame && menuFrames == 1) play();
                if (start == Start::FromTwoFrames && menuFrames == 2) play();
                if (menuFrames >= games) surface.Call("Stop");
            });
            fromItsOwnTile ? game.Call("Update") : surface.Call("Run");
            const std::string way =
                "start " + std::to_string(static_cast<int>(start)) + ", touch " + std::to_string(&touch - touches);
            EXPECT_EQ(frames, games * kFrames + (fromItsOwnTile ? 1 : 0)) << way;  // Update plays a frame once over.
            EXPECT_EQ(lastFrameWithTiles, frames) << way;
            tilesByTouch.push_back(tiles);
        }
        EXPECT_EQ(std::count(tilesByTouch.begin(), tilesByTouch.end(), tilesByTouch[0]), std::ssize(touches));
    }
}

// Work that a game sent round, or that went round in the frame or tile that started it, is over once those end: the
// frames after count as before, however the game goes on.
TEST_F(RobustnessTest, AGameCountsAsBeforeOnceTheWorkItSentRoundIsOver) {
    constexpr int kFrames = 800;  // Each scrolls a column of 6 tiles into the margin.
    enum class Shape { RestartedWhereItTouchedTheMenu, StartedFromAFrameThatSetOffARound, StartedAfterARoundItFed };
    for (const Shape shape : {Shape::RestartedWhereItTouchedTheMenu, Shape::StartedFromAFrameThatSetOffARound,
                              Shape::StartedAfterARoundItFed}) {
        const Control game(window, "SpriteSurface", {7, 110, 300, 150});
        const Control p(window, "SpriteSurface", {0, 0, 1, 1});
        const Control q(window, "SpriteSurface", {0, 10, 1, 1});
        surface.Open(), surface.Call("Update");
        for (const Control* each : {&game, &p, &q}) each->Open(), each->Call("Update");
        bool pFeeds = false;
        bool qFeeds = false;
        React(p, window, "PaintTile", [&] {
            if (std::exchange(pFeeds, false)) q.Set("Backdrop", Square(2, kGreen));
        });
        React(q, window, "PaintTile", [&] {
            if (std::exchange(qFeeds, false)) p.Set("Backdrop", Square(2, kRed));  // p is painting.
        });
        const auto briefRound = [&] { pFeeds = qFeeds = true, p.Set("Backdrop", Square(2, kBlue)); };
        int frames = 0;
        int tiles = 0;
        int lastFrameWithTiles = 0;
        bool feedsTheMenu = false;
        bool started = false;
        React(game, window, "PaintTile", [&] {
            ++tiles, lastFrameWithTiles = frames;
            if (std::exchange(feedsTheMenu, false)) surface.Set("Backdrop", Square(3, kRed));  // The menu is painting.
        });
        React(game, window, "NextFrame", [&] {
            if (shape == Shape::StartedFromAFrameThatSetOffARound && !std::exchange(started, true)) {
                briefRound();  // In the frame that Update plays.

                game.Call("Run");
                return;
            }
            ++frames;
            game.Call("Scroll", 64, 0);
            if (shape != Shape::StartedFromAFrameThatSetOffARound && frames == 3) {
                surface.Set("Backdrop", Square(3, kRed));  // The menu is looping or painting.
            }
            if (shape == Shape::RestartedWhereItTouchedTheMenu && frames == 3) game.Call("Stop"), game.Call("Run");
            if (frames >= kFrames) game.Call("Stop");
        });
        int menuTiles = 0;
        React(surface, window, "PaintTile", [&] {
            if (shape == Shape::StartedAfterARoundItFed && ++menuTiles == 1) {
                feedsTheMenu = true;
                game.Set("Backdrop", Square(2, kGreen));
                game.Call("Run");
            }
        });
        React(surface, window, "NextFrame", [&] {
            if (shape == Shape::RestartedWhereItTouchedTheMenu) game.Call("Run");
            surface.Call("Stop");
        });
        switch (shape) {
            case Shape::RestartedWhereItTouchedTheMenu: surface.Call("Run"); break;
            case Shape::StartedFromAFrameThatSetOffARound: game.Call("Update"); break;
            case Shape::StartedAfterARoundItFed: surface.Set("Backdrop", Square(3, kGreen)); break;
        }
        const int way = static_cast<int>(shape);
        EXPECT_EQ(frames, kFrames) << way;
        EXPECT_EQ(lastFrameWithTiles, kFrames) << way;
        EXPECT_GT(tiles, 4'096) << way;
    }
}

// A game each of whose frames sets off two surfaces that spoil and run each other is the host's only until its work
// has gone round, whether it is run from every tile of another surface or restarted from its own frame: the rings it
// sets off after that count together.
TEST_F(RobustnessTest, AGameStartedAgainAndAgainDoesNotMultiplyTheRingsItSetsOff) {
    for (const bool restartsItself : {false, true}) {
        const Control game(window, "SpriteSurface", {0, 120, 1, 1});
        game.Open(), surface.Open();
        game.Call("Update"), surface.Call("Update");
        FeedingSurfaces ring(window, 2, {{0, true, true}, {1, true, true}});
        int tiles = 0;
        int restarts = 0;
        React(surface, window, "PaintTile", [&] {
            ++tiles;
            if (!restartsItself) game.Call("Run");
        });
        React(game, window, "NextFrame", [&] {
            game.Call("Stop");
            ring.surfaces[0]->Set("Backdrop", ring.picture);
            if (restartsItself && ++restarts <= 20) game.Call("Run");  // Inside the frame that set the ring off.
        });
        for (const std::optional<Control>& each : ring.surfaces) each->Call("Update");
        ring.SetOff({}, [&](const Control&) {
            restartsItself ? game.Call("Run") : surface.Set("Backdrop", Square(3, kGreen));
        });
        EXPECT_EQ(tiles, restartsItself ? 0 : 35) << restartsItself;  // Its edges included.
        EXPECT_EQ(restarts, restartsItself ? 21 : 0) << restartsItself;
        EXPECT_GE(ring.calls, 4'096) << restartsItself;  // The ring ran till its count was spent, and no more.
        EXPECT_LE(ring.calls, kMostCalls) << restartsItself;
    }
}

// A surface that work going round only gives backdrops, and that feeds nothing back, keeps its own bounds; but however
// many tiles the round makes it paint, the host gets its call back after a bounded number of them.
TEST_F(RobustnessTest, ASurfaceThatWorkGoingRoundSpoilsDoesNotHoldTheHost) {
    constexpr int kMostTiles = 4 * 4'096 + 1'024;  // And the repaints under way then.
    for (const bool spoilsItself : {false, true}) {
        const Control bystander(window, "SpriteSurface", {0, 120, 300, 150});  // 48 tiles, its edges included.
        bystander.Open(), bystander.Call("Update");
        int bystanderTiles = 0;
        React(bystander, window, "PaintTile", [&] {
            ++bystanderTiles;
            if (spoilsItself) bystander.Set("Backdrop", Square(2, kGreen));
        });
        FeedingSurfaces feeding(window, 2, {{0, true, true}, {1, true, true}});
        feeding.onCall = [&](int call) { bystander.Set("Backdrop", Square(2, call % 2 ? kRed : kBlue)); };
        feeding.SetOff({}, [](const Control& first) { first.Call("Update"); });
        EXPECT_LT(feeding.calls, FeedingSurfaces::kMostHeededCalls) << spoilsItself;
        EXPECT_LE(feeding.calls + bystanderTiles, kMostTiles) << spoilsItself;
        EXPECT_GT(bystanderTiles, 48) << spoilsItself;
    }
}

// Work that went round the surfaces once, and returned, leaves the rest of the call as it was: calls one after another
// on another surface, or on the one that fed it round, and a game that the call plays there, count as they would had
// it not gone round.
TEST_F(RobustnessTest, WorkAfterARoundHasReturnedCountsAsWithoutIt) {
    using Later = std::function<void(const Control& target)>;
    const Later laters[] = {
        [](const Control& target) {
            for (int i = 1; i <= 100; ++i) target.Set("Backdrop", Square(2, i % 2 ? kRed : kBlue));
        },
        [](const Control& target) { target.Call("Run"); },
    };
    for (const bool onTheFeeder : {false, true}) {
        for (const Later& later : laters) {
            const Control fed(window, "SpriteSurface", {0, 120, 300, 150});  // 48 tiles, its edges included.
            const Control other(window, "SpriteSurface", {0, 120, 300, 150});
            const Control& target = onTheFeeder ? fed : other;
            surface.Open(), fed.Open(), other.Open();
            surface.Call("Update"), fed.Call("Update"), other.Call("Update");
            bool wentRound = false;
            int tiles = 0;
            int targetTiles = 0;
            int targetFrames = 0;
            React(fed, window, "PaintTile", [&] {
                if (!std::exchange(wentRound, true)) surface.Set("Backdrop", Square(3, kRed));
            });
            React(surface, window, "PaintTile", [&] {
                if (++tiles == 1) fed.Set("Backdrop", Square(2, kGreen));
                if (tiles == 2) targetTiles = 0, later(target);
            });
            React(target, window, "PaintTile", [&, handler = onTheFeeder] {
                ++targetTiles;
                if (handler && !std::exchange(wentRound, true)) surface.Set("Backdrop", Square(3, kRed));
            });
            React(target, window, "NextFrame", [&] {
                target.Set("Backdrop", Square(2, ++targetFrames % 2 ? kRed : kBlue));
                if (targetFrames == 100) target.Call("Stop");
            });
            surface.Set("Backdrop", Square(3, kGreen));
            const std::string way = std::to_string(&later - laters) + (onTheFeeder ? ", on the feeder" : "");
            EXPECT_TRUE(wentRound) << way;
            EXPECT_EQ(targetTiles, 100 * 48) << way;
            target.Redraw();
            EXPECT_EQ(targetTiles, 100 * 48) << way;
            EXPECT_EQ(target.Pixels().At(0, 0), kBlue) << way;
        }
    }
}

// A call that finds a surface with nothing to do asks it for no work, though the surface is painting: so a redraw of
// a surface whose tiles another surface's handler reaches does not send the work round.
TEST_F(RobustnessTest, ARedrawThatFindsNothingToDoIsNoWork) {
    std::vector<std::pair<int, int>> tilesByWay;
    for (const bool redraws : {false, true}) {
        const Control big(window, "SpriteSurface", {0, 0, 130, 70});
        const Control small(window, "SpriteSurface", {0, 100, 70, 1});
        big.Open(), small.Open();
        big.Call("Update"), small.Call("Update");
        int bigTiles = 0;
        int smallTiles = 0;
        React(big, window, "PaintTile", [&] {
            ++bigTiles;
            big.Set("Backdrop", Square(2, bigTiles % 2 ? kRed : kBlue));
            small.Set("Backdrop", Square(2, kGreen));
        });
        React(small, window, "PaintTile", [&] {
            ++smallTiles;
            if (redraws) big.Redraw();
        });
        big.Set("Backdrop", Square(2, kGreen));
        tilesByWay.emplace_back(bigTiles, smallTiles);
    }
    EXPECT_EQ(tilesByWay[0], tilesByWay[1]);
}

// A game is the host's loop: each of its frames and of the messages it dispatches counts afresh, whatever went round
// in those before. So a surface that its messages scroll shows every scroll, and a game that one of them starts paints
// every frame.
TEST_F(RobustnessTest, EachFrameAndMessageOfAGameCountsAfresh) {
    const Control menu(window, "SpriteSurface", {0, 0, 300, 150});  // 48 tiles, its edges included.
    const Control game(window, "SpriteSurface", {0, 160, 100, 60});
    const Control next(window, "SpriteSurface", {110, 160, 200, 100});
    menu.Open(), game.Open(), next.Open();
    menu.Call("Update"), game.Call("Update"), next.Call("Update");
    int scrolls = 0;
    int lastScrollWithTiles = 0;
    int gameFrames = 0;
    int nextFrames = 0;
    int lastNextFrameWithTiles = 0;
    React(menu, window, "PaintTile", [&] { lastScrollWithTiles = scrolls; });
    React(menu, window, "NextFrame", [&] {
        game.Call("Run");
        menu.Call("Stop");
    });
    React(game, window, "NextFrame", [&] {
        const int frame = ++gameFrames;
        if (frame <= 90) menu.Set("Backdrop", Square(2, frame % 2 ? kBlue : kGreen));  // While the menu runs.
        if (frame > 90 && frame <= 690) window.Post([&] { ++scrolls, menu.Call("Scroll", 0, 64); });
        if (frame == 691) window.Post([&] { next.Call("Run"); });
        if (frame == 692) game.Call("Stop");
    });
    React(next, window, "PaintTile", [&] { lastNextFrameWithTiles = nextFrames; });
    React(next, window, "NextFrame", [&] {
        next.Set("Backdrop", Square(2, ++nextFrames % 2 ? kRed : kBlue));
        if (nextFrames == 20) next.Call("Stop");
    });
    menu.Call("Run");
    EXPECT_EQ(gameFrames, 692);
    EXPECT_EQ(scrolls, 600);
    EXPECT_EQ(lastScrollWithTiles, 600);
    EXPECT_EQ(nextFrames, 20);
    EXPECT_EQ(lastNextFrameWithTiles, 20);
}

TEST_F(RobustnessTest, ATileSurvivesAnotherSurfacePaintingMeanwhile) {
    const Control other(window, "SpriteSurface", {0, 200, 1, 1});
    React(other, window, "PaintTile", [] {});
    React(surface, window, "PaintTile", [&] { other.Call("Scroll", 64, 0); });
    surface.Set("Backdrop", Square(64, kGreen));
    EXPECT_TRUE(Frame() == Image(kBounds.width, kBounds.height, kGreen));
}

// Flickard keeps its tile picture from one surface to the next, but not from one load to the next.
TEST(TilePicture, ALibraryLoadedAgainMakesANewOne) {
    for (int load = 0; load < 2; ++load) {
        Host host;
        host.Load("Flickard");
        {
            const TilePictures pictures(host.services);
            const Simulation simulation;
            Window window(100, 100);
            const Control surface(window, "SpriteSurface", {0, 0, 64, 64});
            surface.On("PaintTile", [](Object, int32_t, int32_t) {});
            surface.Open();
            surface.Redraw();
            EXPECT_EQ(TilePictures::Depths(), std::vector<int32_t>{8}) << load;
        }
        EXPECT_EQ(host.heap.FaultsAndLeaks(), std::vector<std::string>{}) << load;
    }
}

// A host that cannot add references has to keep its objects alive by other means.
Object Pinned(Object object) {
    for (int i = 0; i < 100; ++i) Host::Current().heap.Lock(object.Handle());
    return object;
}

// Returns the debugger output.
std::string PlayWithout(const std::string& service) {
    Host host;
    host.withheldServices = {service};
    host.Load("Flickard");
    if (!host.FindClass("SpriteSurface")) return "";

    const Simulation simulation;
    Window window(100, 100);
    const Control surface(window, "SpriteSurface", {0, 0, 60, 60});
    const Object picture = Pinned(NewPicture(Image(4, 4, kRed)));
    surface.Set("Backdrop", picture);
    for (const char* event : {"PaintTile", "NextFrame", "Collision"}) React(surface, window, event, [] {});
    surface.Open();
    const Object sprites[] = {Pinned(surface.Call<Object>("NewSprite", picture, 0, 0)),
                              Pinned(surface.Call<Object>("NewSprite", picture, 1, 1))};
    for (const Object& sprite : sprites) {
        if (sprite) sprite.Set("Group", -1);
    }
    surface.Redraw();
    surface.Set("SurfaceWidth", 70);
    surface.Call("Scroll", 100, 0);
    window.Post([&] { surface.Call("Stop"); });
    surface.Call("Run");

    const std::set<std::string> neededToDraw = {"GetControlBounds", "MOXIGetControlGraphics", "MOXIGraphicsDC",
                                                "drawPicturePrimitive", "lockPictureDescription"};
    EXPECT_EQ(surface.Pixels().At(5, 5), neededToDraw.contains(service) ? kBlack : kRed) << service;
    surface.Close();
    return simulation.debugOutput;
}

TEST(MissingService, FlickardCarriesOnAndReportsOnlyAMissingTilePicture) {
    const std::map<std::string, std::string> reports = {{"newPicture", "new sTilePic is nil\ng is nil\n"},
                                                        {"pluginPictureGraphicsGetter", "g is nil\n"}};
    const std::vector<std::string> services = Host().services.Names();
    for (const std::string& service : services) {
        const std::string output = PlayWithout(service);
        if (reports.contains(service)) {
            EXPECT_TRUE(output.starts_with(reports.at(service))) << output;
        } else {
            EXPECT_EQ(output, "") << service;
        }
    }
}

}  // namespace
