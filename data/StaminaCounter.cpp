#include "data/StaminaCounter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/GameConstant.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"

using engine::Log;
using engine::PlayerPrefs;
using engine::Text;
using Clock = std::chrono::system_clock;

namespace {

constexpr const char* kUnlimitedKey = "UnlimitedLive";
constexpr const char* kSaveKey = "SAVE";
// Stored in UTC, so a change of zone or daylight saving does not move the timers.
constexpr const char* kDateForm = "yyyy-MM-dd HH:mm:ss";

std::string DateText(Clock::time_point t) {
    return Text::ToString(engine::DateTime::FromTimePoint(t, false), kDateForm);
}

std::optional<Clock::time_point> ParseDate(const std::string& text) {
    const auto d = Text::TryParseExact(text, kDateForm);
    if (!d) return std::nullopt;
    // The clock's nanoseconds reach only 1678 to 2261; a stored date beyond is unreadable.
    const auto at = d->ToTimePoint(false);
    if (at < std::chrono::floor<std::chrono::milliseconds>(Clock::time_point::min()) ||
        at > std::chrono::floor<std::chrono::milliseconds>(Clock::time_point::max()))
        return std::nullopt;
    return Clock::time_point(at);
}

// A timer longer than this is no timer a player ran: it comes from a damaged or edited store.
// It also keeps every date the timers reach well inside the clock's range.
constexpr double kMaxTimerSeconds = 100.0 * 365 * 24 * 3600;

Clock::time_point Later(Clock::time_point t, double seconds) {
    // NaN or a huge number would overflow the conversion to clock ticks.
    seconds = std::isnan(seconds) ? 0.0 : std::clamp(seconds, -kMaxTimerSeconds, kMaxTimerSeconds);
    return t + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The seconds a stored timer has left, or nothing when the text is no number or the number
// is out of range (not finite, negative, or beyond the longest timer), with a warning.
std::optional<double> StoredSeconds(const std::string& key, const std::string& text) {
    const auto seconds = Text::TryParseDouble(text);
    if (!seconds) return std::nullopt;
    if (std::isfinite(*seconds) && *seconds >= 0 && *seconds <= kMaxTimerSeconds) return seconds;
    Log::Warning(key + ": a timer of " + text + " s is out of range (0 to " +
                 Text::ToString(kMaxTimerSeconds) + "); taken as no timer");
    return std::nullopt;
}

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

int Lives() {
    return UserData::instance ? UserData::instance->stamina : 0;
}

void SetFull() {
    if (UserData::instance) UserData::instance->stamina = GameConstant::MAX_STAMINA;
}

}  // namespace

void StaminaCounter::Awake() {
    if (!SingletonAwake()) return;
    engine::DontDestroyOnLoad(gameObject());
}

void StaminaCounter::UpdateStamina(int amount) {
    if (unlimitedLive || !UserData::instance) return;
    UserData& user = *UserData::instance;
    if (amount <= 0)
        user.SubStamina(amount);
    else
        user.AddStamina(amount);
    Log::Info(std::to_string(user.stamina) + ">=" + std::to_string(GameConstant::MAX_STAMINA));
    if (user.stamina > 4) {
        lifeLb.Invoke();
        fullTime.Invoke();
        update = false;
        ts = TimeSpan(0);  // the next spend starts a fresh timer
        return;
    }
    if (update) return;
    if (ts.count() <= 0) finishTime = Later(engine::Time::Now(), kSecondsPerLife);
    update = true;
}

void StaminaCounter::AddUnlimitedLive(double second) {
    if (unlimitedLive)
        finishTime = Later(finishTime, second);
    else
        finishTime = Later(engine::Time::Now(), second);
    unlimitedLive = true;
}

void StaminaCounter::Init() {
    if (isInit) return;  // the timers already run in this process
    update = false;
    LoadData();
    isInit = true;
    ts = TimeSpan(0);
    if (!unlimitedLive && !update && UserData::instance && Lives() < GameConstant::MAX_STAMINA) {
        // Lives missing with no stored timer: the next one comes a full period from now.
        finishTime = Later(engine::Time::Now(), kSecondsPerLife);
        update = true;
    }
}

void StaminaCounter::LoadData() {
    const Clock::time_point now = engine::Time::Now();
    if (PlayerPrefs::HasKey(kUnlimitedKey)) {
        const std::string text = PlayerPrefs::GetString(kUnlimitedKey);
        PlayerPrefs::DeleteKey(kUnlimitedKey);
        const auto parts = Text::Split(text, '?');
        const auto saved = parts.size() >= 2 ? ParseDate(parts[0]) : std::nullopt;
        const auto left = parts.size() >= 2 ? StoredSeconds(kUnlimitedKey, parts[1]) : std::nullopt;
        if (!saved || !left) {
            Log::Warning("Load data UnlimitedLive unreadable: " + text);
            return;
        }
        const double elapsed = std::max(0.0, SecondsBetween(*saved, now));
        if (*left > elapsed) {
            unlimitedLive = true;
            finishTime = Later(now, *left - elapsed);
            Log::Info("Load data UnlimitedLive sec: " + Text::ToString(*left - elapsed) +
                      "ts: " + Text::ToString(elapsed));
        } else {
            unlimitedLive = false;
            SetFull();
            fullTime.Invoke();
            Log::Info("Load data UnlimitedLive sec: " + Text::ToString(*left) +
                      "ts: " + Text::ToString(elapsed));
        }
        return;
    }
    if (!PlayerPrefs::HasKey(kSaveKey)) return;
    const std::string text = PlayerPrefs::GetString(kSaveKey);
    PlayerPrefs::DeleteKey(kSaveKey);
    const auto parts = Text::Split(text, '?');
    const auto saved = parts.size() >= 3 ? ParseDate(parts[0]) : std::nullopt;
    const auto leftText = parts.size() >= 3 ? StoredSeconds(kSaveKey, parts[1]) : std::nullopt;
    const auto missingText = parts.size() >= 3 ? Text::TryParseInt32(parts[2]) : std::nullopt;
    if (!saved || !leftText || !missingText) {
        Log::Warning("SAVE unreadable: " + text);
        return;
    }
    const double left = leftText.value_or(0.0);
    const int missing = missingText.value_or(0);
    Log::Info("time remain " + parts[1] + " time when close game " + parts[0] +
              " live:" + parts[2]);
    const double elapsed = std::max(0.0, SecondsBetween(*saved, now));
    if (elapsed < left) {
        finishTime = Later(now, left - elapsed);
        update = true;
        return;
    }
    // One life when the stored timer ran out, then one per whole period after it.
    const double after = elapsed - left;
    const int gained = 1 + static_cast<int>(std::floor(after / kSecondsPerLife));
    if (gained < missing) {
        if (UserData::instance) UserData::instance->AddStamina(gained);
        finishTime = Later(now, kSecondsPerLife - std::fmod(after, kSecondsPerLife));
        update = true;
    } else {
        if (UserData::instance) UserData::instance->AddStamina(GameConstant::MAX_STAMINA);
        update = false;
    }
}

void StaminaCounter::Save() {
    // A stale key would be resumed at the next launch.
    PlayerPrefs::DeleteKey(kUnlimitedKey);
    PlayerPrefs::DeleteKey(kSaveKey);
    const Clock::time_point now = engine::Time::Now();
    if (unlimitedLive) {
        const double left = std::max(0.0, SecondsBetween(now, finishTime));
        PlayerPrefs::SetString(kUnlimitedKey, DateText(now) + "?" + Text::ToString(left));
        Log::Info("Save UnlimitedLive " + Text::ToString(left));
        return;
    }
    if (!UserData::instance || Lives() > 4) return;
    // Lives missing with no timer running: a full period is left.
    const double left =
        update ? std::max(0.0, SecondsBetween(now, finishTime)) : double(kSecondsPerLife);
    PlayerPrefs::SetString(kSaveKey, DateText(now) + "?" + Text::ToString(left) + "?" +
                                         std::to_string(GameConstant::MAX_STAMINA - Lives()));
    Log::Info("SAVE");
}

bool StaminaCounter::OwnsRefill() {
    return isInit || update || unlimitedLive || PlayerPrefs::HasKey(kSaveKey) ||
           PlayerPrefs::HasKey(kUnlimitedKey);
}

void StaminaCounter::Reset() {
    finishTime = {};
    update = false;
    unlimitedLive = false;
    isInit = false;
    ts = TimeSpan(0);
    upTimeLb.Clear();
    upUnlimitedLb.Clear();
    fullTime.Clear();
    lifeLb.Clear();
}

void StaminaCounter::Update() {
    if (!isInit) return;
    const Clock::time_point now = engine::Time::Now();
    if (unlimitedLive) {
        ts = finishTime - now;
        upUnlimitedLb.Invoke(ts);
        if (ts.count() <= 0) {
            unlimitedLive = false;
            SetFull();
            fullTime.Invoke();
        }
        return;
    }
    if (!UserData::instance || Lives() > 4) return;
    ts = finishTime - now;
    upTimeLb.Invoke(ts);
    if (ts.count() <= 0) {
        update = false;
        UpdateStamina(1);
        lifeLb.Invoke();
        fullTime.Invoke();
    }
}

void StaminaCounter::OnApplicationQuit() {
    // A quit before the title scene has loaded the record has nothing to save.
    if (UserData::instance) UserData::SaveData();
}
