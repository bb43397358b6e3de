#pragma once
// Lives bookkeeping: the one place where lives are spent and given back during play, where
// an unlimited-lives period starts, and where the life labels learn of changes. Lives come
// back one per 1800 s while below five; the timer and the unlimited period are stored with
// the player record and resumed at the next launch.
#include <chrono>

#include "app/ManualSingletonMono.h"
#include "engine/core/Event.h"

class StaminaCounter : public ManualSingletonMono<StaminaCounter> {
  public:
    using TimeSpan = std::chrono::duration<double>;

    inline static engine::Event<TimeSpan> upTimeLb;       // time to the next life
    inline static engine::Event<TimeSpan> upUnlimitedLb;  // time left of the unlimited period
    inline static engine::Event<> fullTime;
    inline static engine::Event<> lifeLb;

    inline static std::chrono::system_clock::time_point finishTime{};
    inline static bool update = false;         // a refill timer runs
    inline static bool unlimitedLive = false;  // an unlimited period runs

    static constexpr int kSecondsPerLife = 1800;

    // Spends (amount <= 0) or gives back lives; nothing during an unlimited period or
    // without a player record.
    static void UpdateStamina(int amount);
    static void AddUnlimitedLive(double second);
    // Starts the timers, resuming what was stored. Once per process; the player record's
    // Init calls it.
    static void Init();
    // Stores the running timer or period (the player record's save calls it).
    static void Save();
    // Back to the state of a new process.
    static void Reset();
    // Whether the timer accounts for the time since the last save: it runs in this process,
    // or a stored timer waits to be resumed.
    static bool OwnsRefill();

  protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

  private:
    static void LoadData();
    inline static bool isInit = false;
    inline static TimeSpan ts{0};
};
