// Opening and closing asset packs for the pack sources: every source that
// asks for one path shares one open request, and a pack the engine already
// has open under the file's name is found instead of opened again.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/AssetPack.h"

namespace Tamsel::Assets::Bundles {

class AssetPackUtility {
public:
    /// The open pack named like the file name without extension, else like
    /// the file name with it, else null. An empty path is an argument error
    /// ("path is empty/null.").
    static Engine::AssetPack* GetLoadedByPath(std::string_view path);
    /// The first open pack of that name, else null. An empty name is an
    /// argument error ("name is empty/null.").
    static Engine::AssetPack* GetLoadedByName(std::string_view name);
    /// The open request remembered for the path, else a new one (remembered).
    /// A remembered request that is done while its pack is no longer open is
    /// replaced, so a closed or failed pack can be opened again.
    static std::shared_ptr<Engine::AssetPackCreateRequest> LoadFromFileAsync(std::string_view path);
    /// Closes the open pack of the path (destroying what was loaded from it
    /// when asked) and forgets the path's request.
    static void UnloadByPath(std::string_view path, bool unloadAllLoadedObjects);
    /// Forgets the path's request without closing anything.
    static void ForgetRequest(std::string_view path);
};

}  // namespace Tamsel::Assets::Bundles
