/*
 * Exposes GridPathFinder's bounds, cell size and request limit to reflection by name; renaming a
 * string here changes the name by which that field is found.
 */
#include "engine/ai/AiRegistration.h"

#include "engine/ai/GridPathFinder.h"
#include "engine/core/Reflection.h"

namespace engine {

void RegisterAi() {
    Reflect<GridPathFinder>("GridPathFinder", "engine.GridPathFinder")
        .Base<Behaviour>()
        .Field("minX", &GridPathFinder::minX)
        .Field("maxX", &GridPathFinder::maxX)
        .Field("minY", &GridPathFinder::minY)
        .Field("maxY", &GridPathFinder::maxY)
        .Field("cellSize", &GridPathFinder::cellSize)
        .Field("requestsPerFrame", &GridPathFinder::requestsPerFrame);
}

}  // namespace engine
