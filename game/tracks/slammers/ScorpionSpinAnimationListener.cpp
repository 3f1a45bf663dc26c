/*
 * Handles two separate animation messages for a stomp: one shakes through the impulse source, the
 * other plays a random sound from a list. The two do not depend on each other, so a clip may send
 * either alone or place them at different moments. Both stay registered from Awake until
 * OnDestroy.
 */
#include "game/tracks/slammers/ScorpionSpinAnimationListener.h"

#include "engine/Transform.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/ImpulseSource.h"
#include "framework/core/naming/ContentNames.h"
#include "game/tracks/machines/SpecialPieceHelpers.h"
#include "game/tracks/slammers/SlammerSupport.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

// The same two names are the default of _sfxOnStomp in the header, so a rename has to touch both
// places.
RALLUX_CONTENT_NAMES(Sound, "RXNA_Race_Skyvane_ScorpionClaw_RIGHT", "RXNA_Race_Skyvane_ScorpionClaw_LEFT");

void ScorpionSpinAnimationListener::Awake() {
    Engine::MessageTable::Register(this, "OnLegStompDone", [this] { OnLegStompDone(); });
    Engine::MessageTable::Register(this, "PlaySFXForStomp", [this] { PlaySFXForStomp(); });
}

void ScorpionSpinAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void ScorpionSpinAnimationListener::OnLegStompDone() { SlammerShake(_impulseSource); }

void ScorpionSpinAnimationListener::PlaySFXForStomp() {
    // Without an anchor the sound comes from this object's own position.
    const Engine::Transform* anchor = _sfxAnchor ? _sfxAnchor.get() : transform();
    SpecialPieceHelpers::PlayRandom3DSFX(_sfxOnStomp, gameObject(), anchor->position(), _sfxDistance);
}

void ScorpionSpinAnimationListener::DescribeFields(Engine::FieldTable<ScorpionSpinAnimationListener>& f) {
    f.Field("_impulseSource", &ScorpionSpinAnimationListener::_impulseSource);
    f.Field("_sfxOnStomp", &ScorpionSpinAnimationListener::_sfxOnStomp);
    f.Field("_sfxDistance", &ScorpionSpinAnimationListener::_sfxDistance);
    f.Field("_sfxAnchor", &ScorpionSpinAnimationListener::_sfxAnchor);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
