/*
 * Finds, opens and closes asset packs by path on behalf of the pack sources. The open requests
 * live in one process-wide map keyed by path, which LoadFromFileAsync fills and UnloadByPath and
 * ForgetRequest empty. Finding a pack goes through the engine's own list of loaded packs and does
 * not touch that map.
 */
#include "framework/content/assets/bundles/AssetPackUtility.h"

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/Application.h"
#include "framework/content/assets/AssetExceptions.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Assets::Bundles {

namespace {

// Path -> the open request every source of that path shares.
std::unordered_map<std::string, std::shared_ptr<Engine::AssetPackCreateRequest>>& PackCreateOperations() {
    static std::unordered_map<std::string, std::shared_ptr<Engine::AssetPackCreateRequest>> s_Operations;
    // The static initializer runs once, so the reset hook is registered a single time however
    // often the map is asked for.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Assets.AssetPackUtility", [] { s_Operations.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Operations;
}

}  // namespace

Engine::AssetPack* AssetPackUtility::GetLoadedByPath(std::string_view path) {
    if (path.empty()) {
        AssetExceptions::Handle(ArgumentException("path is empty/null."));
        return nullptr;
    }
    // Folders play no part in the match: for "Packs/ui.engine3d" the name "ui" is tried first,
    // then "ui.engine3d".
    const std::filesystem::path file(path);
    if (Engine::AssetPack* pack = Engine::AssetPack::GetLoaded(file.stem().string())) return pack;
    return Engine::AssetPack::GetLoaded(file.filename().string());
}

Engine::AssetPack* AssetPackUtility::GetLoadedByName(std::string_view name) {
    if (name.empty()) {
        AssetExceptions::Handle(ArgumentException("name is empty/null."));
        return nullptr;
    }
    for (Engine::AssetPack* pack : Engine::AssetPack::GetAllLoadedAssetPacks())
        if (pack->name() == name) return pack;
    return nullptr;
}

std::shared_ptr<Engine::AssetPackCreateRequest> AssetPackUtility::LoadFromFileAsync(std::string_view path) {
    if (path.empty()) {
        AssetExceptions::Handle(ArgumentException("path is empty/null."));
        return nullptr;
    }
    auto& operations = PackCreateOperations();
    auto& operation = operations[std::string(path)];
    // A path seen for the first time has just been given a null entry and gets a request here. A
    // running request has no pack yet, so isDone is tested before the pack; without that, each
    // caller would replace the request the others wait on.
    if (!operation || (operation->isDone() && !Engine::IsAlive(operation->assetPack())))
        operation = Engine::AssetPack::LoadFromFileAsync(std::filesystem::path(path));
    return operation;
}

void AssetPackUtility::UnloadByPath(std::string_view path, bool unloadAllLoadedObjects) {
    if (Engine::AssetPack* pack = GetLoadedByPath(path)) pack->Unload(unloadAllLoadedObjects);
    ForgetRequest(path);
}

// The key is the path exactly as spelled, so it must be the same string that was given to
// LoadFromFileAsync.
void AssetPackUtility::ForgetRequest(std::string_view path) { PackCreateOperations().erase(std::string(path)); }

}  // namespace Tamsel::Assets::Bundles
