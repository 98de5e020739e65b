// The structure of 3DMF text: containers, groups, labels and references.
#include "platform/quesa/metafile/Metafile.h"

#include <set>
#include <utility>

#include "platform/quesa/metafile/ObjectReaders.h"

namespace quesa {
namespace {

// Reading, drawing and destroying all recurse through groups, on a stack that is the host's.
constexpr int kDeepestNesting = 256;

// References that repeat references make a short text draw without end. So all that a text draws is weighed, a
// triangle counting 1. No text reaches the allowance without references.
constexpr uint64_t kObjectWeight = 32;
constexpr uint64_t kWeightForAnyText = 500'000;
constexpr uint64_t kWeightPerByte = 128;

// Enough for a concave face of ten thousand corners, and spent within a second.
constexpr uint64_t kTriangulationStepsForAnyText = 200'000'000;
constexpr uint64_t kTriangulationStepsPerByte = 100;

const ObjectReader* FindReader(std::string_view name) {
    for (const auto readers : {GeometryReaders(), AttributeReaders(), TransformReaders()}) {
        const auto found = std::ranges::find(readers, name, &ObjectReader::name);
        if (found != readers.end()) return &*found;
    }
    return nullptr;
}

using TableOfContents = std::map<int64_t, std::string_view>;  // Labels by reference number.

void ReadTableOfContents(Fields fields, TableOfContents& table) {
    fields.Pointer();  // To the next table; all tables count, whether or not they are pointed to.
    fields.Integer();  // The two seeds.
    fields.Integer();
    const bool hasTypeNames = fields.Integer() == 1;
    fields.Integer();  // The size of an entry.
    for (uint32_t left = fields.Count(); left > 0; --left) {
        const int64_t number = fields.Integer();
        table.emplace(number, fields.Pointer());
        if (hasTypeNames) fields.Word();
    }
}

// Positions are indexes of tokens. A function that takes one by reference leaves it behind what it has read.
class Reader {
public:
    explicit Reader(std::string_view text)
        : tokens(text),
          weight(kWeightForAnyText + kWeightPerByte * text.size(), "references repeat too much"),
          triangulationSteps(kTriangulationStepsForAnyText + kTriangulationStepsPerByte * text.size(),
                             "the faces are too intricate") {}

    Metafile Read() {
        FindLabelsAndTables();
        Metafile metafile;
        size_t position = 0;
        ReadMembers(position, metafile.shapes, false);
        metafile.complaint = complaint;
        return metafile;
    }

private:
    // A labelled object is read once, and then shared.
    struct Labelled {
        bool finished = false;
        ObjectPtr object = {};
        size_t end = 0;
        uint64_t weight = 0;
        int nesting = 0;
    };

    // A reference may point ahead, and its table usually stands last. A label on the root of a container or group
    // stands for the whole.
    void FindLabelsAndTables() {
        for (size_t i = 0; i < tokens.Count(); ++i) {
            const size_t name = SkipLabels(i);
            if (name == i) continue;
            const bool isRoot = i >= 2 && (Starts(i - 2, "Container") || Starts(i - 2, "BeginGroup"));
            const size_t object = isRoot ? i - 2 : name;
            labelledObjects.insert(object);
            for (; i < name; ++i) labels.emplace(tokens.Text(i), object);
        }
        try {
            for (size_t i = 0; i < tokens.Count(); ++i) {
                if (Starts(i, "TableOfContents")) ReadTableOfContents(Fields(tokens, i), table);
            }
        } catch (const Failure&) {
            // It is reported when reading gets there, so that the objects before it are kept.
        }
    }

    bool Starts(size_t position, std::string_view name) const {
        return tokens.StartsObject(position) && tokens.Text(position) == name;
    }

    size_t SkipLabels(size_t position) const {
        while (tokens.Kind(position) == TokenKind::Label) ++position;
        return position;
    }

    // Steps over the object at `position`, and returns its fields.
    Fields Take(size_t& position) {
        current = position;
        Require(tokens.StartsObject(position), "an object was expected");
        const Fields fields(tokens, position);
        position = tokens.Closing(position + 1) + 1;
        return fields;
    }

    // The one place where a failure is caught: it ends this list and, through `complaint`, every list around it.
    void ReadMembers(size_t& position, std::vector<std::shared_ptr<Shape>>& members, bool inGroup) {
        try {
            while (complaint.empty()) {
                current = SkipLabels(position);
                if (tokens.Kind(current) == TokenKind::End) return Require(!inGroup, "a group is not ended");
                if (inGroup && Starts(current, "EndGroup")) {
                    position = current;
                    Take(position);
                    return;
                }
                if (auto shape = std::dynamic_pointer_cast<Shape>(ReadObject(position))) members.push_back(shape);
            }
        } catch (const Failure& failure) {
            if (complaint.empty()) complaint = "line " + std::to_string(tokens.Line(current)) + ": " + failure.reason;
        }
    }

    // Nil for an object that is passed over.
    ObjectPtr ReadObject(size_t& position) {
        position = SkipLabels(position);
        Reach(++depth);
        weight.Spend(kObjectWeight);
        ObjectPtr object = labelledObjects.contains(position) ? ReadShared(position) : ReadUnlabelled(position);
        --depth;
        return object;
    }

