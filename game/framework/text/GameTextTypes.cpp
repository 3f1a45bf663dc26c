/*
 * Makes the text components known to the type registry, each under a full string name and with its
 * base type, and then registers the shader that the underline draws with.
 */
#include "game/framework/text/GameTextTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/text/LocalizedTextAllCaps.h"
#include "game/framework/text/LocalizedTextShadows.h"
#include "game/framework/text/LocalizedTextTimeline.h"
#include "game/framework/text/MeshTextLocalizedText.h"
#include "game/framework/text/UnderlineText.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/framework/text/VehiclesUtility.h"

namespace Tamsel::Racing {

void RegisterGameTextTypes() {
    using Engine::TypeRegistry;
    using UI::Components::Text::LocalizedText;
    // The name is a literal of its own, so renaming the C++ class does not change it. The second
    // template argument is the base type, here LocalizedText, while the components below that are
    // plain behaviours give Behaviour.
    TypeRegistry::Register<LocalizedTextShadows, LocalizedText>("Tamsel.Racing.LocalizedTextShadows");
    TypeRegistry::Register<Utilities::LocalizedTextAllCaps, LocalizedText>(
        "Tamsel.Racing.Utilities.LocalizedTextAllCaps");
    TypeRegistry::Register<MeshTextLocalizedText, Engine::Behaviour>("Tamsel.Racing.MeshTextLocalizedText");
    TypeRegistry::Register<UnsupportedLanguagesSwapper, Engine::Behaviour>("Tamsel.Racing.UnsupportedLanguagesSwapper");
    TypeRegistry::Register<LocalizedTextTimeline, Engine::Behaviour>("Tamsel.Racing.LocalizedTextTimeline");
    TypeRegistry::Register<UnderlineText, Engine::Behaviour>("Tamsel.Racing.UnderlineText");
    TypeRegistry::Register<VehiclesUtility, Engine::Behaviour>("Tamsel.Racing.VehiclesUtility");
    // UnderlineText::Start makes its material from the shader's name, so this has to run before
    // the first underline starts.
    UnderlineText::RegisterLineShader();
}

}  // namespace Tamsel::Racing
