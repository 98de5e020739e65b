#include <cmath>
#include <iostream>
#include <numbers>

#include "devhost/File.h"
#include "devhost/commands/Arguments.h"
#include "devhost/commands/Scene.h"
#include "platform/quesa/ModelExtent.h"

namespace devhost {
namespace {

// Every model is scaled to this radius, which suits the control's whole-numbered distances.
constexpr double kRadius = 100;

// The model is turned round, so that the camera sees its +z side, and from a little above and to the right.
void Frame(const Control& space, const Object& model, const quesa::ModelExtent& extent, double scale) {
    constexpr double kAside = 0.5, kAbove = 0.45, kMargin = 1.08;
    model.Set("Scale", scale);
    model.Call("Yaw", std::numbers::pi);
    Place(model, extent.centre.x * scale, -extent.centre.y * scale, extent.centre.z * scale);

    const double halfAngle = space.Get<int32_t>("FieldOfView") * std::numbers::pi / 360;
    const Object camera = Host::Current().New("Object3D");
    camera.Call("Yaw", kAside);
    camera.Call("Pitch", kAbove);
    camera.Call("MoveForward", -kMargin * kRadius / std::sin(halfAngle));
    space.Set("Camera", camera);
}

}  // namespace

void BuildModelScene(const Control& space, const std::string& file) {
    const std::string text = ReadFile(file);
    const quesa::ModelExtent extent = quesa::MeasureModel(text);
    if (!extent.complaint.empty()) std::cerr << file << ": " << extent.complaint << '\n';
    if (extent.radius == 0) throw Error(file + " holds nothing to draw");

    const Object model = Host::Current().New("Object3D");
    model.Call("AddShapeFromString", text);
    space.Get<Object>("Objects").Call("Append", model);
    Frame(space, model, extent, kRadius / extent.radius);
    space.Set("AmbientLight", 45);
}

}  // namespace devhost
