// The road lengths the AI measures by: a piece's length is that of its
// original track path (0 without a piece or a path).
#pragma once

#include "framework/tracks/track/TrackPath.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Rallux::GameScene::AI {

inline float PiecePathLength(const Racing::TrackPieceComponent* piece) {
    const auto* path = piece != nullptr ? piece->OriginalTrackPath() : nullptr;
    return path != nullptr ? path->Length() : 0.0f;
}

}  // namespace Tamsel::Rallux::GameScene::AI
