#include "assets/audio/SoundManifest.h"

#include <string>

#include "app/SoundName.h"
#include "engine/audio/AudioClip.h"

namespace assets {

void RegisterSoundManifest() {
    for (SoundName s : engine::EnumValues<SoundName>()) {
        if (s == SoundName::None) continue;
        const std::string name = engine::EnumName(s);
        const bool loop = name.find("oop") != std::string::npos || s == SoundName::FiveSecondLeft ||
                          s == SoundName::TenSecondleft || s == SoundName::Slow_Burning_Fuse;
        engine::AudioClip::Declare("Audio/Sound/" + name, loop ? 2.0f : 0.8f);
    }
    engine::AudioClip::Declare("Audio/Sound/Trailer", 3.0f);
    engine::AudioClip::Declare("Audio/Music/Menu", 90.0f);
    engine::AudioClip::Declare("Audio/Music/PlayingScreen", 120.0f);
}

}  // namespace assets
