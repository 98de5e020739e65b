// For classes whose data is floats: Vector3D and Quaternion, which the 3D library takes as they are, and a Scale.
#pragma once

#include <cmath>

#include "host/Callback.h"
#include "space3d/PrismelServices.h"

// Sums of products are formed in extended precision, on every platform, and rounded once.
using Extended = long double;

inline float RoundedRoot(Extended sumOfSquares) {
    return static_cast<float>(std::sqrt(sumOfSquares));
}

// Gives the components the wanted length. What has no length has no direction, and stays as it is.
template <typename... Components>
void Rescale(float length, double wanted, Components&... components) {
    if (!(length > 0) || length == wanted) return;
    const auto factor = static_cast<float>(Extended{wanted} / length);
    ((components *= factor), ...);
}

// The float at a byte offset in the instance data.
template <const ClassDefinition& definition>
float& FloatField(HostObject instance, int32_t offset) {
    return *reinterpret_cast<float*>(&GetInstanceData<char>(instance, definition) + offset);
}

template <const ClassDefinition& definition>
double GetFloatField(HostObject instance, int32_t offset) {
    return FloatField<definition>(instance, offset);
}

template <const ClassDefinition& definition>
void SetFloatField(HostObject instance, int32_t offset, double value) {
    FloatField<definition>(instance, offset) = static_cast<float>(value);
}

// A property that is a Double to the host and a float in the instance data.
template <const ClassDefinition& definition>
PropertyDefinition FloatProperty(const char* name, int32_t offset) {
    return {.name = name,
            .type = "Double",
            .getter = Callback<GetFloatField<definition>>(),
            .setter = Callback<SetFloatField<definition>>(),
            .param = offset};
}

// A new instance that holds `value`, with a reference for the caller; nil when the host cannot make one.
template <const ClassDefinition& definition, typename Record>
HostObject NewValue(const Record& value) {
    static HostClass hostClass = nullptr;
    if (!hostClass) hostClass = pluginObjectType(definition.name);
    const HostObject instance = hostClass ? CreateInstance(hostClass) : nullptr;
    if (instance) GetInstanceData<Record>(instance, definition) = value;
    return instance;
}
