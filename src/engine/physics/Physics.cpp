/*
 * Keeps an entry in a Bullet collision world for each collider that is added, and uses that world
 * for queries alone. Add, Refit and Remove carry an entry through its life, while RefitMoved finds
 * entries whose object has a newer pose version than the one recorded. Run splits a fixed step in
 * two: the characters begin it, then end it, and the contacts are worked out from where they
 * passed. Hooks run from ReportContacts may come back into Remove, so the two contact lists are
 * members that Remove can edit while they are being reported.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include "engine/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderBody.h"

namespace vx {
namespace {

btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Relies on the user pointer that Add sets before an object enters the world.
Collider& ColliderOf(const void* object) {
    return *static_cast<Collider*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

// Bullet measures a capsule between the centres of its caps, so a radius of 0.5 with a half extent
// of 0.5 gives a height of 1 and stands 2 from tip to tip. A sphere has no extents and ends as a
// capsule of height 0.
std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    const Vec3& half = volume.halfExtents;
    if (volume.radius <= 0) {
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        box->setMargin(0);
        return box;
    }
    if (half.x > 0) return std::make_unique<btCapsuleShapeX>(volume.radius, 2 * half.x);
    if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(volume.radius, 2 * half.z);
    return std::make_unique<btCapsuleShape>(volume.radius, 2 * half.y);
}

class NearestHit final : public btCollisionWorld::ClosestRayResultCallback {
public:
    using ClosestRayResultCallback::ClosestRayResultCallback;

    LayerMask layers;
    bool hitsTriggers = true;

    // Takes the place of Bullet's own group filter. It is asked before the exact test, so a
    // collider that is filtered out cannot hide one behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider& collider = ColliderOf(proxy->m_clientObject);
        return layers.Has(collider.GetObject().layer) && (hitsTriggers || !collider.isTrigger);
    }
};

}  // namespace

struct Physics::CollisionWorld {
    // Nothing here has dynamics, so no pairs are kept and no pools are needed for them.
    static btDefaultCollisionConstructionInfo WithoutPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 1;
        return info;
    }

    // Keeps the broadphase from searching for overlapping pairs whenever an object is added or
    // moved.
    CollisionWorld() { broadphase.m_deferedcollide = true; }

    // The order of these members matters: each is built from the addresses of earlier ones and
    // must be destroyed before them.
    btDefaultCollisionConfiguration configuration{WithoutPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

Physics::Physics() : _world(std::make_unique<CollisionWorld>()) {}
Physics::~Physics() = default;

// These delete bodies and shapes (see Collider::Body::shape).
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)
void Physics::Add(Collider& collider) {
    collider._body = std::make_unique<Collider::Body>();
    collider._body->object.setUserPointer(&collider);
    if (auto* character = dynamic_cast<CharacterController*>(&collider)) {
        collider._body->isCharacter = true;
        _characters.push_back(character);
    }
    // A new body has no shape and no broadphase handle, so this call makes the shape and enters
    // the object into the world.
    Refit(collider);
}

void Physics::Remove(Collider& collider) {
    // The world holds a plain pointer to the object, so it must let go before the body is freed.
    _world->world.removeCollisionObject(&collider._body->object);
    collider._body.reset();
    std::erase(_characters, &collider);
    const auto involves = [&](const Contact& contact) {
        return contact.trigger == &collider || contact.character == &collider;
    };
    // Struck contacts get no exit, and ReportContacts relies on their absence to skip them.
    std::erase_if(_contacts, involves);
    std::erase_if(_found, involves);
}

void Physics::Refit(Collider& collider) {
    Collider::Body& body = *collider._body;
    const Volume volume = collider.WorldVolume();
    // Moving or turning leaves the shape alone; only a new size, or the first fit, builds another.
    if (!body.shape || volume.halfExtents != body.volume.halfExtents || volume.radius != body.volume.radius) {
        body.shape = MakeShape(volume);
        body.object.setCollisionShape(body.shape.get());
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDelete)
    body.volume = volume;
    body.poseVersion = collider.GetObject().PoseVersion();
    // Bullet takes these vectors as rows while the axes are columns, hence the transpose.
    const btMatrix3x3 rows(ToBullet(volume.axes[0]), ToBullet(volume.axes[1]), ToBullet(volume.axes[2]));
    body.object.setWorldTransform(btTransform(rows.transpose(), ToBullet(volume.center)));
    // Adding computes the object's bounds at once, so the shape and the transform have to be set
    // by now.
    body.object.getBroadphaseHandle() ? _world->world.updateSingleAabb(&body.object)
                                      : _world->world.addCollisionObject(&body.object);
}

void Physics::RefitMoved() {
    const btCollisionObjectArray& objects = _world->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        Collider& collider = ColliderOf(objects[i]);
        if (collider._body->poseVersion != collider.GetObject().PoseVersion()) Refit(collider);
    }
}

template <class Visitor>
void Physics::VisitNear(const Vec3& center, const Vec3& reach, Visitor visit) {
    struct Callback final : btBroadphaseAabbCallback {
        explicit Callback(Visitor& visitor) : visitor(visitor) {}
        bool process(const btBroadphaseProxy* proxy) override {
            Collider& collider = ColliderOf(proxy->m_clientObject);
            // Characters are left out, so that one finds neither itself nor another as a solid or
            // a trigger.
            if (!collider._body->isCharacter) visitor(collider);
            return true;
        }
        Visitor& visitor;
    } callback(visit);
    // Both corners are worked out before the first visit. FindContacts needs that, as it passes
    // its capsule's centre by reference and moves it while visiting. Only bounding boxes are
    // compared here, so a visitor may be shown colliders that do not touch.
    _world->broadphase.aabbTest(ToBullet(center - reach), ToBullet(center + reach), callback);
}

void Physics::FindSolids(const Vec3& center, const Vec3& reach, std::vector<Volume>& solids) {
    solids.clear();
    VisitNear(center, reach, [&](const Collider& collider) {
        if (!collider.isTrigger) solids.push_back(collider._body->volume);
    });
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, bool hitsTriggers) {
    Physics& physics = Service<Physics>();
    // Objects may have moved since the last step, and the ray has to meet them where they are now.
    physics.RefitMoved();
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + ray.direction * maxDistance);
    // A ray without length has no direction for Bullet to normalise.
    if (from == to) return std::nullopt;
    NearestHit nearest(from, to);
    nearest.layers = layers;
    nearest.hitsTriggers = hitsTriggers;
    physics._world->world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The fraction runs from 0 to 1 along the ray: 0.25 of a maxDistance of 40 gives 10. That is a
    // world distance only if the ray's direction has length one.
    return RayHit{ColliderOf(nearest.m_collisionObject), FromBullet(nearest.m_hitPointWorld),
                  FromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * maxDistance};
}

void Physics::Run(Phase phase) {
    if (phase == Phase::FixedBegin) {
        for (CharacterController* character : _characters) character->BeginStep();
        RefitMoved();
    } else if (phase == Phase::Physics) {
        for (CharacterController* character : _characters) character->EndStep();
        // Contacts are tested against the stored volumes, so poses changed by EndStep must be
        // taken up first.
        RefitMoved();
        ReportContacts();
    } else if (phase == Phase::Interpolation) {
        for (CharacterController* character : _characters) character->Interpolate(Time::FixedFraction());
    }
}

std::vector<Physics::Contact> Physics::FindContacts() {
    std::vector<Contact> contacts;
    for (CharacterController* character : _characters) {
        Volume capsule = character->_body->volume;
        std::vector<Vec3>& trail = character->_trail;
        // A trail that ends elsewhere is from before the character was placed.
        if (trail.empty() || glm::distance(trail.back(), capsule.center) > capsule.radius)
            trail.assign(1, capsule.center);
        // The search widens by the distance between the trail's ends. With a reach of 0.5 and a
        // trail from x = 0 to a centre at x = 3 it spans -0.5 to 6.5, and so still covers the
        // start.
        VisitNear(capsule.center, capsule.Reach() + glm::distance(trail.front(), trail.back()), [&](Collider& trigger) {
            const auto touchesAt = [&](const Vec3& center) {
                capsule.center = center;
                return Separate(capsule, trigger._body->volume).distance < 0;
            };
            // Testing every point of the trail catches a trigger that was entered and left within
            // one step. Merely touching, at distance 0, is no contact.
            if (trigger.isTrigger && std::ranges::any_of(trail, touchesAt)) contacts.push_back({trigger, character});
        });
        trail.clear();
    }
    return contacts;
}

void Physics::ReportContacts() {
    // A hook may disable a collider, which strikes its contacts from both lists: look each one up again by its turn.
    const auto has = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::count(list, contact) > 0;
    };
    // With A and B begun and B and C found, A gets an exit, then B a stay and C an enter. Both
    // loops walk copies, because hooks can change the lists.
    _found = FindContacts();
    for (const Contact& contact : std::vector(_contacts)) {
        // Erasing succeeds only if no earlier hook has struck the contact, and it is off the list
        // before its own hooks run.
        if (!has(_found, contact) && std::erase(_contacts, contact)) Report(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : std::vector(_found)) {
        if (!has(_found, contact)) continue;
        const bool isNew = !has(_contacts, contact);
        // Listed before the hooks run, so that a hook that disables either side strikes it again
        // and a later contact counts as new.
        if (isNew) _contacts.push_back(contact);
        Report(contact, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
    }
}

void Physics::Report(const Contact& contact, void (Component::*hook)(Collider&)) {
    const auto tell = [&](Ref<Object> listener, Ref<Collider> other) {
        // A hook may add or remove components or end either side, so the size and both references
        // are checked anew on every pass.
        for (std::size_t i = 0; listener && other && i < listener->Components().size(); ++i) {
            Component& component = *listener->Components()[i];
            if (component.IsLive()) Log::Catch("contact", [&] { (component.*hook)(*other); });
        }
    };
    // All three objects are fetched before the first hook can disturb the contact's colliders.
    const Ref<Object> triggerObject = contact.trigger->GetObject();
    const Ref<Object> owner = contact.trigger->owner;
    const Ref<Object> characterObject = contact.character->GetObject();
    tell(triggerObject, contact.character);
    if (owner != triggerObject) tell(owner, contact.character);
    tell(characterObject, contact.trigger);
}

}  // namespace vx
