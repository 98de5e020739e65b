/*
 * Builds, updates and takes down the 3D library's objects for a control, and runs its render and
 * pick passes. CreateView must come first, since the other steps use the view, camera and draw
 * context that it leaves in View3D. SyncCamera brings the library's camera to the Camera object,
 * and RenderView then draws the scene from there. PickAt sends the same objects through a pick
 * pass and turns the pick ID of the hit back into an object. DisposeView lets go of the library's
 * objects and the device context.
 */
#include "space3d/View3D.h"

#include "space3d/PrismelServices.h"
#include "space3d/Submission.h"

namespace {

// Bounds both kinds of pass, so that a renderer which keeps asking for another traversal cannot
// hold up the host.
constexpr int kMostTraversals = 100;

void Check(Q3Status status, ViewCheck check) {
    ReportQuesaError(status, kViewSource, check);
}

QuesaRef Checked(TQ3Object created, ViewCheck check) {
    if (!created) Report3DAssertion(kViewSource, check);
    return QuesaRef(created);
}

// The pane lies in the coordinates of the window, not of the control, so its first corner is also
// the offset that PickAt adds.
Q3Area PaneOf(const HostRect& bounds) {
    const auto corner = [](float x, float y) { return Q3WindowPoint{x, y}; };
    return {corner(bounds.left, bounds.top), corner(bounds.right, bounds.bottom)};
}

float AspectOf(const HostRect& bounds) {
    return static_cast<float>(bounds.Width()) / static_cast<float>(bounds.Height());
}

HWND WindowOf(HostObject control) {
    return static_cast<HWND>(MOXIGetControlHandle(control));
}

// The colour and the pane must be in the record before the context is made from it. A device
// context that is already there is kept, and one obtained here stays until DisposeView releases
// it.
void CreateDrawContext(View3D& data, const HostRect& bounds, HostObject control) {
    data.NoteSkyColor();
    data.drawContextData.common.pane = PaneOf(bounds);

    // Asked about no window, Windows would answer with the whole screen.
    HDC& deviceContext = data.drawContextData.deviceContext;
    if (const HWND window = WindowOf(control); window && !deviceContext) deviceContext = GetDC(window);
    if (!deviceContext) Report3DAssertion(kViewSource, kDeviceContextObtained);
    data.drawContext = Checked(Q3Win32DCDrawContext_New(&data.drawContextData), kDrawContextCreated);
}

void CreateCamera(View3D& data, const HostRect& bounds) {
    // Each distance is replaced on its own: a hither of 0 or less becomes 0.1, while a yon of 5000
    // beside it stays.
    constexpr Q3CameraRange kFallback = {.hither = 0.1f, .yon = 10000};
    const Q3ViewAngleAspectCameraData camera = {
        .placement = {.location = {0, 1, 10}, .pointOfInterest = {0, 0, 0}, .upVector = kUpAxis},
        .range = {data.hither > 0 ? data.hither : kFallback.hither, data.yon > 0 ? data.yon : kFallback.yon},
        .fieldOfView = data.FieldOfViewInRadians(),
        .aspectRatio = AspectOf(bounds),
    };
    data.camera = Checked(Q3ViewAngleAspectCamera_New(&camera), kCameraCreated);
    // Makes the next SyncCamera place the new camera even if the Camera object has not moved. The
    // placement above holds until then.
    data.isCameraPlaced = false;
}

// The lights are added in the order of ViewLight, whose values are also their places in the group.
// The default levels of 30 and 90 percent become brightnesses of 0.3 and 0.9.
void CreateLights(View3D& data) {
    data.lightGroup = QuesaRef(Q3LightGroup_New());
    Q3View_SetLightGroup(data.view.Get(), data.lightGroup.Get());

    const Q3LightData ambient = {.brightness = data.Brightness(kAmbientLight)};
    // The group holds a reference of its own, so the temporary one may go at the end of the
    // statement.
    Q3Group_AddObject(data.lightGroup.Get(), QuesaRef(Q3AmbientLight_New(&ambient)).Get());

    Q3DirectionalLightData flood = {.light = {.brightness = data.Brightness(kFloodLight)},
                                    .direction = {0.18f, -0.8f, 0.22f}};
    // As written, the direction is about 0.85 long; the light wants a unit vector.
    Q3Vector3D_Normalize(&flood.direction, &flood.direction);
    Q3Group_AddObject(data.lightGroup.Get(), QuesaRef(Q3DirectionalLight_New(&flood)).Get());
}

// The Background comes before the shader, and so is not lit.
void SubmitFrame(View3D& data) {
    const TQ3Object view = data.view.Get();
    Submission submission = {view};
    Q3InterpolationStyle_Submit(data.interpolation, view);
    Q3BackfacingStyle_Submit(data.backfacing, view);
    Q3FillStyle_Submit(data.fill, view);
    if (data.fogVisible) Q3FogStyle_Submit(&data.fog, view);
    SubmitObject3D(data.background.Get(), submission);
    data.debugCube = false;  // There is no cube to draw.
    Q3Shader_Submit(data.phongShader.Get(), view);
    SubmitObject3D(data.objects.Get(), submission);
}

// Looks at the first hit alone, and wants every requested detail to be valid. The mask starts at
// 0, so a query that fails to fill it counts as no details.
bool HasHitWithDetails(TQ3Object pick, uint32_t wantedDetails) {
    uint32_t count = 0, details = 0;
    if (Q3Pick_GetNumHits(pick, &count) != Q3Status::Success || count == 0) return false;
    Q3Pick_GetPickDetailValidMask(pick, 0, &details);
    return (details & wantedDetails) == wantedDetails;
}

}  // namespace

