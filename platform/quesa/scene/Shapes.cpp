/*
 * Draws geometries and walks groups, each on its own copy of the state.
 */
#include "platform/quesa/scene/Shapes.h"

namespace quesa {

void Geometry::Submit(DrawState& state, Canvas& canvas) const {
    DrawState own = state;
    own.Transform(placement);
    own.attributes.OverrideWith(attributes);
    canvas.Draw(*mesh, own);
}

void DisplayGroup::Submit(DrawState& state, Canvas& canvas) const {
    // The members share one copy, so a transform acts on later members but not beyond the group.
    DrawState inner = state;
    for (const auto& member : members) member->Submit(inner, canvas);
}

bool DisplayGroup::Contains(const Shape& other) const {
    return this == &other || std::ranges::any_of(members, [&](const auto& member) { return member->Contains(other); });
}

}  // namespace quesa
