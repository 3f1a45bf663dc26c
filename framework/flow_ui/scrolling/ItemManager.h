// The base of the game's list managers: it observes one or more list
// controllers and turns each of their notifications (touches on the list's
// surface and on its containers, button events inside entries, the scroll
// states) into one named hook, so a list manager writes only the hooks it
// needs. Its one behaviour of its own: a button held down inside a list is
// cancelled at the list's first scrolling move, so scrolling over a button
// never presses it.
#pragma once

#include <any>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::UI::Scrollers {

class ItemContainer;
class ScrollData;
class ScrollDataItem;
class ScrollTouchController;

class ItemManager : public Patterns::Observer::SubjectObserver {
public:
    /// The managed list, for subclasses; the base does not read it.
    Engine::Ref<Scrollers::ScrollData> ScrollData;

    /// The routing of a list controller's notifications to the hooks.
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    /// The button currently held down inside a list, or null.
    UIButton* ButtonHeldDown() const;

    static void DescribeFields(Engine::FieldTable<ItemManager>& fields);

protected:
    /// Remembers the button as held down.
    virtual void OnButtonDown(UIButton* button);
    /// Forgets the held-down button.
    virtual void OnButtonUp(UIButton* button);
    /// Cancels the held-down button, if any, and forgets it.
    virtual void OnScrollTouchMove(ScrollTouchController* scrollTouchCtrl);
    virtual void OnItemTouchBegin(ItemContainer* /*container*/) {}
    virtual void OnItemTouchTap(ItemContainer* /*container*/) {}
    virtual void OnItemTouchDrop(ItemContainer* /*container*/) {}
    virtual void OnItemTouchDrag(ItemContainer* /*container*/) {}
    virtual void OnItemTouchCancel(ItemContainer* /*container*/) {}
    virtual void OnButtonFire(UIButton* /*button*/) {}
    virtual void OnScrollTouchBegin(ScrollTouchController* /*scrollTouchCtrl*/) {}
    virtual void OnScrollTouchEnd(ScrollTouchController* /*scrollTouchCtrl*/) {}
    virtual void OnScrollTouchCancel(ScrollTouchController* /*scrollTouchCtrl*/) {}
    virtual void OnScrollSelectItem(ScrollDataItem* /*selected*/) {}
    virtual void OnItemSnap(ScrollDataItem* /*selected*/) {}
    virtual void OnScrollStarted(ScrollDataItem* /*selected*/) {}
    virtual void OnScrollFinished() {}

private:
    Engine::Ref<UIButton> m_ButtonHeldDown;  // the list's button currently pressed
    ItemContainerTouchSubStates m_LastContainerSubState = ItemContainerTouchSubStates::TouchFail;
};

}  // namespace Tamsel::UI::Scrollers
