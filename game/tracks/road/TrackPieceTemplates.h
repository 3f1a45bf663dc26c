// The road pieces' templates (resources/Templates/TrackPieces/, catalogued
// by item id under the label "track-pieces"). Their documents author only
// the base path and the lane settings; the lanes are generated once, on the
// cached template when it is first loaded here, so that every copy carries
// its lanes, anchors and sampled points and instantiating samples no curve.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace Tamsel::Racing::TrackPieceTemplates {

/// The catalog label of the road pieces.
inline constexpr std::string_view kTrackPiecesLabel = "track-pieces";

/// Generates the lanes of every piece in a tree that has none yet; the
/// number of pieces given lanes.
int GenerateLanes(Engine::GameObject* root);
/// The template at a resource path with its lanes, or null (logged).
Engine::GameObject* Load(std::string_view path);
/// The resource path the catalog gives an item id, if any.
std::optional<std::string> PathOfItem(std::string_view itemId);
/// The template of an item id with its lanes, or null (logged).
Engine::GameObject* LoadItem(std::string_view itemId);
/// The item ids of the catalogued road pieces, in catalog order.
std::vector<std::string> CataloguedItems();

}  // namespace Tamsel::Racing::TrackPieceTemplates
