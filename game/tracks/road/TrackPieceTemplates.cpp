/*
 * Turns an item id or a resource path into a road template that already has its lanes. An id is
 * looked up in the asset catalog, filtered to road pieces outside any pack, and the path found
 * goes through Load, which generates lanes on the template itself rather than on a copy.
 */
#include "game/tracks/road/TrackPieceTemplates.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/assets/Catalogs.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/content/Content.h"
#include "game/tracks/events/TrackEventLaneBinding.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing::TrackPieceTemplates {

namespace {

std::vector<Engine::AssetCatalog::ResourceLocation> TrackPieceLocations(std::string_view key) {
    std::vector<Engine::AssetCatalog::ResourceLocation> found;
    // Until the shared catalogs are ready, a temporary locator is loaded on each call, so lookups
    // work early but cost more.
    if (Engine::AssetCatalog::Catalogs::IsReady()) {
        Engine::AssetCatalog::Catalogs::Locate(key, found);
        return found;
    }
    Engine::AssetCatalog::ResourceLocator locator;
    locator.Load();
    locator.Locate(key, found);
    return found;
}

}  // namespace

int GenerateLanes(Engine::GameObject* root) {
    if (root == nullptr) return 0;
    int generated = 0;
    for (TrackPieceComponent* piece : root->GetComponentsInChildren<TrackPieceComponent>(true)) {
        DoublePathGenerator* generator = piece->PathGenerator();
        // Pieces with lanes are skipped, so a repeated call on the same tree does not generate
        // them twice.
        if (generator == nullptr || generator->HasLanes()) continue;
        generator->CreatePaths(true);
        // The order matters: event binding and the OnLanesGenerated hook both work on lanes that
        // CreatePaths has just made.
        TrackEventLaneBinding::BindToLanes(piece);
        piece->OnLanesGenerated();
        ++generated;
    }
    return generated;
}

Engine::GameObject* Load(std::string_view path) {
    Engine::GameObject* root = Engine::Content::LoadTemplate(path);
    GenerateLanes(root);  // once: the cached template keeps its lanes
    return root;
}

std::optional<std::string> PathOfItem(std::string_view itemId) {
    // An id may match several locations; the first one without a pack that carries the road label
    // wins.
    for (const auto& location : TrackPieceLocations(itemId))
        if (location.pack.empty() &&
            std::find(location.labels.begin(), location.labels.end(), kTrackPiecesLabel) != location.labels.end())
            return location.internalId;
    return std::nullopt;
}

Engine::GameObject* LoadItem(std::string_view itemId) {
    const std::optional<std::string> path = PathOfItem(itemId);
    if (!path) {
        Engine::Debug::LogError("No track piece is catalogued under the item id " + std::string(itemId));
        return nullptr;
    }
    return Load(*path);
}

std::vector<std::string> CataloguedItems() {
    std::vector<std::string> items;
    for (const auto& location : TrackPieceLocations(kTrackPiecesLabel))
        if (location.pack.empty()) items.push_back(location.primaryKey);
    return items;
}

}  // namespace Tamsel::Racing::TrackPieceTemplates
