/*
 * Ties the widget classes to the names by which scene documents refer to them, each together with
 * a base type.
 */
#include "game/framework/ui/EliteWidgetTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/input/TouchPad.h"
#include "game/framework/input/UIButtonHoldCanceller.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/framework/ui/EliteUIToggleButton.h"

namespace Tamsel::Racing {

void RegisterEliteWidgetTypes() {
    using Engine::TypeRegistry;
    // The text is the key that documents use, so changing it cuts off the documents that name it.
    TypeRegistry::Register<EliteUIButton, UI::ActionUIButton>("Tamsel.Racing.EliteUIButton");
    TypeRegistry::Register<HeldStateUIButton, EliteUIButton>("Tamsel.Racing.HeldStateUIButton");
    TypeRegistry::Register<EliteUIToggleButton, UI::UIToggleButton>("Tamsel.Racing.EliteUIToggleButton");
    // The base given here is Behaviour, although the class derives directly from SubjectObserver.
    TypeRegistry::Register<EliteUIPanel, Engine::Behaviour>("Tamsel.Racing.EliteUIPanel");
    TypeRegistry::Register<TouchPad, Engine::Behaviour>("Tamsel.Racing.TouchPad");
    TypeRegistry::Register<UIButtonHoldCanceller, Engine::Behaviour>("Tamsel.Racing.UIButtonHoldCanceller");
}

}  // namespace Tamsel::Racing
