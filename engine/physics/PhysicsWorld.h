#pragma once
// The world's 2D physics: a Box2D world in game units, stepped in the fixed step, with our own
// layer matrix, transform sync both ways, contact callbacks (enter, stay every step, exit) and
// trigger contacts between non-dynamic bodies (Box2D makes none of those).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Ray.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;

namespace engine {

class Collider;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Physics;
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    void OnFixedStep() override;
    // One step of dt seconds: transform sync, Box2D step, poses written back, contacts sent.
    void Simulate(float dt);
    // Pushes transform changes (moves, scale, reparenting) to bodies and shapes.
    void SyncTransforms();

    void SetGravity(Vector2 gravity);
    // Re-evaluates every pair against the layer matrix (after it changes).
    void RefilterAll();

    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask);
    // The same into the caller's list (cleared first), so a query a frame allocates nothing.
    void OverlapCircleAll(Vector2 point, float radius, int layerMask,
                          std::vector<Collider2D*>& results);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                         int layerMask);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);

    b2World& box2d() { return *b2_; }
    std::size_t contactPairCount() const { return pairs_.size(); }

    // Whether the two fixtures' colliders may touch (layer matrix).
    bool ShouldCollide(const b2Fixture& a, const b2Fixture& b) const;

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Collider;

    struct Slot {
        Ref<Collider2D> collider;
        std::uint64_t id = 0;
    };
    struct PairKey {
        std::uint64_t lo, hi;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<std::uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi);
        }
    };
    struct Pair {
        int slotA, slotB;  // slotA holds the lower id
        bool trigger;
        std::uint32_t stamp;
    };
    enum class ContactKind { Enter, Stay, Exit };
    struct ContactEvent {
        ContactKind kind;
        bool trigger;
        int slotA, slotB;
        std::uint64_t idA, idB;
        Collision2D data;  // from A's side; filled for collisions
    };
    class Filter;

    // Bodies
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void TeleportBody(Rigidbody2D& rb);
    void WriteBack();
    // Colliders
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void Attach(Collider2D& c, Rigidbody2D* rb);
    void Detach(Collider2D& c);
    void Reattach(Collider2D& c);
    void Rebuild(Collider2D& c);
    void SyncCollider(Collider2D& c);
    void LayerChanged(Collider2D& c);
    void BuildFixtures(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    Rigidbody2D* FindBody(const Collider2D& c) const;
    Collider2D* FromFixture(const b2Fixture& f) const;
    Collider2D* Resolve(int slot, std::uint64_t id) const;
    void Refilter(Collider2D& c);
    // 3D colliders
    void Add3D(Collider& c);
    void Remove3D(Collider& c);
    // Contacts
    void CollectContacts();
    void CollectKinematicTriggers();
    void Touch(Collider2D& a, Collider2D& b, bool trigger, const b2Contact* contact);
    void Dispatch();
    void Send(ContactKind kind, bool trigger, Collider2D& self, Collider2D& other,
              const Collision2D* data);

    World& world_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<b2World> b2_;
    std::vector<Ref<Rigidbody2D>> bodies_;
    static constexpr std::uint64_t kNeverSynced = ~std::uint64_t{0};
    // Transform::anyChange() at the end of the last full sync.
    std::uint64_t syncedAnyChange_ = kNeverSynced;
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::uint64_t nextId_ = 0;
    std::vector<Ref<Collider>> colliders3D_;
    using PairMap = std::unordered_map<PairKey, Pair, PairHash>;
    PairMap::iterator ErasePair(PairMap::iterator it);
    std::pair<PairMap::iterator, bool> InsertPair(const PairKey& key, const Pair& pair);
    PairMap pairs_;
    std::vector<PairMap::node_type> spareNodes_;
    std::uint32_t stamp_ = 0;
    std::vector<ContactEvent> events_;
    // The fixtures a kinematic body's query met; kept so the steps after the first allocate
    // nothing.
    std::vector<b2Fixture*> kinematicFound_;
    bool stepping_ = false;
};

}  // namespace engine
