/*
 * Sorts what observed list controllers send, first by payload type and then by touch or button
 * state, and calls a virtual hook for the cases it handles. Two remembered values link separate
 * notifications: the held button, which a scrolling move cancels, and the sub-state a container
 * last reported, which decides whether a surface touch that ended without scrolling counts as
 * cancelled. For a tap to suppress that cancel, the container's report must arrive before the
 * surface's end.
 */
#include "framework/flow_ui/scrolling/ItemManager.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/BaseItemController.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"

namespace Tamsel::UI::Scrollers {

UIButton* ItemManager::ButtonHeldDown() const { return m_ButtonHeldDown.get(); }

// One button is remembered at a time, and a later press replaces it. An override that does not
// call this base leaves OnScrollTouchMove nothing to cancel.
void ItemManager::OnButtonDown(UIButton* button) { m_ButtonHeldDown = button; }

void ItemManager::OnButtonUp(UIButton*) { m_ButtonHeldDown = nullptr; }

void ItemManager::OnScrollTouchMove(ScrollTouchController*) {
    UIButton* held = m_ButtonHeldDown.get();
    // Cleared before the cancel, so the slot is already empty when OnButtonUp is reached through
    // it, and further scrolling moves find nothing to cancel again.
    m_ButtonHeldDown = nullptr;
    if (held != nullptr) held->CancelButton();  // its cancel arrives as OnButtonUp
}

void ItemManager::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    auto* controller = dynamic_cast<BaseItemController*>(subject);
    if (controller == nullptr || !args.has_value()) return;

    // The pointer form of any_cast yields null unless the stored type matches exactly, so a sender
    // must pack a plain ScrollTouchController*, not a pointer to a derived type.
    if (auto* const* surface = std::any_cast<ScrollTouchController*>(&args)) {
        ScrollTouchController* touch = *surface;
        if (touch == nullptr) return;
        const bool scrolling = touch->TouchSubState == ScrollTouchSubStates::TouchScroll;
        switch (touch->TouchState) {
            case ScrollTouchStates::TouchStart:
                // Starting from TouchFail keeps a tap left over from the previous touch from
                // hiding this one's cancel.
                m_LastContainerSubState = ItemContainerTouchSubStates::TouchFail;
                OnScrollTouchBegin(touch);
                break;
            case ScrollTouchStates::TouchMove:
                if (scrolling) OnScrollTouchMove(touch);
                break;
            case ScrollTouchStates::TouchEnd:
                // Example: a container reports TouchTap, then the surface ends without scrolling.
                // The stored value is not TouchFail, so neither hook runs. Without a container
                // report it is still TouchFail and OnScrollTouchCancel runs.
                if (scrolling)
                    OnScrollTouchEnd(touch);
                else if (m_LastContainerSubState == ItemContainerTouchSubStates::TouchFail)
                    OnScrollTouchCancel(touch);
                break;
            case ScrollTouchStates::TouchFail:
                break;
        }
        return;
    }

    if (auto* const* item = std::any_cast<ItemContainer*>(&args)) {
        ItemContainer* container = *item;
        if (container == nullptr) return;
        m_LastContainerSubState = container->TouchSubState;
        switch (container->TouchState) {
            case ItemContainerTouchStates::TouchStart:
                OnItemTouchBegin(container);
                break;
            case ItemContainerTouchStates::TouchMove:
                if (container->TouchSubState == ItemContainerTouchSubStates::TouchDrag) OnItemTouchDrag(container);
                break;
            case ItemContainerTouchStates::TouchEnd:
                switch (container->TouchSubState) {
                    case ItemContainerTouchSubStates::TouchTap:
                        OnItemTouchTap(container);
                        break;
                    case ItemContainerTouchSubStates::TouchDrag:
                        OnItemTouchDrop(container);
                        break;
                    case ItemContainerTouchSubStates::TouchFail:
                        OnItemTouchCancel(container);
                        break;
                }
                break;
            case ItemContainerTouchStates::TouchFail:
                break;
        }
        return;
    }

    if (auto* const* pressed = std::any_cast<UIButton*>(&args)) {
        UIButton* button = *pressed;
        if (button == nullptr) return;
        switch (button->ButtonComponentState()) {
            case Input::ButtonComponentState::ButtonDown:
                OnButtonDown(button);
                break;
            case Input::ButtonComponentState::ButtonUp:
            // Release and cancel both end the hold and share one hook; an override that must tell
            // them apart can read the button's state.
            case Input::ButtonComponentState::ButtonCancel:
                OnButtonUp(button);
                break;
            case Input::ButtonComponentState::ButtonFire:
                OnButtonFire(button);
                break;
            case Input::ButtonComponentState::ButtonIdle:
                break;
        }
        return;
    }

    if (const auto* state = std::any_cast<ScrollItemNotifyState>(&args)) {
        // A controller of another type still reaches the hooks, but with a null entry, so
        // overrides must accept null.
        auto* list = dynamic_cast<ScrollItemController*>(controller);
        ScrollDataItem* selected = list != nullptr ? list->GetSelectedComponent() : nullptr;
        switch (*state) {
            case ScrollItemNotifyState::ItemSelected:
                OnScrollSelectItem(selected);
                break;
            case ScrollItemNotifyState::ItemSnapped:
                OnItemSnap(selected);
                break;
            case ScrollItemNotifyState::ScrollStarted:
                OnScrollStarted(selected);
                break;
            case ScrollItemNotifyState::ScrollFinished:
                OnScrollFinished();
                break;
        }
    }
}

void ItemManager::DescribeFields(Engine::FieldTable<ItemManager>& fields) {
    fields.Field("ScrollData", &ItemManager::ScrollData);
    fields.Field("SubjectsList", &ItemManager::SubjectsList);
}

}  // namespace Tamsel::UI::Scrollers
