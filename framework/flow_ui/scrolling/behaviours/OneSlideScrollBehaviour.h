// The scroll behaviour of lists of type Oneslide (a pager): each gesture
// moves the list by one entry at most. A release at VelocityThreshold or
// faster is a flick towards the neighbour on the finger's side; a slower
// gesture moves only when the drag point passed ScrollThreshold of one
// entry's step (measured from the origin of the scroll axis), and otherwise
// returns to the selected entry. With AreLimitItemsCentered the first and
// last entries stop on the centre point.
#pragma once

#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"

namespace Tamsel::UI::Scrollers::Behaviours {

class OneSlideScrollBehaviour : public ScrollBehaviour {
public:
    static constexpr float MinScrollThreshold = 0.01f;
    static constexpr float MaxScrollThreshold = 0.5f;

    /// Takes the controller's limit centring, scroll threshold and velocity threshold.
    explicit OneSlideScrollBehaviour(Scrollers::ScrollItemController* controller = nullptr);

    int StartContainerIndex = 0;        // selected container at touch start
    int StartItemIndex = 0;             // data index that container showed at touch start
    bool AreLimitItemsCentered = true;  // the first and last entries stop on the centre point
    float VelocityThreshold = 1136.0f;  // release speed from which a gesture is a flick

    /// The fraction of one entry's step a slow drag must pass.
    float ScrollThreshold() const { return _scrollThreshold; }
    /// 0 or less becomes MinScrollThreshold, above MaxScrollThreshold becomes it.
    void SetScrollThreshold(float value) { _scrollThreshold = ClampScrollThreshold(value); }
    static float ClampScrollThreshold(float value);

    bool OnScrollTouchStart(ScrollTouchController* scrollTouchCtrl) override;
    void OnScrollTouchEnd(ScrollTouchController* scrollTouchCtrl) override;
    void StopScroll() override;
    bool CanMove(Engine::Vector3 positionOffset, bool upwards) override;

private:
    /// Where a gesture goes: step -1 the previous entry, +1 the next, 0 back to the
    /// selected one (a flick with no neighbour on its side moves nothing).
    struct Gesture {
        int step = 0;
        bool flick = false;
    };
    Gesture GestureStep(const ScrollTouchController& scrollTouchCtrl) const;

    float _scrollThreshold = 0.25f;
};

}  // namespace Tamsel::UI::Scrollers::Behaviours
