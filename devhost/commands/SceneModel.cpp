#include <iostream>
#include <numbers>

#include "devhost/File.h"
#include "devhost/commands/Arguments.h"
#include "devhost/commands/Scene.h"
#include "platform/quesa/metafile/Metafile.h"

namespace devhost {
namespace {

// Every model is scaled to this radius, which suits the control's whole-numbered distances.
constexpr double kRadius = 100;

// Grows with each finite vertex that is drawn: the box to hold it, and the radius to reach it from the centre.
struct Extent : quesa::Canvas {
    Extent(const quesa::Metafile& model, const quesa::Vector& around) : centre(around) {
        quesa::DrawState state;
        for (const auto& shape : model.shapes) shape->Submit(state, *this);
    }

    void Draw(const quesa::Mesh& mesh, const quesa::DrawState& state) final {
        for (const quesa::Mesh::Vertex& vertex : mesh.vertices) {
            const quesa::Vector point = state.toWorld.TransformPoint(quesa::Widen(vertex.position));
            const double distance = std::sqrt(Dot(point - centre, point - centre));
            if (!std::isfinite(distance)) continue;
            quesa::Enclose(box, Narrow(point));
            radius = std::max(radius, distance);
        }
    }

    quesa::Vector centre;
    Q3BoundingBox box;
    double radius = 0;
};

// The model is turned round, so that the camera sees its +z side, and from a little above and to the right.
void Frame(const Control& space, const Object& model, const quesa::Vector& centre, double scale) {
    constexpr double kAside = 0.5, kAbove = 0.45, kMargin = 1.08;
    model.Set("Scale", scale);
    model.Call("Yaw", std::numbers::pi);
    Place(model, centre.x * scale, -centre.y * scale, centre.z * scale);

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
    const quesa::Metafile contents = quesa::ReadMetafile(text);
    if (!contents.complaint.empty()) std::cerr << file << ": " << contents.complaint << '\n';

    const Q3BoundingBox box = Extent(contents, {}).box;
    const quesa::Vector centre = (quesa::Widen(box.min) + quesa::Widen(box.max)) * 0.5;
    const double radius = Extent(contents, centre).radius;
    if (radius == 0) throw Error(file + " holds nothing to draw");

    const Object model = Host::Current().New("Object3D");
    model.Call("AddShapeFromString", text);
    space.Get<Object>("Objects").Call("Append", model);
    Frame(space, model, centre, kRadius / radius);
    space.Set("AmbientLight", 45);
}

}  // namespace devhost
