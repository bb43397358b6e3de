#pragma once
// Marks the language choice of the settings; the choice itself is the settings dialog's
// language button (UISetting::OnClickLanguage).
#include "engine/core/Behaviour.h"

class UISelectLanguage : public engine::Behaviour {};
