// An interactive thing of the sandbox, assembled from scene data: string
// tags, an optional state machine whose states hold behaviours, controllers
// that live across its states, and optionally a touch receiver, a culling
// group and a character-like shadow. It tries every frame to register with
// the world-object service until one exists; the service then initialises
// it once and drives it with the frame time. Once cleaned up it never
// registers again.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/eWorldObjectTag.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace Engine

namespace KOVA {
class AssetVisual;
}  // namespace KOVA

namespace KOVA::WorldObjects {

class WorldObjectCullingGroup;
class WorldObjectTouchReceiver;

class WorldObject : public Engine::Behaviour {
public:
    const std::vector<std::string>& WorldObjectTags() const { return m_WorldObjectTags; }
    Engine::BoxCollider* LineOfSightBoxCollider() const { return m_LineOfSightBoxCollider.get(); }
    void SetLineOfSightBoxCollider(Engine::BoxCollider* box);
    KOVA::AssetVisual* GetAssetVisual() const { return m_AssetVisual.get(); }
    WorldObjectTouchReceiver* GetWorldObjectTouchReceiver() const { return m_TouchReceiver.get(); }
    WorldObjectCullingGroup* CullingGroup() const { return m_CullingGroup.get(); }
    WorldObjectContext* Context() const { return m_Context.get(); }
    const std::vector<Engine::Ref<WorldObjectBaseController>>& Controllers() const { return m_Controllers; }
    float ShadowRadius() const { return m_ShadowRadius; }
    Engine::Transform* ShadowTransform() const { return m_ShadowTransform.get(); }
    bool CreateCharacterLikeShadow() const { return m_CreateCharacterLikeShadow; }
    /// Stores the flag and, with a service, joins or leaves its shadow list.
    void SetCreateCharacterLikeShadow(bool value);
    bool IsInitialized() const { return m_HasInitialized; }
    bool HasCleanedUp() const { return m_HasCleanedUp; }
    bool IsEnable() const { return m_IsEnable; }

    // Scene data set by code (tests and tools).
    void SetContext(WorldObjectContext* context) { m_Context = context; }
    void SetCullingGroup(WorldObjectCullingGroup* group);
    void SetTouchReceiver(WorldObjectTouchReceiver* receiver);
    void AddController(WorldObjectBaseController* controller) { m_Controllers.emplace_back(controller); }
    void SetShadowTransform(Engine::Transform* shadow, float radius) {
        m_ShadowTransform = shadow;
        m_ShadowRadius = radius;
    }

    /// Registers with the world-object service when there is one (not once
    /// initialised or cleaned up).
    void TryInitialize();
    /// The service's once-only set-up: receiver, culling group, controllers, context, initial state.
    void Initialize();
    /// Unregisters and cleans every part up (once).
    void CleanUp();
    void UpdateWorldObject(float deltaTime);
    void LateUpdateWorldObject(float deltaTime);

    /// Ends the current state so that the next one begins.
    void ForceEndCurrentState();
    void ForceRestartContext();
    void SetInitialState(WorldObjectState* state);
    bool HasTag(const eWorldObjectTag& tag) const;
    /// Adds the tag once, then has the service index every tag again.
    void AddTag(const eWorldObjectTag& tag);
    /// The current state's armed behaviours; empty without a current state.
    std::vector<WorldObjectBehavior*> GetActiveBehaviours() const;
    void OnNewVisualLoaded(Engine::GameObject* asset);
    void OnVisualUnloading(Engine::GameObject* asset);
    bool IsPointContained(Engine::Vector3 position) const;
    bool IsVisibleOnScreen(bool allVisible) const;
    void SetObjectActive(bool active);
    void SetShadow(bool enable) { SetCreateCharacterLikeShadow(enable); }

    template <typename T>
    T* GetActiveBehaviour() const {
        return m_Context ? m_Context->GetActiveBehaviour<T>() : nullptr;
    }
    template <typename T>
    T* GetBehaviour() const {
        return m_Context ? m_Context->GetBehaviour<T>() : nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        return m_Context ? m_Context->GetBehaviours<T>() : std::vector<T*>{};
    }
    template <typename T>
    T* GetController() const {
        for (const auto& controller : m_Controllers)
            if (T* typed = dynamic_cast<T*>(controller.get())) return typed;
        return nullptr;
    }
    template <typename T>
    void SetToStateWithBehaviour() {
        if (m_Context) m_Context->SetState(m_Context->GetStateWithBehaviour<T>());
    }

    static void DescribeFields(Engine::FieldTable<WorldObject>& fields);

protected:
    void Start() override { TryInitialize(); }
    void Update() override { TryInitialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { CleanUp(); }

private:
    std::vector<std::string> m_WorldObjectTags;
    Engine::Ref<Engine::BoxCollider> m_LineOfSightBoxCollider;
    Engine::Ref<KOVA::AssetVisual> m_AssetVisual;
    Engine::Ref<WorldObjectTouchReceiver> m_TouchReceiver;
    Engine::Ref<WorldObjectCullingGroup> m_CullingGroup;
    Engine::Ref<WorldObjectContext> m_Context;
    std::vector<Engine::Ref<WorldObjectBaseController>> m_Controllers;
    float m_ShadowRadius = 1.56f;
    Engine::Ref<Engine::Transform> m_ShadowTransform;
    bool m_CreateCharacterLikeShadow = false;
    bool m_AuthoredCharacterLikeShadow = false;  // the document's flag, given back at initialisation
    bool m_HasInitialized = false;
    bool m_HasCleanedUp = false;
    bool m_HasCullingGroup = false;
    bool m_HasContext = false;
    bool m_IsEnable = true;  // the node is active by itself
};

}  // namespace KOVA::WorldObjects
