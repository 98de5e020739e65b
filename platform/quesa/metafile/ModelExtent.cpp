/*
 * Measures a 3DMF text by drawing it into a canvas that only takes notes. The text is read once,
 * but its shapes are submitted twice: the first pass yields the bounding box, and the middle of
 * that box is the centre from which the second pass takes the radius.
 */
#include "platform/quesa/ModelExtent.h"

#include <algorithm>
#include <cmath>

#include "platform/quesa/metafile/Metafile.h"

namespace quesa {
namespace {

// Grows with each finite vertex that is drawn: the box to hold it, and the radius to reach it from the centre.
struct Extent : Canvas {
    Extent(const Metafile& model, const Vector& around) : centre(around) {
        DrawState state;
        for (const auto& shape : model.shapes) shape->Submit(state, *this);
    }

    void Draw(const Mesh& mesh, const DrawState& state) final {
        for (const Mesh::Vertex& vertex : mesh.vertices) {
            const Vector point = state.toWorld.TransformPoint(Widen(vertex.position));
            const double distance = std::sqrt(Dot(point - centre, point - centre));
            // NaN or infinity in a single coordinate makes the distance non-finite too, so this
            // one test covers all three.
            if (!std::isfinite(distance)) continue;
            Enclose(box, Narrow(point));
            radius = std::max(radius, distance);
        }
    }

    Vector centre;
    Q3BoundingBox box;
    double radius = 0;
};

}  // namespace

ModelExtent MeasureModel(std::string_view text) {
    const Metafile contents = ReadMetafile(text);
    const Q3BoundingBox box = Extent(contents, {}).box;
    const Vector centre = (Widen(box.min) + Widen(box.max)) * 0.5;

    ModelExtent extent;
    extent.centre = {centre.x, centre.y, centre.z};
    extent.radius = Extent(contents, centre).radius;
    // Shapes read before a failure are still measured, so a complaint can come with a usable
    // extent.
    extent.complaint = contents.complaint;
    return extent;
}

}  // namespace quesa
