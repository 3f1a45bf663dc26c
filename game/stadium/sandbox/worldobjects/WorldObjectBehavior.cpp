/*
 * Holds what behaviours share: the link to their context, the armed flag and the offer of their
 * object to the current character. Initialize stores the context, through which CurrentWorldObject
 * finds the owner; after CleanUp that lookup gives null.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterBehaviourHandler.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"

namespace KOVA::WorldObjects {

void WorldObjectBehavior::DescribeFields(Engine::FieldTable<WorldObjectBehavior>& fields) {
    fields.Field("m_ItemBehaviourType", &WorldObjectBehavior::m_ItemBehaviourType);
}

WorldObject* WorldObjectBehavior::CurrentWorldObject() const {
    const WorldObjectContext* context = m_Context.get();
    return context != nullptr ? context->GetWorldObject() : nullptr;
}

bool WorldObjectBehavior::IsAdShowingOrShown() {
    // Seam: the flag that an advertisement is being brought up (IsAttemptingToShowAd); the ad framework (subsystem 20).
    return Tamsel::Advertisement::AdvertisementHelper::IsAdBeingDisplayed();
}

// The flag is up only while the handler runs and ends false whatever it was before, so a behaviour
// armed earlier is disarmed by this call.
bool WorldObjectBehavior::ProcessBehaviour() {
    m_IsBehaviourActive = true;
    const Characters::CharacterService* service = Services::Locator::Get<Characters::CharacterService>();
    Characters::Character* character = service != nullptr ? service->CurrentCharacter() : nullptr;
    Characters::CharacterBehaviourHandler* handler =
        character != nullptr ? character->GetCharacterBehaviourHandler() : nullptr;
    // Service, character and handler may each be missing; a gap anywhere in that chain leaves the
    // handler null, and the result is false without an offer being made.
    const bool processed = handler != nullptr && handler->ProcessBehaviours(CurrentWorldObject());
    m_IsBehaviourActive = false;
    return processed;
}

void WorldObjectBehavior::Initialize(WorldObjectContext* context) { m_Context = context; }

void WorldObjectBehavior::CleanUp() { m_Context.reset(); }

void WorldObjectBehavior::TriggerBehavior() { m_IsBehaviourActive = false; }

}  // namespace KOVA::WorldObjects
