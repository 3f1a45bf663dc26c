// Shows and hides a piece of world-space interface by moving, turning and
// scaling one transform through a list of poses: one list for showing, one
// for hiding. The poses of a list play one after the other, each as one tween
// sequence whose channels run together; OnPanelAnimationCompleted tells when
// a list has played to its end (true when the panel is now hidden).
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/motion/Tween.h"
#include "game/framework/ui/PanelAnchorData.h"

namespace Engine {
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class WorldSpacePanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_AnimationTransform;  // the transform that is animated
    std::vector<PanelAnchorData> m_ShowAnimationDatas;    // poses of showing, in order
    std::vector<PanelAnchorData> m_HideAnimationDatas;    // poses of hiding, in order

    /// Raised when a list has played to its end; true when the panel is hidden.
    /// Adding a handler removes an equal one first.
    Tamsel::Event<bool> OnPanelAnimationCompleted;

    /// Puts the panel into its final hide pose at once and raises the event (true).
    void Initialize();
    void Show();
    void Hide(bool snap = false);
    /// Drops every handler of the event, then kills a running sequence.
    void CleanUp();
    /// Stops a running sequence without completing it and forgets it.
    void KillCurrentAnimationSequence();

    bool IsShowing() const { return m_IsShowing; }
    int CurrentAnimationDataIndex() const { return m_CurrentAnimationDataIndex; }
    /// The show list while showing, else the hide list.
    const std::vector<PanelAnchorData>& CurrentAnimationDatas() const;
    /// The pose being played, or null past the end of the current list.
    const PanelAnchorData* GetCurrentAnimationData() const;
    const Engine::Tweening::Sequence& AnimationSequence() const { return m_AnimationSequence; }

    /// Puts the transform into every pose of the list in order (it ends in the last).
    void SnapCompleteAnimationSequence(const std::vector<PanelAnchorData>& animationDatas);
    /// Sets each used channel to the anchor's value at once.
    void SnapTransformToData(const PanelAnchorData* currentData);
    void PlayCurrentAnimationData();
    void GenerateAnimationSequence(Engine::Tweening::Sequence& animationSequence, const PanelAnchorData* currentData);
    void ProcessCurrentDataEnded();

    static void DescribeFields(Engine::FieldTable<WorldSpacePanel>& fields);

protected:
    void OnDestroy() override;

private:
    Engine::Tweening::Sequence m_AnimationSequence;  // the sequence of the pose being played
    bool m_IsShowing = false;                        // shown or being shown
    int m_CurrentAnimationDataIndex = 0;             // pose being played in the current list
};

}  // namespace Tamsel::Racing
