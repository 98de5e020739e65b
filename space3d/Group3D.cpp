#include "space3d/Group3D.h"

#include <cmath>

#include "host/Callback.h"

namespace {

template <typename... Numbers>
bool AreFinite(Numbers... numbers) {
    return (std::isfinite(numbers) && ...);
}

// A group that has been entered is on the way to this one. Moving it in turn would chase the motion round the cycle.
template <typename Action>
void ForEachFollower(HostObject group, Action action) {
    for (const HostObjectRef& member : Group3DOf(group).members) {
        if (member && member.Get() != group && !Object3DOf(member.Get()).isEntered) action(Object3DOf(member.Get()));
    }
}

void FollowPosition(HostObject group, const Q3Point& position) {
    Q3Point& last = Group3DOf(group).lastPosition;
    if (position == last) return;
    Q3Vector offset;
    Q3Point3D_Subtract(&position, &last, &offset);
    ForEachFollower(group, [&](Object3D& member) { MoveObjectBy(member, offset); });
    last = position;
}

void FollowOrientation(HostObject group, const Q3Quaternion& orientation, const Q3Point& centre) {
    Q3Quaternion& last = Group3DOf(group).lastOrientation;
    if (orientation == last) return;
    Q3Quaternion turn;
    Q3Quaternion_Invert(&last, &turn);
    Q3Quaternion_Multiply(&turn, &orientation, &turn);
    Q3Quaternion_Normalize(&turn, &turn);
    ForEachFollower(group, [&](Object3D& member) {
        if (Q3Quaternion* own = member.Orientation()) Q3Quaternion_Multiply(own, &turn, own);
        if (Q3Point* position = member.Position()) {
            Q3Point3D_Subtract(position, &centre, position);
            Q3Point3D_TransformQuaternion(position, &turn, position);
            Q3Point3D_Vector3D_Add(position, &centre, position);
        }
    });
    last = orientation;
}

mxcSimpleVector<HostObjectRef>& Members(HostObject self) {
    return Group3DOf(self).members;
}

void Construct(HostObject self) {
    new (&Group3DOf(self)) Group3D;
    Object3DOf(self).isGroup = true;
}

// A group that goes takes its inner groups with it, each one further down the host's stack. Those that lie too deep
// leave their members for the outermost to release.
void Destruct(HostObject self) {
    constexpr int kMaxDepth = 64;
    static int depth = 0;
    static mxcSimpleVector<mxcSimpleVector<HostObjectRef>> leftBehind;

    if (depth == kMaxDepth) {
        leftBehind.Append(std::move(Members(self)));
        return;
    }
    ++depth;
    Members(self).Clear();
    while (depth == 1 && !leftBehind.IsEmpty()) leftBehind.Pop();
    --depth;
}

int32_t Count(HostObject self) {
    return static_cast<int32_t>(Members(self).Count());
}

// Here and below, a negative index becomes one that is far too large.
HostObject Item(HostObject self, int32_t index) {
    return Members(self).Get(index).Release();
}

void SetItem(HostObject self, int32_t index, HostObject member) {
    if (static_cast<size_t>(index) < Members(self).Count()) Members(self)[index] = HostObjectRef::Share(member);
}

void Append(HostObject self, HostObject member) {
    Members(self).Append(HostObjectRef::Share(member));
}

void RemoveAt(HostObject self, int32_t index) {
    Members(self).Remove(index);
}

void RemoveLastOf(HostObject self, HostObject member) {
    for (size_t index = Members(self).Count(); index-- > 0;) {
        if (Members(self)[index].Get() == member) return Members(self).Remove(index);
    }
}

void Update(HostObject self) {
    UpdateGroup3D(self);
}

MethodDefinition methods[] = {
    {Callback<Count>(), nullptr, "Count() as Integer"},
    {Callback<Item>(), Callback<SetItem>(), "Item(idx as Integer) as Object3D"},
    {Callback<Append>(), nullptr, "Append(obj as Object3D)"},
    {Callback<RemoveAt>(), nullptr, "Remove(idx as Integer)"},
    {Callback<RemoveLastOf>(), nullptr, "Remove(obj as Object3D)"},
    {Callback<Update>(), nullptr, "Update"},
};

}  // namespace

ClassDefinition group3DClass = {
    .name = "Group3D",
    .superclass = "Object3D",
    .dataSize = sizeof(Group3D),
    .constructor = Callback<Construct>(),
    .destructor = Callback<Destruct>(),
    .methods = methods,
    .methodCount = std::size(methods),
};

// It works on copies, because a member may share the group's own Position or Orientation object.
bool UpdateGroup3D(HostObject group) {
    const Object3D& object = Object3DOf(group);
    const Q3Point p = object.position ? *object.Position() : Group3DOf(group).lastPosition;
    const Q3Quaternion q = object.orientation ? *object.Orientation() : Group3DOf(group).lastOrientation;
    if (!AreFinite(p.x, p.y, p.z, q.w, q.x, q.y, q.z)) return false;
    FollowPosition(group, p);
    FollowOrientation(group, q, p);
    return true;
}
