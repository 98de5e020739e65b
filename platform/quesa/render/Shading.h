// The colour and opacity of fragments, from those of their triangle's corners. It knows nothing of coverage or depth.
#pragma once

#include <functional>

#include "platform/quesa/render/Rasteriser.h"
#include "platform/quesa/scene/Texture.h"

namespace quesa {

struct ShadedVertex {
    Color color;  // Without a texture.
    Color light;  // With a texture, the colour is texel * light + highlight.
    Color highlight;
    Color opacity;
    Q3UV uv;
};

class Fog {
public:
    // Fog that does not end beyond its start is no fog.
    explicit Fog(const Q3FogStyleData& style)
        : color(Saturated(Color{style.color.red, style.color.green, style.color.blue})),
          start(style.start),
          thickening(style.isOn && style.end > style.start ? 1 / (style.end - style.start) : 0) {}

    Colors Apply(const Colors& seen, Floats distances) const {
        if (thickening == 0) return seen;
        return seen + (Spread(color) - seen) * Saturated((distances - start) * thickening);
    }

private:
    Color color;
    float start;
    float thickening;  // For each unit of distance.
};

// A triangle that is ready to be drawn.
struct ShadedTriangle {
    ScreenTriangle corners;
    Region bounds;
    std::array<ShadedVertex, 3> vertices;
    const Texture* texture;
    Fog fog;

    bool HasOpaqueCorners() const {
        return std::ranges::all_of(vertices, [](const ShadedVertex& vertex) { return vertex.opacity.Equals(kWhite); });
    }
};

// Where in their triangle fragments lie, with perspective taken into account.
struct Weights {
    explicit Weights(const Fragments& fragments)
        : distances(1.0f / fragments.nearness),
          second(fragments.second * distances),
          third(fragments.third * distances) {}

    Floats distances, second, third;
};

template <typename Values>
class Interpolation {
public:
    template <typename Select>
    Interpolation(const ShadedTriangle& triangle, Select select)
        : first(Spread(std::invoke(select, triangle.vertices[0]))),
          toSecond(Spread(std::invoke(select, triangle.vertices[1])) - first),
          toThird(Spread(std::invoke(select, triangle.vertices[2])) - first) {}

    Values At(const Weights& weights) const { return first + toSecond * weights.second + toThird * weights.third; }

private:
    Values first, toSecond, toThird;
};

struct Shade {
    Colors color;
    Colors opacity;
};

// For opaque triangles without a texture: most of most scenes.
class PlainShader {
public:
    explicit PlainShader(const ShadedTriangle& triangle) : color(triangle, &ShadedVertex::color), fog(triangle.fog) {}

    static constexpr bool kIsOpaque = true;

    Shade At(const Weights& weights) const { return {fog.Apply(color.At(weights), weights.distances), Spread(kWhite)}; }

private:
    Interpolation<Colors> color;
    Fog fog;
};

// For any triangle.
class FullShader {
public:
    explicit FullShader(const ShadedTriangle& triangle)
        : texture(triangle.texture),
          base(triangle, texture ? &ShadedVertex::light : &ShadedVertex::color),
          highlight(triangle, &ShadedVertex::highlight),
          opacity(triangle, &ShadedVertex::opacity),
          u(triangle, [](const ShadedVertex& vertex) { return vertex.uv.u; }),
          v(triangle, [](const ShadedVertex& vertex) { return vertex.uv.v; }),
          fog(triangle.fog) {}

    static constexpr bool kIsOpaque = false;

    Shade At(const Weights& weights) const {
        Shade shade = {base.At(weights), opacity.At(weights)};
        if (texture) {
            const Pixels texels = texture->Sample(u.At(weights), v.At(weights));
            shade.color = Saturated(ToColors(texels) * shade.color + highlight.At(weights));
            shade.opacity = shade.opacity * ChannelOf(texels, kAlphaShift);
        }
        shade.color = fog.Apply(shade.color, weights.distances);
        return shade;
    }

private:
    const Texture* texture;
    Interpolation<Colors> base, highlight, opacity;
    Interpolation<Floats> u, v;
    Fog fog;
};

}  // namespace quesa
