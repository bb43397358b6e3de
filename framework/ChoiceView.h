#pragma once
// Keeps the items of a caller's list that the player has chosen, up to `maxChoice` (-1: no
// limit), and reports every choice and un-choice. Refusals are silent.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace GFramework {

template <typename T>
class ChoiceView {
  public:
    ChoiceView(std::shared_ptr<std::vector<T>> list, int _max)
        : maxChoice(_max), items(std::move(list)) {}

    // Toggles `obj`; `objCall` goes to the callback untouched.
    void Choice(const T& obj, const std::any& objCall = {}) {
        const auto chosen = std::find(choiceItems.begin(), choiceItems.end(), obj);
        if (chosen != choiceItems.end()) {
            choiceItems.erase(chosen);
            Report(obj, false, objCall);
            return;
        }
        if (!items || std::find(items->begin(), items->end(), obj) == items->end()) return;
        if (maxChoice != -1 && static_cast<int>(choiceItems.size()) >= maxChoice) return;
        choiceItems.push_back(obj);
        Report(obj, true, objCall);
    }

    bool isChoice(const T& obj) const {
        return std::find(choiceItems.begin(), choiceItems.end(), obj) != choiceItems.end();
    }

    int maxChoice;
    std::shared_ptr<std::vector<T>> items;
    std::vector<T> choiceItems;
    std::function<void(const T& item, bool chosen, const std::any& objCall)> choiceEvent;

  private:
    void Report(const T& obj, bool chosen, const std::any& objCall) const {
        if (choiceEvent) choiceEvent(obj, chosen, objCall);
    }
};

}  // namespace GFramework
