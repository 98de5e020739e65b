/*
 * Reads attribute sets, single attributes, textures and attribute arrays from the fields and parts
 * of a metafile object, with a table that maps each type name to its reader. Single attributes and
 * texture shaders also come out as an AttributeSet, so MergedAttributes can gather them all with
 * one cast. Lists and arrays only hold their data here; the geometry readers apply it once the
 * numbers of faces and points are known.
 */
#include <set>

#include "platform/quesa/metafile/ObjectReaders.h"

namespace quesa {
namespace {

// A single attribute is read as a set of one.
template <auto member, auto readValue>
ObjectPtr ReadAttribute(const ObjectInput& input) {
    Attributes attributes;
    attributes.*member = (input.fields.*readValue)();
    return std::make_shared<AttributeSet>(attributes);
}

ObjectPtr ReadAttributeSet(const ObjectInput& input) {
    return std::make_shared<AttributeSet>(input.parts.MergedAttributes());
}

ObjectPtr ReadTextureShader(const ObjectInput& input) {
    return std::make_shared<AttributeSet>(Attributes{.texture = input.parts.Last<Texture>()});
}

ObjectPtr ReadPixmapTexture(const ObjectInput& input) {
    // Must stay in the order of the words given to Choice below, whose result is the index: RGB24
    // gives 2.
    constexpr Q3PixelType kTypes[] = {Q3PixelType::RGB32, Q3PixelType::ARGB32, Q3PixelType::RGB24, Q3PixelType::RGB16};
    Fields& fields = input.fields;
    // The cast relies on Q3Endian numbering its values in the order of these two words.
    const auto readOrder = [&] { return static_cast<Q3Endian>(fields.Choice({"BigEndian", "LittleEndian"})); };

    // Braces evaluate from left to right, so the fields are taken as width, height and row bytes.
    PixelLayout layout = {.width = fields.Unsigned(), .height = fields.Unsigned(), .rowBytes = fields.Unsigned()};
    const uint32_t pixelSize = fields.Unsigned();
    layout.type = kTypes[fields.Choice({"RGB32", "ARGB32", "RGB24", "RGB16"})];
    Require(pixelSize == BitsPerPixel(layout.type), "the pixel size does not fit the pixel type");
    readOrder();  // The order of bits matters only to pixels smaller than a byte.
    layout.byteOrder = readOrder();
    layout.lastRowFirst = true;
    return std::make_shared<Texture>(layout, fields.Bytes());
}

// The container's sets go to the chosen faces or vertices in turn. Their stated number is not backed by any text, so
// nothing here takes time or memory by it.
template <typename List>
ObjectPtr ReadAttributeSetList(const ObjectInput& input) {
    Fields& fields = input.fields;
    const uint32_t total = fields.Unsigned();
    const bool include = fields.Choice({"Include", "Exclude"}) == 0;
    std::vector<uint32_t> listed(fields.Count());
    // A listed index must lie below `total`, whether it is to be included or excluded.
    for (uint32_t& index : listed) index = fields.Index(total);

    std::vector<uint32_t> chosen = listed;
    if (!include) {
        const std::set<uint32_t> excluded(listed.begin(), listed.end());
        chosen.clear();
        // Stops once there is an index for each part. With 3 parts, a total of 1000000 and index 1
        // excluded, it ends after choosing 0, 2 and 3.
        for (uint32_t index = 0; index < total && chosen.size() < input.parts.objects.size(); ++index) {
            if (!excluded.contains(index)) chosen.push_back(index);
        }
    }

    auto list = std::make_shared<List>();
    auto next = chosen.begin();
    for (const ObjectPtr& part : input.parts.objects) {
        const auto* set = dynamic_cast<const AttributeSet*>(part.get());
        // Parts that are not sets use up no index. Sets left over after the last chosen index are
        // dropped, and an index listed twice keeps the later set.
        if (set && next != chosen.end()) list->sets[*next++] = set->attributes;
    }
    return list;
}

ObjectPtr ReadAttributeArray(const ObjectInput& input) {
    Fields& fields = input.fields;
    auto array = std::make_shared<AttributeArray>();
    array->type = static_cast<Q3AttributeType>(fields.Integer());
    fields.Integer();  // Reserved.
    // Index refuses numbers from Target::Count upwards, so the cast cannot leave the enum's range.
    array->target = static_cast<AttributeArray::Target>(fields.Index(size_t(AttributeArray::Target::Count)));
    fields.Integer();  // Its position among the mesh's arrays.
    const bool hasUseFlags = fields.Integer() != 0;
    // Gives null instead of throwing, and leaves the remaining fields unread. A type for which
    // NumbersPerValue gives 0 ends here too.
    if (hasUseFlags || NumbersPerValue(array->type) == 0) return nullptr;

    while (fields.HasWord()) array->numbers.push_back(fields.Number());
    return array;
}

// TransparencyColor is stored in `opacity` as it stands, without being inverted.
constexpr ObjectReader kReaders[] = {
    {"AttributeSet", ReadAttributeSet},
    {"DiffuseColor", ReadAttribute<&Attributes::diffuse, &Fields::RgbColor>},
    {"SpecularColor", ReadAttribute<&Attributes::specular, &Fields::RgbColor>},
    {"TransparencyColor", ReadAttribute<&Attributes::opacity, &Fields::RgbColor>},
    {"SpecularControl", ReadAttribute<&Attributes::specularControl, &Fields::Number>},
    {"AmbientCoefficient", ReadAttribute<&Attributes::ambientCoefficient, &Fields::Number>},
    {"Normal", ReadAttribute<&Attributes::normal, &Fields::Point>},
    {"SurfaceUV", ReadAttribute<&Attributes::surfaceUV, &Fields::UV>},
    {"ShadingUV", ReadAttribute<&Attributes::shadingUV, &Fields::UV>},
    {"FaceAttributeSetList", ReadAttributeSetList<FaceAttributeSetList>},
    {"VertexAttributeSetList", ReadAttributeSetList<VertexAttributeSetList>},
    {"AttributeArray", ReadAttributeArray},
    {"TextureShader", ReadTextureShader},
    {"PixmapTexture", ReadPixmapTexture},
};

}  // namespace

// Later sets override earlier ones, so the order of the parts matters. The cast passes over null
// parts and parts of other kinds.
Attributes Parts::MergedAttributes() const {
    Attributes merged;
    for (const ObjectPtr& part : objects) {
        if (const auto* set = dynamic_cast<const AttributeSet*>(part.get())) merged.OverrideWith(set->attributes);
    }
    return merged;
}

std::span<const ObjectReader> AttributeReaders() {
    return kReaders;
}

}  // namespace quesa
