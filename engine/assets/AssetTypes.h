// Registers what the asset layer loads itself: text assets, by the typed
// loads of the built-in resources and of the asset packs.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterAssetTypes();

}  // namespace Engine
