// The control as the host sees it: its properties, methods, events and callbacks.
#include "space3d/Mx3DSpace.h"

#include <numbers>

#include "host/Callback.h"
#include "space3d/PrismelServices.h"
#include "space3d/View3D.h"

namespace {

View3D& Self(HostObject control) {
    return GetControlData<View3D>(control, mx3DSpaceControl);
}

// Properties

// The largest Integers round up to a float that is no Integer.
template <float View3D::*field>
int32_t GetDistance(HostObject control, int32_t) {
    // As a float, INT32_MAX becomes 2147483648, which is one too many to convert back, so the
    // comparison is made in double and cuts it to 2147483647. The 0.5 that stands for a distance
    // below 1 reads back as 0.
    return static_cast<int32_t>(std::min<double>(Self(control).*field, INT32_MAX));
}

// Keeps the distance above zero: 0 and -5 both become 0.5, while 1 stays 1.
float PositiveDistance(int32_t value) {
    return value < 1 ? 0.5f : static_cast<float>(value);
}

// Fog never starts nearer than the hither plane. The wish stays in fogStart: with a fogStart of 3,
// a hither of 10 moves the start to 10, and a later hither of 2 brings it back to 3. Call this
// after a change to either.
void NoteFogStart(View3D& data) {
    data.fog.start = std::max(data.fogStart, data.hither);
}

// Both planes go to the camera together, so set the fields first. Without a camera, only the
// fields hold the change.
void ApplyRange(View3D& data) {
    const Q3CameraRange range = {data.hither, data.yon};
    if (data.camera) Q3Camera_SetRange(data.camera.Get(), &range);
}

void SetHither(HostObject control, int32_t, int32_t value) {
    View3D& data = Self(control);
    data.hither = PositiveDistance(value);
    NoteFogStart(data);
    ApplyRange(data);
}

void SetYon(HostObject control, int32_t, int32_t value) {
    View3D& data = Self(control);
    // The fog ends at the yon plane, so the two must change together.
    data.fog.end = data.yon = static_cast<float>(value);
    ApplyRange(data);
}

void SetFogStart(HostObject control, int32_t, int32_t value) {
    View3D& data = Self(control);
    data.fogStart = PositiveDistance(value);
    NoteFogStart(data);
}

void SetFieldOfView(HostObject control, int32_t, int32_t degrees) {
    constexpr int32_t kNarrowest = 5, kWidest = 160;
    View3D& data = Self(control);
    // The host reads this field directly, so a script that sets 200 reads back 160.
    data.fieldOfView = std::clamp(degrees, kNarrowest, kWidest);
    if (data.camera) Q3ViewAngleAspectCamera_SetFOV(data.camera.Get(), data.FieldOfViewInRadians());
}

// The host passes a Boolean as an Integer.
void SetWireframe(HostObject control, int32_t, int32_t value) {
    View3D& data = Self(control);
    // The flag is stored before RendererType() is asked, so that the answer can follow the new
    // value. At design time, or before there is a renderer, storing it is all that happens.
    data.wireframe = value != 0;
    if (!MOXIinRuntime() || !data.renderer) return;
    data.renderer = QuesaRef(Q3Renderer_NewFromType(data.RendererType()));
    ReportQuesaError(Q3View_SetRenderer(data.view.Get(), data.renderer.Get()), kViewSource, kNewRendererSet);
}

void SetSkyColor(HostObject control, int32_t, uint32_t color) {
    View3D& data = Self(control);
    data.skyColor = color;
    // At design time the host is asked to repaint the control. At run time nothing is drawn here,
    // and the new colour waits for the next rendering.
    if (!MOXIinRuntime()) return MOXIInvalidateControl(control);

    TQ3Object found = nullptr;
    if (data.view) Q3View_GetDrawContext(data.view.Get(), &found);
    // The view hands out a reference of its own to the draw context, which must be dropped again.
    // It stays nil when there is no view.
    if (const QuesaRef drawContext{found}) {
        // This has to precede the call below, which passes on the clear colour from the same data.
        data.NoteSkyColor();
        Q3DrawContext_SetClearImageColor(drawContext.Get(), &data.drawContextData.common.clearColor);
    }
}

// Guards the index into lightLevels, because the selector comes in as a plain Integer.
bool IsLight(int32_t selector) {
    return selector >= 0 && selector < kViewLightCount;
}

int32_t GetLightLevel(HostObject control, int32_t selector) {
    return IsLight(selector) ? Self(control).lightLevels[selector] : 0;
}

// Walks the group from its first position, so index 0 takes no step and index 2 takes two. The
// caller owns the reference that comes back.
QuesaRef MemberOf(TQ3Object group, int32_t index) {
    Q3GroupPosition position = 0;
    Q3Group_GetFirstPosition(group, &position);
    for (int32_t i = 0; i < index; ++i) Q3Group_GetNextPosition(group, &position);
    TQ3Object member = nullptr;
    Q3Group_GetPositionObject(group, position, &member);
    return QuesaRef(member);
}

void SetLightLevel(HostObject control, int32_t selector, int32_t percent) {
    if (!IsLight(selector)) return;
    View3D& data = Self(control);
    // The level is kept even when there is no light group yet. The lookup below relies on the
    // group holding its lights in the order of the selectors.
    data.lightLevels[selector] = std::clamp(percent, 0, 100);
    if (!data.lightGroup) return;
    if (const QuesaRef light = MemberOf(data.lightGroup.Get(), selector)) {
        Q3Light_SetBrightness(light.Get(), data.Brightness(selector));
    }
}

// The meaning of `param` depends on the accessors: for direct access it is an offset into View3D,
// for the light callbacks it is the selector, and the other callbacks ignore it.
PropertyDefinition Initial(const char* name, const char* type, HostFunction get, HostFunction set, int32_t param) {
    return {"Initial State", name, type, 0, get, set, param};
}

// The host reads and writes these fields itself, so no code here runs when a script assigns one.
PropertyDefinition Runtime(const char* name, const char* type, int32_t offset) {
    return {"Runtime State", name, type, kRunTimeOnly, DirectAccess(), DirectAccess(), offset};
}

PropertyDefinition properties[] = {
    Initial("Hither", "Integer", Callback<GetDistance<&View3D::hither>>(), Callback<SetHither>(),
            offsetof(View3D, hither)),
    Initial("Yon", "Integer", Callback<GetDistance<&View3D::yon>>(), Callback<SetYon>(), offsetof(View3D, yon)),
    Initial("FieldOfView", "Integer", DirectAccess(), Callback<SetFieldOfView>(), offsetof(View3D, fieldOfView)),
    Initial("SkyColor", "Color", DirectAccess(), Callback<SetSkyColor>(), offsetof(View3D, skyColor)),
    Initial("AmbientLight", "Integer", Callback<GetLightLevel>(), Callback<SetLightLevel>(), kAmbientLight),
    Initial("FloodLight", "Integer", Callback<GetLightLevel>(), Callback<SetLightLevel>(), kFloodLight),
    Initial("FogVisible", "Boolean", DirectAccess(), DirectAccess(), offsetof(View3D, fogVisible)),
    Initial("FogStart", "Integer", Callback<GetDistance<&View3D::fogStart>>(), Callback<SetFogStart>(),
            offsetof(View3D, fogStart)),
    Initial("Wireframe", "Boolean", DirectAccess(), Callback<SetWireframe>(), offsetof(View3D, wireframe)),
    Initial("DebugCube", "Boolean", DirectAccess(), DirectAccess(), offsetof(View3D, debugCube)),
    Runtime("Background", "Object3D", offsetof(View3D, background)),
    Runtime("Camera", "Object3D", offsetof(View3D, cameraObject)),
    Runtime("Objects", "Group3D", offsetof(View3D, objects)),
};

// Methods

HostObject FindObject(HostObject control, int32_t x, int32_t y) {
    HostObject object = nullptr;
    PickAt(Self(control), x, y, &object, nullptr);
    return object;
}

HostObject FindPoint(HostObject control, int32_t x, int32_t y) {
    // Left unset, because it is read only after PickAt has returned true.
    Q3Point point;
    return PickAt(Self(control), x, y, nullptr, &point) ? NewVector3D(point) : nullptr;
}

void Update(HostObject control) {
    View3D& data = Self(control);
    // Unlike Redraw, this never creates the view, so an Update before the first Redraw does
    // nothing.
    if (!data.view) return;
    // The camera is brought in line before rendering, so that this frame already shows it where
    // the script has put it.
    SyncCamera(data);
    RenderView(data);
}

MethodDefinition methods[] = {
    {Callback<FindObject>(), nullptr, "FindObject(X as Integer, Y as Integer) as Object3D"},
    {Callback<FindPoint>(), nullptr, "FindPoint(X as Integer, Y as Integer) as Vector3D"},
    {Callback<Update>(), nullptr, "Update"},
};

// Events and callbacks

enum MouseEvent { kMouseDown, kMouseDrag, kMouseUp };

// MouseEvent indexes this table, so both must keep the same order.
EventDefinition events[] = {
    {"MouseDown(X As Integer, Y As Integer) As Boolean"},
    {"MouseDrag(X As Integer, Y As Integer)"},
    {"MouseUp(X As Integer, Y As Integer)"},
};

template <MouseEvent event, typename Result>
Result RaiseMouseEvent(HostObject control, int32_t x, int32_t y) {
    const auto handler = FindHandler<Result(HostObject, int32_t, int32_t)>(control, events[event]);
    // Without a handler in the script, MouseDown answers false and the other two do nothing.
    if (!handler) return Result();
    const HostRect bounds = BoundsOf(control);
    // Scripts get coordinates relative to the control: with its left edge at 100, an x of 130
    // arrives as 30.
    return handler(control, x - bounds.left, y - bounds.top);
}

void Construct(HostObject control) {
    new (&Self(control)) View3D;
}

void Redraw(HostObject control) {
    const HostRect bounds = BoundsOf(control);
    if (!MOXIinRuntime()) return;
    View3D& data = Self(control);
    // The view is made at the first redraw at run time. Later redraws keep it and only fit the
    // draw context to the current bounds.
    if (!data.view) CreateView(data, bounds, control);
    ResizeDrawContext(data, bounds);
    SyncCamera(data);
    RenderView(data);
}

// A camera looks along its own +z, so half a turn makes it look along the world's -z.
void Open(HostObject control) {
    if (!MOXIinRuntime()) return;
    View3D& data = Self(control);
    // The flag makes a repeated Open take no second share of the library, and lets Close give back
    // exactly the one that was taken.
    if (!std::exchange(data.usesQuesa, true)) AcquireQuesa();

    HostObjectRef camera = NewInstance("Object3D");
    // The instance may be nil, so it is checked before its orientation is touched.
    if (Q3Quaternion* orientation = camera ? Object3DOf(camera.Get()).Orientation() : nullptr) {
        Q3Quaternion_SetRotateAboutAxis(orientation, &kUpAxis, std::numbers::pi_v<float>);
    }
    data.cameraObject = std::move(camera);
    data.objects = NewInstance("Group3D");
    if (!data.objects) Report3DAssertion(kViewSource, kObjectsCreated);
}

void Close(HostObject control) {
    if (!MOXIinRuntime()) return;
    View3D& data = Self(control);
    // The view and the objects go before the library is released, since this may be its last user,
    // and disposing of what they hold needs it running.
    DisposeView(data, control);
    data.background = {};
    data.cameraObject = {};
    data.objects = {};
    if (std::exchange(data.usesQuesa, false)) ReleaseQuesa();
}

void Ignore(HostObject) {}

ControlBehaviour behaviour = {
    .constructor = Callback<Construct>(),
    .redraw = Callback<Redraw>(),
    .mouseDown = Callback<RaiseMouseEvent<kMouseDown, bool>>(),
    .mouseDrag = Callback<RaiseMouseEvent<kMouseDrag, void>>(),
    .mouseUp = Callback<RaiseMouseEvent<kMouseUp, void>>(),
    .open = Callback<Open>(),
    .close = Callback<Close>(),
    .slot12 = Callback<Ignore>(),
};

}  // namespace

ControlDefinition mx3DSpaceControl = {
    .name = "Mx3DSpace",
    .dataSize = sizeof(View3D),
    .flags = 8,
    .toolbarPictureId = 128,
    .secondPictureId = 129,
    .defaultWidth = 256,
    .defaultHeight = 256,
    .properties = properties,
    .propertyCount = std::size(properties),
    .methods = methods,
    .methodCount = std::size(methods),
    .events = events,
    .eventCount = std::size(events),
    .behaviour = &behaviour,
};
