#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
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

bool WorldObjectBehavior::ProcessBehaviour() {
    m_IsBehaviourActive = true;
    // Seam: offering the object to the current character's behaviour handler (ProcessBehaviours) through the character service; the sandbox's characters (subsystem 16).
    const bool processed = false;
    m_IsBehaviourActive = false;
    return processed;
}

void WorldObjectBehavior::Initialize(WorldObjectContext* context) { m_Context = context; }

void WorldObjectBehavior::CleanUp() { m_Context.reset(); }

void WorldObjectBehavior::TriggerBehavior() { m_IsBehaviourActive = false; }

}  // namespace KOVA::WorldObjects
