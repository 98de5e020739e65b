/*
 * Merges sets of optional attributes, and deals a flat array of floats out to a list of such sets.
 * ApplyAttributeArray relies on NumbersPerValue for its stride, so a new type needs a case in
 * both.
 */
#include "platform/quesa/scene/Attributes.h"

namespace quesa {

void Attributes::OverrideWith(const Attributes& other) {
    const auto take = [&](auto member) {
        // What `other` leaves unset keeps its present value here.
        if (other.*member) this->*member = other.*member;
    };
    take(&Attributes::diffuse);
    take(&Attributes::specular);
    take(&Attributes::opacity);
    take(&Attributes::specularControl);
    take(&Attributes::ambientCoefficient);
    take(&Attributes::texture);
    take(&Attributes::normal);
    take(&Attributes::surfaceUV);
    take(&Attributes::shadingUV);
}

size_t NumbersPerValue(Q3AttributeType type) {
    switch (type) {
        case Q3AttributeType::SurfaceUV:
        case Q3AttributeType::ShadingUV: return 2;
        case Q3AttributeType::Normal:
        case Q3AttributeType::DiffuseColor: return 3;
    }
    // Zero makes ApplyAttributeArray leave its targets alone.
    return 0;
}

void ApplyAttributeArray(Q3AttributeType type, std::span<const float> numbers, size_t count,
                         std::vector<Attributes>& targets) {
    const size_t step = NumbersPerValue(type);
    if (step == 0) return;
    // Dividing avoids the overflow that `count * step` could have: 7 numbers at step 3 hold 2
    // values, and the odd one is ignored.
    Require(numbers.size() / step >= count, "an attribute array lacks values");

    targets.resize(count);
    const float* value = numbers.data();
    for (Attributes& target : targets) {
        switch (type) {
            case Q3AttributeType::SurfaceUV: target.surfaceUV = Q3UV{value[0], value[1]}; break;
            case Q3AttributeType::ShadingUV: target.shadingUV = Q3UV{value[0], value[1]}; break;
            case Q3AttributeType::Normal: target.normal = Q3Vector{value[0], value[1], value[2]}; break;
            case Q3AttributeType::DiffuseColor: target.diffuse = Color{value[0], value[1], value[2]}; break;
        }
        value += step;
    }
}

}  // namespace quesa
