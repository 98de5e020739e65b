// The objects that can be submitted to a view, and the state that they pass on to those that follow.
#pragma once

#include "platform/quesa/core/Matrix.h"
#include "platform/quesa/scene/Mesh.h"

namespace quesa {

struct DrawState {
    Matrix toWorld;
    Attributes attributes;
    bool lit = false;
    Q3BackfacingStyle backfacing = Q3BackfacingStyle::Remove;
    Q3FillStyle fill = Q3FillStyle::Filled;
    Q3FogStyleData fog;
    uint32_t pickId = 0;

    // The transform that is submitted last acts on the geometry first.
    void Transform(const Matrix& matrix) { toWorld = matrix * toWorld; }
};

// Where submitted geometry goes.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void Draw(const Mesh& mesh, const DrawState& state) = 0;
};

struct Shape : Object {
    virtual void Submit(DrawState& state, Canvas& canvas) const = 0;

    // Whether `other` is this shape or lies anywhere inside it.
    virtual bool Contains(const Shape& other) const { return this == &other; }
};

struct Geometry : Shape {
    Geometry(std::shared_ptr<const Mesh> itsMesh, Attributes itsAttributes, const Matrix& itsPlacement = {})
        : mesh(std::move(itsMesh)), attributes(std::move(itsAttributes)), placement(itsPlacement) {}
    void Submit(DrawState& state, Canvas& canvas) const override;

    std::shared_ptr<const Mesh> mesh;
    Attributes attributes;
    Matrix placement;
};

struct Transform : Shape {
    explicit Transform(const Matrix& itsMatrix) : matrix(itsMatrix) {}
    void Submit(DrawState& state, Canvas&) const override { state.Transform(matrix); }

    Matrix matrix;
};

// A texture shader is an attribute set that holds only its texture.
struct AttributeSet : Shape {
    explicit AttributeSet(Attributes itsAttributes) : attributes(std::move(itsAttributes)) {}
    void Submit(DrawState& state, Canvas&) const override { state.attributes.OverrideWith(attributes); }

    Attributes attributes;
};

struct PhongIllumination : Shape {
    void Submit(DrawState& state, Canvas&) const override { state.lit = true; }
};

// What its members do to the state ends with the group. It never contains itself.
struct DisplayGroup : Shape {
    void Submit(DrawState& state, Canvas& canvas) const override;
    bool Contains(const Shape& other) const override;

    std::vector<std::shared_ptr<Shape>> members;
};

}  // namespace quesa
