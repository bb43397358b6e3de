/*
 * Collects fixed values for the game in one place, along with four store strings that can be set
 * at run time. The per-depth arrays run in parallel: one index, 0 to 2, picks the layer, scale and
 * sorting name of the same depth. Some texts are whole resource paths and others are folders or
 * bare names to be joined, so check for a closing slash before combining them.
 */
#pragma once
// Application-wide constants: economy numbers, timings, layers and sorting layers, map
// bounds, preference keys, resource folders, achievement keys and item names.
#include <array>
#include <string>

// The members are static, so no object is needed. The constexpr ones are implicitly inline, so
// they need no definition in a .cpp.
class GameConstant {
  public:
    static constexpr float LINER_DRAG = 2.5f;
    // Minimum and maximum are equal, so a value picked between them is 0.3.
    static constexpr float TIME_TO_START_STICKING_MIN = 0.3f;
    static constexpr float TIME_TO_START_STICKING_MAX = 0.3f;
    static constexpr float TIME_TO_DURATION_STICKING = 1.0f;
    static constexpr float TIME_PATTERN_BOTTLE_SHOW = 0.2f;
    static constexpr int DEFAULT_COIN = 1000;
    static constexpr int DEFAULT_GEM = 50;
    static constexpr int MAX_STAMINA = 5;
    static constexpr int TIME_STAMINA_REGEN = 1800;
    static constexpr int FPS = 60;
    static constexpr float defaultScreen = 1.775f;
    static constexpr int NUM_OF_REEL = 5;
    static constexpr int NUM_OF_LINE_ON_VIEW = 3;
    static constexpr int NUM_OF_ICON_ON_REEL = 10;
    static constexpr int SLOT_ICON_W = 150;
    static constexpr int SLOT_ICON_H = 150;
    static constexpr int LIGHTNING_BONUS = 5;
    static constexpr float COMBO_TIME = 0.4f;
    static constexpr int REFILL_COST = 9;
    static constexpr int CONTINUE_GAME_COST = 6;
    static constexpr int ADDITION_CONTINUE_GAME_CONST = 3;
    static constexpr int LIVE_PLUS_WHEN_CONTINUE = 1;
    static constexpr int TIME_PLUS_WHEN_CONTINUE = 15;
    static constexpr int BONUS_INTERVAL = 14400;
    // Equals the length, 3, that the per-depth arrays below write out themselves; a change in the
    // number of depths touches them all.
    static constexpr int MAX_LAYER = 3;
    // One above the highest number in the layer arrays below, which is 20.
    static constexpr int AfterSafeLayer = 21;
    static constexpr int InGameLayer = 9;
    // The same number as entry 0 of InBottlelayerList, so the two should change together.
    static constexpr int InBottleLayer = 13;
    static constexpr int ranTypeValue = 10000;
    static constexpr int parentTypeValue = 20000;
    static constexpr float DOG_LIFE_TIME = 5.0f;
    // Equals the distance between the side borders below, from -6 to 6; moving a border breaks
    // that match unless this changes too.
    static constexpr int MAP_WIDTH = 12;
    static constexpr int MAP_HEIGHT = 4;
    static constexpr float DEFAULT_ROTATE_SLEEP = 360.0f;
    static constexpr float Map_Border_Left = -6.0f;
    static constexpr float Map_Border_Right = 6.0f;
    static constexpr float Map_Border_Down = -5.5f;
    static constexpr int ShopStaminaId = 1000;
    // NotificationData::GetText returns no text for achievement records of group 100. It writes
    // the number out itself, so a change here has to be repeated there.
    static constexpr int InviteAchiGroup = 100;
    static constexpr int ANDROID_OS = 0;
    static constexpr int IOS_OS = 1;

    // One entry per depth layer 0, 1, 2.
    static constexpr std::array<int, 3> bottleLayerList = {12, 15, 18};
    // The three layer arrays interleave: depth 0 has 12, 13 and 14, depth 1 has 15, 16 and 17, and
    // depth 2 has 18, 19 and 20. A changed number must not collide with a neighbour, or two kinds
    // of object would share a layer.
    static constexpr std::array<int, 3> InBottlelayerList = {13, 16, 19};
    static constexpr std::array<int, 3> obstacleLayerList = {14, 17, 20};
    // Each step in depth takes off 0.2, so depth 2 is drawn at 0.6.
    static constexpr std::array<float, 3> ScaleForLayer = {1.0f, 0.8f, 0.6f};
    // These are names, unlike the numeric layers above. The final digit is the array index, so
    // entry 2 is "Bottle2".
    static constexpr std::array<const char*, 3> bottleSortPlayer = {"Bottle0", "Bottle1",
                                                                    "Bottle2"};
    static constexpr std::array<const char*, 3> inBottleSortPlayer = {"InBottle0", "InBottle1",
                                                                      "InBottle2"};
    static constexpr std::array<const char*, 3> obstacleSortPlayer = {"Obstacle0", "Obstacle1",
                                                                      "Obstacle2"};

