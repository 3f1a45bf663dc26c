/*
 * Enters the asset, settings, initializer, behaviour and view types of this folder in the content
 * type registry, each with its base type and a text name, after the age gate types have had their
 * own registration.
 */
#include "framework/meta/ratings/RatingsTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/ratings/RateThisAppConfiguration.h"
#include "framework/meta/ratings/RateThisAppFaces.h"
#include "framework/meta/ratings/RateThisAppPromptStars.h"
#include "framework/meta/ratings/RateThisAppView.h"
#include "framework/meta/ratings/RatingsInitializer.h"
#include "framework/meta/ratings/RatingsSettings.h"

namespace Tamsel::Meta {

void RegisterRatingsTypes() {
    // The function's own address identifies this registration, so a repeated call ends here,
    // before the age gate call as well.
    if (!Engine::FirstRegistration(&RegisterRatingsTypes)) return;
    AgeGates::RegisterAgeGateTypes();
    using Engine::TypeRegistry;
    // The names are written out by hand, so renaming a C++ class does not change the name it is
    // registered under.
    TypeRegistry::Register<RateThisAppConfiguration, Engine::DataAsset>("Tamsel.Meta.RateThisAppConfiguration");
    TypeRegistry::Register<RatingsSettings, Initialization::ModuleSettings>("Tamsel.Meta.RatingsSettings");
    TypeRegistry::Register<RatingsInitializer, Initialization::ModuleInitializer>("Tamsel.Meta.RatingsInitializer");
    TypeRegistry::Register<RateThisAppFaces, Engine::Behaviour>("Tamsel.Meta.RateThisAppFaces");
    TypeRegistry::Register<RateThisAppPromptStars, Engine::Behaviour>("Tamsel.Meta.RateThisAppPromptStars");
    TypeRegistry::Register<RateThisAppView, Flow::View>("Tamsel.Meta.RateThisAppView");
}

}  // namespace Tamsel::Meta
