/*
 * Brings animation events to the extra parts of a truck and keeps track of which parts exist. An
 * event reaches a part by two paths: the part's own registration with the animation controller, or
 * a direct call from the visual controller for one type; both end in OnAnimationEvent. The visual
 * controller's Initialize builds the dictionary by type that the load, unload, toggle and trigger
 * calls look up, so they find no parts before it or after CleanUp. Parts behind anchors join their
 * type's list in OnAssetInitialized and leave it in UnloadVisual.
 */
#include "game/stadium/sandbox/characters/DynamicCharacterVisual.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"

namespace KOVA::Characters {

using Animation::eAnimationEvent;

// ---- a part ----------------------------------------------------------------------------------------------------

CharacterAnimationController::ListenerHandler DynamicCharacterVisual::Listener() {
    // Each call builds the handler from the same object and method, so CleanUp hands the
    // controller the same pair that Initialize registered. TriggerAnimationEvent forwards to the
    // virtual OnAnimationEvent, so the override of a derived part is reached as well.
    return {this, &DynamicCharacterVisual::TriggerAnimationEvent};
}

// A null controller is accepted: the records still get their animators, but the part then answers
// only direct calls of OnAnimationEvent.
void DynamicCharacterVisual::Initialize(CharacterAnimationController* animationController) {
    m_CharacterAnimationController = animationController;
    // Triggers without an animator take the part's own animator of their id (clamped to the list).
    const auto getAnimator = [this](int id) -> Engine::Animator* {
        // Must come before the clamp: an empty list would make the upper bound -1, below the lower
        // bound 0, which std::clamp does not allow.
        if (m_Animators.empty()) return nullptr;
        const int last = static_cast<int>(m_Animators.size()) - 1;
        // With three animators last is 2, so id 5 takes the animator at index 2 and id -1 the one
        // at index 0. An empty slot yields null.
        return m_Animators[static_cast<std::size_t>(std::clamp(id, 0, last))].get();
    };
    // All records get their animators before the first registration below, so no event can arrive
    // at a record that is still without them.
    for (DynamicVisualAnimationData& data : m_AnimationEvents) data.SetAnimators(getAnimator, false);
    for (const DynamicVisualAnimationData& data : m_AnimationEvents) {
        const eAnimationEvent* event = data.AnimationEvent();
        if (event == nullptr) {
            Engine::Debug::LogError(Tamsel::Format("The animation event \"{0}\" of {1} names no animation event.",
                                                   data.m_AnimationEvent, gameObject()->name()),
                                    this);
            // Only the record with the unknown name is left out; the ones after it are still
            // registered.
            continue;
        }
        if (animationController != nullptr) animationController->RegisterAnimationEventListener(*event, Listener());
    }
}

// Looks up each record's event by name again, as Initialize did. Changing m_AnimationEvent between
// the two would leave the registration under the old event in place.
void DynamicCharacterVisual::CleanUp() {
    if (CharacterAnimationController* controller = m_CharacterAnimationController.get())
        for (const DynamicVisualAnimationData& data : m_AnimationEvents)
            if (const eAnimationEvent* event = data.AnimationEvent())
                controller->UnregisterAnimationEventListener(*event, Listener());
    // Dropped only after the loop above, which needs the controller to unregister.
    m_CharacterAnimationController.reset();
    for (DynamicVisualAnimationData& data : m_AnimationEvents) data.CleanUp();
}

void DynamicCharacterVisual::OnAnimationEvent(const eAnimationEvent& animationEvent, Callback stateEndedCallback,
                                              const ProgressionCallbacks* progressionCallbacks) {
    for (DynamicVisualAnimationData& data : m_AnimationEvents) {
        // Events are compared by address, so the caller has to pass the shared enumeration value
        // and not a copy. A record with an unknown name gives null and can never match.
        if (data.AnimationEvent() != &animationEvent) continue;
        // Moving the callback inside the loop is sound because the method returns right after the
        // first match. If no record matches, the callback is dropped here without being called.
        data.TriggerEvent(std::move(stateEndedCallback), progressionCallbacks);
        return;
    }
}

// Sets the value on the part's whole animator list, whatever the animation records refer to. Empty
// slots are skipped, here and in the two setters below.
void DynamicCharacterVisual::SetAnimatorFloat(std::string_view parameterName, float parameterValue) {
    for (const auto& entry : m_Animators)
        if (Engine::Animator* animator = entry.get()) animator->SetFloat(parameterName, parameterValue);
}

void DynamicCharacterVisual::SetAnimatorInt(std::string_view parameterName, int parameterValue) {
    for (const auto& entry : m_Animators)
        if (Engine::Animator* animator = entry.get()) animator->SetInteger(parameterName, parameterValue);
}

void DynamicCharacterVisual::SetAnimatorBool(std::string_view parameterName, bool parameterValue) {
    for (const auto& entry : m_Animators)
        if (Engine::Animator* animator = entry.get()) animator->SetBool(parameterName, parameterValue);
}

// ---- the parts of one type -------------------------------------------------------------------------------------

void DynamicCharacterVisualController::DynamicCharacterVisualData::Initialize(
    CharacterAnimationController* characterAnimationController) {
    // Every anchor starts out as not loaded. HandleAnchorLoaded and HandleAnchorUnloaded keep this
    // list current, and AllAnchorsLoaded only asks whether it is empty.
    m_UnloadedAnchors = m_LoadableAnchors;
    for (const auto& entry : m_PreLoadedVisuals) {
        AssetVisual* visual = entry.get();
        if (visual == nullptr) continue;
        if (auto* part = visual->GetFirstAssetOfBaseType<DynamicCharacterVisual>()) {
            // Pre-loaded parts are ready at once and join the instance list here; parts behind
            // anchors follow the same two steps later, in OnAssetInitialized.
            part->Initialize(characterAnimationController);
            m_AllVisualInstances.emplace_back(part);
        } else {
            Engine::Debug::LogError(
                "There needs to be a DynamicCharacterVisual script referenced in the AssetVisual component on " +
                    visual->gameObject()->name(),
                visual);
        }
    }
    // Prepares the anchors without loading anything; the loads start in LoadVisual.
    for (const auto& entry : m_LoadableAnchors)
        if (GenericAssetAnchor* anchor = entry.get()) anchor->Initialize();
}

void DynamicCharacterVisualController::DynamicCharacterVisualData::HandleAnchorLoaded(GenericAssetAnchor* anchor) {
    // Compares the referenced anchors, so every entry for this anchor goes, and an anchor that is
    // not listed changes nothing.
    std::erase_if(m_UnloadedAnchors, [anchor](const auto& entry) { return entry.get() == anchor; });
}

void DynamicCharacterVisualController::DynamicCharacterVisualData::HandleAnchorUnloaded(GenericAssetAnchor* anchor) {
    // Makes AllAnchorsLoaded false again, which lets LoadVisual accept the type once more.
    m_UnloadedAnchors.emplace_back(anchor);
}

// Appends without looking for duplicates. The other data must have been initialised already, since
// its parts are copied from the instance list that its Initialize fills.
void DynamicCharacterVisualController::DynamicCharacterVisualData::Merge(const DynamicCharacterVisualData& other) {
    m_LoadableAnchors.insert(m_LoadableAnchors.end(), other.m_LoadableAnchors.begin(), other.m_LoadableAnchors.end());
    m_PreLoadedVisuals.insert(m_PreLoadedVisuals.end(), other.m_PreLoadedVisuals.begin(),
                              other.m_PreLoadedVisuals.end());
    m_AllVisualInstances.insert(m_AllVisualInstances.end(), other.m_AllVisualInstances.begin(),
                                other.m_AllVisualInstances.end());
}

// ---- the controller --------------------------------------------------------------------------------------------

DynamicCharacterVisualController::DynamicCharacterVisualData* DynamicCharacterVisualController::Entry(
    const eDynamicCharacterVisualType& visualType) {
    // The key is the address of the enumeration value, so types match by identity and not by their
    // text.
    const auto it = m_VisualDictionary.find(&visualType);
    return it != m_VisualDictionary.end() ? &it->second : nullptr;
}

void DynamicCharacterVisualController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    // Looked up once and then handed to each part, including those that load later.
    m_CharacterAnimationController =
        character != nullptr ? character->GetCharacterController<CharacterAnimationController>() : nullptr;
    for (DynamicCharacterVisualData& data : m_DynamicVisualDatas) {
        const eDynamicCharacterVisualType* type = data.VisualType();
        if (type == nullptr) {
            Engine::Debug::LogError(Tamsel::Format("The visual type \"{0}\" of {1} names no visual type; skipped.",
                                                   data.m_CharacterVisualType, gameObject()->name()),
                                    this);
            continue;
        }
        // Has to run before the data is merged or copied below, because it fills the lists that
        // are carried over.
        data.Initialize(m_CharacterAnimationController.get());
        if (DynamicCharacterVisualData* held = Entry(*type)) {
            Engine::Debug::LogWarning(
                Tamsel::Format("There are multiple visuals attached to {0} with type {1}. The internal dictionary can "
                               "only support one so they are being merged",
                               gameObject()->name(), type->Value()),
                this);
            held->Merge(data);
        } else {
            // The dictionary holds a copy. Loading and unloading change that copy, and later edits
            // to m_DynamicVisualDatas do not reach it.
            m_VisualDictionary.emplace(type, data);
        }
    }
    for (const auto& entry : m_ListenerSceneNodes) {
        Engine::GameObject* node = entry.get();
        if (node == nullptr) continue;
        // The interface is not an engine component, so the cast finds the component behind it. Its
        // reference shows whether the raw interface pointer may still be used.
        if (auto* visual = node->GetComponent<IDynamicCharacterVisual>())
            m_Listeners.push_back({dynamic_cast<Engine::Component*>(visual), visual});
    }
}

