#pragma once

#include <array>

#include "platform/quesa/core/Matrix.h"

namespace quesa {

// Pixels of the pane; `right` and `bottom` are the first that lie outside.
struct Region {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
};

// From the world to the pane. In eye coordinates the camera stands at the origin and looks along -z. Screen coordinates
// are homogeneous: (x, y, z) is the pixel (x / z, y / z) at the distance z, and the pixel's centre is a whole number.
class Projection {
public:
    Projection(const Q3ViewAngleAspectCameraData& camera, int32_t width, int32_t height);

    Vector ToScreen(const Vector& eye) const {
        return {eye.x * scaleX - eye.z * centreX, eye.y * scaleY - eye.z * centreY, -eye.z};
    }

    // The point in the world that lies at a pixel's centre, at the given distance.
    Vector ToWorld(int32_t x, int32_t y, double distance) const;

    // How far a point in screen coordinates lies inside each of the six planes around what is seen in `region`.
    std::array<double, 6> Clearances(const Vector& p, const Region& region) const {
        return {p.z - hither,
                yon - p.z,
                p.x - (region.left - 0.5) * p.z,
                (region.right - 0.5) * p.z - p.x,
                p.y - (region.top - 0.5) * p.z,
                (region.bottom - 0.5) * p.z - p.y};
    }

    bool SeesAnything() const { return 0 < hither && hither < yon; }

    // Depth is compared as nearness, the reciprocal of the distance, which is linear across the screen.
    float NearnessAtHither() const { return static_cast<float>(1 / hither); }
    float NearnessBeyondYon() const { return std::nextafter(static_cast<float>(1 / yon), 0.0f); }

    Matrix worldToEye;

private:
    Matrix eyeToWorld;
    double hither, yon;
    double scaleX, scaleY;
    double centreX, centreY;
};

}  // namespace quesa
