#pragma once

#include <optional>

#include "platform/quesa/scene/Texture.h"

namespace quesa {

// What a vertex, a face, a geometry or a group says about its surface. What one leaves open, the next decides.
struct Attributes {
    std::optional<Color> diffuse = {};
    std::optional<Color> specular = {};
    std::optional<Color> opacity = {};
    std::optional<float> specularControl = {};
    std::optional<float> ambientCoefficient = {};
    std::shared_ptr<const Texture> texture = {};
    std::optional<Q3Vector> normal = {};
    std::optional<Q3UV> surfaceUV = {};
    std::optional<Q3UV> shadingUV = {};

    void OverrideWith(const Attributes& other);

    // Whether it says anything beyond a normal and texture coordinates.
    bool HasMaterial() const {
        return diffuse || specular || opacity || specularControl || ambientCoefficient || texture;
    }
};

// How many numbers make one value of an attribute array; 0 for an attribute that the library does not know.
size_t NumbersPerValue(Q3AttributeType type);

// Gives each of `count` faces or vertices its value. `targets` is empty or has that many elements.
void ApplyAttributeArray(Q3AttributeType type, std::span<const float> numbers, size_t count,
                         std::vector<Attributes>& targets);

}  // namespace quesa
