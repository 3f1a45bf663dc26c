/*
 * Ties each effect class to a text name and to the base type it is registered under. The bases
 * differ: most effects are behaviours, the button effects hang from UIButtonEffect, and the
 * ambience data is a data asset.
 */
#include "game/framework/effects/EffectTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/buttons/UIButtonEffect.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/effects/MaterialGlowHandler.h"
#include "game/framework/effects/Overlay.h"
#include "game/framework/effects/PulsingSprite.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/effects/SceneAmbienceData.h"
#include "game/framework/effects/ScreenFadeHandler.h"
#include "game/framework/effects/TamselSpritePulsingAnimation.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/effects/TextureAnimation.h"
#include "game/framework/timelines/TimelineUtility.h"

namespace Tamsel::Racing {

// A new effect needs its own line here, with the base it really derives from. The names are plain
// text that the compiler cannot check against the classes, so renaming a class leaves its
// registered name unchanged.
void RegisterEffectTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<TamselSpritePulsingAnimation, Engine::Behaviour>(
        "Tamsel.Racing.TamselSpritePulsingAnimation");
    // The name comes from the class's own constant, so the two cannot drift apart. Its animated
    // properties are registered straight after the type.
    TypeRegistry::Register<TamselSpriteTimeline, Engine::Behaviour>(TamselSpriteTimeline::kTypeName);
    TamselSpriteTimeline::RegisterAnimatedProperties();
    TypeRegistry::Register<PulsingSprite, Engine::Behaviour>("Tamsel.Racing.PulsingSprite");
    TypeRegistry::Register<HintUIButtonEffect, UI::UIButtonEffect>("Tamsel.Racing.HintUIButtonEffect");
    // Its base is HintUIButtonEffect, registered just above, rather than UIButtonEffect; keep the
    // two in this order.
    TypeRegistry::Register<PulsingSpriteUIButtonEffects, HintUIButtonEffect>(
        "Tamsel.Racing.PulsingSpriteUIButtonEffects");
    TypeRegistry::Register<MaterialGlowHandler, Engine::Behaviour>("Tamsel.Racing.MaterialGlowHandler");
    TypeRegistry::Register<ScreenFadeHandler, Engine::Behaviour>("Tamsel.Racing.ScreenFadeHandler");
    TypeRegistry::Register<SceneAmbienceData, Engine::DataAsset>("Tamsel.Racing.SceneAmbienceData");
    TypeRegistry::Register<Overlay, Engine::Behaviour>("Tamsel.Racing.Overlay");
    TypeRegistry::Register<TextureAnimation, Engine::Behaviour>("Tamsel.Racing.TextureAnimation");
    TypeRegistry::Register<TimelineUtility, Engine::Behaviour>("Tamsel.Racing.TimelineUtility");
}

}  // namespace Tamsel::Racing
