/*
 * Animates and draws a ring of laser beams. Triggering places the emitters and runs the first
 * sequence; a timer then moves on to the next one and wraps at the end of the list. The sequences
 * never touch the beams' points themselves: their tweens turn the centre, move the aim anchor and
 * change the bloom amount, and DrawBeams reads all three on every update to work out the lines.
 * Initialize has to run before the trigger, because it builds the raycast mask and connects the
 * timer to the sequence change.
 */
#include "game/stadium/effects/LaserMachineBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/effects/TweenUtility.h"

namespace KOVA::WorldObjects {

namespace {

constexpr std::string_view kLogTag = "LaserMachine";
constexpr std::string_view kNoSequenceError =
    "[LaserMachineBehaviour] No laser sequence is set: the beams stay hidden.";

using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::RotateMode;
using Tamsel::Racing::TweenUtility;

}  // namespace

void LaserSequenceData::DescribeFields(Engine::FieldTable<LaserSequenceData>& fields) {
    fields.Field("m_RotationSequence", &LaserSequenceData::m_RotationSequence);
    fields.Field("m_BloomSequence", &LaserSequenceData::m_BloomSequence);
    fields.Field("m_FocalPointSequence", &LaserSequenceData::m_FocalPointSequence);
    fields.Field("m_Rotate", &LaserSequenceData::m_Rotate);
    fields.Field("m_Duration", &LaserSequenceData::m_Duration);
}

void LaserMachineBehaviour::DescribeFields(Engine::FieldTable<LaserMachineBehaviour>& fields) {
    fields.Field("m_LineRenderers", &LaserMachineBehaviour::m_LineRenderers);
    fields.Field("m_LaserSequences", &LaserMachineBehaviour::m_LaserSequences);
    fields.Field("m_FocalPointAnchor", &LaserMachineBehaviour::m_FocalPointAnchor);
    fields.Field("m_FocalPointAnimationHeight", &LaserMachineBehaviour::m_FocalPointAnimationHeight);
    fields.Field("m_TargetBloomAmount", &LaserMachineBehaviour::m_TargetBloomAmount);
    fields.Field("m_LineRenderersParent", &LaserMachineBehaviour::m_LineRenderersParent);
    fields.Field("m_LineRendererRadiusAnchor", &LaserMachineBehaviour::m_LineRendererRadiusAnchor);
    fields.Field("m_TriggerOnActivate", &LaserMachineBehaviour::m_TriggerOnActivate);
}

const std::vector<std::string_view>& LaserMachineBehaviour::LaserHitLayers() {
    static const std::vector<std::string_view> layers = {"Terrain"};
    return layers;
}

LaserMachineBehaviour::LaserMachineBehaviour() = default;
LaserMachineBehaviour::~LaserMachineBehaviour() = default;

void LaserMachineBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    m_LayerMask = 0;
    for (std::string_view layer : LaserHitLayers()) m_LayerMask |= Engine::LayerMask::GetMask({layer});
    // The callback holds a bare this, which is why both CleanUp and OnDestroy clear it.
    m_SequenceTimer.OnDone = [this] { OnSequenceDone(); };
}

void LaserMachineBehaviour::ActivateBehavior() {
    WorldObjectBehavior::ActivateBehavior();
    if (m_TriggerOnActivate) TriggerBehavior();
}

void LaserMachineBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    // The emitters are placed before the first sequence starts turning their centre.
    LayOutBeams();
    m_IsActive = true;
    StartSequences();
}

// Spreads the emitters evenly over a circle in the world's XY plane, at the centre's depth. With
// four beams and a radius of 3 the step is 90 degrees, and the offsets from the centre are (3, 0),
// (0, 3), (-3, 0) and (0, -3). An empty reference keeps its slot, so it leaves a gap and the other
// beams do not close up.
void LaserMachineBehaviour::LayOutBeams() {
    const Engine::Transform* centre = m_LineRenderersParent.get();
    const Engine::Transform* radiusAnchor = m_LineRendererRadiusAnchor.get();
    if (centre == nullptr || radiusAnchor == nullptr || m_LineRenderers.empty()) return;
    const Vector3 c = centre->position();
    const float radius = Vector3::Distance(radiusAnchor->position(), c);
    const float step = 360.0f / static_cast<float>(m_LineRenderers.size());
    for (std::size_t i = 0; i < m_LineRenderers.size(); ++i) {
        Engine::LineRenderer* beam = m_LineRenderers[i].get();
        if (beam == nullptr) continue;
        const float angle = step * static_cast<float>(i) * std::numbers::pi_v<float> / 180.0f;
        beam->transform()->setPosition(Vector3(c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), c.z));
    }
}

