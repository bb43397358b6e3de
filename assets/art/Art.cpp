/*
 * Loads the manifest by its resource path and hands the loader's count straight back.
 */
#include "assets/art/Art.h"

#include "engine/render/SpriteManifest.h"

namespace assets {

int RegisterArt() {
    return engine::SpriteManifest::LoadArtResource(kArtManifest);
}

}  // namespace assets
