/*
 * Lets an observer test a notification against a button pointer that may be null: the pointer is
 * checked first, then the button's own test of the same name decides.
 */
#include "framework/flow_ui/buttons/UIButtonExtensions.h"

#include "framework/flow_ui/buttons/UIButton.h"

namespace Tamsel::UI::UIButtonExtensions {

bool IsFired(const UIButton* button, const Patterns::Observer::ISubject* subject, const std::any& args) {
    // With a button given, a null subject or empty arguments also answer false.
    return button != nullptr && button->IsFired(subject, args);
}

bool IsDown(const UIButton* button, const Patterns::Observer::ISubject* subject, const std::any& args) {
    return button != nullptr && button->IsDown(subject, args);
}

bool IsUp(const UIButton* button, const Patterns::Observer::ISubject* subject, const std::any& args) {
    return button != nullptr && button->IsUp(subject, args);
}

bool IsCanceled(const UIButton* button, const Patterns::Observer::ISubject* subject, const std::any& args) {
    return button != nullptr && button->IsCanceled(subject, args);
}

}  // namespace Tamsel::UI::UIButtonExtensions