void View3D::NoteSkyColor() {
    // The sky colour is packed as 0xRRGGBB: 0xC8C8FF gives 200 / 255, or about 0.78, for red and
    // green and 1 for blue.
    const auto channel = [this](int shift) { return static_cast<float>(skyColor >> shift & 0xFF) * (1.0f / 255); };
    fog.color = drawContextData.common.clearColor = {0, channel(16), channel(8), channel(0)};
}

void CreateView(View3D& data, const HostRect& bounds, HostObject control) {
    data.view = Checked(Q3View_New(), kViewCreated);
    CreateDrawContext(data, bounds, control);
    CreateCamera(data, bounds);
    data.renderer = Checked(Q3Renderer_NewFromType(data.RendererType()), kRendererCreated);
    Check(Q3View_SetDrawContext(data.view.Get(), data.drawContext.Get()), kDrawContextSet);
    Check(Q3View_SetCamera(data.view.Get(), data.camera.Get()), kCameraSet);
    Check(Q3View_SetRenderer(data.view.Get(), data.renderer.Get()), kRendererSet);
    CreateLights(data);
    data.phongShader = Checked(Q3PhongIllumination_New(), kShaderCreated);
}

// Can be called again without harm: the references are then empty, and the exchange has left no
// device context to release twice. The draw context goes before the device context that it draws
// to.
void DisposeView(View3D& data, HostObject control) {
    for (QuesaRef* object :
         {&data.renderer, &data.camera, &data.drawContext, &data.view, &data.phongShader, &data.lightGroup}) {
        *object = {};
    }
    if (const HDC dc = std::exchange(data.drawContextData.deviceContext, nullptr)) ReleaseDC(WindowOf(control), dc);
}

void ResizeDrawContext(View3D& data, const HostRect& bounds) {
    Q3Area& pane = data.drawContextData.common.pane;
    // A control that moves without changing size also needs a new context, because the pane holds
    // its place in the window.
    if (pane == PaneOf(bounds)) return;
    pane = PaneOf(bounds);
    data.drawContext = QuesaRef(Q3Win32DCDrawContext_New(&data.drawContextData));
    Check(Q3View_SetDrawContext(data.view.Get(), data.drawContext.Get()), kResizedContextSet);
    if (!data.camera) Report3DAssertion(kViewSource, kCameraPresent);
    Q3ViewAngleAspectCamera_SetAspectRatio(data.camera.Get(), AspectOf(bounds));
}

