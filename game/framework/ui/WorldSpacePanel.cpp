/*
 * Moves one transform through a list of anchor poses, one list for showing and one for hiding.
 * m_IsShowing picks the list and m_CurrentAnimationDataIndex the pose. Each pose gets its own
 * sequence, whose closing callback advances the index and plays the next pose; when the index runs
 * past the list, listeners are told whether the panel is now hidden. Snapping skips the sequences
 * and applies the poses directly.
 */
#include "game/framework/ui/WorldSpacePanel.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"

namespace Tamsel::Racing {

using Engine::Tweening::Sequence;
using Engine::Tweening::Tweens;

void WorldSpacePanel::DescribeFields(Engine::FieldTable<WorldSpacePanel>& f) {
    f.Field("m_AnimationTransform", &WorldSpacePanel::m_AnimationTransform);
    f.Field("m_ShowAnimationDatas", &WorldSpacePanel::m_ShowAnimationDatas);
    f.Field("m_HideAnimationDatas", &WorldSpacePanel::m_HideAnimationDatas);
}

const std::vector<PanelAnchorData>& WorldSpacePanel::CurrentAnimationDatas() const {
    return m_IsShowing ? m_ShowAnimationDatas : m_HideAnimationDatas;
}

const PanelAnchorData* WorldSpacePanel::GetCurrentAnimationData() const {
    const auto& datas = CurrentAnimationDatas();
    // Null doubles as the end mark: with two poses, indices 0 and 1 give a pose and index 2 ends
    // the run.
    if (m_CurrentAnimationDataIndex < 0 || m_CurrentAnimationDataIndex >= static_cast<int>(datas.size()))
        return nullptr;
    return &datas[static_cast<std::size_t>(m_CurrentAnimationDataIndex)];
}

// Snaps to the hidden pose and also raises the completion event, so listeners added earlier are
// called with true.
void WorldSpacePanel::Initialize() { Hide(true); }

void WorldSpacePanel::Show() {
    if (m_IsShowing) {
        SnapCompleteAnimationSequence(m_ShowAnimationDatas);
        return;
    }
    m_IsShowing = true;
    m_CurrentAnimationDataIndex = 0;
    PlayCurrentAnimationData();
}

void WorldSpacePanel::Hide(bool snap) {
    if (!m_IsShowing && !snap) {
        SnapCompleteAnimationSequence(m_HideAnimationDatas);
        return;
    }
    m_IsShowing = false;
    m_CurrentAnimationDataIndex = 0;
    if (!snap) {
        PlayCurrentAnimationData();
        return;
    }
    // Killed before the snap, or its tweens would pull the transform away from the hidden pose and
    // its callback would advance the index.
    KillCurrentAnimationSequence();
    SnapCompleteAnimationSequence(m_HideAnimationDatas);
    OnPanelAnimationCompleted.Invoke(true);
}

void WorldSpacePanel::CleanUp() {
    // Cleared first, so no listener hears from a panel that is being taken down.
    OnPanelAnimationCompleted.Clear();
    KillCurrentAnimationSequence();
}

void WorldSpacePanel::OnDestroy() { CleanUp(); }

void WorldSpacePanel::KillCurrentAnimationSequence() {
    // Passing false stops the transform where it is, without jumping to the end of the pose.
    if (m_AnimationSequence.IsActive()) m_AnimationSequence.Kill(false);
    m_AnimationSequence = Sequence();
}

void WorldSpacePanel::SnapCompleteAnimationSequence(const std::vector<PanelAnchorData>& animationDatas) {
    // Every pose is applied in order, not just the last, because each may use different channels.
    // If the first sets only position and the second only scale, the end state needs both.
    for (const auto& data : animationDatas) SnapTransformToData(&data);
}

void WorldSpacePanel::SnapTransformToData(const PanelAnchorData* currentData) {
    Engine::Transform* target = m_AnimationTransform.get();
    Engine::Transform* anchor = currentData ? currentData->AnimationAnchor() : nullptr;
    if (!target || !anchor) return;
    // Position and rotation are copied in world space but scale is local, so the anchor's parent
    // scale is not taken into account.
    if (currentData->AnimatePosition()) target->setPosition(anchor->position());
    if (currentData->AnimateRotation()) target->setEulerAngles(anchor->eulerAngles());
    if (currentData->AnimateScale()) target->setLocalScale(anchor->localScale());
}

void WorldSpacePanel::PlayCurrentAnimationData() {
    const PanelAnchorData* data = GetCurrentAnimationData();
    if (!data) return;
    // Drops the sequence of an interrupted direction together with its callback, which would
    // otherwise advance the index that now belongs to the new list.
    KillCurrentAnimationSequence();
    m_AnimationSequence = Tweens::NewSequence();
    GenerateAnimationSequence(m_AnimationSequence, data);
    // Appended after the joined tweens, so it runs when the longest channel ends: 0.2 s of
    // position and 0.5 s of scale give 0.5 s. A pose without an anchor adds no tween but still
    // gets this callback, so the chain moves on. It captures this, which is why CleanUp must kill
    // the sequence.
    m_AnimationSequence.AppendCallback([this] { ProcessCurrentDataEnded(); });
}

void WorldSpacePanel::GenerateAnimationSequence(Sequence& animationSequence, const PanelAnchorData* currentData) {
    Engine::Transform* target = m_AnimationTransform.get();
    Engine::Transform* anchor = currentData ? currentData->AnimationAnchor() : nullptr;
    if (!target || !anchor) return;
    if (currentData->AnimatePosition()) {
        // Timed channels are joined and run side by side. One with a duration of 0 or less is set
        // right here, as the pose begins, not when the others finish.
        if (currentData->PositionAnimationDuration() > 0.0f)
            animationSequence.Join(
                Engine::Tweening::DOMove(target, anchor->position(), currentData->PositionAnimationDuration())
                    .SetEase(currentData->PositionAnimationEaseType()));
        else
            target->setPosition(anchor->position());
    }
    if (currentData->AnimateRotation()) {
        if (currentData->RotationAnimationDuration() > 0.0f)
            animationSequence.Join(Engine::Tweening::DORotate(target, anchor->eulerAngles(),
                                                              currentData->RotationAnimationDuration(),
                                                              Engine::Tweening::RotateMode::Fast)
                                       .SetEase(currentData->RotationAnimationEaseType()));
        else
            target->setEulerAngles(anchor->eulerAngles());
    }
    if (currentData->AnimateScale()) {
        if (currentData->ScaleAnimationDuration() > 0.0f)
            animationSequence.Join(
                Engine::Tweening::DOScale(target, anchor->localScale(), currentData->ScaleAnimationDuration())
                    .SetEase(currentData->ScaleAnimationEaseType()));
        else
            target->setLocalScale(anchor->localScale());
    }
}

void WorldSpacePanel::ProcessCurrentDataEnded() {
    // The sequence that calls back here has reached its end: forget it so
    // that the next pose does not kill it from inside its own callback.
    m_AnimationSequence = Sequence();
    ++m_CurrentAnimationDataIndex;
    if (GetCurrentAnimationData()) {
        PlayCurrentAnimationData();
        return;
    }
    // False after a show and true after a hide, matching the value that the snapping hide sends.
    OnPanelAnimationCompleted.Invoke(!m_IsShowing);
}

}  // namespace Tamsel::Racing
