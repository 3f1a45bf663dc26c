/*
 * Answers a single animation message, the slam warning, by playing the star blink. The message
 * name is the one the race listener also registers, but slam and lift messages have no handler
 * here, so no collider or sound is touched.
 */
#include "game/tracks/slammers/OctopusSlammerAnimationListenerBuilderMode.h"

#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "game/tracks/stations/StationPieceSupport.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void OctopusSlammerAnimationListenerBuilderMode::TentacleSlamWarning() { StationPieces::Play(m_StarBlink.get()); }

void OctopusSlammerAnimationListenerBuilderMode::Awake() {
    Engine::MessageTable::Register(this, "TentacleSlamWarning", [this] { TentacleSlamWarning(); });
}

// Drops the callback registered in Awake, which holds a pointer to this object.
void OctopusSlammerAnimationListenerBuilderMode::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void OctopusSlammerAnimationListenerBuilderMode::DescribeFields(
    Engine::FieldTable<OctopusSlammerAnimationListenerBuilderMode>& f) {
    f.Field("m_StarBlink", &OctopusSlammerAnimationListenerBuilderMode::m_StarBlink);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
