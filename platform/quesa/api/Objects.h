// The objects that exist for the sake of the interface.
#pragma once

#include "platform/quesa/api/Boundary.h"
#include "platform/quesa/render/DrawContext.h"
#include "platform/quesa/render/Pass.h"

namespace quesa {

struct Storage : Object {
    std::vector<uint8_t> copy;
    std::span<const uint8_t> bytes;  // The copy, or the caller's.
};

struct LightGroup : Object {
    std::vector<std::shared_ptr<Light>> members;
};

struct Camera : Object {
    explicit Camera(const Q3ViewAngleAspectCameraData& itsData) : data(itsData) {}

    Q3ViewAngleAspectCameraData data;
};

struct Renderer : Object {
    explicit Renderer(Q3RendererType itsType) : type(itsType) {}

    Q3RendererType type;
};

struct View : Object {
    std::shared_ptr<DrawContext> drawContext;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Renderer> renderer;
    std::shared_ptr<LightGroup> lights;
    std::unique_ptr<Pass> pass;  // Between a start and its end.
};

}  // namespace quesa
