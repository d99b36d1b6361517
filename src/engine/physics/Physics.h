#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Service.h"
#include "engine/physics/Collider.h"

namespace vx {

class CharacterController;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The collision world: it answers rays, shows characters what is near them and reports their contacts with triggers.
class Physics {
public:
    Physics();
    ~Physics();

    /// The nearest collider along the ray whose object is on one of the layers.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask layers = {},
                                         bool hitsTriggers = true);

    void Run(Phase phase);

private:
    friend class CharacterController;
    friend class Collider;
    struct CollisionWorld;

    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> character;

        bool operator==(const Contact&) const = default;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refit(Collider& collider);
    void RefitMoved();
    template <class Visitor>
    void VisitNear(const Vec3& center, const Vec3& reach, Visitor visit);
    void FindSolids(const Vec3& center, const Vec3& reach, std::vector<Volume>& solids);
    std::vector<Contact> FindContacts();
    void ReportContacts();
    static void Report(const Contact& contact, void (Component::*hook)(Collider&));

    std::unique_ptr<CollisionWorld> _world;
    std::vector<CharacterController*> _characters;
    /// The contacts that have begun, and those of this step that are still to be reported.
    std::vector<Contact> _contacts;
    std::vector<Contact> _found;
};

}  // namespace vx
