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
      feedingsBefore(SurfaceWork::Feedings()) {
    stretches = outerStretches + 1;
    if (!watch.IsOpen()) return;
    if (outerOfSurface == 0) surface.feedingsBeforeActivity = feedingsBefore;
    surface.innermostActivity = stretches;
}

SurfaceActivity::~SurfaceActivity() {
    stretches = outerStretches;
    if (!watch.IsOpen()) return;
    surface.innermostActivity = outerOfSurface;
    if (SurfaceWork::Feedings() != feedingsBefore) SurfaceWork::JoinRound(surface);
}
