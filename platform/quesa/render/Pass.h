#pragma once

#include "platform/quesa/render/Lighting.h"
#include "platform/quesa/render/Shading.h"
#include "platform/quesa/scene/Shapes.h"

namespace quesa {

// What rendering and picking share: the state, and the road from a mesh to those of its triangles that can be seen in
// a region of the pane. That is why a pick finds exactly what is drawn.
class Pass : public Canvas {
public:
    Pass(const Projection& itsProjection, const Region& itsRegion, Lighting itsLighting);

    void Draw(const Mesh& mesh, const DrawState& meshState) override;
    virtual void Finish() = 0;

    void Push() { savedStates.push_back(state); }
    void Pop();

    DrawState state;

protected:
    // The texture is the triangle's, for those who need it to outlive the call.
    virtual void Fill(const ShadedTriangle& triangle, const std::shared_ptr<const Texture>& texture) = 0;
    virtual void Trace(const ShadedTriangle& triangle, const Outline& outline) = 0;

    const Projection projection;
    const Region region;

private:
    struct PlacedVertex {
        Vector eye;
        Vector screen;
        uint32_t outside;  // A bit for each plane that it lies beyond.
        bool isShaded;
        ShadedVertex shaded;
    };

    struct MeshInView {
        const Mesh& mesh;
        const DrawState& state;
        Matrix normalsToEye;
        Fog fog;
    };

    uint32_t PlanesOutside(const Vector& screen) const;
    bool MayBeSeen(const Q3BoundingBox& box, const Matrix& toEye) const;
    void PlaceVertices(const Mesh& mesh, const Matrix& toEye);
    void DrawTriangle(const MeshInView& view, const Mesh::Triangle& triangle);
    const ShadedVertex& Shaded(const MeshInView& view, uint32_t index);

    const Lighting lighting;
    std::vector<DrawState> savedStates;

    // Of the mesh that is being drawn; members only so that their storage is reused.
    std::vector<PlacedVertex> vertices;
    std::vector<Material> materials;
};

}  // namespace quesa
