/*
 * Paints triangles and edges into the colours and depths of a frame. Fill either paints at once or
 * queues in `waiting`; PaintWaiting empties that queue when it is full and again from Finish,
 * which must come last as it presents the frame. Both fills and edges end in Painter, which tests
 * depth for four pixels at a time.
 */
#include "platform/quesa/render/RenderPass.h"

namespace quesa {
namespace {

// Bounds the memory of a frame. Beyond this many translucent triangles, the order holds only within each batch.
constexpr size_t kMostWaiting = 1 << 17;

// Puts fragments into the frame. What shines through leaves the depth as it is.
template <typename Shader>
struct Painter {
    void operator()(const Fragments& fragments) const {
        Pixel* pixels = frame.pixels + fragments.y * frame.stride + fragments.x;
        float* nearnesses = frame.nearnesses + fragments.y * frame.stride + fragments.x;
        // Nearness must be strictly greater, so of two equally near solid surfaces the first
        // painted stays.
        const Mask seen =
            fragments.covered & (fragments.nearness > Load<Floats>(nearnesses)) & (fragments.nearness <= nearest);
        if (!Any(seen)) return;

        auto [color, opacity] = shader.At(Weights(fragments));
        Mask solid = seen;
        if constexpr (!Shader::kIsOpaque) {
            const Colors behind = ToColors(Load<Pixels>(pixels));
            // With 0.2 behind, colour 1 and opacity 0.25 this gives 0.2 + 0.8 * 0.25 = 0.4.
            color = behind + (color - behind) * opacity;
            solid &= opacity.Equals(kWhite);
        }
        StoreWhere(seen, pixels, ToPixels(color));
        StoreWhere(solid, nearnesses, fragments.nearness);
    }

    Shader shader;
    Frame frame;
    float nearest;
};

template <typename Shader>
void Paint(const ShadedTriangle& triangle, const Frame& frame, float nearest) {
    RasteriseTriangle(triangle.corners, triangle.bounds, Painter<Shader>{Shader(triangle), frame, nearest});
}

double DistanceSum(const ShadedTriangle& triangle) {
    return triangle.corners[0].z + triangle.corners[1].z + triangle.corners[2].z;
}

}  // namespace

// The base is built first and reads the size before `itsContext` is moved from; `context` is
// declared before `frame`, whose initialiser needs it.
RenderPass::RenderPass(const Projection& itsProjection, Lighting itsLighting, std::shared_ptr<DrawContext> itsContext,
                       Q3RendererType renderer)
    : Pass(itsProjection, {0, 0, itsContext->width, itsContext->height}, std::move(itsLighting)),
      context(std::move(itsContext)),
      wireFrame(renderer == Q3RendererType::WireFrame),
      frame(context->BeginFrame(projection.NearnessBeyondYon())),
      nearest(projection.NearnessAtHither()) {}

void RenderPass::Draw(const Mesh& mesh, const DrawState& meshState) {
    if (!wireFrame) return Pass::Draw(mesh, meshState);
    DrawState unlitEdges = meshState;
    unlitEdges.lit = false;
    unlitEdges.fill = Q3FillStyle::Edges;
    Pass::Draw(mesh, unlitEdges);
}

void RenderPass::Finish() {
    PaintWaiting();
    context->Present();
}

void RenderPass::Fill(const ShadedTriangle& triangle, const std::shared_ptr<const Texture>& texture) {
    if (!triangle.HasOpaqueCorners() || (texture && texture->IsTranslucent())) {
        if (waiting.size() == kMostWaiting) PaintWaiting();
        // The shaded triangle holds a bare pointer to its texture, so the shared one beside it
        // keeps the texture alive until it is painted.
        waiting.push_back({triangle, texture});
    } else if (texture) {
        Paint<FullShader>(triangle, frame, nearest);
    } else {
        Paint<PlainShader>(triangle, frame, nearest);
    }
}

void RenderPass::Trace(const ShadedTriangle& triangle, const Outline& outline) {
    ShadedTriangle side = triangle;
    for (size_t from = 0; from < outline.size(); ++from) {
        if (!outline[from]) continue;
        const size_t to = (from + 1) % outline.size();
        // RasteriseLine gives a weight only to the second corner, so the side's end goes there;
        // the third has weight zero and is a filler.
        side.vertices = {triangle.vertices[from], triangle.vertices[to], triangle.vertices[from]};
        const Painter<PlainShader> painter = {PlainShader(side), frame, nearest};
        RasteriseLine(triangle.corners[from], triangle.corners[to], projection, region, painter);
    }
}

void RenderPass::PaintWaiting() {
    std::vector<std::pair<double, size_t>> order;
    // The negated sum makes an ascending sort run from far to near, and the index settles ties:
    // sums 6, 9, 6 are painted in the order 1, 0, 2.
    for (const Waiting& entry : waiting) order.emplace_back(-DistanceSum(entry.triangle), order.size());
    std::ranges::sort(order);
    for (const auto& [farness, index] : order) Paint<FullShader>(waiting[index].triangle, frame, nearest);
    waiting.clear();
}

}  // namespace quesa
