/*
 * Gives the cat a single kick per init: a successful hit throws the dog, spends hasPower, counts
 * the item and adds the score.
 */
#include "world/animals/cats/MeoGauHandler.h"

#include "app/EkAudioManager.h"
#include "data/ProfileManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/animals/AnimalLinks.h"
#include "world/animals/DogHandler.h"

void MeoGauHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                         BottleType _bType) {
    BigCatHandler::init(_id, pos, _score, _bType);
    hasPower = true;
}

void MeoGauHandler::HitDog(DogHandler& dog) {
    // The power test comes first, so a spent cat does not even ask the dog to react.
    if (!hasPower || !dog.IsKicked(dog_isHitTrigger)) return;
    // The push points away from the cat: a cat at 4 and a dog at 1 give -100.
    const float x =
        transform().localPosition().x > dog.transform().localPosition().x ? -100.0f : 100.0f;
    if (auto* rb = dog.gameObject().GetComponent<engine::Rigidbody2D>()) {
        rb->SetGravityScale(dog.GravityScale);
        rb->AddForce({x, 80});
    }
    hasPower = false;
    if (ProfileManager::IsInstanceValid()) ProfileManager::Instance()->AddItem("Duoi_Cho", 1);
    AnimalLinks::AddScore(hitDogScore);
}

void MeoGauHandler::PlaySoundLang() {
    if (EkAudioManager::IsInstanceValid())
        EkAudioManager::Instance()->PlaySound(SoundName::meogau_lan);
}
