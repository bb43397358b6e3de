/*
 * Puts a bone on the field and keeps the shared list in step with it: init adds the bone and
 * OnDespawn takes it out. When a bone hits the floor, the listed dogs are asked to choose again.
 */
#include "world/animals/BoneHanlder.h"

#include <algorithm>

#include "engine/physics/Collision2D.h"
#include "world/animals/DogHandler.h"

void BoneHanlder::init(const std::string& _id, const engine::Vector3& pos, int _score,
                       BottleType _bType) {
    isChossen = false;
    engine::Vector3 p = pos;
    // A bone beyond 6 on either side is moved far out: x = 7 becomes 500 and x = -7 becomes -450,
    // while 6 itself stays.
    if (p.x > 6)
        p.x = 500;
    else if (p.x < -6)
        p.x = -450;
    InBottleObject::init(_id, p, _score, _bType);
    if (!Listed(this)) boneList.emplace_back(this);
}

void BoneHanlder::OnDespawn() {
    if (!gameObject().activeInHierarchy()) return;
    Remove(this);
    isChossen = false;
    InBottleObject::OnDespawn();
}

void BoneHanlder::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (!collision.collider || collision.gameObject().name() != "Floor") return;
    // Walk a copy: the registry is not to change under the loop.
    const auto dogs = DogHandler::dogList;
    for (const auto& ref : dogs)
        if (DogHandler* dog = ref.get()) dog->GetNearestBone();
}

engine::Routine BoneHanlder::WaitToDespawn() {
    co_await engine::WaitForSeconds(15);
    OnDespawn();
}

void BoneHanlder::Remove(const BoneHanlder* bone) {
    // Entries whose bone is gone are dropped in the same pass, whichever bone was asked for.
    std::erase_if(boneList,
                  [bone](const engine::Ref<BoneHanlder>& b) { return !b || b.get() == bone; });
}

bool BoneHanlder::Listed(const BoneHanlder* bone) {
    return std::any_of(boneList.begin(), boneList.end(),
                       [bone](const engine::Ref<BoneHanlder>& b) { return b.get() == bone; });
}
