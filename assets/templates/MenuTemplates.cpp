#include "assets/templates/MenuTemplates.h"

#include <string>

#include "assets/builders/Builders.h"
#include "engine/scene/Resources.h"

namespace assets {
namespace {

// A rounded button with the level number; the menu names it and binds its click.
void LevelButtonTemplate(engine::GameObject& root) {
    PlaceRect(root, Anchors::Center({88, 80}));
    auto& image = root.AddComponent<engine::Image>();
    image.color = engine::Color(0.25f, 0.5f, 0.85f, 1);
    image.SetSprite(kButtonSprite);
    image.type = engine::ImageType::Sliced;
    root.AddComponent<engine::Button>();
    AddText(root, "Text", "0", 38);
}

}  // namespace

void RegisterMenuTemplates() {
    engine::Resources::RegisterTemplate(std::string(kLevelButton), LevelButtonTemplate);
}

}  // namespace assets
