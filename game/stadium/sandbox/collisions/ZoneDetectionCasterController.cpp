/*
 * Polls the detection layer with a sphere and turns the result into enter, update and exit calls
 * by comparing it with the zones kept from the previous cast. UpdateController drives Cast, which
 * fills a reusable collider buffer, resolves colliders to receivers and rewrites the lists of
 * found, current and left zones. The current list is the state that lasts between casts;
 * cancelling and character swaps work on it directly. An empty collider buffer marks a cleaned-up
 * controller and turns casting off.
 */
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionReceiver.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"

namespace KOVA::Characters {

using WorldObjects::ZoneDetectionReceiver;

// The buffer gets real slots rather than reserved capacity, because the query writes into existing
// elements and an empty buffer means cleaned up. The zone lists start empty and only reserve their
// room.
ZoneDetectionCasterController::ZoneDetectionCasterController() : m_TempColliders(MAX_COLLIDERS, nullptr) {
    m_CurrentDetectedZones.reserve(MAX_COLLIDERS);
    m_FoundZones.reserve(MAX_COLLIDERS);
    m_ExitZones.reserve(MAX_COLLIDERS);
}

// SetZoneRadius later changes m_Radius alone, so DefaultRadius keeps reporting the radius the
// component woke with.
void ZoneDetectionCasterController::Awake() { m_DefaultRadius = m_Radius; }

bool ZoneDetectionCasterController::CanTrigger() const {
    const Character* character = m_Character.get();
    return character != nullptr && character->IsCurrentCharacter();
}

// Runs one query at the starting position without telling any zone, so the zones the character
// really starts in are entered by the first Cast.
void ZoneDetectionCasterController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    if (character == nullptr) return;
    const int count = GetCastColliders();
    for (int index = 0; index < count; ++index) {
        ZoneDetectionReceiver* zone = ReceiverOf(m_TempColliders[static_cast<std::size_t>(index)]);
        if (zone == nullptr || !zone->DontSpawnCharacterInZone()) continue;
        if (Engine::Transform* anchor = zone->CharacterOutsideZoneSpawnAnchor()) {
            character->transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
            // The overlap fix must follow the move, since it has to work on the position at the
            // anchor.
            if (CharacterService* service = Services::Locator::Get<CharacterService>())
                service->FixCharacterOverlap(character);
        }
        // The first zone found that forbids starting decides alone, even when it has no anchor and
        // the character stays put.
        break;
    }
    std::fill(m_TempColliders.begin(), m_TempColliders.end(), nullptr);
}

// Drops the lists without an exit or cancel call to the zones. Emptying the buffer also makes
// later Cast calls return at once.
void ZoneDetectionCasterController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_FoundZones.clear();
    m_ExitZones.clear();
    m_TempColliders.clear();
    m_TempColliders.shrink_to_fit();
    m_CurrentDetectedZones.clear();
    m_OnZonesEntered.Clear();
    m_OnZonesExit.Clear();
}

void ZoneDetectionCasterController::UpdateController(float /*deltaTime*/) { Cast(); }

// Activation needs no work: the list was emptied on deactivation, so the next Cast enters the
// overlapped zones afresh.
void ZoneDetectionCasterController::SetActiveStatus(bool newStatus) {
    if (!newStatus) ClearCachedData(true);
}

void ZoneDetectionCasterController::TryTransferRuntimeInfo(Character* currentCharacter) {
    ZoneDetectionCasterController* outgoing =
        currentCharacter != nullptr ? currentCharacter->GetCharacterController<ZoneDetectionCasterController>()
                                    : nullptr;
    // Without the check for itself, the clearing below would cancel and lose the very zones that
    // are to be kept.
    if (outgoing == nullptr || outgoing == this) return;
    // Own leftovers are cancelled before the copy, so the list holds just the outgoing zones. The
    // outgoing side is then cleared silently; otherwise its zones would be cancelled while this
    // caster still counts as inside. On the next Cast, zones still overlapped get an update and
    // the others an exit.
    ClearCachedData(true);
    for (const auto& zone : outgoing->m_CurrentDetectedZones) m_CurrentDetectedZones.push_back(zone);
    outgoing->ClearCachedData(false);
}

