// A directional light. It does not keep the 3D library started, and no control takes it.
#include "space3d/Light3D.h"

#include <iterator>
#include <new>

#include "host/Callback.h"
#include "space3d/MX3DUtil.h"

namespace {

// The host reserves these bytes by dataSize: a 4-byte handle and 16 reserved bytes make the 20
// asserted below.
struct Light3D {
    QuesaRef light;
    int32_t reserved[4] = {};
};
ASSERT_I386_LAYOUT(sizeof(Light3D) == 20);

Light3D& Self(HostObject self) {
    return GetInstanceData<Light3D>(self, light3DClass);
}

// Placement new starts the life of the data in storage that the host provides. The direction
// points down the y axis.
void Construct(HostObject self) {
    const Q3DirectionalLightData whiteFromAbove = {.direction = {0, -1, 0}};
    new (&Self(self)) Light3D{.light = QuesaRef(Q3DirectionalLight_New(&whiteFromAbove))};
}

void Destruct(HostObject self) {
    // The old handle is swapped into the assignment's parameter, which disposes of it. The member
    // is left nil, which the accessors below tolerate.
    Self(self).light = {};
}

double GetBrightness(HostObject self, int32_t) {
    float brightness = 0;
    if (const QuesaRef& light = Self(self).light) Q3Light_GetBrightness(light.Get(), &brightness);
    return brightness;
}

void SetBrightness(HostObject self, int32_t, double brightness) {
    // The value is narrowed to float, so a brightness of 0.1 goes in as about 0.10000000149.
    if (const QuesaRef& light = Self(self).light) Q3Light_SetBrightness(light.Get(), static_cast<float>(brightness));
}

PropertyDefinition properties[] = {
    {nullptr, "Brightness", "Double", 0, Callback<GetBrightness>(), Callback<SetBrightness>(), 0},
};

}  // namespace

ClassDefinition light3DClass = {
    .name = "Light3D",
    .dataSize = sizeof(Light3D),
    .constructor = Callback<Construct>(),
    .destructor = Callback<Destruct>(),
    .properties = properties,
    .propertyCount = std::size(properties),
};
