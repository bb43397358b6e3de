#include "world/inbottle/BoomHandler.h"

void BoomHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                       BottleType _bType) {
    InBottleObject::init(_id, pos, _score, _bType);
    StartRoutine("EndFlash", EndFlash());
}

engine::Routine BoomHandler::EndFlash() {
    co_await engine::WaitForSeconds(kShowTime);
    compeleteTween();
}

void BoomHandler::compeleteTween() {
    // Back to the pool rather than destroyed: the pool keeps it for the next bomb.
    OnDespawn();
}
