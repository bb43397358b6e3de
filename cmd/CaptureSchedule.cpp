#include "cmd/CaptureSchedule.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"

namespace {
// Longer texts are no sensible time and would make unwieldy file names.
constexpr std::size_t kMaxTextLength = 12;

// Digits, then at most one point followed by digits: no sign, exponent, hex or "nan", so the
// text is also safe as part of a file name.
bool IsPlainDecimal(const std::string& text) {
    if (text.empty() || text.size() > kMaxTextLength) return false;
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "1" : text.substr(point + 1);
    const auto digitsOnly = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    return digitsOnly(whole) && digitsOnly(fraction);
}
}  // namespace

bool CaptureSchedule::Add(const std::string& seconds) {
    if (!IsPlainDecimal(seconds)) return false;
    double at = 0;
    const char* end = seconds.data() + seconds.size();
    const auto [stop, ec] = std::from_chars(seconds.data(), end, at);
    if (ec != std::errc() || stop != end) return false;
    const Shot shot{at, seconds};
    const auto place = std::upper_bound(shots_.begin(), shots_.end(), shot.seconds,
                                        [](double t, const Shot& s) { return t < s.seconds; });
    shots_.insert(place, shot);
    return true;
}

void CaptureSchedule::Frame(double now) {
    for (; next_ < shots_.size() && shots_[next_].seconds <= now; ++next_) {
        const std::string file = shots_[next_].FileName();
        if (engine::ScreenCapture::CaptureScreenshot(file))
            engine::Log::Infof("Window captured at {:.2f} s into {}", now, file);
        else
            engine::Log::Errorf("The window could not be captured into {}", file);
    }
}

void CaptureSchedule::Finish(double now) const {
    for (std::size_t i = next_; i < shots_.size(); ++i)
        engine::Log::Warningf("No {}: the run ended at {:.2f} s, before {} s", shots_[i].FileName(),
                              now, shots_[i].text);
}
