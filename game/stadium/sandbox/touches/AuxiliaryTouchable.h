// An extra touch area of a sandbox touchable: touches on its bounds
// colliders go to the main touchable, and only while the area handles
// touches (which the main touchable's handler switches).
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Tamsel::Input {
class TouchableComponent;
}

namespace KOVA::Touches {

class AuxiliaryTouchable : public Engine::Behaviour, public Tamsel::Input::ITouchable {
public:
    AuxiliaryTouchable();
    ~AuxiliaryTouchable() override;

    /// Stores the main touchable (none: ignored) and, the first time, makes
    /// and registers the area's own touch component.
    void Initialize(Tamsel::Input::ITouchable* mainTouchable);
    /// Stores the flag and switches the bounds colliders (nothing when unchanged).
    void SetIsHandlingTouches(bool value);
    void Cleanup();
    void CancelCurrentTouch();
    void AddToAllowableTouches();
    void RemoveFromAllowableTouches();

    bool OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent) override;

    /// The handling flag; setting it leaves the colliders alone.
    bool IsEnabled() const { return m_IsHandlingTouches; }
    void SetIsEnabled(bool value) { m_IsHandlingTouches = value; }
    Tamsel::Input::TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }
    void SetBoundsColliders(std::vector<Engine::BoxCollider*> colliders);

    static void DescribeFields(Engine::FieldTable<AuxiliaryTouchable>& fields);

private:
    bool m_IsSwallowingTouch = true;
    bool m_HandleMultiTouch = true;
    Tamsel::Input::TouchPriority m_TouchPriority = Tamsel::Input::TouchPriority::Medium;
    std::vector<Engine::Ref<Engine::BoxCollider>> m_BoundsColliders;

    Tamsel::Input::ITouchable* m_MainTouchable = nullptr;  // what touches are forwarded to
    std::unique_ptr<Tamsel::Input::TouchableComponent> m_TouchComponent;
    bool m_IsHandlingTouches = false;
};

}  // namespace KOVA::Touches
