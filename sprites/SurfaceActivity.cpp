/*
 * Marks the start and end of a stretch on its surface. The constructor saves the outer values and
 * installs its own; the destructor puts them back, so stretches must end in reverse order, as
 * stack objects do. A surface closed meanwhile is left untouched.
 */
#include "sprites/SurfaceActivity.h"

namespace {

bool SurfaceState::*FlagOf(SurfaceActivity::Kind kind) {
    switch (kind) {
        case SurfaceActivity::Kind::Painting: return &SurfaceState::paintingTiles;
        case SurfaceActivity::Kind::Loop: return &SurfaceState::running;
        case SurfaceActivity::Kind::Frame: break;
    }
    return nullptr;
}

}  // namespace

SurfaceActivity::SurfaceActivity(SurfaceState& active, Kind kind)
    : surface(active),
      watch(active, FlagOf(kind)),
      outerStretches(stretches),
      outerOfSurface(active.innermostActivity),
      feedingsBefore(SurfaceWork::Feedings()),
      outerFeedingsBeforeHandlers(active.feedingsBeforeHandlers) {
    stretches = outerStretches + 1;
    if (!watch.IsOpen()) return;
    surface.innermostActivity = stretches;
    // A loop's frames count from their own start, not from that of the frame or painting that started the loop.
    if (kind == Kind::Loop) {
        surface.feedingsBeforeHandlers = SurfaceState::kNoHandlers;
    } else if (outerFeedingsBeforeHandlers == SurfaceState::kNoHandlers) {
        // A nested painting or frame keeps the outer one's count.
        surface.feedingsBeforeHandlers = feedingsBefore;
    }
}

SurfaceActivity::~SurfaceActivity() {
    // The count spans all surfaces, so it is restored even when this one has closed.
    stretches = outerStretches;
    if (!watch.IsOpen()) return;
    surface.innermostActivity = outerOfSurface;
    surface.feedingsBeforeHandlers = outerFeedingsBeforeHandlers;
    if (SurfaceWork::Feedings() != feedingsBefore) SurfaceWork::JoinRound(surface);
}
