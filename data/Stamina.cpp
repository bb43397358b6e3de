/*
 * Keeps an energy count that refills with time, without a running timer. updateTime marks the
 * start of the current refill period, and UpdateStamina works out from it how many whole periods
 * have passed whenever GetStamina asks. Each change is saved as one text and then announced
 * through changeStaminaEvent.
 */
#include "data/Stamina.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "data/ConfigConstant.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace {

engine::DateTime LocalNow() {
    return engine::DateTime::FromTimePoint(engine::Time::Now(), true);
}

// Local dates are compared and moved as wall-clock readings, the way the stored text holds
// them (a daylight-saving change is not counted).
double WallSeconds(const engine::DateTime& d) {
    using namespace std::chrono;
    return duration<double>(d.ToTimePoint(false).time_since_epoch()).count();
}

engine::DateTime AddSeconds(const engine::DateTime& d, double seconds) {
    using namespace std::chrono;
    const auto shift = duration_cast<milliseconds>(duration<double>(seconds));
    return engine::DateTime::FromTimePoint(d.ToTimePoint(false) + shift, false);
}

}  // namespace

Stamina::Stamina() : updateTime(LocalNow()) {
    ReadPref();
}

// Expects seven fields: the count, then year, month, day, hour, minute and second, in SavePref's
// order. If only the date is unusable, the count is kept and the period starts at construction
// time.
void Stamina::ReadPref() {
    const std::string text = engine::PlayerPrefs::GetString(kPrefKey, "");
    if (text.empty()) return;
    const std::vector<std::string> parts = engine::Text::Split(text, ';');
    if (parts.size() != 7) return;
    const auto count = engine::Text::TryParseInt32(parts[0]);
    stamina = count.value_or(0);
    if (!count) return;
    int f[6];
    for (int i = 0; i < 6; ++i) {
        const auto v = engine::Text::TryParseInt32(parts[i + 1]);
        if (!v) return;
        f[i] = *v;
    }
    if (!engine::DateTime::IsValid(f[0], f[1], f[2], f[3], f[4], f[5])) {
        engine::Log::Warning("Stamina: stored date is not a calendar date; the period starts now");
        return;
    }
    updateTime = engine::DateTime{f[0], f[1], f[2], f[3], f[4], f[5], 0};
}

void Stamina::AddStamina(int add, bool force) {
    if (!force && stamina > ConfigConstant::maxStamina) return;
    // Summed in a wider type, then held between 0 and the largest int.
    const long long sum = static_cast<long long>(stamina) + add;
    stamina = sum <= 0 ? 0 : static_cast<int>(std::min<long long>(sum, INT32_MAX));
    SavePref();
    changeStaminaEvent.Invoke(stamina);
}

bool Stamina::SubStamina() {
    if (stamina <= 0) return false;
    // No refill runs while the count is full, so updateTime may be old. Without this restart, the
    // time spent full would at once pay back the unit being taken.
    if (stamina == ConfigConstant::maxStamina) updateTime = LocalNow();
    stamina -= 1;
    SavePref();
    changeStaminaEvent.Invoke(stamina);
    return true;
}

void Stamina::UpdateStamina() {
    if (stamina >= ConfigConstant::maxStamina) return;
    const int loop = ConfigConstant::staminaTimeLoop;
    if (loop <= 0) {
        engine::Log::Warning("Stamina: refill period is not positive; no refill");
        return;
    }
    const engine::DateTime now = LocalNow();
    const double elapsed = WallSeconds(now) - WallSeconds(updateTime);
    // With a period of 300 seconds and 750 elapsed, 2 units are gained and updateTime becomes now
    // minus 150, so the started period is not lost. A clock set back gives a negative number and
    // changes nothing.
    const double gained = std::floor(elapsed / loop);
    if (gained <= 0) return;
    const double room = static_cast<double>(ConfigConstant::maxStamina) - stamina;
    stamina += static_cast<int>(std::min(gained, room));
    updateTime = AddSeconds(now, -std::fmod(elapsed, loop));
    SavePref();
    changeStaminaEvent.Invoke(stamina);
}

int Stamina::GetStamina() {
    UpdateStamina();
    return stamina;
}

// Does not refill first; it reads the period start as GetStamina last left it.
std::string Stamina::GetTimeNextTurn() const {
    const engine::DateTime next = AddSeconds(updateTime, ConfigConstant::staminaTimeLoop);
    return std::to_string(next.hour) + ":" + std::to_string(next.minute);
}

void Stamina::SavePref() const {
    const engine::DateTime& t = updateTime;
    std::string text = std::to_string(stamina);
    for (const int part : {t.year, t.month, t.day, t.hour, t.minute, t.second})
        text += ";" + std::to_string(part);
    engine::PlayerPrefs::SetString(kPrefKey, text);
    engine::PlayerPrefs::Save();
}
