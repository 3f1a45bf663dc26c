/*
 * Plays a pooled fireworks effect either at once or when a vehicle attaches to the piece before
 * this prop's own on the race path. Initialize picks one of the two ways; AttachCallbacks finds
 * the previous piece and subscribes, and the event handler leads to PlayAnimation. The previous
 * piece is remembered so that DetachCallbacks can unsubscribe from it even after the path has
 * changed.
 */
#include "game/tracks/props/FireworkAnimation.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

void FireworkAnimation::DescribeFields(Engine::FieldTable<FireworkAnimation>& f) {
    f.Field("m_FireworksAnchor", &FireworkAnimation::m_FireworksAnchor);
}

// The base version is not called, as it would never subscribe when the spawn flag is off. The
// piece is stored first because AttachCallbacks looks it up on the path.
void FireworkAnimation::Initialize(GridObject* gridObject) {
    m_GridObject = gridObject;
    if (m_PlayAnimOnSpawn)
        PlayAnimation();
    else
        AttachCallbacks();
}

void FireworkAnimation::CleanUp() {
    if (ParticleEffect* fireworks = m_Fireworks.get()) {
        // A free effect of the pool is one that is not playing.
        if (fireworks->isPlaying()) fireworks->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // Dropped so that a later CleanUp cannot stop an effect the pool has since lent to another
    // prop.
    m_Fireworks = nullptr;
    DetachCallbacks();
}

void FireworkAnimation::OnDestroy() { DetachCallbacks(); }

void FireworkAnimation::AttachCallbacks() {
    // Makes rebinding repeatable: the old subscription goes first, and if no path or piece is
    // found below, the prop ends up unbound.
    DetachCallbacks();
    const GridObject* owner = m_GridObject.get();
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    if (owner == nullptr || path == nullptr) return;
    const RacePath::PieceList& pieces = path->TracksInPath();
    const auto found = std::find_if(pieces.begin(), pieces.end(), [owner](const Engine::Ref<TrackPieceComponent>& p) {
        return p.get() != nullptr && p->OwnerGridObject() == owner;
    });
    // A prop on the piece at index 2 listens to index 1; at index 1 it would have only the start
    // piece before it, so it stays unbound.
    if (found == pieces.end() || found - pieces.begin() < 2) return;  // no piece before it but the start piece
    TrackPieceComponent* previous = (found - 1)->get();
    if (previous == nullptr) return;
    m_PreviousTrackPieceComponent = previous;
    previous->OnVehicleTrackAttached().Add({this, &FireworkAnimation::OnPropsTrackAttachedEventTriggered});
}

void FireworkAnimation::DetachCallbacks() {
    if (TrackPieceComponent* previous = m_PreviousTrackPieceComponent.get())
        previous->OnVehicleTrackAttached().Remove({this, &FireworkAnimation::OnPropsTrackAttachedEventTriggered});
    m_PreviousTrackPieceComponent = nullptr;
}

void FireworkAnimation::PlayAnimation() {
    auto* vfx = RacingServices::Get<VFXHandler>();
    Engine::Transform* anchor = m_FireworksAnchor ? m_FireworksAnchor.get() : transform();
    if (vfx == nullptr || anchor == nullptr) return;
    ParticleEffect* fireworks =
        vfx->GetParticleProvider()->GetParticleSystem(FIREWORK_PROPS_PARTICLE, anchor->gameObject()->layer());
    if (fireworks == nullptr) return;
    m_Fireworks = fireworks;
    fireworks->Play(true, anchor->position());
}

// The subscription outlives the burst, so another attach event plays the fireworks again.
void FireworkAnimation::OnPropsTrackAttachedEventTriggered(VehicleComponent* /*vehicleComponent*/) { PlayAnimation(); }

}  // namespace Tamsel::Racing
