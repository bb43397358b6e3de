/*
 * Holds one gravity value and one layer matrix for the whole process, and passes queries on to the
 * current physics world. A change is stored first and then pushed to the current world's physics
 * if there is one, so settings can be made before any world exists. The single-result queries run
 * the full query and take its first entry.
 */
#include "engine/physics/Physics2D.h"

#include <array>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
struct Settings {
    Vector2 gravity{0, -9.81f};
    // Bit j of row i: layers i and j collide.
    std::array<std::uint32_t, LayerMask::kLayerCount> matrix;
    // std::array leaves its integers uninitialised, so the fill is needed. All bits set means that
    // every pair collides.
    Settings() { matrix.fill(0xFFFFFFFFu); }
};

Settings& S() {
    static Settings settings;
    return settings;
}

PhysicsWorld* LivePhysics() {
    return World::HasCurrent() ? World::Current().FindService<PhysicsWorld>() : nullptr;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount;
}
}  // namespace

Vector2 Physics2D::gravity() {
    return S().gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    S().gravity = gravity;
    if (PhysicsWorld* p = LivePhysics()) p->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Errorf("IgnoreLayerCollision: layers {} and {} must be in [0...31]", layer1, layer2);
        return;
    }
    auto& m = S().matrix;
    const auto a = static_cast<std::size_t>(layer1), b = static_cast<std::size_t>(layer2);
    // Both rows are updated to keep the matrix symmetric, so LayersCollide may be asked in either
    // order. Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    if (ignore) {
        m[a] &= ~(1u << layer2);
        m[b] &= ~(1u << layer1);
    } else {
        m[a] |= 1u << layer2;
        m[b] |= 1u << layer1;
    }
    if (PhysicsWorld* p = LivePhysics()) p->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // An invalid layer is reported as not ignored. The range checks must come first, because
    // LayersCollide would wrap the number instead of rejecting it.
    return ValidLayer(layer1) && ValidLayer(layer2) && !LayersCollide(layer1, layer2);
}

bool Physics2D::LayersCollide(int layer1, int layer2) {
    // Masking with 31 keeps the index and the shift in range without a branch: 33 reads as layer
    // 1, and -1 as layer 31.
    return (S().matrix[static_cast<std::size_t>(layer1 & 31)] >> (layer2 & 31)) & 1u;
}

void Physics2D::ResetSettings() {
    // The defaults must be in place before the live world is told, since gravity is read back from
    // here.
    S() = Settings{};
    if (PhysicsWorld* p = LivePhysics()) {
        p->SetGravity(S().gravity);
        p->RefilterAll();
    }
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return PhysicsWorld::Current().OverlapCircleAll(point, radius, layerMask);
}

void Physics2D::OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& results,
                                 int layerMask) {
    PhysicsWorld::Current().OverlapCircleAll(point, radius, layerMask, results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    const auto all = OverlapCircleAll(point, radius, layerMask);
    // The first collider in the physics world's order; no distance is compared here.
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    const auto all = RaycastAll(origin, direction, distance, layerMask);
    // The list is sorted nearest first, so its front is the closest hit. A miss returns a hit with
    // a null collider, which tests as false.
    return all.empty() ? RaycastHit2D{} : all.front();
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

}  // namespace engine
