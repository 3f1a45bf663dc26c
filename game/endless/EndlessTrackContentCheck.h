// What the endless track's authored data must hold beyond its syntax: the
// intro list of at least two ids (the car's two start pieces), every piece
// id equal to its template's name, each piece with a left-lane start anchor
// and a left-lane anchor that is not one, a SUPER_EASY difficulty stage
// (every run starts there) and the two onboarding patterns of the first
// piece, the second (the onboarding piece's) with a coin that the book gives
// a visual. The content check runs it over the shipped spawner.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/SerializationContext.h"

namespace Tamsel::Racing {
class EndlessRunnerTrackSpawner;
}

namespace Tamsel::Racing::EndlessTrackContentCheck {

inline constexpr std::string_view kSpawnerTemplate = "Templates/Endless/TrackSpawner";
inline constexpr std::string_view kPieceFolder = "Templates/Endless/Pieces/";

/// Every problem of the spawner template's track data (none when it is sound).
std::vector<Engine::ContentIssue> Run(std::string_view spawnerTemplate = kSpawnerTemplate);
/// The same for one spawner, reported under the document's name.
std::vector<Engine::ContentIssue> Check(const EndlessRunnerTrackSpawner& spawner, std::string_view document);

}  // namespace Tamsel::Racing::EndlessTrackContentCheck
