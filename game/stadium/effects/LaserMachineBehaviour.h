// A ring of laser beams (line renderers) for the stadium's light show. Once
// triggered it lays the beams out on a circle around its centre and cycles
// through its sequences, each of which can spin or swing the ring, open and
// close the beams' spread and sweep the point they aim at up and down. Every
// update each beam is drawn from its emitter towards the aim point, cut
// short where it meets the terrain.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace Engine {
class LineRenderer;
class Transform;
}  // namespace Engine

namespace KOVA::WorldObjects {

#define KOVA_LASER_ROTATION_SEQUENCE(X) X(None, 0) X(Full_Rotation, 1) X(Oscillate, 2)
ENGINE_ENUM(eRotationSequence, int, KOVA_LASER_ROTATION_SEQUENCE)
#define KOVA_LASER_BLOOM_SEQUENCE(X) X(None, 0) X(OpenClose, 1)
ENGINE_ENUM(eBloomSequence, int, KOVA_LASER_BLOOM_SEQUENCE)
#define KOVA_LASER_FOCAL_POINT_SEQUENCE(X) X(None, 0) X(VerticalFan, 1)
ENGINE_ENUM(eFocalPointSequence, int, KOVA_LASER_FOCAL_POINT_SEQUENCE)

/// One step of the light show, set in the scene.
struct LaserSequenceData {
    eRotationSequence m_RotationSequence = eRotationSequence::None;
    eBloomSequence m_BloomSequence = eBloomSequence::None;
    eFocalPointSequence m_FocalPointSequence = eFocalPointSequence::None;
    bool m_Rotate = true;     // an extra full turn when the sequence starts
    float m_Duration = 5.0f;  // seconds

    static void DescribeFields(Engine::FieldTable<LaserSequenceData>& fields);
};

class LaserMachineBehaviour : public WorldObjectBehavior {
public:
    static constexpr float MAX_LASER_DISTANCE = 35.0f;
    /// The layers the beams stop on.
    static const std::vector<std::string_view>& LaserHitLayers();

    LaserMachineBehaviour();
    ~LaserMachineBehaviour() override;

    void Initialize(WorldObjectContext* context) override;
    void UpdateBehaviour(float deltaTime) override;
    void CleanUp() override;
    void ActivateBehavior() override;
    /// Lays the ring out again and starts over from the first sequence.
    void TriggerBehavior() override;

    /// Shows the beams and runs the first sequence; with no sequence the
    /// beams stay hidden and an error is logged.
    void StartSequences();
    /// Hides the beams; the running tweens jump to their ends and stop.
    void StopSequences();

    const std::vector<Engine::Ref<Engine::LineRenderer>>& LineRenderers() const { return m_LineRenderers; }
    std::vector<Engine::Ref<Engine::LineRenderer>>& EditLineRenderers() { return m_LineRenderers; }
    std::vector<LaserSequenceData>& LaserSequences() { return m_LaserSequences; }
    void SetFocalPointAnchor(Engine::Transform* anchor) { m_FocalPointAnchor = anchor; }
    void SetLineRenderersParent(Engine::Transform* parent) { m_LineRenderersParent = parent; }
    void SetLineRendererRadiusAnchor(Engine::Transform* anchor) { m_LineRendererRadiusAnchor = anchor; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }

    bool IsActive() const { return m_IsActive; }
    int CurrentSequenceIndex() const { return m_CurrentSequenceIndex; }
    float BloomAmount() const { return m_BloomAmount; }
    /// The turn the next full rotation makes; its sign flips after each use.
    Engine::Vector3 FullZRotation() const { return m_FullZRotation; }

    static void DescribeFields(Engine::FieldTable<LaserMachineBehaviour>& fields);

protected:
    void OnDestroy() override;

private:
    void LayOutBeams();
    void SetBeamsVisible(bool visible);
    void RunSequence(int index);
    void OnSequenceDone();
    void KillTweens();
    void FullRotation(float duration);
    void Oscillation(float duration);
    void Bloom(float duration);
    void VerticalFan(float duration);
    void DrawBeams();

    std::vector<Engine::Ref<Engine::LineRenderer>> m_LineRenderers;  // the beams; each one's node is its emitter
    std::vector<LaserSequenceData> m_LaserSequences;                 // run in order, then again
    Engine::Ref<Engine::Transform> m_FocalPointAnchor;               // where the beams aim
    float m_FocalPointAnimationHeight = 2.0f;                        // the height the vertical fan sweeps
    float m_TargetBloomAmount = 2.5f;                                // the widest spread of the beams
    Engine::Ref<Engine::Transform> m_LineRenderersParent;            // the ring's centre, turned by the sequences
    Engine::Ref<Engine::Transform> m_LineRendererRadiusAnchor;       // its distance from the centre is the radius
    bool m_TriggerOnActivate = false;

    LaserSequenceData m_CurrentSequenceData;
    Engine::Tweening::Tween m_RotationTweener;    // a full turn, or the whole three-leg oscillation
    Engine::Tweening::Tween m_FocalPointTweener;  // the whole vertical fan
    Engine::Tweening::Tween m_BloomTweener;
    Tamsel::Utilities::Timer m_SequenceTimer;  // the current sequence's duration, scaled time
    float m_BloomAmount = 0.0f;
    int m_CurrentSequenceIndex = 0;
    int m_LayerMask = 0;
    bool m_IsActive = false;
    Engine::Vector3 m_FullZRotation{0.0f, 0.0f, 360.0f};
};

}  // namespace KOVA::WorldObjects
