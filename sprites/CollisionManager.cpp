#include "sprites/CollisionManager.h"

#include "sprites/IndexOf.h"
#include "sprites/SurfaceWatch.h"

namespace {

bool GroupsCollide(int32_t a, int32_t b) {
    return a != 0 && b != 0 && (a != b || a < 0);
}

bool SpritesOverlap(const SpriteState& a, const SpriteState& b) {
    return !Intersection(a.WorldArea(), b.WorldArea()).IsEmpty();
}

bool SpritesCollide(const SpriteState& a, const SpriteState& b) {
    return SpritesOverlap(a, b) && a.bitmap->GetMask()->Touches(*b.bitmap->GetMask(), b.Position() - a.Position());
}

// A quick test that rules out most pairs: whether a sprite's corner is within reach of another's on both axes.
// It may pass sprites at opposite ends of the world.
class Neighbourhood {
public:
    Neighbourhood(const SpriteState& centre, uint32_t reach)
        : left(centre.x - reach), top(centre.y - reach), side(2 * reach) {}

    bool Contains(const SpriteState& sprite) const { return std::max(sprite.x - left, sprite.y - top) < side; }

private:
    uint32_t left;
    uint32_t top;
    uint32_t side;
};

}  // namespace

void CollisionManager::AddSprite(SpriteState& sprite) {
    if (sprite.group == 0 || IndexOf(sprites, &sprite, &Member::sprite) < sprites.Count()) return;
    sprites.Append({&sprite, HostObjectRef::Share(sprite.hostObject)});
}

void CollisionManager::RemoveSprite(SpriteState& sprite) {
    sprites.Remove(IndexOf(sprites, &sprite, &Member::sprite));
}

void CollisionManager::UpdateSprite(SpriteState& sprite) {
    sprite.group != 0 ? AddSprite(sprite) : RemoveSprite(sprite);
}

void CollisionManager::RaiseCollisions(CollisionHandler* handler) {
    if (!handler || sprites.Count() < 2) return;

    // The snapshot keeps its sprites alive whatever the handlers do, and belongs to this round alone.
    const std::vector<Member> snapshot(std::make_reverse_iterator(sprites.end()),
                                       std::make_reverse_iterator(sprites.begin()));
    SurfaceState& surface = owner;
    const SurfaceWatch watch(surface);
    for (auto first = snapshot.begin(); first != snapshot.end(); ++first) {
        const SpriteState& a = *first->sprite;
        for (auto second = first; watch.IsOpen();) {
            // A handler may move any sprite without our knowing, so positions are always read afresh.
            const Neighbourhood around(a, surface.imageCache.LongestSide());
            second = std::find_if(second + 1, snapshot.end(),
                                  [around](const Member& member) { return around.Contains(*member.sprite); });
            if (second == snapshot.end()) break;

            const SpriteState& b = *second->sprite;
            const bool bothAreHere = a.owner == &surface && b.owner == &surface;
            if (bothAreHere && GroupsCollide(a.group, b.group) && SpritesCollide(a, b)) {
                handler(surface.control, a.hostObject, b.hostObject);
            }
        }
    }
}
