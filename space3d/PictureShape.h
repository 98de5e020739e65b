#pragma once

#include "host/Handles.h"

// Appends a textured rectangle to the Object3D: centred in its x-y plane, facing +z, `scale` units to a pixel. Without
// a mask pure white is transparent; with one, a pixel is as transparent as the mask is light.
void AddPictureShape(HostObject instance, HostObject image, HostObject mask, double scale);
