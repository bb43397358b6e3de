#pragma once

namespace assets {
// Registers every scene builder and template builder by name and resource path.
void RegisterAssets();
}  // namespace assets
