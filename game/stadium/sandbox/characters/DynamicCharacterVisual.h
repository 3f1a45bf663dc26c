// Extra visual parts a truck carries beside its body: pre-loaded with the
// template or loaded on demand through asset anchors. Each part plays the
// truck's animation events on its own animators; the controller groups the
// parts by visual type, loads, unloads, shows and hides a type and tells its
// listeners (the bloom) when a type is shown or hidden.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/animation/AnimationEventData.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/assets/GenericAssetAnchor.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/eAnimationEvent.h"

namespace KOVA::Characters {

class eDynamicCharacterVisualType final : public Tamsel::Types::TypeSafeEnumOf<eDynamicCharacterVisualType> {
public:
    TAMSEL_ENUM_VALUE(NONE);

    /// The value of that name, or null for a text that names none.
    static const eDynamicCharacterVisualType* Find(std::string_view text) {
        const eDynamicCharacterVisualType* value = nullptr;
        return TryCast(text, value) ? value : nullptr;
    }

private:
    TAMSEL_ENUM_CLASS(eDynamicCharacterVisualType);
};

/// A component told when a visual type is shown or hidden.
class IDynamicCharacterVisual {
public:
    virtual ~IDynamicCharacterVisual() = default;
    virtual void ToggleVisualVisibility(const eDynamicCharacterVisualType& visualType, bool shouldBeVisible) = 0;
};

class DynamicCharacterVisual : public Engine::Behaviour {
public:
    using Callback = CharacterAnimationController::Callback;
    using ProgressionCallbacks = CharacterAnimationController::ProgressionCallbacks;

    /// An animation record (its triggers name their animators) with the event it answers.
    class DynamicVisualAnimationData : public KOVA::Animation::AnimationEventData {
    public:
        std::string m_AnimationEvent;
        /// The event of that name; null when the name is none.
        const Animation::eAnimationEvent* AnimationEvent() const {
            return Animation::eAnimationEvent::Find(m_AnimationEvent);
        }
        static void DescribeFields(Engine::FieldTable<DynamicVisualAnimationData>& f);
    };

    std::vector<Engine::Ref<Engine::Animator>>& Animators() { return m_Animators; }
    std::vector<DynamicVisualAnimationData>& AnimationEvents() { return m_AnimationEvents; }
    CharacterAnimationController* GetCharacterAnimationController() const {
        return m_CharacterAnimationController.get();
    }

    /// Listens to the controller under the event of each record.
    virtual void Initialize(CharacterAnimationController* animationController);
    virtual void CleanUp();
    /// Plays the first record of the event.
    virtual void OnAnimationEvent(const Animation::eAnimationEvent& animationEvent, Callback stateEndedCallback,
                                  const ProgressionCallbacks* progressionCallbacks);
    void TriggerAnimationEvent(const Animation::eAnimationEvent& animationEvent, Callback stateEndedCallback,
                               const ProgressionCallbacks* progressionCallbacks) {
        OnAnimationEvent(animationEvent, std::move(stateEndedCallback), progressionCallbacks);
    }
    void SetAnimatorFloat(std::string_view parameterName, float parameterValue);
    void SetAnimatorInt(std::string_view parameterName, int parameterValue);
    void SetAnimatorBool(std::string_view parameterName, bool parameterValue);

    static void DescribeFields(Engine::FieldTable<DynamicCharacterVisual>& fields);

private:
    CharacterAnimationController::ListenerHandler Listener();

    std::vector<Engine::Ref<Engine::Animator>> m_Animators;
    std::vector<DynamicVisualAnimationData> m_AnimationEvents;
    Engine::Ref<CharacterAnimationController> m_CharacterAnimationController;
};

class DynamicCharacterVisualController : public BaseCharacterController {
public:
    /// The parts of one visual type.
    class DynamicCharacterVisualData {
    public:
        std::string m_CharacterVisualType = "NONE";
        std::vector<Engine::Ref<GenericAssetAnchor>> m_LoadableAnchors;
        std::vector<Engine::Ref<AssetVisual>> m_PreLoadedVisuals;

        /// The type of that name; null when the name is none.
        const eDynamicCharacterVisualType* VisualType() const {
            return eDynamicCharacterVisualType::Find(m_CharacterVisualType);
        }
        const std::vector<Engine::Ref<GenericAssetAnchor>>& LoadableAnchors() const { return m_LoadableAnchors; }
        const std::vector<Engine::Ref<AssetVisual>>& PreLoadedVisuals() const { return m_PreLoadedVisuals; }
        std::vector<Engine::Ref<DynamicCharacterVisual>>& AllVisualInstances() { return m_AllVisualInstances; }
        const std::vector<Engine::Ref<GenericAssetAnchor>>& UnloadedAnchors() const { return m_UnloadedAnchors; }
        bool AllAnchorsLoaded() const { return m_UnloadedAnchors.empty(); }

        /// Initialises the pre-loaded parts and the anchors.
        void Initialize(CharacterAnimationController* characterAnimationController);
        void HandleAnchorLoaded(GenericAssetAnchor* anchor);
        void HandleAnchorUnloaded(GenericAssetAnchor* anchor);
        /// Takes in another data's anchors, pre-loaded visuals and parts (not its unloaded list).
        void Merge(const DynamicCharacterVisualData& other);

        static void DescribeFields(Engine::FieldTable<DynamicCharacterVisualData>& f);

    private:
        friend class DynamicCharacterVisualController;
        std::vector<Engine::Ref<DynamicCharacterVisual>> m_AllVisualInstances;
        std::vector<Engine::Ref<GenericAssetAnchor>> m_UnloadedAnchors;
    };

    std::vector<DynamicCharacterVisualData>& DynamicVisualDatas() { return m_DynamicVisualDatas; }
    std::vector<Engine::Ref<Engine::GameObject>>& ListenerSceneNodes() { return m_ListenerSceneNodes; }
    /// The entry of a type, or null.
    DynamicCharacterVisualData* Entry(const eDynamicCharacterVisualType& visualType);
    std::size_t EntryCount() const { return m_VisualDictionary.size(); }
    std::size_t ListenerCount() const { return m_Listeners.size(); }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void OnAssetInitialized(BaseAssetAnchor* assetAnchor);
    void ToggleVisualVisibility(const eDynamicCharacterVisualType& visualType, bool shouldBeVisible);
    /// A type without entry is logged and ignored.
    void LoadVisual(const eDynamicCharacterVisualType& visualType);
    void UnloadVisual(const eDynamicCharacterVisualType& visualType);
    void TriggerAnimationEvent(const eDynamicCharacterVisualType& visualType,
                               const Animation::eAnimationEvent& animationEvent,
                               DynamicCharacterVisual::Callback stateEndedCallback,
                               const DynamicCharacterVisual::ProgressionCallbacks* progressionCallbacks);

    static void DescribeFields(Engine::FieldTable<DynamicCharacterVisualController>& fields);

private:
    std::vector<DynamicCharacterVisualData> m_DynamicVisualDatas;
    std::vector<Engine::Ref<Engine::GameObject>> m_ListenerSceneNodes;
    std::map<const eDynamicCharacterVisualType*, DynamicCharacterVisualData> m_VisualDictionary;
    Engine::Ref<CharacterAnimationController> m_CharacterAnimationController;
    struct Listener {
        Engine::Ref<Engine::Component> Component;  // tells whether the listener still exists
        IDynamicCharacterVisual* Visual = nullptr;
    };
    std::vector<Listener> m_Listeners;
};

}  // namespace KOVA::Characters
