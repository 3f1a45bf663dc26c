/*
 * Lets animation clips drive two special pieces by message name. Each behaviour registers its
 * handlers in the engine's message table in Awake and takes them out in OnDestroy, so a message
 * reaches it between those two calls. The turbine handlers switch a list of track events on or
 * off, while the spider's handlers play sounds, effects and a camera shake at linked anchors.
 * Links that are not set are skipped or replaced, so a partly linked piece still plays the rest.
 */
#include "game/tracks/machines/SpecialPieceAnimationEvents.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/ImpulseSource.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "game/tracks/machines/SpecialPieceHelpers.h"

namespace Tamsel::Racing::Grids::SpecialPieces::TrackTurbines {

// The same two names are the default stomp sounds of SpiderLairEvents in the header, so a change
// to one list needs the other changed too.
RALLUX_CONTENT_NAMES(Sound, "RXNA_Race_Skyvane_Spider_LEG_1", "RXNA_Race_Skyvane_Spider_LEG_2");

void TrackTurbineEvents::ActivateEvents() { SetEventsActive(true); }

void TrackTurbineEvents::DeactivateEvents() { SetEventsActive(false); }

// The list is walked afresh on each call, so events added through TrackAttachedEvents() after
// Awake are switched as well. Empty entries are passed over.
void TrackTurbineEvents::SetEventsActive(bool active) {
    for (const auto& event : _trackAttachedEvents)
        if (TrackAttachedEvent* e = event.get()) e->SetIsEventActive(active);
}

// The strings must match the messages sent by the clips. The handlers capture this, which is why
// OnDestroy has to unregister them.
void TrackTurbineEvents::Awake() {
    Engine::MessageTable::Register(this, "ActivateEvents", [this] { ActivateEvents(); });
    Engine::MessageTable::Register(this, "DeactivateEvents", [this] { DeactivateEvents(); });
}

void TrackTurbineEvents::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void TrackTurbineEvents::DescribeFields(Engine::FieldTable<TrackTurbineEvents>& f) {
    f.Field("_trackAttachedEvents", &TrackTurbineEvents::_trackAttachedEvents);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces::TrackTurbines

namespace Tamsel::Racing::Grids::SpecialPieces::SpiderLair {

// The shake and the two effects are independent: a missing one does not stop the others.
void SpiderLairEvents::DoSmash() {
    if (Engine::Rig::ImpulseSource* shake = _impulseSource.get()) shake->GenerateImpulse();
    for (const auto& effect : {_impactVFX, _shatterVFX})
        if (effect) effect->Play(true);
}

void SpiderLairEvents::PlatStompSFX() {
    // Without a sound anchor the stomp is heard from the behaviour's own position.
    const Engine::Transform* anchor = _sfxAnchor ? _sfxAnchor.get() : transform();
    SpecialPieceHelpers::PlayRandom3DSFX(_sfxOnStomp, gameObject(), anchor->position(), _sfxDistance);
}

void SpiderLairEvents::PlayWarningVFX(int position) {
    // The sign is tested before the cast to an unsigned index. With three anchors 0 to 2 are
    // known, while -1 and 3 lead to the warning below, as does an empty entry in the list.
    const bool known = position >= 0 && position < static_cast<int>(_vfxAnchors.size());
    const Engine::Transform* anchor = known ? _vfxAnchors[static_cast<std::size_t>(position)].get() : nullptr;
    if (anchor == nullptr) {
        Engine::Debug::LogWarning(
            Tamsel::Format("[SpiderLairEvents] No warning anchor {0} ({1} anchors).", position, _vfxAnchors.size()),
            gameObject());
        return;
    }
    Engine::ParticleSystem* warning = _warningVFX.get();
    if (warning == nullptr) return;
    // One effect serves all the anchors, so it is moved first and played afterwards; the other
    // order would start it at the previous leg's place.
    warning->transform()->setPosition(anchor->position());
    warning->transform()->setRotation(anchor->rotation());
    warning->Play(true);
}

void SpiderLairEvents::Awake() {
    Engine::MessageTable::Register(this, "DoSmash", [this] { DoSmash(); });
    Engine::MessageTable::Register(this, "PlatStompSFX", [this] { PlatStompSFX(); });
    // This message carries the anchor's index, so its handler takes an int, unlike the two above.
    Engine::MessageTable::Register(this, "PlayWarningVFX", [this](int position) { PlayWarningVFX(position); });
}

void SpiderLairEvents::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void SpiderLairEvents::DescribeFields(Engine::FieldTable<SpiderLairEvents>& f) {
    f.Field("_impulseSource", &SpiderLairEvents::_impulseSource);
    f.Field("_warningVFX", &SpiderLairEvents::_warningVFX);
    f.Field("_impactVFX", &SpiderLairEvents::_impactVFX);
    f.Field("_shatterVFX", &SpiderLairEvents::_shatterVFX);
    f.Field("_vfxAnchors", &SpiderLairEvents::_vfxAnchors);
    f.Field("_sfxOnStomp", &SpiderLairEvents::_sfxOnStomp);
    f.Field("_sfxDistance", &SpiderLairEvents::_sfxDistance);
    f.Field("_sfxAnchor", &SpiderLairEvents::_sfxAnchor);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces::SpiderLair
