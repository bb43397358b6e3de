#pragma once
// Texts drawn once per run and size and kept while frames use them: one a frame has not asked
// for in kKeepFrames frames is let go (checked every 60th frame). A hit allocates nothing.
#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

template <typename T>
class TextCache {
  public:
    static constexpr long long kKeepFrames = 300;

    // The entry for the run at the size; `make()` builds it the first time it is asked for.
    template <typename Make>
    T& Get(std::string_view text, int pixels, Make&& make) {
        char size[16];
        const auto end = std::to_chars(size, size + sizeof size, pixels).ptr;
        key_.assign(size, end);
        key_ += '\x1f';
        key_ += text;
        auto it = entries_.find(key_);
        if (it == entries_.end()) it = entries_.emplace(key_, Entry{make(), 0}).first;
        it->second.lastUsed = frame_;
        return it->second.value;
    }
    void BeginFrame() { ++frame_; }
    void EndFrame() {
        if (frame_ % 60 != 0) return;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames)
                it = entries_.erase(it);
            else
                ++it;
        }
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        T value;
        long long lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;  // reused, so that looking up allocates nothing once it has grown
    long long frame_ = 0;
};

}  // namespace engine
