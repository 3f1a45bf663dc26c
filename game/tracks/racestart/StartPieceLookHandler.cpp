/*
 * Answers the look handlers' builder-or-race question by asking TrackPieceComponent for the
 * scene's kind.
 */
#include "game/tracks/racestart/StartPieceLookHandler.h"

#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

bool StartPieceLookHandler::InBuilderMode() const { return TrackPieceComponent::IsBuilderScene(); }

}  // namespace Tamsel::Racing
