#pragma once
// The online profile's energy: playing turns spent one at a time, refilled by one unit per
// ConfigConstant::staminaTimeLoop seconds up to ConfigConstant::maxStamina, and kept under
// "STAMINA" as "count;year;month;day;hour;minute;second". Separate from the lives of the
// player record.
//
// A new counter starts at 16, above the cap of 6: the refill and unforced additions then do
// nothing until it has been spent below the cap.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Text.h"

class Stamina {
  public:
    static constexpr const char* kPrefKey = "STAMINA";
    static constexpr int kInitialStamina = 16;

    // The new count, after every change.
    inline static engine::Event<int> changeStaminaEvent;

    // Start of the current refill period, in local time.
    engine::DateTime updateTime;

    // 16 and now, then the stored value.
    Stamina();

    // Direct: no limit, no save, no notification.
    int StaminaAmount() const { return stamina; }
    void SetStaminaAmount(int value) { stamina = value; }

    // Unless forced, does nothing above the cap; otherwise adds (no upper limit, never
    // below 0), saves and notifies.
    void AddStamina(int add, bool force);
    // False at 0 or below; spending from a full counter starts the refill period.
    bool SubStamina();
    // Refills for the whole periods since updateTime; the part of a period already gone
    // counts toward the next unit.
    void UpdateStamina();
    int GetStamina();
    // "H:m" of the moment the next unit is due (updateTime plus one period).
    std::string GetTimeNextTurn() const;
    void SavePref() const;

  private:
    void ReadPref();
    int stamina = kInitialStamina;
};