void SyncCamera(View3D& data) {
    if (!data.cameraObject) data.cameraObject = NewInstance("Object3D");
    if (!data.cameraObject) return;
    const Object3D& eye = Object3DOf(data.cameraObject.Get());
    if (!eye.position || !eye.orientation) return;

    const Q3Point location = *eye.Position();
    const Q3Quaternion orientation = *eye.Orientation();
    // The comparison is exact, so the slightest move or turn counts. Without the flag, the first
    // call would compare with values that were never set.
    if (data.isCameraPlaced && location == data.lastCameraPosition && orientation == data.lastCameraOrientation) return;

    const Q3Vector ahead = ObjectTransformPoint(eye, kForwardAxis);
    Q3CameraPlacement placement = {location, {}, ObjectTransformVector(eye, kUpAxis)};
    Q3Point3D_Vector3D_Add(&location, &ahead, &placement.pointOfInterest);
    Check(Q3Camera_SetPlacement(data.camera.Get(), &placement), kPlacementSet);
    // The Background goes where the eye is, so travelling never brings the viewer nearer to it. It
    // is moved but not turned.
    if (data.background) PlaceObjectAt(Object3DOf(data.background.Get()), location);

    data.lastCameraPosition = location;
    data.lastCameraOrientation = orientation;
    data.isCameraPlaced = true;
}

// The library may need the scene more than once for one picture. Each traversal must submit the
// whole frame again, styles included, until the answer is something other than Retraverse.
void RenderView(View3D& data) {
    Check(Q3View_StartRendering(data.view.Get()), kRenderingStarted);
    for (int traversal = 0; traversal < kMostTraversals; ++traversal) {
        SubmitFrame(data);
        if (Q3View_EndRendering(data.view.Get()) != Q3PassStatus::Retraverse) break;
    }
}

// Before the view exists, and when nothing is hit, the answer is false and both results are left
// untouched.
bool PickAt(View3D& data, int32_t x, int32_t y, HostObject* object, Q3Point* point) {
    constexpr float kTolerance = 2;
    if (!data.view) return false;
    // With the pane's corner at (20, 40), the position (5, 7) in the control becomes (25, 47) in
    // the window.
    const Q3WindowPoint corner = data.drawContextData.common.pane.min;
    const Q3WindowPointPickData request = {
        .detailMask = kQ3PickDetailID | kQ3PickDetailXYZ,
        .hitsWanted = 1,
        .point = {static_cast<int16_t>(x) + corner.x, static_cast<int16_t>(y) + corner.y},
        .vertexTolerance = kTolerance,
        .edgeTolerance = kTolerance,
    };
    const QuesaRef pick(Q3WindowPointPick_New(&request));

    // One list serves all traversals. Two shapes get the IDs 0 and 1 in the first and 2 and 3 in a
    // second, so an ID from either still finds its object.
    Submission submission = {data.view.Get()};
    Q3View_StartPicking(submission.view, pick.Get());
    for (int traversal = 0; traversal < kMostTraversals; ++traversal) {
        SubmitObject3D(data.background.Get(), submission);
        SubmitObject3D(data.objects.Get(), submission);
        if (Q3View_EndPicking(submission.view) != Q3PassStatus::Retraverse) break;
    }

    const bool found = HasHitWithDetails(pick.Get(), request.detailMask);
    if (found && object) {
        uint32_t pickId = 0;
        Q3Pick_GetPickDetailData(pick.Get(), 0, kQ3PickDetailID, &pickId);
        *object = HostObjectRef::Share(submission.objects.at(pickId)).Release();
    }
    if (found && point) Q3Pick_GetPickDetailData(pick.Get(), 0, kQ3PickDetailXYZ, point);
    // Must come after the details are read, since they belong to the hits that this discards.
    Q3Pick_EmptyHitList(pick.Get());
    return found;
}
