// The data of an Mx3DSpace control, and its side of the 3D library: the view, the camera, rendering and picking.
#pragma once

#include "host/ControlRecords.h"
#include "space3d/Object3D.h"

inline constexpr char kViewSource[] = "View3D";

// The lines under which the view's checks are reported. They are what a user quotes, so they do not follow the source.
enum ViewCheck : int32_t {
    kResizedContextSet = 279,
    kCameraPresent = 283,
    kPlacementSet = 316,
    kRenderingStarted = 332,
    kViewCreated = 494,
    kDeviceContextObtained = 523,
    kDrawContextCreated = 526,
    kCameraCreated = 559,
    kRendererCreated = 569,
    kDrawContextSet = 572,
    kCameraSet = 573,
    kRendererSet = 574,
    kShaderCreated = 607,
    kObjectsCreated = 642,
    kNewRendererSet = 930,
};

// What turns the settings in degrees and percent into the radians and fractions that the 3D library takes.
inline constexpr double kRadiansPerDegree = 0.0174532925;
inline constexpr float kPerPercent = 0.01f;

// Also their places in the light group.
enum ViewLight : int32_t { kAmbientLight, kFloodLight, kViewLightCount };

struct View3D {
    // The settings. The host reads and writes some of them in place.
    float hither = 5;
    float yon = 5000;
    int32_t fieldOfView = 50;  // In degrees.
    uint32_t skyColor = 0xC8C8FF;
    HostObjectRef background;
    HostObjectRef cameraObject;
    HostObjectRef objects;
    int32_t lightLevels[kViewLightCount] = {30, 90};  // In percent.
    HostBoolean wireframe = false;
    HostBoolean debugCube = false;
    HostBoolean fogVisible = false;
    float fogStart = 0;

    // What the 3D library knows of them. Its objects exist from the first redraw until the control closes.
    QuesaRef view;
    Q3Win32DCDrawContextData drawContextData;
    QuesaRef drawContext;
    QuesaRef renderer;
    QuesaRef camera;
    Q3Point lastCameraPosition;
    Q3Quaternion lastCameraOrientation;
    Q3InterpolationStyle interpolation = Q3InterpolationStyle::Vertex;
    Q3BackfacingStyle backfacing = Q3BackfacingStyle::Remove;
    Q3FillStyle fill = Q3FillStyle::Filled;
    Q3FogStyleData fog = {.isOn = true, .start = hither, .end = yon};
    QuesaRef phongShader;
    QuesaRef lightGroup;
    bool isCameraPlaced = false;  // Whether the last position and orientation hold anything.
    bool usesQuesa = false;

    float FieldOfViewInRadians() const { return static_cast<float>(fieldOfView * kRadiansPerDegree); }
    float Brightness(int32_t light) const { return static_cast<float>(lightLevels[light]) * kPerPercent; }
    Q3RendererType RendererType() const { return wireframe ? Q3RendererType::WireFrame : Q3RendererType::Interactive; }

    // Copies the sky colour into the records of the draw context and the fog.
    void NoteSkyColor();
};
ASSERT_I386_LAYOUT(sizeof(View3D) == 220 && offsetof(View3D, yon) == 4 && offsetof(View3D, fieldOfView) == 8 &&
                   offsetof(View3D, skyColor) == 12 && offsetof(View3D, background) == 16 &&
                   offsetof(View3D, cameraObject) == 20 && offsetof(View3D, objects) == 24 &&
                   offsetof(View3D, wireframe) == 36 && offsetof(View3D, debugCube) == 37 &&
                   offsetof(View3D, fogVisible) == 38 && offsetof(View3D, fogStart) == 40);

void CreateView(View3D& data, const HostRect& bounds, HostObject control);
void DisposeView(View3D& data, HostObject control);
void ResizeDrawContext(View3D& data, const HostRect& bounds);

// When the Camera object has moved or turned, takes the library's camera and the Background along.
void SyncCamera(View3D& data);
void RenderView(View3D& data);

// Whether anything is drawn at a position of the control. Either result may be nil when it is not wanted; the object
// comes with a reference for the caller.
bool PickAt(View3D& data, int32_t x, int32_t y, HostObject* object, Q3Point* point);
