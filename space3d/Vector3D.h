#pragma once

#include "host/ClassRecords.h"
#include "platform/quesa/Quesa.h"

extern ClassDefinition vector3DClass;

// Nil for nil.
inline Q3Vector* VectorOf(HostObject vector) {
    return vector ? &GetInstanceData<Q3Vector>(vector, vector3DClass) : nullptr;
}

// With a reference for the caller; nil when the host cannot make one.
HostObject NewVector3D(const Q3Vector& value);
