// Starting and ending passes, what is submitted in between, and what a pick has found.
#include <utility>

#include "platform/quesa/api/Objects.h"
#include "platform/quesa/render/PickPass.h"
#include "platform/quesa/render/RenderPass.h"

using namespace quesa;

namespace {

// A pass that was never ended is abandoned.
template <typename MakePass>
Q3Status StartPass(TQ3Object handle, MakePass makePass) {
    return Attempt([&] {
        const auto view = Get<View>(handle);
        // The old pass goes before anything is checked, so after a failed start the view has no
        // pass and submits fail with OutOfSequence rather than reaching the old one.
        view->pass.reset();
        Require(view->drawContext && view->camera, "the view is incomplete", Q3Error::OutOfSequence);
        view->pass =
            makePass(*view, Projection(view->camera->data, view->drawContext->width, view->drawContext->height));
    });
}

template <typename Action>
Q3Status InPass(TQ3Object handle, Action action) {
    // The action runs inside Attempt, so a submit that fails notes its error and returns Failure
    // but leaves the pass open; it must still be ended.
    return Attempt([&] {
        const auto view = Get<View>(handle);
        Require(view->pass != nullptr, "no pass is started", Q3Error::OutOfSequence);
        action(*view->pass);
    });
}

// One traversal always suffices.
Q3PassStatus EndPass(TQ3Object view) {
    // The pass is taken out of the view before Finish runs, so the view is free for a new start
    // even if Finish throws. The pass itself is destroyed when this statement ends.
    const Q3Status status = InPass(view, [&](Pass&) { std::exchange(Get<View>(view)->pass, nullptr)->Finish(); });
    return status == Q3Status::Success ? Q3PassStatus::Done : Q3PassStatus::Error;
}

const Pick::Hit& HitOf(const Pick& pick, uint32_t index) {
    Require(index < pick.hits.size(), "the pick has no such hit");
    return pick.hits[index];
}

}  // namespace

Q3Status Q3View_StartRendering(TQ3Object handle) {
    return StartPass(handle, [](const View& view, const Projection& projection) {
        // Only drawing needs a renderer, so this is checked here and not in StartPass, which
        // picking shares.
        Require(view.renderer != nullptr, "the view has no renderer", Q3Error::OutOfSequence);
        const Lighting lighting = view.lights ? Lighting(view.lights->members, projection.worldToEye) : Lighting();
        return std::make_unique<RenderPass>(projection, lighting, view.drawContext, view.renderer->type);
    });
}

Q3PassStatus Q3View_EndRendering(TQ3Object view) {
    return EndPass(view);
}

Q3Status Q3View_StartPicking(TQ3Object handle, TQ3Object pick) {
    return StartPass(handle, [&](const View& view, const Projection& projection) {
        // Should the handle not be of a pick, Get throws before a pass is made, and the view is
        // left without one.
        return std::make_unique<PickPass>(projection, *view.drawContext, Get<Pick>(pick));
    });
}

Q3PassStatus Q3View_EndPicking(TQ3Object view) {
    return EndPass(view);
}

Q3Status Q3Push_Submit(TQ3Object view) {
    return InPass(view, [](Pass& pass) { pass.Push(); });
}

Q3Status Q3Pop_Submit(TQ3Object view) {
    return InPass(view, [](Pass& pass) { pass.Pop(); });
}

Q3Status Q3Object_Submit(TQ3Object shape, TQ3Object view) {
    // The pass is looked up before the shape, so when both are wrong the error is OutOfSequence
    // and not InvalidObject.
    return InPass(view, [&](Pass& pass) { Get<Shape>(shape)->Submit(pass.state, pass); });
}

Q3Status Q3Shader_Submit(TQ3Object shader, TQ3Object view) {
    // Get<Shape> has to accept the shader, so a shader goes the same way as any other shape.
    return Q3Object_Submit(shader, view);
}

