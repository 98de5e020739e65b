/*
 * Works out the light that reaches a vertex. A material settles each attribute, its own before the
 * inherited one. Lighting sums the undirected lights into one ambient colour and keeps the others
 * as directions in eye space, so that At only has to add up their contributions.
 */
#include "platform/quesa/render/Lighting.h"

namespace quesa {

// The texture is kept as a pointer into the attributes, which must therefore outlive this material
// and those that inherit from it.
Material::Material(const Attributes& own, const Material& inherited)
    : diffuse(own.diffuse.value_or(inherited.diffuse)),
      specular(own.specular.value_or(inherited.specular)),
      opacity(Saturated(own.opacity.value_or(inherited.opacity))),
      specularControl(own.specularControl.value_or(inherited.specularControl)),
      ambientCoefficient(own.ambientCoefficient.value_or(inherited.ambientCoefficient)),
      texture(own.texture ? &own.texture : inherited.texture),
      normal(own.normal ? own.normal : inherited.normal) {}

Lighting::Lighting(std::span<const std::shared_ptr<Light>> lights, const Matrix& worldToEye) {
    for (const auto& light : lights) {
        const Q3LightData& data = light->data;
        if (!data.isOn) continue;
        const Color color = Color{data.color.red, data.color.green, data.color.blue} * data.brightness;
        if (light->direction) {
            // Turned round to point at the light, and of unit length so that its dot product with
            // a unit normal is a cosine.
            directionals.push_back({Normalized(worldToEye.TransformVector(-Widen(*light->direction))), color});
        } else {
            ambient = ambient + color;
        }
    }
}

Illumination Lighting::At(const Vector& position, const Vector& unitNormal, const Material& material) const {
    Illumination result = {.light = ambient * material.ambientCoefficient};
    for (const Directional& source : directionals) {
        const double incidence = Dot(unitNormal, source.towardsLight);
        // Written as a negation so that NaN is skipped as well.
        if (!(incidence > 0)) continue;
        result.light = result.light + source.color * static_cast<float>(incidence);

        if (material.specular.Equals(kBlack)) continue;
        const Vector reflection = unitNormal * (2 * incidence) - source.towardsLight;
        // The eye is at the origin, so the negated position points to it. With normal and light
        // both (0, 0, 1) and a vertex at (0, 0, -5), the alignment is 1, the brightest highlight.
        const auto alignment = static_cast<float>(-Dot(reflection, Normalized(position)));
        if (alignment <= 0) continue;
        result.highlight =
            result.highlight + material.specular * source.color * std::pow(alignment, material.specularControl);
    }
    return result;
}

}  // namespace quesa
