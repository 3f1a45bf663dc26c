// The scroll behaviour of lists of type Momentum: a released flick keeps the
// list moving in the finger's direction and slows it at a constant rate
// (Decceleration) until it stops, then snaps or finishes; a spin travels the
// whole length of the list and slows evenly to a stop; a tap that merely
// stops a glide can be swallowed. A flick released at speed v travels about
// v * v / (2 * Decceleration).
#pragma once

#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"

namespace Tamsel::UI::Scrollers::Behaviours {

class MomentumScrollBehaviour : public ScrollBehaviour {
public:
    /// Takes the controller's deceleration and tap setting after the base settings.
    explicit MomentumScrollBehaviour(Scrollers::ScrollItemController* controller = nullptr);

    float Decceleration = 5000.0f;               // loss of speed a second
    bool IgnoreTapOnScrollingMomentum = false;   // a tap that stops a glide is swallowed
    bool IsScrollingMomentum = false;            // a glide or spin runs
    float StartVelocity = 0.0f;                  // speed at which the current glide began
    float RemainingDistanceToAutoScroll = 0.0f;  // distance a spin still has to travel
    bool IsScrolling360 = false;                 // a spin runs

    /// The spin over the whole list (nothing when the list does not scroll).
    virtual void Scroll360();
    /// Slows the glide by one frame; at speed 0 it snaps or finishes.
    virtual void Deccelerate();
    /// Starts a glide at the speed of the last drag step (none for a zero step or time).
    virtual void StartScrollMomentum(ScrollTouchController* scrollTouchCtrl);
    /// Starts a glide at a signed speed.
    void ScrollAtMomemtumVelocity(float momentumVelocity);

    void OnScrollTouchEnd(ScrollTouchController* scrollTouchCtrl) override;
    void ResetScrollState() override;
    void ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) override;
    void OnItemContainerTouchEnd(ItemContainer* itemContainer) override;
    void CheckScrollEnd() override;
    /// A spin never travels past its remaining distance.
    float Displacement() const override;

private:
    /// Snaps to the selected entry (animated) or finishes the scroll.
    void SettleAfterGlide();
};

}  // namespace Tamsel::UI::Scrollers::Behaviours