// Finds the type that owns the anchor by searching all entries, since the callback brings only the
// anchor.
void DynamicCharacterVisualController::OnAssetInitialized(BaseAssetAnchor* assetAnchor) {
    for (auto& [type, data] : m_VisualDictionary) {
        for (const auto& entry : data.m_LoadableAnchors) {
            GenericAssetAnchor* anchor = entry.get();
            if (anchor == nullptr || anchor != assetAnchor) continue;
            AssetVisual* visual = anchor->LoadedAssetVisual();
            if (auto* part = visual != nullptr ? visual->GetFirstAssetOfBaseType<DynamicCharacterVisual>() : nullptr) {
                // The part starts listening to animation events here, before it joins the list
                // that toggles and triggers go through.
                part->Initialize(m_CharacterAnimationController.get());
                data.m_AllVisualInstances.emplace_back(part);
            }
            // Runs even when the loaded visual holds no part, so the anchor still counts as
            // loaded.
            data.HandleAnchorLoaded(anchor);
            // The handler serves one load; LoadVisual adds it again for the next one.
            anchor->RemoveOnAssetInitialized({this, &DynamicCharacterVisualController::OnAssetInitialized});
            return;
        }
    }
    Engine::Debug::LogError("OnAssetInitialized() callback fired for anchor that isn't in the dictionary!", this);
}

