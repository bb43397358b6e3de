/*
 * Drives a Box2D world from engine transforms and turns its contacts into script callbacks. A step
 * pushes changed transforms into bodies and fixtures, steps Box2D, writes the moved poses back,
 * compares the touching pairs with those of the step before, and then sends the resulting events.
 * Sums of transform versions tell a script's move from the world's own write, so both directions
 * can share one transform. Colliders live in numbered slots with an id that is not reused, and
 * fixtures, pairs and queued events refer to them by these numbers instead of by pointer. Queries
 * run the same transform sync first, so they see moves made since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shapes.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D wants finite rays; this is far beyond any play field.
constexpr float kMaxRayLength = 100000.0f;

// Changes whenever this transform or any ancestor changes (versions only grow).
std::uint64_t ChainVersion(const Transform& t) {
    // Adding 1 for each link makes an ancestor of version 0 count too: a transform of version 3
    // gives 4 alone and 5 under a parent of version 0, so reparenting it there shows as a change.
    std::uint64_t v = 0;
    for (const Transform* p = &t; p; p = p->parent())
        v += p->version() + 1;
    return v;
}

// The plane pose of a transform: its position, and the angle of its projected x axis.
Pose2 BodyPose(const Transform& t) {
    const Vector3 p = t.position();
    const Vector3 right = t.rotation() * Vector3::right();
    // When the x axis points along z its projection has almost no length and atan2 would return
    // noise, so the angle is taken as 0. A half turn about y gives right = (-1, 0) and thus an
    // angle of half a turn.
    const bool flat = std::fabs(right.x) < 1e-6f && std::fabs(right.y) < 1e-6f;
    return {{p.x, p.y}, flat ? 0.0f : std::atan2(right.y, right.x)};
}

// The transform's local plane as seen in world space (scale and mirroring included).
Affine2 WorldAffine(const Transform& t) {
    const Vector3 o = t.position();
    // Subtracting the origin leaves the pure axis vectors with their length and sign: an unrotated
    // scale of (2, 3) gives x = (2, 0) and y = (0, 3), and a negative scale flips its axis.
    const Vector3 x = t.TransformPoint(Vector3::right()) - o;
    const Vector3 y = t.TransformPoint(Vector3::up()) - o;
    return {{x.x, x.y}, {y.x, y.y}, {o.x, o.y}};
}

bool InMask(int layerMask, int layer) {
    // The shift is done on an unsigned value so that bit 31 behaves like the others; a mask of -1
    // accepts every layer from 0 to 31. The layer must lie in that range.
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

// The behaviours on the collider's object. The list is shared, so callbacks may add or remove
// components while it is walked.
std::shared_ptr<const std::vector<Ref<Behaviour>>> Receivers(
    std::vector<Ref<Component>>& seen, std::shared_ptr<const std::vector<Ref<Behaviour>>>& cache,
    const GameObject& go) {
    const auto& comps = go.components();
    // The cached list holds as long as the object has the same components in the same order. A
    // component that was added, removed, swapped or destroyed fails the comparison, and a new list
    // is built while the old one stays untouched for whoever still walks it.
    bool valid = cache && seen.size() == comps.size();
    for (std::size_t i = 0; valid && i < comps.size(); ++i)
        valid = seen[i].get() == comps[i].get();
    if (valid) return cache;
    seen.clear();
    auto list = std::make_shared<std::vector<Ref<Behaviour>>>();
    for (const auto& c : comps) {
        seen.emplace_back(c.get());
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list->emplace_back(b);
    }
    cache = std::move(list);
    return cache;
}

template <typename F>
void ForEachReceiver(Collider2D& self, std::vector<Ref<Component>>& seen,
                     std::shared_ptr<const std::vector<Ref<Behaviour>>>& cache, F&& f) {
    // This copy of the pointer keeps the list alive even if a callback leads to a nested call that
    // replaces the cache. The null check below skips behaviours destroyed by an earlier callback.
    const auto list = Receivers(seen, cache, self.gameObject());
    for (const auto& ref : *list)
        if (Behaviour* b = ref.get()) f(*b);
}

// Fills a list the caller keeps, so a query every step reuses its room.
class FixtureQuery final : public b2QueryCallback {
  public:
    explicit FixtureQuery(std::vector<b2Fixture*>& found) : found(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True tells Box2D to go on with the query. The list is not cleared here, so results of
        // several queries add up until the caller clears it.
        return true;
    }
    std::vector<b2Fixture*>& found;
};

// Exact shape test for a pair that a bounding box query has only proposed; one overlapping pair of
// child shapes is enough.
bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
    const b2Shape* sa = a.GetShape();
    const b2Shape* sb = b.GetShape();
    for (int i = 0; i < sa->GetChildCount(); ++i)
        for (int j = 0; j < sb->GetChildCount(); ++j)
            if (b2TestOverlap(sa, i, sb, j, a.GetBody()->GetTransform(),
                              b.GetBody()->GetTransform()))
                return true;
    return false;
}
}  // namespace

// Puts the layer matrix in place of Box2D's own category and mask bits.
class PhysicsWorld::Filter final : public b2ContactFilter {
  public:
    explicit Filter(const PhysicsWorld& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return w_.ShouldCollide(*a, *b); }

  private:
    const PhysicsWorld& w_;
};

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      filter_(std::make_unique<Filter>(*this)),
      b2_(std::make_unique<b2World>(ToB2(Physics2D::gravity()))) {
    // Box2D keeps only the raw pointer. The filter is declared before the Box2D world in the
    // class, so it is destroyed after it and stays valid for the world's whole life.
    b2_->SetContactFilter(filter_.get());
    b2_->SetAllowSleeping(true);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the service (never expected) must not point into the freed world.
    for (const auto& ref : bodies_)
        if (Rigidbody2D* rb = ref.get()) rb->body_ = nullptr;
    // The fixtures and static bodies are not destroyed one by one, since the Box2D world frees
    // them itself right after this body; only the pointers to them are dropped.
    for (const Slot& s : slots_)
        if (Collider2D* c = s.collider.get()) {
            c->fixtures_.clear();
            c->ownBody_ = nullptr;
            c->slot_ = -1;
        }
}

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().Service<PhysicsWorld>();
}

void PhysicsWorld::OnFixedStep() {
    Simulate(Time::fixedDeltaTime());
}

// The order matters. Poses are written back before any callback runs, so scripts see the
// transforms after the step, and contacts are first gathered into a queue, so a callback that
// destroys fixtures cannot disturb the walk over Box2D's contact list.
void PhysicsWorld::Simulate(float dt) {
    SyncTransforms();
    stepping_ = true;
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    WriteBack();
    CollectContacts();
    Dispatch();
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    b2_->SetGravity(ToB2(gravity));
}

// ---- transform sync ---------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // Queries sync first; when no transform has changed since the last walk there is nothing
    // to push, and many queries a frame (one per finger move) stay cheap.
    if (syncedAnyChange_ == Transform::anyChange()) return;
    // Bodies go first, because a collider's shape is stored relative to its body and needs the
    // body's new pose.
    for (const auto& ref : bodies_) {
        Rigidbody2D* rb = ref.get();
        if (rb && rb->body_ && ChainVersion(rb->transform()) != rb->syncedVersion_)
            TeleportBody(*rb);
    }
    for (const Slot& s : slots_)
        if (Collider2D* c = s.collider.get()) SyncCollider(*c);
    syncedAnyChange_ = Transform::anyChange();
}

void PhysicsWorld::TeleportBody(Rigidbody2D& rb) {
    rb.pose_ = BodyPose(rb.transform());
    rb.body_->SetTransform(ToB2(rb.pose_.position), rb.pose_.angle);
    // SetTransform does not wake a body in Box2D, so a sleeping one moved by a script would hang
    // in its new place without falling.
    if (rb.body_->GetType() != b2_staticBody) rb.body_->SetAwake(true);
    // Recording the version together with the pose marks the move as handled; otherwise each later
    // sync would teleport the body again.
    rb.syncedVersion_ = ChainVersion(rb.transform());
}

void PhysicsWorld::WriteBack() {
    for (const auto& ref : bodies_) {
        Rigidbody2D* rb = ref.get();
        if (!rb || !rb->body_) continue;
        b2Body& b = *rb->body_;
        // Static bodies are moved by their transforms and not by the step, and sleeping or
        // disabled ones are left as they are.
        if (b.GetType() == b2_staticBody || !b.IsAwake() || !b.IsEnabled()) continue;
        const Vector2 p = FromB2(b.GetPosition());
        const float angle = b.GetAngle();
        // The comparison is exact on purpose: an unmoved body must not touch its transform, as
        // each write raises versions and makes the next sync do work.
        if (p.x == rb->pose_.position.x && p.y == rb->pose_.position.y && angle == rb->pose_.angle)
            continue;
        Transform& t = rb->transform();
        // Box2D knows only x and y, so the depth is kept from the transform.
        t.SetPosition({p.x, p.y, t.position().z});
        if (angle != rb->pose_.angle) {
            // Only the turn in the plane is written, so a flip about y survives.
            const float delta = (angle - rb->pose_.angle) * Mathf::Rad2Deg;
            // The turn is applied from the left, about the world's z axis. Going from 0.5 to 0.6
            // radians adds about 5.73 degrees to whatever rotation the transform already has.
            t.SetRotation(Quaternion::AngleAxis(delta, Vector3::forward()) * t.rotation());
        }
        rb->pose_ = {p, angle};
        // The write above has raised the version, so the new sum is stored at once. Without this
        // the next sync would take the world's own write for a script's move and teleport the
        // body.
        rb->syncedVersion_ = ChainVersion(t);
        // Attached colliders have the body's transform in their chain, so their sums changed as
        // well although they did not move relative to the body.
        for (const auto& cref : rb->attached_)
            if (Collider2D* c = cref.get()) c->syncedVersion_ = ChainVersion(c->transform());
    }
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    if (c.slot_ < 0) return;
    Rigidbody2D* rb = c.attached_.get();
    // Reattach also comes here outside a full sync, so the body may still be behind its transform;
    // its pose is brought up to date before the shape is measured against it.
    if (rb && rb->body_ && ChainVersion(rb->transform()) != rb->syncedVersion_) TeleportBody(*rb);
    const std::uint64_t v = ChainVersion(c.transform());
    if (v == c.syncedVersion_) return;
    Pose2 frame;
    // A collider without a Rigidbody2D sits on a static body of its own, which simply follows the
    // collider's transform.
    if (c.ownBody_) {
        frame = BodyPose(c.transform());
        c.ownBody_->SetTransform(ToB2(frame.position), frame.angle);
    } else if (rb && rb->body_) {
        frame = rb->pose_;
    }
    const Affine2 xf = frame.Local(WorldAffine(c.transform()));
    c.syncedVersion_ = v;
    // Moving together with the body leaves the local shape as it was, and the fixtures are kept.
    // With no rotation, a collider at x = 6 on a body at x = 5 has the local offset 1, and still
    // has it after both move by 2. Scaling, or moving relative to the body, goes on to the
    // rebuild.
    if (xf.Near(c.shapeXf_)) return;
    c.shapeXf_ = xf;
    Rebuild(c);
}

// ---- bodies -----------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    // A body pointer means the component is already registered, so a second call does nothing.
    if (rb.body_) return;
    b2BodyDef def;
    switch (rb.bodyType_) {
        case RigidbodyType2D::Dynamic:
            def.type = b2_dynamicBody;
            break;
        case RigidbodyType2D::Kinematic:
            def.type = b2_kinematicBody;
            break;
        case RigidbodyType2D::Static:
            def.type = b2_staticBody;
            break;
    }
    rb.pose_ = BodyPose(rb.transform());
    def.position = ToB2(rb.pose_.position);
    def.angle = rb.pose_.angle;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.linearVelocity = ToB2(rb.velocity_);
    // The component counts its turn rate in degrees per second, Box2D in radians.
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.enabled = rb.simulated_;
    rb.body_ = b2_->CreateBody(&def);
    rb.syncedVersion_ = ChainVersion(rb.transform());
    bodies_.emplace_back(&rb);
    // Makes the next sync walk everything, even if no transform has changed since the last one.
    syncedAnyChange_ = kNeverSynced;
    // Colliders on this object and below may until now have used a body higher up or a static one
    // of their own. This must follow CreateBody, as FindBody ignores a component without a body. A
    // collider with a nearer body in between keeps that one.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true))
        if (c->slot_ >= 0) Reattach(*c);
    // Box2D recomputes a body's mass whenever a fixture with density is added, so the component's
    // own mass settings go in after the fixtures.
    rb.ApplyMass();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // While this is set FindBody passes over the body, so each collider moves to a body further up
    // or to a static one of its own.
    rb.removing_ = true;
    // Detach erases from rb.attached_, so the loop walks a copy.
    const std::vector<Ref<Collider2D>> attached = rb.attached_;
    for (const auto& ref : attached)
        if (Collider2D* c = ref.get()) Reattach(*c);
    // Destroying a body also frees its fixtures, so this waits until the colliders have left and
    // hold no pointers into it.
    b2_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.removing_ = false;
    rb.attached_.clear();
    // A body that is added again starts at rest, since AddBody takes its velocities from these
    // fields.
    rb.velocity_ = Vector2::zero();
    rb.angularVelocity_ = 0;
    std::erase_if(bodies_, [&](const Ref<Rigidbody2D>& r) { return r.get() == &rb || !r; });
}

Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& c) const {
    // The search begins at the collider's own object and climbs, so the nearest registered body
    // wins.
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->body_ && !rb->removing_) return rb;
    }
    return nullptr;
}

// ---- colliders --------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.slot_ >= 0) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    // Slots are reused but ids only grow, starting at 1. An old slot and id pair therefore no
    // longer matches once the slot has a new owner, and an emptied slot, with id 0, matches no
    // collider.
    slots_[static_cast<std::size_t>(slot)] = {Ref<Collider2D>(&c), ++nextId_};
    syncedAnyChange_ = kNeverSynced;
    c.slot_ = slot;
    c.id_ = nextId_;
    // Filtering and the 2D queries read this copy of the layer, so a later change on the object
    // takes effect only through LayerChanged.
    c.layer_ = c.gameObject().layer();
    Attach(c, FindBody(c));
}

void PhysicsWorld::Attach(Collider2D& c, Rigidbody2D* rb) {
    Pose2 frame;
    if (rb) {
        // The shape is measured in the body's frame below, so a stale pose here would place the
        // fixtures wrongly.
        if (ChainVersion(rb->transform()) != rb->syncedVersion_) TeleportBody(*rb);
        c.attached_ = Ref<Rigidbody2D>(rb);
        rb->attached_.emplace_back(&c);
        frame = rb->pose_;
    } else {
        frame = BodyPose(c.transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(frame.position);
        def.angle = frame.angle;
        c.ownBody_ = b2_->CreateBody(&def);
    }
    c.shapeXf_ = frame.Local(WorldAffine(c.transform()));
    c.syncedVersion_ = ChainVersion(c.transform());
    BuildFixtures(c);
    if (rb) rb->ApplyMass();
}

void PhysicsWorld::Detach(Collider2D& c) {
    // Fixtures go first, while the body that holds them still exists.
    DestroyFixtures(c);
    if (Rigidbody2D* rb = c.attached_.get()) {
        std::erase_if(rb->attached_, [&](const Ref<Collider2D>& r) { return r.get() == &c || !r; });
        // A body that is being removed is about to be destroyed, so its mass is left alone.
        if (rb->body_ && !rb->removing_) rb->ApplyMass();
    }
    c.attached_.reset();
    if (c.ownBody_) {
        b2_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    if (c.slot_ < 0) return;
    struct Lost {
        int slot;
        std::uint64_t id;
        bool trigger;
    };
    // The partners are noted and the pairs erased before anything is torn down, so the next
    // CollectContacts cannot send a second Exit for them. Each entry holds the other side: for id
    // 7 in the pair (4, 7), that is slotA with id 4.
    std::vector<Lost> lost;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.lo == c.id_ || it->first.hi == c.id_) {
            const bool cIsA = it->first.lo == c.id_;
            lost.push_back({cIsA ? it->second.slotB : it->second.slotA,
                            cIsA ? it->first.hi : it->first.lo, it->second.trigger});
            it = ErasePair(it);
        } else {
            ++it;
        }
    }
    Detach(c);
    slots_[static_cast<std::size_t>(c.slot_)] = {};
    freeSlots_.push_back(c.slot_);
    // All bookkeeping is finished before the callbacks start, so a callback that adds or removes
    // this collider again finds a consistent state.
    c.slot_ = -1;
    // A collider switched off ends its contacts at once, with both parties told.
    for (const Lost& l : lost) {
        // An earlier callback may have removed this partner and its slot may have a new owner; the
        // id check catches both.
        Collider2D* other = Resolve(l.slot, l.id);
        if (!other) continue;
        Collision2D none;
        Send(ContactKind::Exit, l.trigger, *other, c, &none);
        if (other->anchor()->alive) Send(ContactKind::Exit, l.trigger, c, *other, &none);
    }
}

void PhysicsWorld::Reattach(Collider2D& c) {
    if (c.slot_ < 0) return;
    // Compares the body the collider should have with the one it has. If they agree, a sync is
    // enough and the fixtures may survive; otherwise the collider is taken off and attached anew.
    Rigidbody2D* target = FindBody(c);
    if (target && target == c.attached_.get()) {
        SyncCollider(c);
        return;
    }
    if (!target && c.ownBody_) {
        SyncCollider(c);
        return;
    }
    Detach(c);
    Attach(c, target);
}

// Replaces the fixtures on the same body. Pairs are kept by collider id and not by fixture, so two
// colliders that still touch after the next step get a Stay and not an Exit and a new Enter.
void PhysicsWorld::Rebuild(Collider2D& c) {
    if (c.slot_ < 0) return;
    DestroyFixtures(c);
    BuildFixtures(c);
    if (Rigidbody2D* rb = c.attached_.get(); rb && rb->body_) rb->ApplyMass();
}

void PhysicsWorld::BuildFixtures(Collider2D& c) {
    b2Body* body = c.ownBody_ ? c.ownBody_ : (c.attached_ ? c.attached_->body_ : nullptr);
    if (!body) return;
    Affine2 xf = c.shapeXf_;
    // The offset is in the collider's local units, so it passes through the transform and is
    // scaled and turned with the shape.
    xf.t = xf.Apply(c.offset_);
    ShapeList shapes;
    c.BuildShapes(xf, shapes);
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = 0.4f;
    def.restitution = 0.0f;
    def.isSensor = c.isTrigger_;
    // Stored as slot + 1 so that 0, Box2D's default, can mean no collider: slot 0 is written as 1,
    // and FromFixture subtracts it again.
    def.userData.pointer = static_cast<std::uintptr_t>(c.slot_) + 1;
    for (const b2PolygonShape& s : shapes.polygons) {
        // CreateFixture clones the shape, so the local list may go out of scope afterwards.
        def.shape = &s;
        c.fixtures_.push_back(body->CreateFixture(&def));
    }
    for (const b2CircleShape& s : shapes.circles) {
        def.shape = &s;
        c.fixtures_.push_back(body->CreateFixture(&def));
    }
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_)
        f->GetBody()->DestroyFixture(f);
    c.fixtures_.clear();
}

Collider2D* PhysicsWorld::FromFixture(const b2Fixture& f) const {
    const std::uintptr_t p =
        const_cast<b2Fixture&>(f).GetUserData().pointer;  // no const getter in 2.4
    // Rejects fixtures without a collider number and numbers past the table. The slot itself may
    // also be empty, so callers must expect null.
    if (p == 0 || p > slots_.size()) return nullptr;
    return slots_[p - 1].collider.get();
}

// Turns a stored slot and id back into a collider, or null if that collider has left in the
// meantime.
Collider2D* PhysicsWorld::Resolve(int slot, std::uint64_t id) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return nullptr;
    const Slot& s = slots_[static_cast<std::size_t>(slot)];
    return s.id == id ? s.collider.get() : nullptr;
}

bool PhysicsWorld::ShouldCollide(const b2Fixture& a, const b2Fixture& b) const {
    const Collider2D* ca = FromFixture(a);
    const Collider2D* cb = FromFixture(b);
    // Fixtures that belong to no collider, such as ones made directly through box2d(), collide
    // with everything; CollectContacts later passes them over, so they cause no callbacks.
    if (!ca || !cb) return true;
    return Physics2D::LayersCollide(ca->layer_, cb->layer_);
}

void PhysicsWorld::Refilter(Collider2D& c) {
    // Box2D only marks the contacts here and asks the filter again during the next step, so
    // callbacks from a layer change come with that step.
    for (b2Fixture* f : c.fixtures_)
        f->Refilter();
}

void PhysicsWorld::RefilterAll() {
    for (const Slot& s : slots_)
        if (Collider2D* c = s.collider.get()) Refilter(*c);
}

void PhysicsWorld::LayerChanged(Collider2D& c) {
    const int layer = c.gameObject().layer();
    if (layer == c.layer_) return;
    // The copy must be updated before refiltering, because ShouldCollide reads it and not the
    // object.
    c.layer_ = layer;
    Refilter(c);
}

void PhysicsWorld::Add3D(Collider& c) {
    // 3D colliders get no Box2D shape; this list serves the 3D ray query alone.
    colliders3D_.emplace_back(&c);
}

void PhysicsWorld::Remove3D(Collider& c) {
    std::erase_if(colliders3D_, [&](const Ref<Collider>& r) { return r.get() == &c || !r; });
}

// ---- contacts ---------------------------------------------------------------------------

void PhysicsWorld::CollectContacts() {
    // Every pair that touches in this step receives the new stamp. With the stamp at 5, a pair
    // still marked 4 was not seen and gets its Exit in the loop at the end.
    ++stamp_;
    for (b2Contact* k = b2_->GetContactList(); k; k = k->GetNext()) {
        // The list also holds contacts whose bounding boxes overlap while the shapes do not touch.
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        Collider2D* a = FromFixture(*k->GetFixtureA());
        Collider2D* b = FromFixture(*k->GetFixtureB());
        if (!a || !b) continue;
        const bool trigger = k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor();
        Touch(*a, *b, trigger, trigger ? nullptr : k);
    }
    // Must come before the loop below, or pairs known only from this pass would look ended in
    // every step.
    CollectKinematicTriggers();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.stamp == stamp_) {
            ++it;
            continue;
        }
        events_.push_back({ContactKind::Exit,
                           it->second.trigger,
                           it->second.slotA,
                           it->second.slotB,
                           it->first.lo,
                           it->first.hi,
                           {}});
        it = ErasePair(it);
    }
}

void PhysicsWorld::CollectKinematicTriggers() {
    FixtureQuery query(kinematicFound_);
    for (const auto& ref : bodies_) {
        Rigidbody2D* rb = ref.get();
        if (!rb || !rb->body_) continue;
        b2Body& body = *rb->body_;
        if (body.GetType() != b2_kinematicBody || !body.IsEnabled()) continue;
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            query.found.clear();
            // Stored boxes are enlarged by a margin in Box2D, so the query finds neighbours that
            // do not really overlap; FixturesOverlap sorts them out.
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
                b2_->QueryAABB(&query, f->GetAABB(i));
            for (b2Fixture* g : query.found) {
                const b2Body* gb = g->GetBody();
                // Box2D itself handles every pair with a dynamic body.
                if (gb == &body || gb->GetType() == b2_dynamicBody) continue;
                if (!f->IsSensor() && !g->IsSensor()) continue;
                if (!ShouldCollide(*f, *g) || !FixturesOverlap(*f, *g)) continue;
                Collider2D* a = FromFixture(*f);
                Collider2D* b = FromFixture(*g);
                // Two kinematic bodies find each other once from each side, and a shape with
                // several children can be found repeatedly. Touch counts a pair once a step, so
                // the repeats do no harm.
                if (a && b) Touch(*a, *b, true, nullptr);
            }
        }
    }
}

// Erased pairs keep their nodes for the next new pair, so contacts that come and go every
// step do not allocate.
PhysicsWorld::PairMap::iterator PhysicsWorld::ErasePair(PairMap::iterator it) {
    // The successor is taken first, since the iterator can no longer step through the map once its
    // node is extracted.
    auto next = std::next(it);
    spareNodes_.push_back(pairs_.extract(it));
    return next;
}

std::pair<PhysicsWorld::PairMap::iterator, bool> PhysicsWorld::InsertPair(const PairKey& key,
                                                                          const Pair& pair) {
    // Looking the key up first keeps a spare node from being spent on a pair that exists. The
    // result reads like that of try_emplace: the entry, and whether it is new.
    if (auto found = pairs_.find(key); found != pairs_.end()) return {found, false};
    if (spareNodes_.empty()) return pairs_.try_emplace(key, pair);
    PairMap::node_type node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    node.key() = key;
    node.mapped() = pair;
    return {pairs_.insert(std::move(node)).position, true};
}

void PhysicsWorld::Touch(Collider2D& a, Collider2D& b, bool trigger, const b2Contact* contact) {
    // Ordering by id gives a pair one key whichever side is reported first: ids 9 and 4 swap to lo
    // = 4 and hi = 9, the same as 4 and 9.
    const bool flip = a.id_ > b.id_;
    Collider2D& lo = flip ? b : a;
    Collider2D& hi = flip ? a : b;
    const PairKey key{lo.id_, hi.id_};
    auto [it, inserted] = InsertPair(key, Pair{lo.slot_, hi.slot_, trigger, stamp_});
    ContactKind kind = ContactKind::Enter;
    if (!inserted) {
        Pair& p = it->second;
        if (p.stamp == stamp_) return;  // another fixture of the same two colliders
        p.stamp = stamp_;
        // A pair that switches between trigger and collision ends as the old kind and begins as
        // the new one, so kind stays Enter and scripts get matching calls.
        if (p.trigger != trigger) {
            events_.push_back(
                {ContactKind::Exit, p.trigger, lo.slot_, hi.slot_, lo.id_, hi.id_, {}});
            p.trigger = trigger;
        } else {
            kind = ContactKind::Stay;
        }
    }
    // Nothing is added to the queue after this in the function, so the reference stays valid while
    // the data is filled in.
    ContactEvent& e =
        events_.emplace_back(ContactEvent{kind, trigger, lo.slot_, hi.slot_, lo.id_, hi.id_, {}});
    if (!contact) return;
    // Seen from `lo`: normals point from `hi` towards `lo`.
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const Vector2 normalAB = FromB2(wm.normal);  // Box2D: from fixture A to fixture B
    // With fixture A left of B, Box2D gives (1, 0). If A is lo this becomes (-1, 0); if A is hi it
    // already points from hi to lo and is kept.
    const Vector2 normal = flip ? normalAB : -normalAB;
    e.data.contactCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < e.data.contactCount; ++i)
        e.data.contacts[static_cast<std::size_t>(i)] = {FromB2(wm.points[i]), normal,
                                                        wm.separations[i]};
    const b2Body* bodyLo = (flip ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    const b2Body* bodyHi = (flip ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    // The speed of hi as seen from lo, after the step: with lo at (2, 0) and hi at (-1, 0) it is
    // (-3, 0).
    e.data.relativeVelocity = FromB2(bodyHi->GetLinearVelocity() - bodyLo->GetLinearVelocity());
}

void PhysicsWorld::Dispatch() {
    std::vector<ContactEvent> events;
    // The batch is moved out first, so a callback that starts another step fills a fresh queue
    // instead of the one being walked.
    events.swap(events_);
    for (const ContactEvent& e : events) {
        Collider2D* a = Resolve(e.slotA, e.idA);
        Collider2D* b = Resolve(e.slotB, e.idB);
        // An event is dropped if either collider has been removed since it was queued;
        // RemoveCollider has already sent its Exit.
        if (!a || !b) continue;
        if (e.trigger) {
            Send(e.kind, true, *a, *b, nullptr);
            // The first call runs scripts that may destroy either object, so both are checked
            // again before the second.
            if (b->anchor()->alive && a->anchor()->alive) Send(e.kind, true, *b, *a, nullptr);
            continue;
        }
        // The second party gets the mirrored view: normals and relative velocity change sign,
        // while points and separations are the same from both sides.
        Collision2D other = e.data;
        other.relativeVelocity = -e.data.relativeVelocity;
        for (int i = 0; i < other.contactCount; ++i) {
            auto& cp = other.contacts[static_cast<std::size_t>(i)];
            cp.normal = -cp.normal;
        }
        Send(e.kind, false, *a, *b, &e.data);
        if (b->anchor()->alive && a->anchor()->alive) Send(e.kind, false, *b, *a, &other);
    }
    events.clear();
    if (events_.empty()) events_.swap(events);  // keeps the buffer for the next step
}

void PhysicsWorld::Send(ContactKind kind, bool trigger, Collider2D& self, Collider2D& other,
                        const Collision2D* data) {
    if (!self.anchor()->alive || !other.anchor()->alive) return;
    GameObject& go = self.gameObject();
    if (!go.activeInHierarchy()) return;
    if (trigger) {
        // Only behaviours on the collider's own object are told; those on a parent that carries
        // the body are not. The inner check stops the rest once one of them has destroyed the
        // other collider.
        ForEachReceiver(self, self.seenComponents_, self.receivers_, [&](Behaviour& b) {
            if (!other.anchor()->alive) return;
            switch (kind) {
                case ContactKind::Enter:
                    World::SafeCall(b, "OnTriggerEnter2D", [&] { b.OnTriggerEnter2D(other); });
                    break;
                case ContactKind::Stay:
                    World::SafeCall(b, "OnTriggerStay2D", [&] { b.OnTriggerStay2D(other); });
                    break;
                case ContactKind::Exit:
                    World::SafeCall(b, "OnTriggerExit2D", [&] { b.OnTriggerExit2D(other); });
                    break;
            }
        });
        return;
    }
    // Works on a copy, because the four references below depend on who is being told and must not
    // alter the queued event.
    Collision2D col = data ? *data : Collision2D{};
    col.collider = &other;
    col.otherCollider = &self;
    col.rigidbody = other.attachedRigidbody();
    col.otherRigidbody = self.attachedRigidbody();
    ForEachReceiver(self, self.seenComponents_, self.receivers_, [&](Behaviour& b) {
        if (!other.anchor()->alive) return;
        switch (kind) {
            case ContactKind::Enter:
                World::SafeCall(b, "OnCollisionEnter2D", [&] { b.OnCollisionEnter2D(col); });
                break;
            case ContactKind::Stay:
                World::SafeCall(b, "OnCollisionStay2D", [&] { b.OnCollisionStay2D(col); });
                break;
            case ContactKind::Exit:
                World::SafeCall(b, "OnCollisionExit2D", [&] { b.OnCollisionExit2D(col); });
                break;
        }
    });
}

// ---- queries ----------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 point, float radius,
                                                        int layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircleAll(point, radius, layerMask, out);
    return out;
}

void PhysicsWorld::OverlapCircleAll(Vector2 point, float radius, int layerMask,
                                    std::vector<Collider2D*>& results) {
    results.clear();
    SyncTransforms();
    // Each fixture is tested as Box2D reports it, in its order.
    struct Overlap final : b2QueryCallback {
        const PhysicsWorld* self;
        int mask;
        b2CircleShape circle;
        b2Transform identity;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = self->FromFixture(*f);
            if (!c || !InMask(mask, c->layer_)) return true;
            // A collider may have several fixtures but is listed once. Triggers are listed like
            // other colliders.
            if (std::find(out->begin(), out->end(), c) != out->end()) return true;
            const b2Shape* s = f->GetShape();
            for (int i = 0; i < s->GetChildCount(); ++i) {
                if (b2TestOverlap(&circle, 0, s, i, identity, f->GetBody()->GetTransform())) {
                    out->push_back(c);
                    break;
                }
            }
            return true;
        }
    } query;
    query.self = this;
    query.mask = layerMask;
    query.circle.m_p = ToB2(point);
    // A negative radius counts as 0, which makes the query a point test.
    query.circle.m_radius = std::max(0.0f, radius);
    query.identity.SetIdentity();
    query.out = &results;
    const b2Vec2 reach(query.circle.m_radius, query.circle.m_radius);
    b2AABB box;
    box.lowerBound = query.circle.m_p - reach;
    box.upperBound = query.circle.m_p + reach;
    b2_->QueryAABB(&query, box);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction,
                                                   float distance, int layerMask) {
    SyncTransforms();
    std::vector<RaycastHit2D> hits;
    const float len = direction.magnitude();
    // Written as a negation so that a NaN distance is refused along with negative ones; a
    // direction of length zero cannot be normalised.
    if (len <= 0.0f || !(distance >= 0.0f)) return hits;
    const Vector2 dir = direction / len;
    // An infinite distance is cut to the limit here. A reach of 0 returns early, as Box2D does not
    // accept a ray of no length.
    const float reach = std::min(distance, kMaxRayLength);
    if (reach <= 0.0f) return hits;
    struct Cast final : b2RayCastCallback {
        const PhysicsWorld* self;
        int mask;
        float reach;
        std::vector<RaycastHit2D>* hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                            float fraction) override {
            Collider2D* c = self->FromFixture(*f);
            if (c && InMask(mask, c->layer_))
                hits->push_back({FromB2(p), FromB2(n), fraction * reach, 0, c});
            // Returning 1 leaves the ray at full length, so hits behind this one are reported too,
            // in no fixed order; the sort below puts them in sequence.
            return 1.0f;
        }
    } cast;
    cast.self = this;
    cast.mask = layerMask;
    cast.reach = reach;
    cast.hits = &hits;
    b2_->RayCast(&cast, ToB2(origin), ToB2(origin + dir * reach));
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    // One hit per collider (a collider may be several fixtures), the nearest.
    std::vector<RaycastHit2D> unique;
    for (RaycastHit2D& h : hits) {
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const RaycastHit2D& u) {
            return u.collider == h.collider;
        });
        if (seen) continue;
        // The fraction refers to the distance asked for, not the shortened ray: a hit at 50000
        // with a distance of 200000 gives 0.25. For an infinite distance it refers to the reach
        // and gives 0.5.
        h.fraction =
            distance > 0 && std::isfinite(distance) ? h.distance / distance : h.distance / reach;
        unique.push_back(h);
    }
    return unique;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    SyncTransforms();
    std::vector<RaycastHit> hits;
    RaycastHit hit;
    // A copy is walked, so the registered list may change during the loop without breaking it.
    const std::vector<Ref<Collider>> colliders = colliders3D_;
    for (const auto& ref : colliders) {
        Collider* c = ref.get();
        if (c && InMask(layerMask, c->gameObject().layer()) && c->Raycast(ray, hit, maxDistance))
            hits.push_back(hit);
    }
    // 2D colliders answer the same 3D ray through their own Raycast and not through Box2D, so one
    // sorted result covers both kinds.
    for (const Slot& s : slots_) {
        Collider2D* c = s.collider.get();
        if (c && InMask(layerMask, c->layer_) && c->Raycast(ray, hit, maxDistance))
            hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

}  // namespace engine
