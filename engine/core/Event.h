#pragma once
// Event<Args...>: multicast; handlers added and removed by token, or tied to an owner and
// dropped once the owner is destroyed. Delegate<Sig>: one bound handler, replaced by binding.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"

namespace engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        return AddEntry(std::move(handler), nullptr, nullptr, false);
    }
    // The handler is skipped and dropped once `owner` is destroyed.
    EventToken Add(const Object& owner, Handler handler) {
        return AddEntry(std::move(handler), owner.anchor(), &typeid(owner), true);
    }
    EventToken operator+=(Handler handler) { return Add(std::move(handler)); }
    void Remove(EventToken token) {
        for (auto& e : entries_)
            if (e.token == token) e.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& e : entries_)
            e.removed = true;
        Compact();
    }
    // Handlers added during the call run from the next call on; removed ones are skipped. A
    // handler that throws is logged and the later ones still run.
    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].owned &&
                (!entries_[i].owner.lock() || !entries_[i].owner.lock()->alive)) {
                entries_[i].removed = true;
                continue;
            }
            Handler h = entries_[i].handler;  // a copy: the handler may remove itself
            const std::type_info* ownerType = entries_[i].ownerType;
            GuardedCall(
                "", [&] { return Describe(h, ownerType); }, [&] { h(args...); });
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
                return !e.removed && (!e.owned || (e.owner.lock() && e.owner.lock()->alive));
            }));
    }
    bool Empty() const { return Count() == 0; }

  private:
    struct Entry {
        EventToken token;
        Handler handler;
        std::weak_ptr<ObjectAnchor> owner;
        const std::type_info* ownerType;  // for the log line of a failing handler
        bool owned;
        bool removed = false;
    };
    EventToken AddEntry(Handler h, std::shared_ptr<ObjectAnchor> owner,
                        const std::type_info* ownerType, bool owned) {
        const EventToken t = ++nextToken_;
        entries_.push_back(Entry{t, std::move(h), owner, ownerType, owned});
        return t;
    }
    static std::string Describe(const Handler& h, const std::type_info* ownerType) {
        if (ownerType) return "Event handler of " + ShortTypeName(ownerType->name());
        return "Event handler " + ShortTypeName(h.target_type().name());
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }
    std::vector<Entry> entries_;
    EventToken nextToken_ = 0;
    int depth_ = 0;
};

template <typename Sig>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
  public:
    Delegate() = default;
    template <typename F>
    Delegate(F f) : fn_(std::move(f)) {}  // NOLINT
    void Bind(std::function<R(Args...)> f) { fn_ = std::move(f); }
    void Unbind() { fn_ = nullptr; }
    bool IsBound() const { return static_cast<bool>(fn_); }
    explicit operator bool() const { return IsBound(); }
    // An unbound delegate does nothing and answers a default value.
    R operator()(Args... args) const {
        if (!fn_) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return fn_(args...);
    }

  private:
    std::function<R(Args...)> fn_;
};

}  // namespace engine
