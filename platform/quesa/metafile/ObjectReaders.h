// The 3DMF objects that stand for something, as opposed to those that give the text its structure.
#pragma once

#include <map>

#include "platform/quesa/metafile/Fields.h"
#include "platform/quesa/scene/Shapes.h"
#include "platform/quesa/scene/Solids.h"
#include "platform/quesa/scene/Triangulation.h"

namespace quesa {

// The objects that follow the root in its container.
struct Parts {
    std::vector<ObjectPtr> objects;

    template <typename Kind>
    std::shared_ptr<const Kind> Last() const {
        for (size_t i = objects.size(); i-- > 0;) {
            if (auto found = std::dynamic_pointer_cast<const Kind>(objects[i])) return found;
        }
        return nullptr;
    }

    // Those of all the attribute sets among them.
    Attributes MergedAttributes() const;
};

// What an object is made from.
struct ObjectInput {
    Fields& fields;
    const Parts& parts;
    Allowance& triangulationSteps;
};

struct ObjectReader {
    std::string_view name;
    ObjectPtr (*read)(const ObjectInput&);  // May return nil for an object that is to be passed over.
    std::string_view whenEmpty = {};        // The object that empty parentheses stand for.
};

std::span<const ObjectReader> GeometryReaders();
std::span<const ObjectReader> AttributeReaders();
std::span<const ObjectReader> TransformReaders();

// Parts that mean something only inside a geometry's container.

struct CapsPart : Object {
    Caps caps;
};

struct AttributeSetList : Object {
    std::map<uint32_t, Attributes> sets;  // By index.
};
struct FaceAttributeSetList : AttributeSetList {};
struct VertexAttributeSetList : AttributeSetList {};

struct AttributeArray : Object {
    enum class Target { Triangles, Edges, Vertices, Count };

    Q3AttributeType type = {};
    Target target = {};
    std::vector<float> numbers;
};

}  // namespace quesa
