/*
 * Runs a level load as a chain: Initialize obtains the asset handle, OnLevelAssetLoaded starts the
 * instantiation, and OnLevelInstantiated puts the level in the scene and tells the subscribers.
 * The two later steps may arrive after the loader has moved on, so each first checks that it still
 * belongs to the current load. A load that fails logs an error and does not call the subscribers.
 */
#include "game/stadium_mode/MTStadiumLevelLoader.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace RXN {

using Tamsel::Racing::AssetLoaderExtension;

namespace {
constexpr std::string_view kLoaderLogTag = "[MTStadiumLevelLoader]";
}

void MTStadiumLevelLoader::DescribeFields(Engine::FieldTable<MTStadiumLevelLoader>& f) {
    f.Field("m_LevelList", &MTStadiumLevelLoader::m_LevelList);
}

void MTStadiumLevelLoader::Initialize(LevelLoadedHandler onLevelLoaded,
                                      const std::vector<std::string>& fixedProgressionLevels,
                                      const std::vector<std::string>& randomProgressionLevels) {
    m_OnLevelLoaded.Add(std::move(onLevelLoaded));
    // A key kept by CleanUp(true) wins over the list's choice. It is cleared below once taken, so
    // it serves a single restart and the Initialize after that chooses anew.
    std::string key = m_RestartKey;
    if (key.empty() && m_LevelList) key = m_LevelList->GetLevel(fixedProgressionLevels, randomProgressionLevels);
    m_RestartKey.clear();
    m_LoadedAssetKey = key;
    ++m_LoadId;
    if (key.empty()) {
        Engine::Debug::LogError(
            Tamsel::Format("{0} There is no level to load (no level list, or a list without levels).", kLoaderLogTag));
        return;
    }
    // The handle's key is compared with the normalized form of the requested one, since the raw
    // text could differ for the same asset. A match that is already loaded goes straight to
    // instantiation.
    if (m_LevelAssetHandle != nullptr && m_LevelAssetHandle->IsLoaded() &&
        m_LevelAssetHandle->Key() == Tamsel::Racing::AssetLoader::NormalizeKey(key)) {
        OnLevelAssetLoaded(*m_LevelAssetHandle);
        return;
    }
    if (m_LevelAssetHandle != nullptr) AssetLoaderExtension::Unload(this, m_LevelAssetHandle);
    m_LevelAssetHandle = AssetLoaderExtension::Load(this, key);
    if (m_LevelAssetHandle == nullptr) {
        Engine::Debug::LogError(
            Tamsel::Format("{0} The level \"{1}\" is not in the asset catalog.", kLoaderLogTag, key));
        return;
    }
    if (m_LevelAssetHandle->IsLoaded())
        OnLevelAssetLoaded(*m_LevelAssetHandle);
    else
        m_LevelAssetHandle->Loaded.Add({this, &MTStadiumLevelLoader::OnLevelAssetLoaded});
}

void MTStadiumLevelLoader::OnLevelAssetLoaded(Tamsel::Racing::Assets::IAssetHandle<Engine::GameObject>& handle) {
    handle.Loaded.Remove({this, &MTStadiumLevelLoader::OnLevelAssetLoaded});
    // An earlier handle may still report its load after Initialize has replaced it; only the
    // current one goes on.
    if (&handle != m_LevelAssetHandle.get()) return;
    const Engine::Ref<MTStadiumLevelLoader> self(this);
    const int loadId = m_LoadId;
    AssetLoaderExtension::InstantiateAssetAsync(
        this, m_LevelAssetHandle, [self, loadId](Engine::GameObject* node, const HandlePtr& instantiated) {
            MTStadiumLevelLoader* loader = self.get();
            // The handle alone cannot tell a restart apart, because CleanUp(true) keeps the same
            // one. If this request ran under id 4, the clean-up makes it 5 and the next Initialize
            // 6, so the late instance is destroyed.
            if (loader == nullptr || loadId != loader->m_LoadId || instantiated != loader->m_LevelAssetHandle) {
                if (node != nullptr) Engine::Object::Destroy(node);
                return;
            }
            loader->OnLevelInstantiated(node, instantiated);
        });
}

void MTStadiumLevelLoader::OnLevelInstantiated(Engine::GameObject* node, const HandlePtr& /*handle*/) {
    MTStadiumLevel* level = node != nullptr ? node->GetComponent<MTStadiumLevel>() : nullptr;
    if (level == nullptr) {
        Engine::Debug::LogError(Tamsel::Format("{0} The level \"{1}\" has no MTStadiumLevel at its root.",
                                               kLoaderLogTag, m_LoadedAssetKey));
        if (node != nullptr) Engine::Object::Destroy(node);
        return;
    }
    m_Level = level;
    node->transform()->SetParent(transform(), false);
    // The level is initialised before the subscribers hear of it, so they receive one whose world
    // objects are already up.
    level->Initialize();
    m_OnLevelLoaded.Invoke(level);
    m_OnLevelLoaded.Clear();
}

void MTStadiumLevelLoader::CleanUp(bool restarting) {
    m_OnLevelLoaded.Clear();
    // Outdates an instantiation still under way, even when the handle is kept below.
    ++m_LoadId;
    if (MTStadiumLevel* level = m_Level.get()) {
        level->CleanUp();
        AssetLoaderExtension::DestroyAsset(this, level);
    }
    m_Level = nullptr;
    if (m_LevelAssetHandle == nullptr) return;
    m_LevelAssetHandle->Loaded.Remove({this, &MTStadiumLevelLoader::OnLevelAssetLoaded});
    if (restarting) {
        // Without a held handle this point is not reached, so no key is kept and the next
        // Initialize asks the level list.
        m_RestartKey = m_LevelAssetHandle->Key();
        return;
    }
    AssetLoaderExtension::Unload(this, m_LevelAssetHandle);
    m_LevelAssetHandle = nullptr;
}

void MTStadiumLevelLoader::SetLevelComplete() {
    if (m_LevelList) m_LevelList->SetLevelComplete(m_LoadedAssetKey);
}

}  // namespace RXN
