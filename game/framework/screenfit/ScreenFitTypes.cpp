/*
 * Binds type names to the component, view and button classes of this part of the game, each under
 * the base class it is registered as.
 */
#include "game/framework/screenfit/ScreenFitTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/views/View.h"
#include "framework/flow_ui/views/ViewComponent.h"
#include "game/framework/backbutton/SceneBackButtonViewComponent.h"
#include "game/framework/popups/GenericMessagePopupView.h"
#include "game/framework/popups/SceneNodeUIButton.h"
#include "game/framework/screenfit/AspectRatioLists.h"
#include "game/framework/screenfit/AspectRatioTransform.h"
#include "game/framework/screenfit/ScaleByScreenRatio.h"
#include "game/framework/screenfit/SnapToScreenEdge.h"

namespace Tamsel::Racing {

// The names are plain strings that the compiler does not check against the classes, so renaming a
// class leaves its registered name as it was.
void RegisterScreenFitTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<PositionByAspectRatio, Engine::Behaviour>("PositionByAspectRatio");
    TypeRegistry::Register<ScaleByAspectRatio, Engine::Behaviour>("ScaleByAspectRatio");
    TypeRegistry::Register<ScaleByScreenRatio, Engine::Behaviour>("ScaleByScreenRatio");
    TypeRegistry::Register<AspectRatioTransform, Engine::Behaviour>("AspectRatioTransform");
    TypeRegistry::Register<SnapToScreenEdge, Engine::Behaviour>("SnapToScreenEdge");
    // From here the base differs from Engine::Behaviour: a view, a button and a view component.
    TypeRegistry::Register<GenericMessagePopupView, Flow::View>("GenericMessagePopupView");
    TypeRegistry::Register<SceneNodeUIButton, UI::UIButton>("SceneNodeUIButton");
    // This name carries a dotted namespace prefix, unlike the bare names above.
    TypeRegistry::Register<SceneBackButtonViewComponent, Flow::ViewComponent>(
        "Tamsel.Racing.SceneBackButtonViewComponent");
}

}  // namespace Tamsel::Racing
