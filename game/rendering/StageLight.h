// A light of the stage whose colour the game sets or fades: the scene's
// in-game light, which the race intro brings up from black to white, and the
// UI light. The fade is a tween on the stage's own time, so it stands still
// while the stage is paused. An engine light, when linked, takes every
// colour. The light's node remembers its rotation at initialisation.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Light;
}

namespace Tamsel::Racing {

class StageLight : public Engine::Behaviour {
public:
    Engine::Light* Light() const { return m_Light.get(); }
    void SetLight(Engine::Light* light);
    /// Records the light's colour as current and its node's local rotation
    /// as the default.
    void Initialize();
    /// Back to the rotation recorded at initialisation.
    void ResetToDefaultRotation();
    /// Stops the colour fade.
    void CleanUp() { m_ColorTween.Kill(); }

    /// Sets the colour at once when `duration` is 0 or less, else fades to it
    /// linearly from the current colour (a running fade is replaced).
    void SetLightColor(Engine::Color color, float duration);
    Engine::Color LightColor() const { return m_Color; }

    static void DescribeFields(Engine::FieldTable<StageLight>& fields);

protected:
    void OnDestroy() override;

private:
    void ApplyColor(Engine::Color color);

    Engine::Ref<Engine::Light> m_Light;            // the engine light it drives, optional
    Engine::Color m_Color = Engine::Color::white;  // the colour now
    Engine::Tweening::Tween m_ColorTween;          // the running fade
    Engine::Vector3 m_DefaultLightRotation;        // local Euler angles at initialisation
};

}  // namespace Tamsel::Racing
