// Phong illumination of a vertex, in eye coordinates.
#pragma once

#include <vector>

#include "platform/quesa/core/Matrix.h"
#include "platform/quesa/scene/Attributes.h"

namespace quesa {

struct Light : Object {
    Light(const Q3LightData& itsData, std::optional<Q3Vector> itsDirection) : data(itsData), direction(itsDirection) {}

    Q3LightData data;
    std::optional<Q3Vector> direction;  // Ambient light has none.
};

// Attributes with nothing left open: unless told otherwise, a surface is white, matt and opaque.
struct Material {
    Material() = default;
    Material(const Attributes& own, const Material& inherited);

    Color diffuse = kWhite;
    Color specular = kBlack;
    Color opacity = kWhite;
    float specularControl = 4;
    float ambientCoefficient = 1;
    const std::shared_ptr<const Texture>* texture = nullptr;  // In the attributes that it was made from.
    std::optional<Q3Vector> normal;
};

struct Illumination {
    Color light = kWhite;  // Multiplies the diffuse colour or the texture.
    Color highlight = kBlack;
};

class Lighting {
public:
    Lighting() = default;
    Lighting(std::span<const std::shared_ptr<Light>> lights, const Matrix& worldToEye);

    Illumination At(const Vector& position, const Vector& unitNormal, const Material& material) const;

private:
    struct Directional {
        Vector towardsLight;
        Color color;
    };

    Color ambient;
    std::vector<Directional> directionals;
};

}  // namespace quesa
