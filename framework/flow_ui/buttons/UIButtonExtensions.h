// Tests an observer makes of a notification it received: whether it is the
// given button's fire, press, release or cancel. A missing button answers false.
#pragma once

#include <any>

#include "framework/core/patterns/observer/ISubject.h"

namespace Tamsel::UI {

class UIButton;

namespace UIButtonExtensions {

bool IsFired(const UIButton* button, const Patterns::Observer::ISubject* subject, const std::any& args);
bool IsDown(const UIButton* button, const Patterns::Observer::ISubject* subject, const std::any& args);
bool IsUp(const UIButton* button, const Patterns::Observer::ISubject* subject, const std::any& args);
bool IsCanceled(const UIButton* button, const Patterns::Observer::ISubject* subject, const std::any& args);

}  // namespace UIButtonExtensions

}  // namespace Tamsel::UI
