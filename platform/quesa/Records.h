// The records that cross the 3D library's interface. Coordinates are right-handed.
#pragma once

#include <cstdint>

#include "platform/WindowsApi.h"

// A counted reference to an object of the library, or nil. It is a number that fits 32 bits, not an address, so the
// library can refuse one that it never gave out.
using TQ3Object = struct Q3ObjectRecord*;

using Q3Boolean = int32_t;

enum class Q3Status : int32_t { Failure, Success };
enum class Q3PassStatus : int32_t { Done, Retraverse, Error };

enum class Q3Error : int32_t {
    None,
    NotStarted,
    OutOfMemory,
    InvalidObject,
    InvalidParameter,
    OutOfSequence,  // A submit outside a pass, a read from a file that is not open.
    UnreadableMetafile,
};

struct Q3Vector {
    float x = 0, y = 0, z = 0;
    bool operator==(const Q3Vector&) const = default;
};
using Q3Point = Q3Vector;

struct Q3Quaternion {
    float w = 1, x = 0, y = 0, z = 0;
    bool operator==(const Q3Quaternion&) const = default;
};

struct Q3WindowPoint {
    float x = 0, y = 0;
    bool operator==(const Q3WindowPoint&) const = default;
};

struct Q3Area {
    Q3WindowPoint min, max;
    bool operator==(const Q3Area&) const = default;
};

struct Q3UV {
    float u = 0, v = 0;
};

struct Q3ColorRGB {
    float red = 0, green = 0, blue = 0;
};

struct Q3ColorARGB {
    float alpha = 0, red = 0, green = 0, blue = 0;
};

struct Q3BoundingBox {
    Q3Point min, max;
    Q3Boolean isEmpty = true;
};

// Triangle meshes

enum class Q3AttributeType : int32_t { SurfaceUV = 1, ShadingUV = 2, Normal = 3, DiffuseColor = 5 };

struct Q3AttributeArray {
    Q3AttributeType type = {};
    const void* values = nullptr;    // One for each triangle or point.
    const char* useArray = nullptr;  // Not supported: must be nil.
};

struct Q3Triangle {
    uint32_t points[3] = {};
};

// Edges are not drawn, and the library works out the bounding box for itself.
struct Q3TriMeshData {
    TQ3Object attributeSet = nullptr;
    uint32_t triangleCount = 0;
    const Q3Triangle* triangles = nullptr;
    uint32_t triangleAttributeCount = 0;
    const Q3AttributeArray* triangleAttributes = nullptr;
    uint32_t edgeCount = 0;
    const void* edges = nullptr;
    uint32_t edgeAttributeCount = 0;
    const Q3AttributeArray* edgeAttributes = nullptr;
    uint32_t pointCount = 0;
    const Q3Point* points = nullptr;
    uint32_t vertexAttributeCount = 0;
    const Q3AttributeArray* vertexAttributes = nullptr;
    Q3BoundingBox boundingBox = {};
};

// Textures. v = 0 is the first row of the storage.

enum class Q3PixelType : int32_t { RGB32 = 0, ARGB32 = 1, RGB16 = 2, RGB24 = 5 };
enum class Q3Endian : int32_t { Big, Little };

struct Q3StoragePixmap {
    TQ3Object storage = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowBytes = 0;
    uint32_t pixelSize = 0;  // In bits.
    Q3PixelType pixelType = {};
    Q3Endian bitOrder = {};
    Q3Endian byteOrder = {};
};

struct Q3MipmapLevel {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowBytes = 0;
    uint32_t offset = 0;
};

// Only the first level is drawn, so only that one is described.
struct Q3Mipmap {
    TQ3Object storage = nullptr;
    Q3Boolean useMipmapping = false;
    Q3PixelType pixelType = {};
    Q3Endian bitOrder = {};
    Q3Endian byteOrder = {};
    uint32_t reserved = 0;
    Q3MipmapLevel level = {};
};

// Draw contexts and renderers

enum class Q3ClearMethod : int32_t { WithColor = 1 };

struct Q3Bitmap {
    const uint8_t* image = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowBytes = 0;
    Q3Endian bitOrder = {};
};

// A frame is always double-buffered and unmasked, and goes into the pane whatever the pane state.
struct Q3DrawContextData {
    Q3ClearMethod clearMethod = Q3ClearMethod::WithColor;
    Q3ColorARGB clearColor = {};
    Q3Area pane = {};
    Q3Boolean paneState = false;
    Q3Bitmap mask = {};
    Q3Boolean maskState = false;
    Q3Boolean doubleBufferState = true;
};

struct Q3Win32DCDrawContextData {
    Q3DrawContextData common = {};
    HDC deviceContext = nullptr;
};

enum class Q3RendererType : uint32_t {
    WireFrame = 0x77726672,    // 'wrfr'
    Interactive = 0x6374776E,  // 'ctwn'
};

// Cameras

struct Q3CameraPlacement {
    Q3Point location;
    Q3Point pointOfInterest;
    Q3Vector upVector;
};

struct Q3CameraRange {
    float hither = 0;
    float yon = 0;
};

// The part of the camera's picture that fills the pane; the whole runs from (-1, 1) at the top left to (1, -1).
struct Q3CameraViewPort {
    Q3WindowPoint origin = {-1, 1};
    float width = 2;
    float height = 2;
};

struct Q3ViewAngleAspectCameraData {
    Q3CameraPlacement placement = {};
    Q3CameraRange range = {};
    Q3CameraViewPort viewPort = {};
    float fieldOfView = 0;  // In radians, across the shorter side.
    float aspectRatio = 1;  // Width to height.
};

// Lights

struct Q3LightData {
    Q3Boolean isOn = true;
    float brightness = 1;
    Q3ColorRGB color = {1, 1, 1};
};

struct Q3DirectionalLightData {
    Q3LightData light = {};
    Q3Boolean castsShadows = false;  // No renderer draws shadows.
    Q3Vector direction = {};         // The way that the light travels.
};

// Styles

enum class Q3InterpolationStyle : int32_t { Vertex = 1 };
enum class Q3BackfacingStyle : int32_t { Both, Remove };
enum class Q3FillStyle : int32_t { Filled, Edges };
enum class Q3FogMode : int32_t { Linear };

struct Q3FogStyleData {
    Q3Boolean isOn = false;
    Q3FogMode mode = Q3FogMode::Linear;
    float start = 0;
    float end = 0;
    float density = 1;  // Plays no part in linear fog.
    Q3ColorARGB color = {};
};

// Picks

enum class Q3PickSort : int32_t { NearToFar = 1 };

inline constexpr uint32_t kQ3PickDetailID = 1;    // A uint32_t.
inline constexpr uint32_t kQ3PickDetailXYZ = 16;  // A Q3Point in world coordinates.

struct Q3WindowPointPickData {
    Q3PickSort sort = Q3PickSort::NearToFar;
    uint32_t detailMask = 0;
    uint32_t hitsWanted = 0;    // 0 for all.
    Q3WindowPoint point = {};   // Names a pixel, which is tested at its centre, as it is when it is drawn.
    float vertexTolerance = 0;  // The tolerances concern points and lines, which the library does not have.
    float edgeTolerance = 0;
};