void LaserMachineBehaviour::SetBeamsVisible(bool visible) {
    for (const Engine::Ref<Engine::LineRenderer>& beam : m_LineRenderers)
        if (Engine::LineRenderer* renderer = beam.get()) renderer->gameObject()->SetActive(visible);
}

void LaserMachineBehaviour::StartSequences() {
    if (m_LaserSequences.empty()) {
        SetBeamsVisible(false);
        Tamsel::Debugging::Detamsel::LogError(kLogTag, kNoSequenceError, this);
        return;
    }
    SetBeamsVisible(true);
    m_CurrentSequenceIndex = 0;
    RunSequence(0);
}

void LaserMachineBehaviour::StopSequences() {
    SetBeamsVisible(false);
    KillTweens();
}

// Finishes the tweens instead of freezing them halfway: a turn or fan cut short still lands on its
// end, so the relative moves of the next sequence start from there. The handles are then emptied
// so that none refers to a finished tween.
void LaserMachineBehaviour::KillTweens() {
    TweenUtility::Destroy(m_RotationTweener, true);
    TweenUtility::Destroy(m_FocalPointTweener, true);
    TweenUtility::Destroy(m_BloomTweener, true);
    m_RotationTweener = {};
    m_FocalPointTweener = {};
    m_BloomTweener = {};
}

// Expects an index inside the list. The step is copied, so editing the list while it runs changes
// nothing until the next sequence starts. The timer gets the same duration as the tweens, so they
// are due to end together.
void LaserMachineBehaviour::RunSequence(int index) {
    KillTweens();
    m_CurrentSequenceData = m_LaserSequences[static_cast<std::size_t>(index)];
    const LaserSequenceData& data = m_CurrentSequenceData;
    const float duration = data.m_Duration;
    // There is one rotation handle, so a rotation chosen below finishes this turn at once and
    // takes its place. This turn has flipped the sign by then, so the one below runs in the
    // opposite direction.
    if (data.m_Rotate) FullRotation(duration);
    if (data.m_RotationSequence == eRotationSequence::Oscillate)
        Oscillation(duration);
    else if (data.m_RotationSequence == eRotationSequence::Full_Rotation)
        FullRotation(duration);
    if (data.m_BloomSequence == eBloomSequence::OpenClose) Bloom(duration);
    if (data.m_FocalPointSequence == eFocalPointSequence::VerticalFan) VerticalFan(duration);
    m_SequenceTimer.Start(duration);
}

void LaserMachineBehaviour::OnSequenceDone() {
    // The list can be edited from outside while a sequence runs; an empty one would make the
    // modulo below divide by zero. The modulo also brings the index back into range after the list
    // has shrunk. With three sequences the order is 0, 1, 2, 0; a single one repeats itself.
    if (m_LaserSequences.empty()) return;
    m_CurrentSequenceIndex = (m_CurrentSequenceIndex + 1) % static_cast<int>(m_LaserSequences.size());
    RunSequence(m_CurrentSequenceIndex);
}

