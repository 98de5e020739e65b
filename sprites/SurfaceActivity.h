// Which surface's code runs innermost, so that work fed round the surfaces can be told from work that a surface's
// handlers do on their own surface, and how much of it there has been.
#pragma once

#include <algorithm>

#include "sprites/SurfaceWatch.h"

// A stretch in which a surface runs the application's code: it paints its tiles, plays a frame, or loops, dispatching
// window messages. Stretches of other surfaces may nest inside it, when its handlers call them.
class SurfaceActivity {
public:
    // Painting sets the surface's paintingTiles for as long as the stretch lasts, and looping its running.
    enum class Kind { Painting, Frame, Loop };

    SurfaceActivity(SurfaceState& surface, Kind kind);
    ~SurfaceActivity();

    SurfaceActivity(const SurfaceActivity&) = delete;
    SurfaceActivity& operator=(const SurfaceActivity&) = delete;

    bool IsOpen() const { return watch.IsOpen(); }

    // A surface is under way while it paints its tiles or loops. Work on it then comes from elsewhere when the code
    // that asks for it runs in a stretch of another surface, itself reached from the first one's.
    static bool IsFedFromElsewhere(const SurfaceState& surface) {
        return (surface.paintingTiles || surface.running) && surface.innermostActivity != stretches;
    }

private:
    SurfaceState& surface;  // Touched only while the watch is open: a handler may close and free it.
    const SurfaceWatch watch;
    const int32_t outerStretches;
    const int32_t outerOfSurface;
    const uint64_t feedingsBefore;  // If work went round while it lasted, the surface joins the round as it ends.
    const uint64_t outerFeedingsBeforeHandlers;

    // Those under way, on every surface. Each surface keeps the count at which its innermost one began.
    static inline int32_t stretches = 0;
};

// Spans a call from outside, a frame, or a call that brings a surface's buffers up to date. Work on a surface that
// comes from elsewhere, while the surface is under way, has gone round the surfaces. Each surface bounds what its own
// handlers feed it; work that goes round could multiply those bounds without end. So the PaintTile calls that surfaces
// raise while they take part in it are counted together, and once there have been this many, the surfaces that have
// taken part paint no more tiles and play no more loops that PaintTile asked for until the outermost span returns.
// Other work counts as it would without it, unless the work that goes round makes the surfaces paint four times as
// many tiles in all: then no surface paints more until the outermost span returns.
class SurfaceWork {
public:
    static constexpr int32_t kMostTilesFedRound = 4096;
    static constexpr int32_t kMostTilesOnceFed = 4 * kMostTilesFedRound;

    // For a call that asks no work of the surface itself, but only does what was asked: a redraw, say.
    SurfaceWork() : outerSpans(spans) {
        spans = outerSpans + 1;
        if (outerSpans > 0) return;
        round = outermostRound = ++rounds;
        feedingsBeforeRound = feedings, tilesFedRound = 0, tilesOnceFed = 0, hasBeenFed = false;
    }

    explicit SurfaceWork(SurfaceState& surface) : SurfaceWork() { NoteWorkOn(surface); }

    ~SurfaceWork() {
        spans = outerSpans;
        if (spans == 0) round = outermostRound = kNoRound;
    }

    SurfaceWork(const SurfaceWork&) = delete;
    SurfaceWork& operator=(const SurfaceWork&) = delete;

    // The surface fed joins the round at once; those whose handlers fed it, directly or through others, join it as
    // their stretches end (SurfaceActivity).
    static void NoteWorkOn(SurfaceState& surface) {
        if (!SurfaceActivity::IsFedFromElsewhere(surface)) return;
        JoinRound(surface);
        ++feedings;
        hasBeenFed = true;
    }

    static void JoinRound(SurfaceState& surface) {
        if (spans > 0) surface.roundJoined = std::max(surface.roundJoined, round);
    }

    // How often work has gone round, ever.
    static uint64_t Feedings() { return feedings; }

    // Once its handler has returned, so that a tile whose handler feeds work round counts; null if it closed the
    // surface.
    static void CountPaintTile(const SurfaceState* surface) {
        if (surface && TakesPart(*surface) && tilesFedRound < kMostTilesFedRound) ++tilesFedRound;
        if (hasBeenFed && tilesOnceFed < kMostTilesOnceFed) ++tilesOnceFed;
    }

