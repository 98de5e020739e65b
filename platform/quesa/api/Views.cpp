// A view, and the draw context, renderer, camera and lights that it is made of.
#include "platform/quesa/api/Objects.h"

using namespace quesa;

TQ3Object Q3Win32DCDrawContext_New(const Q3Win32DCDrawContextData* data) {
    return Create([&] { return std::make_shared<DrawContext>(Argument(data)); });
}

Q3Status Q3DrawContext_SetClearImageColor(TQ3Object drawContext, const Q3ColorARGB* color) {
    return Attempt([&] { Get<DrawContext>(drawContext)->clearColor = Argument(color); });
}

TQ3Object Q3Renderer_NewFromType(Q3RendererType type) {
    return Create([&] {
        // Any other number cast to the enum fails here, before a Renderer is made.
        Require(type == Q3RendererType::WireFrame || type == Q3RendererType::Interactive, "unknown renderer");
        return std::make_shared<Renderer>(type);
    });
}

TQ3Object Q3ViewAngleAspectCamera_New(const Q3ViewAngleAspectCameraData* data) {
    return Create([&] { return std::make_shared<Camera>(Argument(data)); });
}

Q3Status Q3ViewAngleAspectCamera_SetFOV(TQ3Object camera, float radians) {
    // Changes the camera in place and keeps its other settings. The angle is not checked here.
    return Attempt([&] { Get<Camera>(camera)->data.fieldOfView = radians; });
}

Q3Status Q3ViewAngleAspectCamera_SetAspectRatio(TQ3Object camera, float aspectRatio) {
    return Attempt([&] { Get<Camera>(camera)->data.aspectRatio = aspectRatio; });
}

Q3Status Q3Camera_SetPlacement(TQ3Object camera, const Q3CameraPlacement* placement) {
    // Replaces the whole placement; field of view, aspect ratio and range stay as they were.
    return Attempt([&] { Get<Camera>(camera)->data.placement = Argument(placement); });
}

Q3Status Q3Camera_SetRange(TQ3Object camera, const Q3CameraRange* range) {
    return Attempt([&] { Get<Camera>(camera)->data.range = Argument(range); });
}

TQ3Object Q3AmbientLight_New(const Q3LightData* data) {
    // An ambient light has no direction, which the empty optional records.
    return Attempt([&] { return Publish(std::make_shared<Light>(Argument(data), std::nullopt)); });
}

TQ3Object Q3DirectionalLight_New(const Q3DirectionalLightData* data) {
    return Attempt([&] {
        const Q3DirectionalLightData& given = Argument(data);
        // The direction is handed on as given, without being brought to unit length here.
        return Publish(std::make_shared<Light>(given.light, given.direction));
    });
}

Q3Status Q3Light_GetBrightness(TQ3Object light, float* brightness) {
    // The right side is evaluated first, so a bad light fails before `brightness` is looked at.
    return Attempt([&] { Argument(brightness) = Get<Light>(light)->data.brightness; });
}

Q3Status Q3Light_SetBrightness(TQ3Object light, float brightness) {
    return Attempt([&] { Get<Light>(light)->data.brightness = brightness; });
}

TQ3Object Q3View_New() {
    // The function itself is passed, not its result, so the view is constructed inside Create.
    return Create(std::make_shared<View>);
}

Q3Status Q3View_SetDrawContext(TQ3Object view, TQ3Object drawContext) {
    // Both handles are resolved before the assignment, so a call that fails on either leaves the
    // view with its old context.
    return Attempt([&] { Get<View>(view)->drawContext = Get<DrawContext>(drawContext); });
}

Q3Status Q3View_GetDrawContext(TQ3Object view, TQ3Object* drawContext) {
    return Attempt([&] {
        // The result pointer is checked before Publish runs, so no handle is given out that the
        // caller could not receive.
        TQ3Object& result = Argument(drawContext);
        result = Publish(Get<View>(view)->drawContext);
    });
}

Q3Status Q3View_SetCamera(TQ3Object view, TQ3Object camera) {
    // The view shares the camera object, so later changes to its placement, range or angle reach
    // this view too.
    return Attempt([&] { Get<View>(view)->camera = Get<Camera>(camera); });
}

Q3Status Q3View_SetRenderer(TQ3Object view, TQ3Object renderer) {
    return Attempt([&] { Get<View>(view)->renderer = Get<Renderer>(renderer); });
}

Q3Status Q3View_SetLightGroup(TQ3Object view, TQ3Object lightGroup) {
    // The view takes a group, so even a single light has to be put in one.
    return Attempt([&] { Get<View>(view)->lights = Get<LightGroup>(lightGroup); });
}
