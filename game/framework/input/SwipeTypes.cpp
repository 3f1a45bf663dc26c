/*
 * Binds the SwipeDetector class, with Engine::Behaviour as its base, to a dotted name string that
 * content must match exactly.
 */
#include "game/framework/input/SwipeTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/input/SwipeDetector.h"

namespace Tamsel::Racing {

void RegisterSwipeTypes() {
    Engine::TypeRegistry::Register<VehicleSelection::SwipeDetector, Engine::Behaviour>(
        "Tamsel.Racing.VehicleSelection.SwipeDetector");
}

}  // namespace Tamsel::Racing
