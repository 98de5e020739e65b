/*
 * Gives access to the Q3Quaternion inside a host Quaternion object, for reading or changing in
 * place.
 */
#pragma once

#include "host/ClassRecords.h"
#include "platform/quesa/Quesa.h"

extern ClassDefinition quaternionClass;

// Nil for nil.
inline Q3Quaternion* QuaternionOf(HostObject quaternion) {
    return quaternion ? &GetInstanceData<Q3Quaternion>(quaternion, quaternionClass) : nullptr;
}
