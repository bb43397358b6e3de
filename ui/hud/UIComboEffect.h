#pragma once
// The floating combo and lightning-bonus texts, pooled.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class UIComboEffect : public engine::Behaviour {
  public:
    // The text template (also the first pooled text): a MyTweenScale and a child "number".
    engine::Ref<engine::GameObject> curObj;
    std::vector<engine::Ref<engine::GameObject>> cbList;
    engine::Ref<engine::RectTransform> canvas;

    void Start() override;
    // Text 17 with the combo count at the world position.
    void ShowComboEffect(int combo, const engine::Vector3& position);
    // Text 18 with the count at the centre.
    void ShowLightningBonus(int count);
    void ShowCombo(engine::GameObject* obj, int combo, const engine::Vector3& position);
    static engine::Color ColorForBonus(int bonus);

  private:
    engine::GameObject* FreeText();
    void ShowText(engine::GameObject& obj, const engine::Vector3& position,
                  const std::string& caption, int bonus);
    void Present(engine::GameObject& obj, const engine::Vector3& position, bool mapPosition);
    // A caption's place moved in just enough that all of its text stays on the screen.
    engine::Vector3 OnScreen(engine::GameObject& obj, engine::Vector3 local) const;
    engine::Routine HideLater(engine::Ref<engine::GameObject> obj);
};
