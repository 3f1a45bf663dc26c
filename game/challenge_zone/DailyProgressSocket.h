// One socket of a wheel track on the challenge screens: a wheel sprite that
// shows (with the socket's sequence when asked) or hides, and its rays.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Director;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class DailyProgressSocket : public Engine::Behaviour {
public:
    using PlayedCallback = Tamsel::Delegate<void(Engine::Director*)>;

    // Set in the scene.
    Engine::Ref<Engine::Transform> m_NextSocketAnchor;
    Engine::Ref<Engine::Transform> m_WheelAnimationAnchor;
    Engine::Ref<Engine::Transform> m_WheelSprite;
    Engine::Ref<Engine::Director> m_Director;  // the socket's sequence
    Engine::Ref<Engine::Transform> m_LightRays;

    Engine::Transform* NextSocketAnchor() const { return m_NextSocketAnchor.get(); }
    Engine::Transform* WheelAnimationAnchor() const { return m_WheelAnimationAnchor.get(); }

    /// Shows the wheel; with `playAnimation` plays the sequence, and the
    /// callback (when given) hears it played, held once.
    void ShowWheelSprite(bool playAnimation, const PlayedCallback* callback = nullptr);
    void HideWheelSprite();
    /// The wheel sprite is active in the hierarchy.
    bool IsWheelShown() const;

    static void DescribeFields(Engine::FieldTable<DailyProgressSocket>& f);

protected:
    void Awake() override;
};

}  // namespace Tamsel::Racing
