/*
 * Walks a scene of objects and nested groups and hands the visible shapes to the 3D library.
 * SubmitObject3D enters an object that is a group and submits the shape of one that is not, then
 * asks EnteredGroups for the next member. The flag isEntered lives in the objects themselves, so a
 * group that was entered must be left again.
 */
#include "space3d/Submission.h"

#include "space3d/Group3D.h"

namespace {

// The groups that the traversal is inside, outermost first. They are kept here rather than on the host's stack, because
// the program decides how deeply they nest.
class EnteredGroups {
public:
    EnteredGroups() = default;
    ~EnteredGroups() {
        while (!path.empty()) Leave();
    }
    EnteredGroups(const EnteredGroups&) = delete;
    EnteredGroups& operator=(const EnteredGroups&) = delete;

    // A group that the traversal is already inside is passed over, so a group that contains itself
    // does not go round for ever. The push comes before the flag, so a push that throws leaves no
    // flag set.
    void Enter(HostObject group) {
        if (Object3DOf(group).isEntered || !UpdateGroup3D(group)) return;
        path.push_back({group, 0});
        Object3DOf(group).isEntered = true;
    }

    // Nil when every group has been left.
    HostObject NextMember() {
        for (; !path.empty(); Leave()) {
            const auto& members = Group3DOf(path.back().group).members;
            for (size_t& next = path.back().nextIndex; next < members.Count();) {
                if (const HostObject member = members[next++].Get()) return member;
            }
        }
        return nullptr;
    }

private:
    struct Level {
        HostObject group;
        size_t nextIndex;
    };

    void Leave() {
        Object3DOf(path.back().group).isEntered = false;
        path.pop_back();
    }

    std::vector<Level> path;
};

void SubmitShape(HostObject handle, Submission& submission) {
    const Object3D& object = Object3DOf(handle);
    const TQ3Object shape = object.ShapeAt(object.shape);
    if (!shape || !object.position || !object.orientation) return;

    const TQ3Object view = submission.view;
    const auto pickId = static_cast<uint32_t>(submission.objects.size());
    submission.objects.push_back(handle);
    const Q3Vector scale = {object.scale, object.scale, object.scale};

    // The transform submitted last acts on the shape first: with scale 2 and position (5, 0, 0),
    // an unturned point (1, 0, 0) goes to (2, 0, 0) and then to (7, 0, 0). Push and Pop keep all
    // this from the next shape.
    Q3Push_Submit(view);
    Q3TranslateTransform_Submit(object.Position(), view);
    Q3QuaternionTransform_Submit(object.Orientation(), view);
    Q3ScaleTransform_Submit(&scale, view);
    Q3PickIDStyle_Submit(pickId, view);
    Q3Object_Submit(shape, view);
    Q3Pop_Submit(view);
}

}  // namespace

void SubmitObject3D(HostObject object, Submission& submission) {
    for (EnteredGroups groups; object; object = groups.NextMember()) {
        // A hidden group is not entered, so its members are not submitted either.
        if (!Object3DOf(object).visible) continue;
        if (Object3DOf(object).isGroup) {
            groups.Enter(object);
        } else {
            SubmitShape(object, submission);
        }
    }
}
