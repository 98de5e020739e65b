#pragma once

#include "platform/quesa/render/DrawContext.h"
#include "platform/quesa/render/Pass.h"

namespace quesa {

// Draws a frame. Opaque triangles are painted as they come; translucent ones wait, and go over them from far to near.
class RenderPass : public Pass {
public:
    RenderPass(const Projection& itsProjection, Lighting itsLighting, std::shared_ptr<DrawContext> itsContext,
               Q3RendererType renderer);

    void Draw(const Mesh& mesh, const DrawState& meshState) override;
    void Finish() override;

private:
    struct Waiting {
        ShadedTriangle triangle;
        std::shared_ptr<const Texture> texture;
    };

    void Fill(const ShadedTriangle& triangle, const std::shared_ptr<const Texture>& texture) override;
    void Trace(const ShadedTriangle& triangle, const Outline& outline) override;
    void PaintWaiting();

    const std::shared_ptr<DrawContext> context;
    const bool wireFrame;
    const Frame frame;
    const float nearest;
    std::vector<Waiting> waiting;
};

}  // namespace quesa
