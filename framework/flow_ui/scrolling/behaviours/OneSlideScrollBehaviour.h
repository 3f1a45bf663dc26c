// The scroll behaviour of lists of type Oneslide (a pager).
// Stand-in: moving one entry per gesture on release and stopping the end entries on the centre point.
// It holds the paging settings the list controller passes on, with the
// scroll threshold kept between MinScrollThreshold and MaxScrollThreshold;
// until paging lands it moves like the plain behaviour.
#pragma once

#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"

namespace Tamsel::UI::Scrollers::Behaviours {

class OneSlideScrollBehaviour : public ScrollBehaviour {
public:
    static constexpr float MinScrollThreshold = 0.01f;
    static constexpr float MaxScrollThreshold = 0.5f;

    /// Takes the controller's limit centring, scroll threshold and velocity threshold.
    explicit OneSlideScrollBehaviour(Scrollers::ScrollItemController* controller = nullptr);

    bool AreLimitItemsCentered = true;  // the first and last entries stop on the centre point
    float VelocityThreshold = 1136.0f;  // release speed from which a gesture is a flick

    /// The fraction of one entry's step a slow drag must pass.
    float ScrollThreshold() const { return _scrollThreshold; }
    /// 0 or less becomes MinScrollThreshold, above MaxScrollThreshold becomes it.
    void SetScrollThreshold(float value) { _scrollThreshold = ClampScrollThreshold(value); }
    static float ClampScrollThreshold(float value);

private:
    float _scrollThreshold = 0.25f;
};

}  // namespace Tamsel::UI::Scrollers::Behaviours
