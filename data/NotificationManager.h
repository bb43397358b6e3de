#pragma once
// The in-game inbox: achievements unlocked, gifts from friends and the daily reward, each
// kind filed at most once per id, with a notification of the entry count. Entries live for
// the process only.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/ManualSingletonMono.h"
#include "data/ConfigAchievement.h"
#include "data/GiftRecieveInfo.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"

ENGINE_ENUM(eNotificationType, int, Info = 0, Achievement = 1, Gift = 2, DailyReward = 3)

class NotificationData {
  public:
    // Info: a value whose text is shown; Achievement: the achievement id; Gift: the gift;
    // DailyReward: nothing.
    using Data = std::variant<std::monostate, int, std::string, GiftRecieveInfo>;

    NotificationData(Data d, eNotificationType t) : data(std::move(d)), type(t) {}

    Data data;
    eNotificationType type;

    // The text shown for the entry. An achievement without a record shows nothing (logged).
    std::string GetText() const;
    // The record of an Achievement entry; null for other kinds or without a record.
    ConfigAchievement::Record GetAchievement() const;
};

class NotificationManager : public ManualSingletonMono<NotificationManager> {
  public:
    // The entry count, after every addition or removal.
    engine::Event<int> updateNotification;

    void Awake() override;

    void AddAchievement(int id);
    void AddDailyReward();
    void Add(std::shared_ptr<NotificationData> item);
    // Removes that entry (the first occurrence of it).
    void Remove(const std::shared_ptr<NotificationData>& item);
    const std::vector<std::shared_ptr<NotificationData>>& GetAll() const {
        return notificationList;
    }
    int GetCount() const { return static_cast<int>(notificationList.size()); }
    // Asks the social platform for received gifts and files each.
    void GetGifts();

  private:
    friend class NotificationManagerTest;
    void AddGift(const GiftRecieveInfo& gift);

    std::vector<std::shared_ptr<NotificationData>> notificationList;
};
