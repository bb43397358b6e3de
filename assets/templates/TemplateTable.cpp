/*
 * Holds the one list of template families and runs through it to register them all. Each row pairs
 * a resource folder with the function that fills it, so a new family takes effect once it has a
 * row here.
 */
#include "assets/templates/TemplateTable.h"

#include "assets/popups/PopupTable.h"
#include "assets/templates/AnimalTemplates.h"
#include "assets/templates/AudioTemplates.h"
#include "assets/templates/BoosterTemplates.h"
#include "assets/templates/FieldTemplates.h"
#include "assets/templates/UiPartTemplates.h"
#include "assets/templates/MachineTemplates.h"
#include "assets/templates/ParticleTemplates.h"
#include "assets/templates/MenuTemplates.h"

namespace assets {
namespace {

// A prefix does not identify a family: CarriedObject and Animal share "Game/InBottleObject/". Each
// row needs a function, since RegisterTemplates calls the pointer without testing it.
constexpr TemplateFamily kFamilies[] = {
    {"Audio", "Prefabs/Audio/", RegisterAudioTemplates},
    {"Popup", "Prefabs/UI/Popup/", RegisterPopups},
    {"Bottle", "Game/Bottle/", RegisterBottleTemplates},
    {"BottleEffect", "Game/Effect/", RegisterBottleEffectTemplates},
    {"GraphicEffect", "Game/GraphicEffect/", RegisterGraphicEffectTemplates},
    {"CarriedObject", "Game/InBottleObject/", RegisterCarriedTemplates},
    {"Animal", "Game/InBottleObject/", RegisterAnimalTemplates},
    {"VirtualCat", "Game/VirtualCat/", RegisterVirtualCatTemplates},
    {"UiPart", "Prefabs/UI/Parts/", RegisterUiPartTemplates},
    {"Icon", "ObjectIcon/SmallIcon/", RegisterIconTemplates},
    {"Booster", "Game/Booster/", RegisterBoosterTemplates},
    {"Menu", "Prefabs/UI/Menu/", RegisterMenuTemplates},
    {"Machine", "Game/Machine/", RegisterMachineTemplates},
    {"Background", "Game/Background/", RegisterBackgroundTemplates},
    {"Particle", "Game/Particle/", RegisterParticleTemplates},
};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const TemplateFamily> TemplateFamilies() {
    return kFamilies;
}

void RegisterTemplates() {
    for (const TemplateFamily& family : kFamilies)
        family.registerAll();
}

}  // namespace assets
