#pragma once

#include <vector>

#include "host/Handles.h"
#include "platform/quesa/Quesa.h"

// One traversal of a scene in a render or pick pass. A pick ID is too narrow for a handle of the host, so it is the
// object's index in `objects`.
struct Submission {
    TQ3Object view = nullptr;
    std::vector<HostObject> objects = {};  // Only lent: none of the program's code runs during a pass.
};

// Submits an object, or the members of a group after they have followed it. Passes over nil.
void SubmitObject3D(HostObject object, Submission& submission);
