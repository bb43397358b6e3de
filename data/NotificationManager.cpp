/*
 * Files inbox entries without duplicates and works out their text when asked. The kind-specific
 * methods look for a matching entry and then call Add, which appends and announces the new count;
 * Add itself checks for no duplicates. An entry is a type plus a variant, and readers test both
 * because the constructor accepts any pairing. Gifts come in through a callback from FBManager and
 * are filed one by one.
 */
#include "data/NotificationManager.h"

#include <algorithm>
#include <exception>

#include "app/GameSettingManager.h"
#include "data/ConfigManager.h"
#include "engine/core/Log.h"
#include "online/services/FBManager.h"

namespace {

// Gives a pointer into the entry's own variant, or null if it holds another type, so a caller
// tests and reads in one step.
template <typename T>
const T* As(const NotificationData::Data& data) {
    return std::get_if<T>(&data);
}

}  // namespace

ConfigAchievement::Record NotificationData::GetAchievement() const {
    const int* id = As<int>(data);
    if (type != eNotificationType::Achievement || !id) return nullptr;
    // The achievement table is empty or missing in normal play: look-ups then fail.
    if (!ConfigManager::configAchievement) {
        engine::Log::Warning("No achievement table for achievement " + std::to_string(*id));
        return nullptr;
    }
    // An exception becomes a log line and a null record, so GetText treats a failed look-up and an
    // absent id alike.
    try {
        auto record = ConfigManager::configAchievement->GetObjectsById(*id);
        if (!record) engine::Log::Warning("No achievement record " + std::to_string(*id));
        return record;
    } catch (const std::exception& e) {
        engine::Log::Warning("Achievement " + std::to_string(*id) + ": " + e.what());
        return nullptr;
    }
}

std::string NotificationData::GetText() const {
    switch (type) {
        case eNotificationType::DailyReward:
            return "Have a great day! Your daily reward is here!";
        case eNotificationType::Gift: {
            // Without gift data the name is blank but the sentence stays, starting with "[]".
            const auto* gift = As<GiftRecieveInfo>(data);
            return "[" + (gift ? gift->senderName : std::string()) +
                   "] has just sent you 1 playing turn! Have you returned the favor?";
        }
        case eNotificationType::Achievement: {
            const auto record = GetAchievement();
            // Group 100 equals GameConstant::InviteAchiGroup. Such an entry has no text but still
            // counts in the list.
            if (!record || record->group == 100) return "";
            return "New Achievement Unlocked!\n\r" +
                   EkLocalizationManager::GetString(record->GetDescripId()) +
                   "\n\rEnjoy our congratulations gifts!";
        }
        case eNotificationType::Info:
            break;
    }
    // Info entries arrive here: "Hi" shows as "Hi", the number 42 as "42", and an entry without
    // data as an empty string.
    if (const auto* text = As<std::string>(data)) return *text;
    if (const auto* number = As<int>(data)) return std::to_string(*number);
    return "";
}

void NotificationManager::Awake() {
    if (!SingletonAwake()) return;
    // The entries live in this component, so keeping its object across scene loads is what keeps
    // the inbox.
    engine::DontDestroyOnLoad(gameObject());
}

// The type is compared as well as the number, because an Info entry may hold an int too: Info 7
// does not block achievement 7.
void NotificationManager::AddAchievement(int id) {
    const bool filed = std::any_of(notificationList.begin(), notificationList.end(), [&](auto& n) {
        const int* other = As<int>(n->data);
        return n->type == eNotificationType::Achievement && other && *other == id;
    });
    if (!filed) Add(std::make_shared<NotificationData>(id, eNotificationType::Achievement));
}

// Only the gift's id decides, so two gifts from one sender are both filed if their ids differ.
void NotificationManager::AddGift(const GiftRecieveInfo& gift) {
    const bool filed = std::any_of(notificationList.begin(), notificationList.end(), [&](auto& n) {
        const auto* other = As<GiftRecieveInfo>(n->data);
        return n->type == eNotificationType::Gift && other && other->id == gift.id;
    });
    if (!filed) Add(std::make_shared<NotificationData>(gift, eNotificationType::Gift));
}

// There is no id to compare, so one waiting reward blocks another until it is removed.
void NotificationManager::AddDailyReward() {
    const bool filed = std::any_of(notificationList.begin(), notificationList.end(), [](auto& n) {
        return n->type == eNotificationType::DailyReward;
    });
    if (!filed)
        Add(std::make_shared<NotificationData>(std::monostate{}, eNotificationType::DailyReward));
}

// The item must not be null, since the duplicate checks dereference every entry. The event follows
// the append, so listeners find the new entry in GetAll.
void NotificationManager::Add(std::shared_ptr<NotificationData> item) {
    notificationList.push_back(std::move(item));
    updateNotification.Invoke(GetCount());
}

// Compares pointers, not contents. The event is raised even if nothing was removed. The argument
// may refer into GetAll() itself, as it is not read after the erase.
void NotificationManager::Remove(const std::shared_ptr<NotificationData>& item) {
    const auto it = std::find(notificationList.begin(), notificationList.end(), item);
    if (it != notificationList.end()) notificationList.erase(it);
    updateNotification.Invoke(GetCount());
}

void NotificationManager::GetGifts() {
    // The callback holds a Ref instead of a bare this, so it can tell that the manager is gone and
    // drop the result.
    const engine::Ref<NotificationManager> self(this);
    FBManager::GetGifts([self](const std::vector<GiftRecieveInfo>* gifts) {
        if (!self || !gifts) return;
        // Fetching the same gifts again adds nothing while they are still filed. The event is
        // raised once per new gift, not once per batch.
        for (const GiftRecieveInfo& gift : *gifts)
            self->AddGift(gift);
    });
}