Q3Status Q3TranslateTransform_Submit(const Q3Vector* offset, TQ3Object view) {
    // The transform alters the state of the pass, which is handed to each shape submitted later. A
    // nil offset fails before the state is touched.
    return InPass(view, [&](Pass& pass) { pass.state.Transform(Matrix::Translation(Widen(Argument(offset)))); });
}

Q3Status Q3QuaternionTransform_Submit(const Q3Quaternion* rotation, TQ3Object view) {
    return InPass(view, [&](Pass& pass) { pass.state.Transform(Matrix::Rotation(Argument(rotation))); });
}

Q3Status Q3ScaleTransform_Submit(const Q3Vector* factors, TQ3Object view) {
    return InPass(view, [&](Pass& pass) { pass.state.Transform(Matrix::Scaling(Widen(Argument(factors)))); });
}

Q3Status Q3InterpolationStyle_Submit(Q3InterpolationStyle style, TQ3Object view) {
    // Nothing is stored, as there is just one style to accept; the call still fails outside a
    // pass.
    return InPass(view, [&](Pass&) { Require(style == Q3InterpolationStyle::Vertex, "only vertices are lit"); });
}

Q3Status Q3BackfacingStyle_Submit(Q3BackfacingStyle style, TQ3Object view) {
    return InPass(view, [&](Pass& pass) { pass.state.backfacing = style; });
}

Q3Status Q3FillStyle_Submit(Q3FillStyle style, TQ3Object view) {
    return InPass(view, [&](Pass& pass) { pass.state.fill = style; });
}

Q3Status Q3FogStyle_Submit(const Q3FogStyleData* fog, TQ3Object view) {
    return InPass(view, [&](Pass& pass) {
        // Argument has refused nil by the time the fog is copied below, and a refused mode leaves
        // the earlier fog in place.
        Require(Argument(fog).mode == Q3FogMode::Linear, "only linear fog is drawn");
        pass.state.fog = *fog;
    });
}

Q3Status Q3PickIDStyle_Submit(uint32_t pickId, TQ3Object view) {
    return InPass(view, [&](Pass& pass) { pass.state.pickId = pickId; });
}

TQ3Object Q3WindowPointPick_New(const Q3WindowPointPickData* data) {
    return Create([&] { return std::make_shared<Pick>(Argument(data)); });
}

Q3Status Q3Pick_GetNumHits(TQ3Object pick, uint32_t* count) {
    return Attempt([&] { Argument(count) = static_cast<uint32_t>(Get<Pick>(pick)->hits.size()); });
}

Q3Status Q3Pick_GetPickDetailValidMask(TQ3Object handle, uint32_t hit, uint32_t* mask) {
    return Attempt([&] {
        const auto pick = Get<Pick>(handle);
        // Called only for its check: the mask is the same for every hit, but an index past the
        // last must fail.
        HitOf(*pick, hit);
        // Bits that the library does not know are dropped: a request for 21 (16 + 4 + 1) comes
        // back as 17.
        Argument(mask) = pick->data.detailMask & (kQ3PickDetailID | kQ3PickDetailXYZ);
    });
}

Q3Status Q3Pick_GetPickDetailData(TQ3Object pick, uint32_t hit, uint32_t detail, void* data) {
    return Attempt([&] {
        // The hit is copied because the shared pointer from Get lasts only until the end of this
        // statement.
        const Pick::Hit found = HitOf(*Get<Pick>(pick), hit);
        if (detail == kQ3PickDetailID) {
            Argument(static_cast<uint32_t*>(data)) = found.pickId;
        } else {
            // The detail decides the type written, so data must have room for a uint32_t or a
            // Q3Point accordingly.
            Require(detail == kQ3PickDetailXYZ, "unknown detail");
            Argument(static_cast<Q3Point*>(data)) = found.point;
        }
    });
}

Q3Status Q3Pick_EmptyHitList(TQ3Object pick) {
    // Only the hits go; the pick keeps its data and can serve another pass at the same point.
    return Attempt([&] { Get<Pick>(pick)->hits.clear(); });
}
