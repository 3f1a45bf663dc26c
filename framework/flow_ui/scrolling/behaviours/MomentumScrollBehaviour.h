// The scroll behaviour of lists of type Momentum.
// Stand-in: the release glide with constant deceleration, the spin over the whole list and the swallowed tap.
// It holds the momentum settings the list controller passes on (the
// deceleration and whether a tap that stops a glide is swallowed); until
// the glide lands it moves like the plain behaviour.
#pragma once

#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"

namespace Tamsel::UI::Scrollers::Behaviours {

class MomentumScrollBehaviour : public ScrollBehaviour {
public:
    /// Takes the controller's deceleration and tap setting after the base settings.
    explicit MomentumScrollBehaviour(Scrollers::ScrollItemController* controller = nullptr);

    float Decceleration = 5000.0f;              // loss of speed a second
    bool IgnoreTapOnScrollingMomentum = false;  // a tap that stops a glide is swallowed
    bool IsScrollingMomentum = false;           // a glide or spin runs

    void ResetScrollState() override;
};

}  // namespace Tamsel::UI::Scrollers::Behaviours