    // Saved data is found by the text of these keys, so changing one cuts players off from what
    // they stored under the old text.
    static constexpr const char* HighScorePrefKey = "HIGHSCORE";
    static constexpr const char* AchievementKey = "ACHIEVEMENT";
    static constexpr const char* InventoryKey = "INVENTORY";
    static constexpr const char* PropertyKey = "PROPERTYKEY";
    static constexpr const char* StaminaKey = "STAMINA";
    static constexpr const char* UnlockStageKey = "UNLOCKSTAGE";
    static constexpr const char* DailyRewardKey = "DAILYREWARD";
    static constexpr const char* DataVersionKey = "DataVersion";
    static constexpr const char* PlayIntro = "PlayIntro";
    static constexpr const char* FacebookIdKey = "FaceIdKey";
    static constexpr const char* GiftDataKey = "GIFT";
    static constexpr const char* InviteDataKey = "INVITE";
    static constexpr const char* AskDataKey = "ASK";
    // Ends in an underscore, so a suffix can follow it directly.
    static constexpr const char* GalleryUnlockKey = "GalleryUnlock_";
    // ObjectPoolManager.cpp spells this folder out itself, as it does "Game/Bottle/" and
    // "Game/GraphicEffect/"; a renamed folder has to be changed in both places.
    static constexpr const char* inBottlePath = "Game/InBottleObject/";
    // Has no closing slash, so a name joined to it needs one first.
    static constexpr const char* BoosterPath = "Game/Booster";
    static constexpr const char* largeIconPath = "ObjectIcon/LargeIcon/";
    static constexpr const char* smallIconPath = "ObjectIcon/SmallIcon/";
    // Pool lists are keyed by the full path, so a lookup there needs this prefix plus the bottle's
    // name.
    static constexpr const char* bottlePath = "Game/Bottle/";
    static constexpr const char* BossPath = "Game/Boss/";
    // Already a complete path, equal to UserItemFolder plus "UserItem_Lock".
    static constexpr const char* ShopLockItem = "Game/UserItem/UserItem_Lock";
    static constexpr const char* UserItemFolder = "Game/UserItem/";
    static constexpr const char* VirtualCatPath = "Game/VirtualCat/";
    static constexpr const char* GraphicPath = "Game/GraphicEffect/";
    static constexpr const char* Effect_Path = "Game/Effect/";
    // A bare name: GraphicPath plus this gives "Game/GraphicEffect/Bottle_Crash", one of the two
    // effects CreateBottleCache parks.
    static constexpr const char* CrashEffect = "Bottle_Crash";
    static constexpr const char* ScoreKeeper = "Score_Keeper";
    static constexpr const char* ClearStage = "ClearStage";
    // The text differs from the constant's name here and in DismissalDog, so search for the text
    // when tracing a key through data.
    static constexpr const char* RescueCat = "Meo_All";
    static constexpr const char* DismissalDog = "Duoi_Cho";
    static constexpr const char* UseTurn = "Use_Turn";
    static constexpr const char* Spend_Coin = "Spend_Coin";
    static constexpr const char* Collect_Coin = "Collect_Coin";
    static constexpr const char* InviteAchievement = "InviteFriend";
    static constexpr const char* Effect_BiB = "Effect_BiB";
    static constexpr const char* Effect_Lighting = "Effect_Lighting";
    static constexpr const char* Effect_Neon = "Effect_Neon";
    static constexpr const char* Effect_Spining = "Effect_Spining";
    static constexpr const char* UserItemClock = "UserItem_Clock";
    static constexpr const char* UserItemBone = "UserItem_Bone";
    static constexpr const char* UserItemLighting = "UserItem_Lighting";
    static constexpr const char* UserItemFrozen = "UserItem_Frozen";
    static constexpr const char* UserItemStamina = "UserItem_Stamina";
    static constexpr const char* UserItemCoin = "UserItem_Coin";
    static constexpr const char* SENT = "sent";
    static constexpr const char* ASK = "ask";

    // The store identifiers of the application: deployment settings, empty until set.
    inline static std::string AppId;
    // These strings are writable and shared by the whole program: a value set in one unit is seen
    // in the others.
    inline static std::string AndroidStoreLink;
    inline static std::string IosStoreLink;
    inline static std::string IosStoreId;
};
