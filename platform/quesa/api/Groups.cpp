// A position is the index of a member, plus one.
#include "platform/quesa/api/Objects.h"

using namespace quesa;

namespace {

// Nil for a position at which there is no member.
ObjectPtr MemberAt(TQ3Object group, Q3GroupPosition position) {
    const auto pick = [position](const auto& members) -> ObjectPtr {
        // Position 0 is refused before the subtraction, which would otherwise wrap to the largest
        // index.
        return position >= 1 && position <= members.size() ? members[position - 1] : nullptr;
    };
    const auto lights = std::dynamic_pointer_cast<LightGroup>(Find(group));
    // Whatever is not a light group must be a display group; for other handles Get fails with
    // InvalidObject.
    return lights ? pick(lights->members) : pick(Get<DisplayGroup>(group)->members);
}

Q3GroupPosition PositionAfter(TQ3Object group, Q3GroupPosition position) {
    // In a group of three, 2 gives 3, while 3 tries 4, finds no member and gives 0.
    return MemberAt(group, position + 1) ? position + 1 : 0;
}

}  // namespace

TQ3Object Q3DisplayGroup_New() {
    return Create(std::make_shared<DisplayGroup>);
}

TQ3Object Q3LightGroup_New() {
    return Create(std::make_shared<LightGroup>);
}

Q3GroupPosition Q3Group_AddObject(TQ3Object group, TQ3Object object) {
    return Attempt([&]() -> Q3GroupPosition {
        if (const auto lights = std::dynamic_pointer_cast<LightGroup>(Find(group))) {
            lights->members.push_back(Get<Light>(object));
            return lights->members.size();
        }
        const auto shapes = Get<DisplayGroup>(group);
        const auto shape = Get<Shape>(object);
        // Members are held by shared pointers, so a group inside itself would keep itself alive
        // for good.
        Require(!shape->Contains(*shapes), "the group would contain itself");
        shapes->members.push_back(shape);
        return shapes->members.size();
    });
}

Q3Status Q3Group_GetFirstPosition(TQ3Object group, Q3GroupPosition* position) {
    return Attempt([&] { Argument(position) = PositionAfter(group, 0); });
}

Q3Status Q3Group_GetNextPosition(TQ3Object group, Q3GroupPosition* position) {
    return Attempt([&] {
        // Position 0 stays 0; without this test a finished walk would start again at 1.
        if (Argument(position) != 0) *position = PositionAfter(group, *position);
    });
}

Q3Status Q3Group_GetPositionObject(TQ3Object group, Q3GroupPosition position, TQ3Object* object) {
    return Attempt([&] {
        TQ3Object& result = Argument(object);
        // The caller must dispose of the reference this gives. Where there is no member the result
        // is set to nil before the call fails.
        result = Publish(MemberAt(group, position));
        Require(result != nullptr, "the group has no such position");
    });
}
