// Brings the stadium level into the scene and takes it out again. Initialize
// picks the level (the level list's choice, or the level kept for a restart),
// loads its asset by key through the game's asset loader, instantiates it
// under the loader and initialises it, then tells the subscribers once.
// CleanUp(true) keeps the asset loaded so that the next Initialize brings the
// same level back without loading it again and without a new choice; a load
// completing after a clean-up (a handle no longer the current one) is
// ignored, and an instance arriving for it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/rendering/AssetLoader.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevel.h"

namespace RXN {

class MTStadiumLevelLoader : public Engine::Behaviour {
public:
    using LevelLoadedHandler = Tamsel::Event<MTStadiumLevel*>::Handler;
    using HandlePtr = Tamsel::Racing::AssetLoader::HandlePtr;

    /// Chooses (or keeps) the level and loads it; `onLevelLoaded` hears its arrival once.
    void Initialize(LevelLoadedHandler onLevelLoaded, const std::vector<std::string>& fixedProgressionLevels,
                    const std::vector<std::string>& randomProgressionLevels);
    /// Takes the level out; with `restarting`, its asset stays loaded for the next Initialize.
    void CleanUp(bool restarting);
    /// Records the loaded level as completed.
    void SetLevelComplete();

    /// Subscribes a handler to the next arrival (added once).
    void AddOnLevelLoadedAction(LevelLoadedHandler handler) { m_OnLevelLoaded.Add(std::move(handler)); }
    void RemoveOnLevelLoadedAction(const LevelLoadedHandler& handler) { m_OnLevelLoaded.Remove(handler); }

    /// The level in the scene, or null.
    MTStadiumLevel* Level() const { return m_Level.get(); }
    /// The key of the level being or last loaded.
    const std::string& LoadedAssetKey() const { return m_LoadedAssetKey; }
    /// The onboarding level's key; empty without a level list.
    std::string FtuxLevel() const { return m_LevelList ? m_LevelList->FtuxLevel() : std::string(); }
    const std::shared_ptr<MTLevelListDataAsset>& LevelList() const { return m_LevelList; }
    void SetLevelList(std::shared_ptr<MTLevelListDataAsset> list) { m_LevelList = std::move(list); }
    /// The level asset's handle while one is held.
    const HandlePtr& LevelAssetHandle() const { return m_LevelAssetHandle; }

    static void DescribeFields(Engine::FieldTable<MTStadiumLevelLoader>& fields);

protected:
    void OnDestroy() override { CleanUp(false); }

private:
    void OnLevelAssetLoaded(Tamsel::Racing::Assets::IAssetHandle<Engine::GameObject>& handle);
    void OnLevelInstantiated(Engine::GameObject* node, const HandlePtr& handle);

    std::shared_ptr<MTLevelListDataAsset> m_LevelList;  // set in the scene
    HandlePtr m_LevelAssetHandle;                       // the level asset, while held
    Engine::Ref<MTStadiumLevel> m_Level;                // the level in the scene
    Tamsel::Event<MTStadiumLevel*> m_OnLevelLoaded;     // heard once per load
    std::string m_LoadedAssetKey;                       // the key being or last loaded
    std::string m_RestartKey;                           // the key kept by CleanUp(true)
    int m_LoadId = 0;                                   // counts loads and clean-ups: a stale instance is dropped
};

}  // namespace RXN
