/*
 * Picks by running the shared pass over a region of one pixel. For each mesh, Draw resets
 * `nearnessOfMesh`, lets Fill raise it to the nearest surface found there, and records at most one
 * hit. The hits stay in drawing order until Finish sorts and trims them.
 */
#include "platform/quesa/render/PickPass.h"

namespace quesa {
namespace {

// Empty when the point lies outside the pane.
Region PixelOfPane(const Q3WindowPoint& point, const DrawContext& context) {
    const int32_t x = PixelAt(point.x) - context.left, y = PixelAt(point.y) - context.top;
    // In a pane 100 wide, x = 100 gives left 100 and right 100, which is empty.
    return {std::max(x, 0), std::max(y, 0), std::min(x + 1, context.width), std::min(y + 1, context.height)};
}

}  // namespace

PickPass::PickPass(const Projection& itsProjection, const DrawContext& context, std::shared_ptr<Pick> itsPick)
    : Pass(itsProjection, PixelOfPane(itsPick->data.point, context), {}), pick(std::move(itsPick)) {
    pick->hits.clear();
}

void PickPass::Draw(const Mesh& mesh, const DrawState& meshState) {
    const float nothing = projection.NearnessBeyondYon();
    nearnessOfMesh = nothing;
    Pass::Draw(mesh, meshState);
    if (!(nearnessOfMesh > nothing)) return;
    const Vector point = projection.ToWorld(region.left, region.top, 1.0 / nearnessOfMesh);
    pick->hits.push_back({nearnessOfMesh, meshState.pickId, Narrow(point)});
}

void PickPass::Fill(const ShadedTriangle& triangle, const std::shared_ptr<const Texture>&) {
    RasteriseTriangle(triangle.corners, triangle.bounds, [&](const Fragments& fragments) {
        const Floats nearness = fragments.nearness;
        const Mask hit = fragments.covered & (nearness > nearnessOfMesh) & (nearness <= projection.NearnessAtHither()) &
                         ~FullShader(triangle).At(Weights(fragments)).opacity.Equals(kBlack);
        // The region is one pixel wide, so one lane at most is covered: pixel 6 is lane 2 of the
        // group that starts at 4.
        if (Any(hit)) nearnessOfMesh = nearness[region.left - fragments.x];
    });
}

// Of hits that are equally near the first comes first, as it is the one that is drawn.
void PickPass::Finish() {
    std::ranges::stable_sort(pick->hits, std::greater(), &Pick::Hit::nearness);
    // Zero means no limit.
    const size_t wanted = pick->data.hitsWanted;
    if (wanted > 0 && wanted < pick->hits.size()) pick->hits.resize(wanted);
}

}  // namespace quesa