void ZoneDetectionCasterController::ClearCachedData(bool sendOnZoneCancelled) {
    if (sendOnZoneCancelled)
        for (auto zone = m_CurrentDetectedZones.rbegin(); zone != m_CurrentDetectedZones.rend(); ++zone)
            if (ZoneDetectionReceiver* receiver = zone->get()) receiver->OnZoneCancelled(this);
    m_CurrentDetectedZones.clear();
    m_FoundZones.clear();
    m_ExitZones.clear();
}

// Works in two passes: hits are sorted into entries and updates, then kept zones without a hit are
// exited. With A and B kept and B and C hit, B is updated, C entered and A exited, and after that
// the list events fire.
void ZoneDetectionCasterController::Cast() {
    if (m_TempColliders.empty()) return;
    m_FoundZones.clear();
    m_ExitZones.clear();
    const int count = GetCastColliders();
    bool entered = false;
    for (int index = 0; index < count; ++index) {
        ZoneDetectionReceiver* zone = ReceiverOf(m_TempColliders[static_cast<std::size_t>(index)]);
        if (zone == nullptr) continue;
        // Several colliders can lead to one receiver, so the found list is kept free of
        // duplicates. A new zone hit through two colliders is entered on the first and updated on
        // the second within the same cast.
        if (!Contains(m_FoundZones, zone)) m_FoundZones.emplace_back(zone);
        if (Contains(m_CurrentDetectedZones, zone)) {
            zone->OnZoneUpdate(this);
        } else {
            // The zone is told before it joins the current list, so CurrentDetectedZones does not
            // contain it yet during this call.
            zone->OnZoneEntered(this);
            m_CurrentDetectedZones.emplace_back(zone);
            entered = true;
        }
    }
    bool exited = false;
    // Runs from the back because erasing shifts the later elements down; going forward would skip
    // the one after each erased zone.
    for (int index = static_cast<int>(m_CurrentDetectedZones.size()) - 1; index >= 0; --index) {
        // A copy, not a reference, because the erase below would leave a reference pointing at
        // another element or past the end.
        const Engine::Ref<ZoneDetectionReceiver> zone = m_CurrentDetectedZones[static_cast<std::size_t>(index)];
        if (Contains(m_FoundZones, zone.get())) continue;
        m_ExitZones.push_back(zone);
        m_CurrentDetectedZones.erase(m_CurrentDetectedZones.begin() + index);
        // A ref that reads null is still dropped from the list, but there is no receiver left to
        // tell.
        if (ZoneDetectionReceiver* receiver = zone.get()) receiver->OnZoneExited(this);
        exited = true;
    }
    // Listeners get all zones found in this cast, not just the new ones: entering B while inside A
    // passes both. The exit event passes only the zones left, in a list emptied right after, so a
    // listener must copy what it wants to keep.
    if (entered) m_OnZonesEntered.Invoke(m_FoundZones);
    if (exited) {
        m_OnZonesExit.Invoke(m_ExitZones);
        m_ExitZones.clear();
    }
    std::fill(m_TempColliders.begin(), m_TempColliders.end(), nullptr);
}

int ZoneDetectionCasterController::GetCastColliders() {
    if (m_TempColliders.empty()) return 0;
    return Engine::Physics::OverlapSphereNonAlloc(transform()->position(), m_Radius, m_TempColliders,
                                                  LayerConstants::LayerMasks().DETECTION);
}

// The receiver may sit on the collider's object or on a parent, which lets one zone be built from
// several colliders.
ZoneDetectionReceiver* ZoneDetectionCasterController::ReceiverOf(Engine::Collider* collider) {
    if (collider == nullptr) return nullptr;
    return collider->gameObject()->GetComponentInParent<ZoneDetectionReceiver>();
}

bool ZoneDetectionCasterController::Contains(const ZoneList& zones, const ZoneDetectionReceiver* zone) {
    return std::any_of(zones.begin(), zones.end(), [zone](const auto& entry) { return entry.get() == zone; });
}

void ZoneDetectionCasterController::DescribeFields(Engine::FieldTable<ZoneDetectionCasterController>& fields) {
    fields.Field("m_Radius", &ZoneDetectionCasterController::m_Radius);
}

}  // namespace KOVA::Characters
