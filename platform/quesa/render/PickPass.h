#pragma once

#include "platform/quesa/render/DrawContext.h"
#include "platform/quesa/render/Pass.h"

namespace quesa {

struct Pick : Object {
    struct Hit {
        float nearness;
        uint32_t pickId;
        Q3Point point;
    };

    explicit Pick(const Q3WindowPointPickData& itsData) : data(itsData) {}

    Q3WindowPointPickData data;
    std::vector<Hit> hits;  // From near to far.
};

// Draws a single pixel, and notes what would have gone into it. A surface is hit unless it is wholly transparent there.
class PickPass : public Pass {
public:
    PickPass(const Projection& itsProjection, const DrawContext& context, std::shared_ptr<Pick> itsPick);

    void Draw(const Mesh& mesh, const DrawState& meshState) override;
    void Finish() override;

private:
    void Fill(const ShadedTriangle& triangle, const std::shared_ptr<const Texture>&) override;
    void Trace(const ShadedTriangle& triangle, const Outline&) override { Fill(triangle, nullptr); }

    const std::shared_ptr<Pick> pick;
    float nearnessOfMesh = 0;
};

}  // namespace quesa
