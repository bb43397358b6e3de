#include "assets/templates/TemplateTable.h"

#include "assets/popups/PopupTable.h"
#include "assets/templates/AudioTemplates.h"

namespace assets {
namespace {

constexpr TemplateFamily kFamilies[] = {
    {"Audio", "Prefabs/Audio/", RegisterAudioTemplates},
    {"Popup", "Prefabs/UI/Popup/", RegisterPopups},
};

}  // namespace

std::span<const TemplateFamily> TemplateFamilies() {
    return kFamilies;
}

void RegisterTemplates() {
    for (const TemplateFamily& family : kFamilies)
        family.registerAll();
}

}  // namespace assets
