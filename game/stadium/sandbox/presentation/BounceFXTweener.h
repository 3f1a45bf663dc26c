// Makes a group of objects bounce every few seconds (down, up past their
// size and back, under one in-sine ease), and after each bounce can sweep a
// shine across a renderer's material by tweening its "_ShineLocation".
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace KOVA::UI {

class BounceFXTweener : public Engine::Behaviour {
public:
    static constexpr std::string_view ShineLocationShaderKey = "_ShineLocation";
    static constexpr float BOUNCE_INTERVAL = 5.0f;  // seconds between bounces

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<Engine::Ref<Engine::GameObject>>& ToBounce() { return m_ToBounce; }
    void SetRendererToShine(Engine::Renderer* renderer) { _rendererToShine = renderer; }
    void SetDoShineFX(bool value) { _doShineFX = value; }
    void SetShineValues(float start, float end, float duration) {
        _startShineValue = start;
        _endShineValue = end;
        _shineDuration = duration;
    }
    const Engine::Tweening::Sequence& BounceSequence() const { return m_BounceSequence; }
    const Engine::Tweening::Sequence& ShineSequence() const { return _shineFXSequence; }

    static void DescribeFields(Engine::FieldTable<BounceFXTweener>& fields);

private:
    static int ShineLocation();
    void OnTimerDone();

    std::vector<Engine::Ref<Engine::GameObject>> m_ToBounce;
    float m_SmallerScale = 0.8f;
    float m_LargerScale = 1.1f;
    float m_TotalDuration = 0.75f;  // seconds of one bounce
    bool _doShineFX = false;
    Engine::Ref<Engine::Renderer> _rendererToShine;  // its own material gets the shine; none skips it
    float _shineDuration = 1.0f;
    float _startShineValue = 0.0f;
    float _endShineValue = 0.0f;

    Engine::Tweening::Sequence m_BounceSequence;
    Engine::Tweening::Sequence _shineFXSequence;
    Utilities::ManualUpdateTimer m_Timer{BOUNCE_INTERVAL};
};

}  // namespace KOVA::UI
