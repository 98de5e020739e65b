#include "platform/quesa/render/Projection.h"

#include <algorithm>

namespace quesa {
namespace {

// A pixel is sampled a hair to the right of and below its centre. Edges and corners of tidy scenes often run exactly
// through centres, and this way they never run through a sample: such a pixel belongs to the triangle on its right or
// below it, and rounding has no say.
constexpr double kNudgeX = 1.0 / 1021;
constexpr double kNudgeY = 1.0 / 1423;

}  // namespace

Projection::Projection(const Q3ViewAngleAspectCameraData& camera, int32_t width, int32_t height)
    : hither(camera.range.hither), yon(camera.range.yon) {
    const Vector location = Widen(camera.placement.location);
    const Vector back = Normalized(location - Widen(camera.placement.pointOfInterest));
    const Vector right = Normalized(Cross(Widen(camera.placement.upVector), back));
    const Vector up = Cross(back, right);
    eyeToWorld = Matrix::FromAxes(right, up, back, location);
    worldToEye = Matrix::Translation(-location) *
                 Matrix::FromAxes({right.x, up.x, back.x}, {right.y, up.y, back.y}, {right.z, up.z, back.z});

    const double halfShorterSide = std::tan(camera.fieldOfView / 2.0);
    const double aspect = camera.aspectRatio;
    const double pixelsPerUnitX = width / double{camera.viewPort.width};
    const double pixelsPerUnitY = height / double{camera.viewPort.height};
    scaleX = pixelsPerUnitX / (halfShorterSide * std::max(aspect, 1.0));
    scaleY = -pixelsPerUnitY / (halfShorterSide / std::min(aspect, 1.0));
    centreX = -camera.viewPort.origin.x * pixelsPerUnitX - 0.5 - kNudgeX;
    centreY = camera.viewPort.origin.y * pixelsPerUnitY - 0.5 - kNudgeY;
}

Vector Projection::ToWorld(int32_t x, int32_t y, double distance) const {
    const Vector ray = {(x - kNudgeX - centreX) / scaleX, (y - kNudgeY - centreY) / scaleY, -1};
    return eyeToWorld.TransformPoint(ray * distance);
}

}  // namespace quesa