void DynamicCharacterVisualController::ToggleVisualVisibility(const eDynamicCharacterVisualType& visualType,
                                                              bool shouldBeVisible) {
    if (DynamicCharacterVisualData* data = Entry(visualType))
        for (const auto& entry : data->m_AllVisualInstances)
            if (DynamicCharacterVisual* part = entry.get()) part->gameObject()->SetActive(shouldBeVisible);
    // Listeners are told even when the type has no entry here, so they can react to types this
    // truck has no parts for.
    for (const Listener& listener : m_Listeners)
        if (listener.Component.get() != nullptr) listener.Visual->ToggleVisualVisibility(visualType, shouldBeVisible);
}

void DynamicCharacterVisualController::LoadVisual(const eDynamicCharacterVisualType& visualType) {
    DynamicCharacterVisualData* data = Entry(visualType);
    if (data == nullptr) {
        Engine::Debug::LogError(
            Tamsel::Format("LoadVisual: {0} holds no visual of type {1}.", gameObject()->name(), visualType.Value()),
            this);
        return;
    }
    // Also true for a type that has pre-loaded visuals but no anchors: such a request ends with
    // the warning.
    if (data->AllAnchorsLoaded()) {
        Engine::Debug::LogWarning(
            Tamsel::Format("Trying to load an already loaded DynamicCharacterVisualData. Type is {0}.",
                           visualType.Value()),
            this);
        return;
    }
    for (const auto& entry : data->m_LoadableAnchors) {
        GenericAssetAnchor* anchor = entry.get();
        // An anchor with a load under way already has the handler from the earlier call; adding it
        // again and restarting the load is avoided.
        if (anchor == nullptr || anchor->IsLoading()) continue;
        // Added before DoLoad so that a load finishing within that call would still be reported.
        anchor->AddOnAssetInitialized({this, &DynamicCharacterVisualController::OnAssetInitialized});
        anchor->DoLoad();
    }
}

