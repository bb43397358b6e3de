#pragma once
// The mission widget: a bottle-type icon and the amount still needed, checked at 0.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// The normal and the done look of an icon template.
class UISmallIconHandler : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> sprEnable;
    engine::Ref<engine::GameObject> sprDisable;
    void ChangeStatus(bool status);
};

class UIRequireItem : public engine::Behaviour {
  public:
    engine::Ref<engine::Label> lbNumber;
    engine::Ref<engine::GameObject> sprChecked;
    int total = 0;
    int number = 0;
    engine::Ref<engine::Transform> iconHolder;
    std::string requireItemName;
    engine::Ref<UISmallIconHandler> iconHandler;
    engine::Ref<engine::Label> ItemName;
    bool xOnLbNumber = false;

    // The HUD's form: icon scaled by `factor`.
    void Init(const std::string& name, int count, float factor);
    // The pre-game dialogs' form: icon stretched over its holder.
    void Init(const std::string& name, int count);
    void UpdateItemRequire(int count);

  private:
    UISmallIconHandler* LoadIcon(const std::string& name);
    void MarkDone();
};

class UIRequireItemLost : public engine::Behaviour {
  public:
    engine::Ref<engine::Label> lblValue;
    void Init(const std::string& name, const std::string& value);
};

class UISmallIconItem : public engine::Behaviour {
  public:
    engine::Ref<engine::Label> lblNumber;
    void Init(const std::string& source, int number);
    void Init(const std::string& source, const std::string& text);
    void Init(const std::string& source, const std::string& text, int childIndex);

  private:
    engine::GameObject* Load(const std::string& source);
};
