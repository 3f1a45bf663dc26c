/*
 * Registers the screen-fitting components with the type registry, each under a fixed name and with
 * Behaviour as its base. This is a plain function and not a static initialiser, so the types are
 * registered only once it has been called.
 */
#include "framework/flow_ui/components/ComponentTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/components/RepositionToResizeCam.h"
#include "framework/flow_ui/components/SafeAreaScreenSpaceReservation.h"
#include "framework/flow_ui/components/ScalableBox.h"
#include "framework/flow_ui/components/ScaleToAspectRatio.h"
#include "framework/flow_ui/components/ScaleToResolution.h"
#include "framework/flow_ui/components/ScreenAnchor.h"

namespace Tamsel::UI::Components {

void RegisterScreenFitComponentTypes() {
    using Engine::TypeRegistry;
    // The name is a literal, so renaming or moving the class leaves it unchanged.
    TypeRegistry::Register<RepositionToResizeCam, Engine::Behaviour>("Tamsel.UI.Components.RepositionToResizeCam");
    TypeRegistry::Register<SafeAreaScreenSpaceReservation, Engine::Behaviour>(
        "Tamsel.UI.Components.SafeAreaScreenSpaceReservation");
    TypeRegistry::Register<ScreenAnchor, Engine::Behaviour>("Tamsel.UI.Components.ScreenAnchor");
    // This class sits in the nested Scaling namespace, and its registered name carries that extra
    // part too.
    TypeRegistry::Register<Scaling::ScaleToResolution, Engine::Behaviour>(
        "Tamsel.UI.Components.Scaling.ScaleToResolution");
    TypeRegistry::Register<ScaleToAspectRatio, Engine::Behaviour>("Tamsel.UI.Components.ScaleToAspectRatio");
    TypeRegistry::Register<ScalableBox, Engine::Behaviour>("Tamsel.UI.Components.ScalableBox");
}

}  // namespace Tamsel::UI::Components