void DynamicCharacterVisualController::UnloadVisual(const eDynamicCharacterVisualType& visualType) {
    DynamicCharacterVisualData* data = Entry(visualType);
    // Unlike LoadVisual, a type without an entry is passed over silently.
    if (data == nullptr) return;
    for (const auto& entry : data->m_LoadableAnchors) {
        GenericAssetAnchor* anchor = entry.get();
        // An anchor that holds no loaded visual has nothing to unload and stays as it is.
        AssetVisual* visual = anchor != nullptr ? anchor->LoadedAssetVisual() : nullptr;
        if (visual == nullptr) continue;
        if (auto* part = visual->GetFirstAssetOfBaseType<DynamicCharacterVisual>()) {
            // The part has to unregister from the animation controller while it still exists, so
            // this precedes DoUnload. Erasing it from the list keeps later toggles and triggers
            // away from it.
            part->CleanUp();
            std::erase_if(data->m_AllVisualInstances, [part](const auto& held) { return held.get() == part; });
        }
        anchor->DoUnload();
        data->HandleAnchorUnloaded(anchor);
    }
}

void DynamicCharacterVisualController::TriggerAnimationEvent(
    const eDynamicCharacterVisualType& visualType, const eAnimationEvent& animationEvent,
    DynamicCharacterVisual::Callback stateEndedCallback,
    const DynamicCharacterVisual::ProgressionCallbacks* progressionCallbacks) {
    DynamicCharacterVisualData* data = Entry(visualType);
    if (data == nullptr) return;
    // Goes straight to the parts of one type, without the animation controller. Each part receives
    // its own copy of the callback, so with two matching parts two records are handed one.
    for (const auto& entry : data->m_AllVisualInstances)
        if (DynamicCharacterVisual* part = entry.get())
            part->OnAnimationEvent(animationEvent, stateEndedCallback, progressionCallbacks);
}

void DynamicCharacterVisualController::CleanUp() {
    BaseCharacterController::CleanUp();
    // The parts keep their own reference to the animation controller, so they can still unregister
    // below.
    m_CharacterAnimationController.reset();
    for (auto& [type, data] : m_VisualDictionary) {
        // Parts are cleaned up before the anchors that may hold them.
        for (const auto& entry : data.m_AllVisualInstances)
            if (DynamicCharacterVisual* part = entry.get()) part->CleanUp();
        for (const auto& entry : data.m_LoadableAnchors)
            if (GenericAssetAnchor* anchor = entry.get()) anchor->CleanUp();
    }
    // From here on Entry returns null for every type.
    m_VisualDictionary.clear();
    m_Listeners.clear();
}

// ---- fields ----------------------------------------------------------------------------------------------------

void DynamicCharacterVisual::DynamicVisualAnimationData::DescribeFields(
    Engine::FieldTable<DynamicVisualAnimationData>& f) {
    // Adds the fields of the base record, so that only the event name has to be listed here.
    f.Inherit<KOVA::Animation::AnimationEventData>();
    f.Field("m_AnimationEvent", &DynamicVisualAnimationData::m_AnimationEvent);
}

void DynamicCharacterVisual::DescribeFields(Engine::FieldTable<DynamicCharacterVisual>& fields) {
    fields.Field("m_Animators", &DynamicCharacterVisual::m_Animators);
    fields.Field("m_AnimationEvents", &DynamicCharacterVisual::m_AnimationEvents);
}

void DynamicCharacterVisualController::DynamicCharacterVisualData::DescribeFields(
    Engine::FieldTable<DynamicCharacterVisualData>& f) {
    // The instance and unloaded lists are left out because they are running state that Initialize
    // fills.
    f.Field("m_CharacterVisualType", &DynamicCharacterVisualData::m_CharacterVisualType);
    f.Field("m_LoadableAnchors", &DynamicCharacterVisualData::m_LoadableAnchors);
    f.Field("m_PreLoadedVisuals", &DynamicCharacterVisualData::m_PreLoadedVisuals);
}

void DynamicCharacterVisualController::DescribeFields(Engine::FieldTable<DynamicCharacterVisualController>& fields) {
    // The dictionary and the listener list are derived from these two fields in Initialize.
    fields.Field("m_DynamicVisualDatas", &DynamicCharacterVisualController::m_DynamicVisualDatas);
    fields.Field("m_ListenerSceneNodes", &DynamicCharacterVisualController::m_ListenerSceneNodes);
}

}  // namespace KOVA::Characters
