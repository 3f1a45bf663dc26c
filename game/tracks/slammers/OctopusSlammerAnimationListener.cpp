/*
 * Runs the octopus's eight tentacles from animation messages. Each tentacle goes through a cycle:
 * slam start switches its vignette collider on, the slam swaps crush and vignette for the stop
 * colliders, and the lift of its group swaps stop back for crush. The clips must send these
 * messages in that order, since no state is kept beyond the colliders' enabled flags. Methods take
 * tentacle numbers from 1 to 8, while the arrays are indexed from 0 to 7.
 */
#include "game/tracks/slammers/OctopusSlammerAnimationListener.h"

#include <string>
#include <string_view>
#include "engine/content/FieldTable.h"

#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/GameAudioEvents.h"
#include "game/tracks/stations/StationPieceSupport.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

namespace {

using eSlammerStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

// StopColliders returns a reference, so the empty answer needs a list that outlives the call; this
// one is built on first use and shared.
const OctopusSlammerAnimationListener::Colliders& OctopusNoColliders() {
    static const OctopusSlammerAnimationListener::Colliders s_None;
    return s_None;
}

/// Index 0..7 of tentacle 1..8, or -1 outside that range.
int OctopusTentacleIndex(int tentacle) {
    // Tentacle 1 gives 0 and 8 gives 7; both 0 and 9 give -1, which callers must test before
    // indexing.
    return tentacle >= 1 && tentacle <= OctopusSlammerAnimationListener::TENTACLE_COUNT ? tentacle - 1 : -1;
}

void SlammerSetColliderEnabled(const Engine::Ref<Engine::BoxCollider>& collider, bool enabled) {
    if (Engine::BoxCollider* box = collider.get()) box->setEnabled(enabled);
}

/// One field per array element, named `prefix` + (index + 1) + `suffix`, as the documents spell them.
template <typename Owner, typename Element, std::size_t N>
void DescribeSlammerArray(Engine::FieldTable<Owner>& f, std::string_view prefix, std::string_view suffix,
                          std::array<Element, N> Owner::*member) {
    // With prefix "m_Tentacle" and suffix "CrushCollider" the eight names run from
    // "m_Tentacle1CrushCollider" to "m_Tentacle8CrushCollider".
    for (std::size_t i = 0; i < N; ++i) {
        // A member pointer can name the array but not one element of it, so each element gets a
        // getter and setter pair. They capture the index by value because it changes with the next
        // pass.
        f.Property(
            std::string(prefix) + std::to_string(i + 1) + std::string(suffix),
            [member, i](const Owner& owner) { return (owner.*member)[i]; },
            [member, i](Owner& owner, Element value) { (owner.*member)[i] = std::move(value); });
    }
}

}  // namespace

}  // namespace Tamsel::Racing::Grids::SpecialPieces

