// The meshes of boxes and of round solids. Their fronts face outwards.
#pragma once

#include "platform/quesa/core/Matrix.h"
#include "platform/quesa/scene/Mesh.h"

namespace quesa {

struct SolidFrame {
    Vector orientation, major, minor, origin;

    bool IsLeftHanded() const { return Dot(orientation, Cross(major, minor)) < 0; }

    // Puts one of the unit solids below into this frame, without turning it inside out.
    Matrix Placement() const { return Matrix::FromAxes(orientation, major, IsLeftHanded() ? -minor : minor, origin); }
};

// The faces are those at the start and the end of the minor axis, the end and the start of the major axis, and the end
// and the start of the orientation.
MeshSource BoxSource(const SolidFrame& frame);

struct Caps {
    bool top = false;
    bool bottom = false;
};

// Of radius 1 about the x axis; cylinder and cone reach from x = 0 to x = 1. Each is made once and then shared, so that
// a few words of text never cost a mesh.
std::shared_ptr<const Mesh> UnitSphere();
std::shared_ptr<const Mesh> UnitCylinder(Caps caps);
std::shared_ptr<const Mesh> UnitCone(Caps caps);

}  // namespace quesa
