/*
 * Runs a repeating timer whose callback rebuilds two tween sequences from scratch, one for the
 * bounce and one for the shine. Awake binds and starts the timer, Update feeds it the frame time,
 * and OnTimerDone does the building and starts the next wait, so the first bounce comes one
 * interval after waking. OnDestroy undoes both the binding and the sequences.
 */
#include "game/stadium/sandbox/presentation/BounceFXTweener.h"

#include <memory>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/framework/effects/TweenUtility.h"

namespace KOVA::UI {

using Engine::Tweening::Ease;

// BOUNCE_INTERVAL is not among these fields, so the wait between bounces is fixed in code.
void BounceFXTweener::DescribeFields(Engine::FieldTable<BounceFXTweener>& fields) {
    fields.Field("m_ToBounce", &BounceFXTweener::m_ToBounce);
    fields.Field("m_SmallerScale", &BounceFXTweener::m_SmallerScale);
    fields.Field("m_LargerScale", &BounceFXTweener::m_LargerScale);
    fields.Field("m_TotalDuration", &BounceFXTweener::m_TotalDuration);
    fields.Field("_doShineFX", &BounceFXTweener::_doShineFX);
    fields.Field("_rendererToShine", &BounceFXTweener::_rendererToShine);
    fields.Field("_shineDuration", &BounceFXTweener::_shineDuration);
    fields.Field("_startShineValue", &BounceFXTweener::_startShineValue);
    fields.Field("_endShineValue", &BounceFXTweener::_endShineValue);
}

// The property id is looked up on the first call and kept for all instances.
int BounceFXTweener::ShineLocation() {
    static const int s_shineLocation = Engine::Shader::PropertyToID(ShineLocationShaderKey);
    return s_shineLocation;
}

void BounceFXTweener::Awake() {
    m_Timer.OnDone = [this] { OnTimerDone(); };
    m_Timer.Start();
}

void BounceFXTweener::Update() { m_Timer.UpdateTimer(Engine::Time::deltaTime()); }

void BounceFXTweener::OnTimerDone() {
    // The handles are about to be overwritten, so the previous round's tweens are released first.
    Tamsel::Racing::TweenUtility::Destroy(m_BounceSequence, false);
    Tamsel::Racing::TweenUtility::Destroy(_shineFXSequence, false);
    m_BounceSequence = Engine::Tweening::Tweens::NewSequence();
    _shineFXSequence = Engine::Tweening::Tweens::NewSequence();

    // A bounce group without a shine renderer bounces without the shine.
    std::shared_ptr<Engine::Material> shine;
    if (Engine::Renderer* renderer = _rendererToShine.get()) shine = renderer->material();
    // The start value is written even when _doShineFX is off; the flag only decides whether the
    // sweep is added.
    if (shine) shine->SetFloat(ShineLocation(), _startShineValue);

    // Three equal steps: with the default 0.75 seconds they start at 0, 0.25 and 0.5 on the
    // sequence's timeline, and a scale of 1 goes to 0.8, 1.1 and back to 1.
    const float third = m_TotalDuration / 3.0f;
    for (const Engine::Ref<Engine::GameObject>& ref : m_ToBounce) {
        Engine::GameObject* object = ref.get();
        // Skipped for this round only; an object that is active again at the next timer joins in
        // then.
        if (object == nullptr || !object->activeInHierarchy()) continue;
        Engine::Transform* transform = object->transform();
        // The current scale is taken as the resting size, so a bounce has to end before the next
        // one starts: m_TotalDuration must stay below BOUNCE_INTERVAL.
        const Engine::Vector3 scale = transform->localScale();
        m_BounceSequence.Insert(0.0f, Engine::Tweening::DOScale(transform, scale * m_SmallerScale, third));
        // This ease is set on the sequence as a whole, unlike those below, which belong to single
        // tweens.
        m_BounceSequence.SetEase(Ease::InSine);
        m_BounceSequence.Insert(
            third, Engine::Tweening::DOScale(transform, scale * m_LargerScale, third).SetEase(Ease::Linear));
        m_BounceSequence.Insert(2.0f * third,
                                Engine::Tweening::DOScale(transform, scale, third).SetEase(Ease::OutSine));
    }
    if (_doShineFX && shine) {
        // The tween holds the material weakly, so it does not keep it alive; once the material is
        // gone, the getter gives 0 and the setter does nothing.
        std::weak_ptr<Engine::Material> material = shine;
        _shineFXSequence.Insert(m_TotalDuration, Engine::Tweening::DOFloat(
                                                     [material] {
                                                         const auto m = material.lock();
                                                         return m ? m->GetFloat(ShineLocation()) : 0.0f;
                                                     },
                                                     [material](float value) {
                                                         if (const auto m = material.lock())
                                                             m->SetFloat(ShineLocation(), value);
                                                     },
                                                     _endShineValue, _shineDuration));
        _shineFXSequence.SetTarget(static_cast<const Engine::Object*>(this));
    }
    m_BounceSequence.Play();
    m_Timer.Restart();
}

void BounceFXTweener::OnDestroy() {
    // The callback captures this, so it is dropped before the component goes.
    m_Timer.OnDone = nullptr;
    Tamsel::Racing::TweenUtility::Destroy(m_BounceSequence, false);
    Tamsel::Racing::TweenUtility::Destroy(_shineFXSequence, false);
}

}  // namespace KOVA::UI