namespace Tamsel::Racing::Grids::SpecialPieces {

void OctopusSlammerAnimationListener::Awake() {
    // Matches the raised pose: nothing blocks the road or wets a screen until a slam message
    // arrives.
    for (int i = 0; i < TENTACLE_COUNT; ++i) {
        EnableColliders(m_StopColliders[i], false);
        SlammerSetColliderEnabled(m_VignetteCollider[i], false);
    }
    Engine::MessageTable::Register(this, "OnOctopusResurface", [this] { OnOctopusResurface(); });
    Engine::MessageTable::Register(this, "TentacleSlamWarning", [this] { TentacleSlamWarning(); });
    // Each callback holds its own copy of n, so "TentacleSlam3" calls TentacleSlam(3) even though
    // the loop has long ended.
    for (int n = 1; n <= TENTACLE_COUNT; ++n) {
        const std::string number = std::to_string(n);
        Engine::MessageTable::Register(this, "TentacleSlamStart" + number, [this, n] { TentacleSlamStart(n); });
        Engine::MessageTable::Register(this, "TentacleSlam" + number, [this, n] { TentacleSlam(n); });
    }
    Engine::MessageTable::Register(this, "TentacleLift1234", [this] { TentacleLift1234(); });
    Engine::MessageTable::Register(this, "TentacleLift5678", [this] { TentacleLift5678(); });
}

// The callbacks capture this and must not outlive it.
void OctopusSlammerAnimationListener::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void OctopusSlammerAnimationListener::OnOctopusResurface() {
    StationPieces::Play(m_ResurfaceDroplets.get());
    Audio::StadiumAudioEvents::TriggerEvent(eSlammerStadiumAudioEvent::OCTOPUS_RESURFACE, gameObject());
}

void OctopusSlammerAnimationListener::TentacleSlamWarning() { StationPieces::Play(m_StarBlink.get()); }

void OctopusSlammerAnimationListener::TentacleSlamStart(int tentacle) {
    const int i = OctopusTentacleIndex(tentacle);
    if (i < 0) return;
    StationPieces::Play(m_SlamSplash[i].get());
    SlammerSetColliderEnabled(m_VignetteCollider[i], true);
    // The slam sound is tied to the crush collider's object, so it belongs to the tentacle that
    // falls; with no collider set the event is triggered with a null object.
    Engine::BoxCollider* crush = m_CrushCollider[i].get();
    Audio::StadiumAudioEvents::TriggerEvent(eSlammerStadiumAudioEvent::OCTOPUS_SLAM,
                                            crush != nullptr ? crush->gameObject() : nullptr);
}

void OctopusSlammerAnimationListener::TentacleSlam(int tentacle) {
    const int i = OctopusTentacleIndex(tentacle);
    if (i < 0) return;
    // The road is blocked from the impact on, and the crush and vignette colliders go off in the
    // same call, so a tentacle at rest neither crushes nor splashes.
    EnableColliders(m_StopColliders[i], true);
    SlammerSetColliderEnabled(m_CrushCollider[i], false);
    SlammerSetColliderEnabled(m_VignetteCollider[i], false);
}

void OctopusSlammerAnimationListener::TentacleLift1234() { LiftGroup(0); }

// Half of 8 is 4, so the loop in LiftGroup covers indices 4 to 7, which are tentacles 5 to 8.
void OctopusSlammerAnimationListener::TentacleLift5678() { LiftGroup(TENTACLE_COUNT / 2); }

// The argument is an array index, not a tentacle number, and must be 0 or 4 to stay inside the
// arrays. Vignette colliders are left alone, as TentacleSlam has already switched them off.
void OctopusSlammerAnimationListener::LiftGroup(int first) {
    for (int i = first; i < first + TENTACLE_COUNT / 2; ++i) {
        EnableColliders(m_StopColliders[i], false);
        SlammerSetColliderEnabled(m_CrushCollider[i], true);
    }
}

void OctopusSlammerAnimationListener::EnableColliders(const Colliders& colliders, bool enabled) {
    for (const auto& collider : colliders) SlammerSetColliderEnabled(collider, enabled);
}

// Null means either a number outside 1 to 8 or a collider that is not set; the caller can't tell
// which.
Engine::BoxCollider* OctopusSlammerAnimationListener::CrushCollider(int tentacle) const {
    const int i = OctopusTentacleIndex(tentacle);
    return i < 0 ? nullptr : m_CrushCollider[i].get();
}

Engine::BoxCollider* OctopusSlammerAnimationListener::VignetteCollider(int tentacle) const {
    const int i = OctopusTentacleIndex(tentacle);
    return i < 0 ? nullptr : m_VignetteCollider[i].get();
}

const OctopusSlammerAnimationListener::Colliders& OctopusSlammerAnimationListener::StopColliders(int tentacle) const {
    const int i = OctopusTentacleIndex(tentacle);
    return i < 0 ? OctopusNoColliders() : m_StopColliders[i];
}

Engine::ParticleSystem* OctopusSlammerAnimationListener::SlamSplash(int tentacle) const {
    const int i = OctopusTentacleIndex(tentacle);
    return i < 0 ? nullptr : m_SlamSplash[i].get();
}

void OctopusSlammerAnimationListener::DescribeFields(Engine::FieldTable<OctopusSlammerAnimationListener>& f) {
    using L = OctopusSlammerAnimationListener;
    f.Field("m_StarBlink", &L::m_StarBlink);
    f.Field("m_ResurfaceDroplets", &L::m_ResurfaceDroplets);
    // The empty suffix puts the number last: "m_SlamSplash1" to "m_SlamSplash8".
    DescribeSlammerArray(f, "m_SlamSplash", "", &L::m_SlamSplash);
    DescribeSlammerArray(f, "m_Tentacle", "CrushCollider", &L::m_CrushCollider);
    DescribeSlammerArray(f, "m_Tentacle", "VignetteCollider", &L::m_VignetteCollider);
    // Here each element is a whole list, so one field carries all the stop colliders of a
    // tentacle.
    DescribeSlammerArray(f, "m_Tentacle", "StopColliders", &L::m_StopColliders);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