    static bool IsSpent(const SurfaceState& surface) {
        const bool hasTakenPart = surface.roundJoined >= round || TakesPart(surface);
        return (hasTakenPart && tilesFedRound >= kMostTilesFedRound) || tilesOnceFed >= kMostTilesOnceFed;
    }

    // Asked as a loop starts. It is the host's to end unless its surface has taken part in work of the outermost
    // span's that went round, and work has gone round in the frame, message or call that starts the loop. A surface
    // that takes part now joins the round at once: the stretch that saw the work outlasts the loop, and with it any
    // loop that the loop's frames start again.
    static bool IsTheHosts(SurfaceState& surface) {
        if (TakesPart(surface)) JoinRound(surface);
        return surface.roundJoined < outermostRound || !hasBeenFed;
    }

    // Each frame of a loop of the host's, and each message that it dispatches, has a round and a count of its own, as
    // if it came from outside. Once it is over, the surfaces that joined that round are in the round of the work
    // around the loop; if work went round in it, it has in that work too, and if it spent its count, so has that work.
    // A turn of any other loop counts in the round around it.
    class TurnOfALoop {
    public:
        explicit TurnOfALoop(bool isTheHosts)
            : ownsItsCount(isTheHosts),
              outerRound(round),
              outerFeedings(feedingsBeforeRound),
              outerTiles(tilesFedRound),
              outerTilesOnceFed(tilesOnceFed),
              outerHasBeenFed(hasBeenFed) {
            if (!ownsItsCount) return;
            round = ++rounds;
            feedingsBeforeRound = feedings, tilesFedRound = 0, tilesOnceFed = 0, hasBeenFed = false;
        }

        ~TurnOfALoop() {
            if (!ownsItsCount) return;
            round = outerRound;
            feedingsBeforeRound = outerFeedings;
            tilesFedRound = tilesFedRound >= kMostTilesFedRound ? kMostTilesFedRound : outerTiles;
            tilesOnceFed = tilesOnceFed >= kMostTilesOnceFed ? kMostTilesOnceFed : outerTilesOnceFed;
            hasBeenFed = outerHasBeenFed || hasBeenFed;
        }

        TurnOfALoop(const TurnOfALoop&) = delete;
        TurnOfALoop& operator=(const TurnOfALoop&) = delete;

    private:
        const bool ownsItsCount;
        const uint64_t outerRound;
        const uint64_t outerFeedings;
        const int32_t outerTiles;
        const int32_t outerTilesOnceFed;
        const bool outerHasBeenFed;
    };

private:
    // Rounds are numbered as they begin, so a round that begins inside another has a higher number, and a surface is
    // in a round when it joined that one or one that began inside it.
    static constexpr uint64_t kNoRound = UINT64_MAX;

    // While a painting or a frame of the surface is under way in which work has gone round in this round: the surface
    // was fed work from elsewhere then, or its handlers fed some, or ran the code that did. A loop is not counted for
    // itself but by its frames, so that a game that fed something once counts as before in the frames after. Once
    // they are over, work on the surface counts as before, until some goes round again. (Surfaces that took part join
    // the round as their stretches end, and count towards IsSpent until the outermost span returns.)
    static bool TakesPart(const SurfaceState& surface) {
        return feedings > std::max(surface.feedingsBeforeHandlers, feedingsBeforeRound);
    }

    const int32_t outerSpans;

    static inline int32_t spans = 0;
    static inline uint64_t rounds = 0;
    static inline uint64_t feedings = 0;
    static inline uint64_t outermostRound = kNoRound;
    static inline uint64_t round = kNoRound;         // The one that the innermost span or turn of a loop counts in.
    static inline uint64_t feedingsBeforeRound = 0;  // Feedings when it began.
    static inline int32_t tilesFedRound = 0;         // By the surfaces taking part in work that went round in it.
    static inline bool hasBeenFed = false;           // Whether work has gone round in it.
    static inline int32_t tilesOnceFed = 0;          // By all surfaces since then.
};
