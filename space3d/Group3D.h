#pragma once

#include "space3d/Object3D.h"

extern ClassDefinition group3DClass;

// What a group has besides the data of the Object3D that it is. Members keep world coordinates, and are moved by the
// change in the group's placement since they were last brought in line with it.
struct Group3D {
    mxcSimpleVector<HostObjectRef> members;  // Some may be nil.
    Q3Point lastPosition;
    Q3Quaternion lastOrientation;
};
ASSERT_I386_LAYOUT(sizeof(Group3D) == 40);

inline Group3D& Group3DOf(HostObject group) {
    return GetInstanceData<Group3D>(group, group3DClass);
}

// Makes the members follow the group. False when it stands at NaN or infinity, from where they could not come back:
// they then stay where they are.
bool UpdateGroup3D(HostObject group);