    void Reach(int nesting) {
        Require(nesting <= kDeepestNesting, "objects are nested too deeply");
        deepest = std::max(deepest, nesting);
    }

    ObjectPtr ReadShared(size_t& position) {
        const auto [entry, isNew] = shared.try_emplace(position);
        Labelled& labelled = entry->second;
        if (isNew) {
            const uint64_t weightBefore = weight.Spent();
            const int deepestBefore = std::exchange(deepest, depth);
            ObjectPtr object = ReadUnlabelled(position);
            labelled = {true, std::move(object), position, weight.Spent() - weightBefore, deepest - depth};
            deepest = std::max(deepest, deepestBefore);
        } else {
            Require(labelled.finished, "references run in a cycle");
            weight.Spend(labelled.weight);
            Reach(depth + labelled.nesting);
            position = labelled.end;
        }
        return labelled.object;
    }

    ObjectPtr ReadUnlabelled(size_t& position) {
        const size_t start = position;
        Fields fields = Take(position);
        const std::string_view name = tokens.Text(start);
        if (name == "Container") return ReadContainer(start + 2);
        if (name == "BeginGroup") return ReadGroup(position);
        if (name == "Reference") return ReadReferenced(fields.Integer());
        if (name == "TableOfContents") ReadTableOfContents(fields, table);
        const ObjectReader* reader = FindReader(name);
        return reader ? Make(*reader, start, {}) : nullptr;
    }

    ObjectPtr ReadGroup(size_t& position) {
        auto group = std::make_shared<DisplayGroup>();
        ReadMembers(position, group->members, true);
        return group;
    }

    ObjectPtr ReadReferenced(int64_t number) {
        const auto entry = table.find(number);
        Require(entry != table.end(), "no table of contents lists the reference");
        const auto label = labels.find(entry->second);
        Require(label != labels.end(), "the table of contents points to a label that is not there");
        size_t position = label->second;
        return ReadObject(position);
    }

    ObjectPtr ReadContainer(size_t position) {
        const size_t root = SkipLabels(position);
        if (tokens.Kind(root) == TokenKind::Close) return nullptr;
        if (const ObjectReader* reader = FindReader(tokens.Text(root))) {
            position = root;
            Take(position);
            return Make(*reader, root, ReadParts(position));
        }
        const ObjectPtr object = ReadObject(position);
        return object ? Complete(object, ReadParts(position)) : nullptr;
    }

    Parts ReadParts(size_t position) {
        Parts parts;
        while (complaint.empty()) {
            const size_t next = SkipLabels(position);
            if (tokens.Kind(next) == TokenKind::Close) break;
            if (tokens.StartsObject(next) || tokens.Kind(next) == TokenKind::Open) {
                if (ObjectPtr part = ReadObject(position)) parts.objects.push_back(std::move(part));
            } else {
                position = next + 1;
            }
        }
        return parts;
    }

    // A root that is already made may be shared, so it is not changed: the container's attributes go into a copy.
    static ObjectPtr Complete(const ObjectPtr& root, const Parts& parts) {
        const auto completed = [&](const auto& original) {
            auto copy = std::make_shared<std::remove_cvref_t<decltype(original)>>(original);
            copy->attributes.OverrideWith(parts.MergedAttributes());
            return copy;
        };
        if (const auto* geometry = dynamic_cast<const Geometry*>(root.get())) return completed(*geometry);
        if (const auto* set = dynamic_cast<const AttributeSet*>(root.get())) return completed(*set);
        return root;
    }

    ObjectPtr Make(const ObjectReader& reader, size_t start, const Parts& parts) {
        Fields fields = Take(start);
        const ObjectPtr object =
            fields.IsEmpty() ? MakeFromEmpty(reader, fields, parts) : reader.read({fields, parts, triangulationSteps});
        if (const auto* made = dynamic_cast<const Geometry*>(object.get())) weight.Spend(made->mesh->triangles.size());
        return object;
    }

    // A bare name is so little text that a mesh for each would be out of proportion; those without parts are shared.
    ObjectPtr MakeFromEmpty(const ObjectReader& reader, Fields empty, const Parts& parts) {
        const auto make = [&] {
            const Tokens unit(reader.whenEmpty);
            Fields fields = reader.whenEmpty.empty() ? empty : Fields(unit, 0);
            return reader.read({fields, parts, triangulationSteps});
        };
        if (!parts.objects.empty()) return make();
        ObjectPtr& object = bareObjects[reader.name];
        if (!object) object = make();
        return object;
    }

    const Tokens tokens;
    std::map<std::string_view, size_t> labels;  // The position of the labelled object's name.
    std::set<size_t> labelledObjects;
    TableOfContents table;
    std::map<size_t, Labelled> shared;  // By the position of the object's name.
    std::map<std::string_view, ObjectPtr> bareObjects;

    Allowance weight;
    Allowance triangulationSteps;
    int depth = 0;
    int deepest = 0;  // Since the innermost labelled object began.

    size_t current = 0;  // The object to blame for a failure.
    std::string complaint;
};

}  // namespace

Metafile ReadMetafile(std::string_view text) {
    return Reader(text).Read();
}

}  // namespace quesa