void LaserMachineBehaviour::FullRotation(float duration) {
    TweenUtility::Destroy(m_RotationTweener, true);
    if (Engine::Transform* centre = m_LineRenderersParent.get())
        m_RotationTweener =
            Engine::Tweening::DOLocalRotate(centre, m_FullZRotation, duration, RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(Ease::Linear);
    // The sign flips even without a centre to turn, so successive turns alternate: 360 degrees,
    // then -360.
    m_FullZRotation = -m_FullZRotation;
}

// Swings the centre in three relative legs that take one, four and one sixths of the duration. For
// a turn of 360 degrees and a duration of 6 seconds these are 60 degrees in 1 second, 240 in 4 and
// -60 in 1, each at 60 degrees a second. Without a centre it returns before the sign is flipped,
// unlike FullRotation.
void LaserMachineBehaviour::Oscillation(float duration) {
    // The three legs are one sequence, so that a change of sequence or the
    // clean-up stops all of them, not only the first.
    TweenUtility::Destroy(m_RotationTweener, true);
    Engine::Transform* centre = m_LineRenderersParent.get();
    if (centre == nullptr) return;
    const Vector3 v = m_FullZRotation;
    auto leg = [centre](Vector3 by, float time) {
        return Engine::Tweening::DOLocalRotate(centre, by, time, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear);
    };
    Engine::Tweening::Sequence oscillation = Engine::Tweening::Tweens::NewSequence();
    oscillation.Append(leg(v / 6.0f, duration / 6.0f));
    oscillation.Append(leg(v * (4.0f / 6.0f), duration * (4.0f / 6.0f)));
    oscillation.Append(leg(-v / 6.0f, duration / 6.0f));
    oscillation.SetTarget(centre);
    m_FullZRotation = -v;  // negated once per leg: three times
    m_RotationTweener = oscillation;
}

// Raises the bloom amount from zero to its target in the first half of the duration and lets the
// second, mirrored loop bring it back. With the default target of 2.5 and 5 seconds it peaks after
// 2.5 seconds. The tween writes through this, so it must be stopped before the object goes away,
// as OnDestroy does.
void LaserMachineBehaviour::Bloom(float duration) {
    TweenUtility::Destroy(m_BloomTweener, true);
    // Reset after the old tween is destroyed, because finishing that tween can still write the
    // amount.
    m_BloomAmount = 0.0f;
    m_BloomTweener =
        Engine::Tweening::DOFloat([this] { return m_BloomAmount; }, [this](float value) { m_BloomAmount = value; },
                                  m_TargetBloomAmount, duration / 2.0f)
            .SetLoops(2, Engine::Tweening::LoopType::Yoyo)
            .SetTarget(static_cast<const Engine::Object*>(this));
}

// Moves the aim anchor up by half the height, down by the whole height and up by half again. A
// height of 2 over 5 seconds gives +1 in 1.25 seconds, -2 in 2.5 and +1 in 1.25. The legs add up
// to zero, so repeated fans do not make the anchor drift.
void LaserMachineBehaviour::VerticalFan(float duration) {
    TweenUtility::Destroy(m_FocalPointTweener, true);
    Engine::Transform* anchor = m_FocalPointAnchor.get();
    if (anchor == nullptr) return;
    const float height = m_FocalPointAnimationHeight;
    auto leg = [anchor](float by, float time) { return Engine::Tweening::DOMoveY(anchor, by, time).SetRelative(); };
    Engine::Tweening::Sequence fan = Engine::Tweening::Tweens::NewSequence();
    fan.Append(leg(height / 2.0f, duration / 4.0f));
    fan.Append(leg(-height, duration / 2.0f));
    fan.Append(leg(height / 2.0f, duration / 4.0f));
    fan.SetTarget(anchor);
    m_FocalPointTweener = fan;
}

void LaserMachineBehaviour::UpdateBehaviour(float deltaTime) {
    // Until the first trigger the base class's update is skipped as well.
    if (!m_IsActive) return;
    WorldObjectBehavior::UpdateBehaviour(deltaTime);
    // The timer goes first, so a sequence change it sets off is already in place when the beams
    // are drawn.
    m_SequenceTimer.Update();
    DrawBeams();
}

void LaserMachineBehaviour::DrawBeams() {
    const Engine::Transform* centre = m_LineRenderersParent.get();
    const Engine::Transform* aim = m_FocalPointAnchor.get();
    if (centre == nullptr || aim == nullptr) return;
    const Vector3 centrePosition = centre->position();
    const Vector3 aimPoint = aim->position();
    for (const Engine::Ref<Engine::LineRenderer>& ref : m_LineRenderers) {
        Engine::LineRenderer* beam = ref.get();
        if (beam == nullptr) continue;
        const Vector3 origin = beam->transform()->position();
        const Vector3 toAim = Vector3::Normalize(aimPoint - origin);
        const Vector3 outward = Vector3::Normalize(origin - centrePosition);
        // The bloom pushes the far end away from the centre while the origin stays put, so the
        // beams open like a cone. At the full 35 units, a bloom of 2.5 at right angles to the aim
        // tilts a beam by about 4 degrees.
        const Vector3 target = origin + toAim * MAX_LASER_DISTANCE + outward * m_BloomAmount;
        // The push has changed the direction, so it is worked out again; the ray and the points
        // must follow the tilted line and not the one to the aim point.
        const Vector3 direction = Vector3::Normalize(target - origin);
        Engine::RaycastHit hit;
        const Vector3 end = Engine::Physics::Raycast(origin, direction, hit, MAX_LASER_DISTANCE, m_LayerMask)
                                ? origin + direction * hit.distance
                                : target;
        const int count = beam->positionCount();
        // A single point has no spacing: the division by count - 1 below would be by zero.
        if (count == 1) {
            beam->SetPosition(0, origin);
            continue;
        }
        // The points span the whole beam: the last one lies on its end.
        const float spacing = Vector3::Distance(origin, end) / static_cast<float>(count - 1);
        for (int i = 0; i < count; ++i) beam->SetPosition(i, origin + direction * (spacing * static_cast<float>(i)));
    }
}

void LaserMachineBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    SetBeamsVisible(false);
    KillTweens();
    m_SequenceTimer.OnDone = nullptr;
}

void LaserMachineBehaviour::OnDestroy() {
    m_SequenceTimer.OnDone = nullptr;
    KillTweens();
}

}  // namespace KOVA::WorldObjects
