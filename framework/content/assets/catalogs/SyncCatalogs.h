// Blocking access to the engine's asset catalog, for code that cannot wait
// for a callback (the audio manager's catalog voice-over clips): an asset is
// loaded or instantiated by key and the call waits until the catalog has
// delivered it. One operation is remembered per key until Release, so later
// calls for the key return at once.
//
// Ready once the catalog's initialisation, started by a load-time hook after
// the first scene has loaded, has completed (whatever its outcome). Calls
// before that, or with an empty key, throw.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"

namespace Tamsel::Catalogs {

class SyncCatalogs {
public:
    /// The catalog finished its initialisation.
    static bool Ready();

    /// The asset of the key as a TObject (null when the load failed; the
    /// failure is logged and remembered until Release).
    template <typename TObject>
    static Engine::AssetCatalog::ResultType<TObject> LoadAsset(std::string_view key) {
        Check(key);
        if (const auto* remembered = Find(key))
            return Engine::AssetCatalog::AsyncOperationHandle<TObject>(remembered->Operation()).Result();
        auto operation = Engine::AssetCatalog::Catalogs::LoadAssetAsync<TObject>(key);
        operation.WaitForCompletion();
        Remember(key, operation);
        return operation.Result();
    }

    /// A new copy of the key's template under `parent`, tracked by the
    /// catalog. A key still remembered is refused with an argument error
    /// before anything is made.
    static Engine::GameObject* Instantiate(std::string_view key, Engine::Transform* parent = nullptr,
                                           bool instantiateInWorldSpace = false);

    /// Gives the key's remembered operation back to the catalog (nothing
    /// when none is remembered).
    static void Release(std::string_view key);

    /// Whether an operation is remembered for the key.
    static bool IsRemembered(std::string_view key) { return Find(key) != nullptr; }

    /// Starts the catalog's initialisation; Ready once it completes. The
    /// load-time hook after the first scene load calls it.
    static void Initialize();
    /// Registers that hook (harmless to repeat).
    static void RegisterLoadHook();

private:
    static void Check(std::string_view key);
    static const Engine::AssetCatalog::OperationHandle* Find(std::string_view key);
    /// Logs a failed operation's error and remembers the operation.
    static void Remember(std::string_view key, const Engine::AssetCatalog::OperationHandle& operation);
};

}  // namespace Tamsel::Catalogs
