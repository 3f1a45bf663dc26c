/*
 * Enters the challenge types, then the stage-name asset, into the type registry; the latter goes
 * in under its full dotted name.
 */
#include "game/stage/status/StatusTypes.h"

#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/grid/StageNameData.h"

namespace Tamsel::Racing {

void RegisterStatusTypes() {
    RegisterChallengeTypes();
    Engine::TypeRegistry::Register<StageNameData, Engine::DataAsset>("Tamsel.Racing.StageNameData");
}

}  // namespace Tamsel::Racing
