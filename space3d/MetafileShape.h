#pragma once

#include "host/Handles.h"

// Appends one shape to the Object3D: a group of all that can be read from the 3DMF text, even if that is nothing.
void AddShapeFromString(HostObject instance, HostString data);
