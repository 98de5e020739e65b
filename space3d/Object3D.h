#pragma once

#include "host/HostReference.h"
#include "host/mxcSimpleVector.h"
#include "space3d/MX3DUtil.h"
#include "space3d/Quaternion.h"
#include "space3d/Vector3D.h"

extern ClassDefinition object3DClass;

// A Boolean that the host writes itself: any value but 0 is true.
using HostBoolean = uint8_t;

// The host reads and writes the fields up to `visible` in place, so a program may set either reference to nil.
struct Object3D {
    HostObjectRef position = {};
    HostObjectRef orientation = {};
    float scale = 1;
    int32_t shape = 0;
    HostBoolean visible = true;
    bool isGroup = false;
    bool isEntered = false;  // A group whose members are being submitted.
    mxcSimpleVector<QuesaRef> shapes = {};
    int32_t reserved = 0;

    Q3Point* Position() const { return VectorOf(position.Get()); }
    Q3Quaternion* Orientation() const { return QuaternionOf(orientation.Get()); }

    // Nil when the index is out of range.
    TQ3Object ShapeAt(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < shapes.Count() ? shapes[index].Get() : nullptr;
    }
};
ASSERT_I386_LAYOUT(sizeof(Object3D) == 36 && offsetof(Object3D, orientation) == 4 && offsetof(Object3D, scale) == 8 &&
                   offsetof(Object3D, shape) == 12 && offsetof(Object3D, visible) == 16);

inline Object3D& Object3DOf(HostObject object) {
    return GetInstanceData<Object3D>(object, object3DClass);
}

// Each of these passes over a position or orientation that is nil.
void MoveObjectBy(Object3D& object, const Q3Vector& offset);
void PlaceObjectAt(Object3D& object, const Q3Point& point);
void RotateObjectAboutAxis(Object3D& object, const Q3Vector& axis, double radians);

// From the object's own axes to those of the world. The position plays no part.
Q3Point ObjectTransformPoint(const Object3D& object, Q3Point point);
Q3Vector ObjectTransformVector(const Object3D& object, Q3Vector vector);

// An object's own axes.
inline constexpr Q3Vector kSidewaysAxis = {1, 0, 0};
inline constexpr Q3Vector kUpAxis = {0, 1, 0};
inline constexpr Q3Vector kForwardAxis = {0, 0, 1};
