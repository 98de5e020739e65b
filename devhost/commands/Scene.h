// The scenes that the scene command can put into an open Mx3DSpace.
//
// The control's flood light comes from above, and a little from -x and -z. So both scenes are seen from there.
#pragma once

#include "devhost/Control.h"

namespace devhost {

// A colonnade on a tiled floor, with trees and shadows made from pictures, in fog.
void BuildGarden(const Control& space);

// The model in a 3DMF file, filling the view. Throws Error when there is nothing to see.
void BuildModelScene(const Control& space, const std::string& file);

inline void Place(const Object& object, double x, double y, double z) {
    object.Get<Object>("Position").Call("Vector3D", x, y, z);
}

}  // namespace devhost
