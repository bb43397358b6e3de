#pragma once
// Texts drawn once per run and size and kept while frames use them: one a frame has not asked
// for in kKeepFrames frames is let go (checked every kSweepFrames). A text that changes (a
// score counting up) makes an entry per value: past kBudgetBytes in all, the texts that went
// longest unused are let go at the end of each frame, so that a count-up does not pile them
// up. A hit allocates nothing.
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

template <typename T>
class TextCache {
  public:
    static constexpr long long kKeepFrames = 60;
    static constexpr long long kSweepFrames = 30;
    static constexpr std::size_t kBudgetBytes = std::size_t{1} << 20;

    // What `make` returns: the entry and the bytes it holds.
    struct Made {
        T value;
        std::size_t bytes = 0;
    };

    // The entry for the run at the size; `make()` builds it the first time it is asked for.
    template <typename Make>
    T& Get(std::string_view text, int pixels, Make&& make) {
        char size[16];
        const auto end = std::to_chars(size, size + sizeof size, pixels).ptr;
        key_.assign(size, end);
        key_ += '\x1f';
        key_ += text;
        auto it = entries_.find(key_);
        if (it == entries_.end()) {
            Made made = make();
            bytes_ += made.bytes;
            it = entries_.emplace(key_, Entry{std::move(made.value), made.bytes, 0}).first;
        }
        it->second.lastUsed = frame_;
        return it->second.value;
    }
    void BeginFrame() { ++frame_; }
    void EndFrame() {
        while (bytes_ > kBudgetBytes && EraseOldest()) {
        }
        if (frame_ % kSweepFrames != 0) return;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames)
                it = Erase(it);
            else
                ++it;
        }
    }
    void Clear() {
        entries_.clear();
        bytes_ = 0;
    }
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        T value;
        std::size_t bytes = 0;
        long long lastUsed = 0;
    };
    using Map = std::unordered_map<std::string, Entry>;

    typename Map::iterator Erase(typename Map::iterator it) {
        bytes_ -= it->second.bytes;
        return entries_.erase(it);
    }
    // Lets go of the entry unused longest, never one this frame drew; false when none is left.
    bool EraseOldest() {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed < frame_ &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) return false;
        Erase(oldest);
        return true;
    }

    Map entries_;
    std::string key_;  // reused, so that looking up allocates nothing once it has grown
    std::size_t bytes_ = 0;
    long long frame_ = 0;
};

}  // namespace engine
