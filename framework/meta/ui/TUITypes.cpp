/*
 * Enters the styled UI classes into the engine's type registry under fixed dotted names, each
 * paired with a base class. One function does it in a single pass: it checks that it has not run
 * before, lets the flow UI package register its types, then adds its own entries family by family.
 * Bases that belong to this package stand above the types that extend them; keep that order when
 * adding an entry. Three of those bases are entered without a factory. The names are literals, so
 * renaming a C++ class does not change the name it is registered under.
 */
#include "framework/meta/ui/TUITypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/meta/ui/buttons/FlowButtonEffect.h"
#include "framework/meta/ui/buttons/ScaleButtonEffect.h"
#include "framework/meta/ui/buttons/SoundButtonEffect.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/buttons/TUIButtonAds.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"
#include "framework/meta/ui/buttons/TelemetryButtonEffect.h"
#include "framework/meta/ui/canvas/TUICanvas.h"
#include "framework/meta/ui/canvas/TUITouchBlocker.h"
#include "framework/meta/ui/controls/TUIAutoScroller.h"
#include "framework/meta/ui/controls/TUIExpandableLayoutElement.h"
#include "framework/meta/ui/controls/TUIExpandableSection.h"
#include "framework/meta/ui/controls/TUISlider.h"
#include "framework/meta/ui/controls/TUIStyledImages.h"
#include "framework/meta/ui/controls/TUIWrappers.h"
#include "framework/meta/ui/elements/UIElementBehaviour.h"
#include "framework/meta/ui/graphics/GraphicFader.h"
#include "framework/meta/ui/graphics/SpriteSwapper.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/graphics/TUIImagePool.h"
#include "framework/meta/ui/graphics/TUITextPool.h"
#include "framework/meta/ui/graphics/TamselGamesImage.h"
#include "framework/meta/ui/input/TUIEventSystem.h"
#include "framework/meta/ui/input/TUIEventSystemController.h"
#include "framework/meta/ui/layout/AspectRatioTransform.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"
#include "framework/meta/ui/layout/GridLayoutGroupScaler.h"
#include "framework/meta/ui/layout/LayoutFinalizer.h"
#include "framework/meta/ui/layout/OrientationSpecificScaler.h"
#include "framework/meta/ui/layout/SafeAreaPadding.h"
#include "framework/meta/ui/layout/SplitLayoutGroup.h"
#include "framework/meta/ui/layout/TamselUICanvasSetup.h"
#include "framework/meta/ui/navigation/InitializeFirstSelected.h"
#include "framework/meta/ui/navigation/NavigationGroup.h"
#include "framework/meta/ui/navigation/NavigationLayout.h"
#include "framework/meta/ui/startup/TUIModuleInitializer.h"
#include "framework/meta/ui/startup/TamselUIConfiguration.h"
#include "framework/meta/ui/styles/ButtonStyler.h"
#include "framework/meta/ui/styles/GraphicColorStyler.h"
#include "framework/meta/ui/styles/TUIStyle.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"
#include "framework/meta/ui/styles/TextFieldStyler.h"
#include "framework/meta/ui/texts/LocalizedTextContent.h"
#include "framework/meta/ui/texts/TUICurvedText.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/texts/TUITextContent.h"
#include "framework/meta/ui/toggles/TUIToggle.h"
#include "framework/meta/ui/toggles/TUIToggleButton.h"
#include "framework/meta/ui/toggles/TUIToggleGroup.h"
#include "framework/meta/ui/toggles/TUIToggleSwitch.h"
#include "framework/meta/ui/transitions/MoveTransitionAsset.h"
#include "framework/meta/ui/transitions/PulseTransitionAsset.h"
#include "framework/meta/ui/transitions/ScaleTransitionAsset.h"
#include "framework/meta/ui/views/TUIView.h"
#include "framework/meta/ui/views/dialogs/DialogNavigationLayout.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"

namespace Tamsel::UI {

// The two paths come from constants on TUIStyle and TUIView, so a changed path is picked up here
// without a second edit.
RALLUX_CONTENT_NAMES(DataAsset, TUIStyle::ResourcePath, TUIView::DefaultStylePath);

void RegisterTUITypes() {
    // The function's own address is the key for the once-only check. A second call, for instance
    // from two packages that both depend on this one, gets false here and returns before it
    // touches the registry, so callers need no flag of their own.
    if (!Engine::FirstRegistration(&RegisterTUITypes)) return;
    // Stands after the check, so repeated calls do not reach it either, and before the entries
    // below, because TUIView names Flow::View as its base and that type comes from the flow UI
    // package.
    Flow::RegisterFlowUiTypes();
    using Engine::TypeRegistry;
    // The first template argument is the class, the second the base it is registered with, and the
    // string its registered name. The style resource and the style are separate data assets;
    // neither is entered as the other's base.
    TypeRegistry::Register<TUIStyleResource, Engine::DataAsset>("Tamsel.UI.TUIStyleResource");
    TypeRegistry::Register<TUIStyle, Engine::DataAsset>("Tamsel.UI.TUIStyle");
    TypeRegistry::Register<TUIButton, Engine::Button>("Tamsel.UI.TUIButton");
    // Based on TUIButton rather than on Engine::Button, so the ads button inherits the styled
    // button's tinting and event raising.
    TypeRegistry::Register<TUIButtonAds, TUIButton>("Tamsel.UI.TUIButtonAds");
    // NoFactory marks a base that the registry knows but does not create by name. The effect
    // classes below carry no such flag and name this one as their base.
    TypeRegistry::Register<TUIButtonEffect, Engine::Behaviour>("Tamsel.UI.TUIButtonEffect",
                                                               Engine::eTypeFlags::NoFactory);
    // The four effect names carry a ButtonEffects segment that has no C++ namespace behind it:
    // FlowButtonEffect is declared directly in Tamsel::UI. The registered name therefore cannot be
    // worked out from the class, and the segment has to be written by hand for a new effect of
    // this kind.
    TypeRegistry::Register<FlowButtonEffect, TUIButtonEffect>("Tamsel.UI.ButtonEffects.FlowButtonEffect");
    TypeRegistry::Register<ScaleButtonEffect, TUIButtonEffect>("Tamsel.UI.ButtonEffects.ScaleButtonEffect");
    TypeRegistry::Register<SoundButtonEffect, TUIButtonEffect>("Tamsel.UI.ButtonEffects.SoundButtonEffect");
    TypeRegistry::Register<TelemetryButtonEffect, TUIButtonEffect>("Tamsel.UI.ButtonEffects.TelemetryButtonEffect");
    // Toggles have their own engine base and do not extend TUIButton. Button effects reach both
    // families through the ITUIButton interface, so nothing in these entries ties a toggle to a
    // button.
    TypeRegistry::Register<TUIToggle, Engine::Toggle>("Tamsel.UI.TUIToggle");
    TypeRegistry::Register<TUIToggleButton, TUIToggle>("Tamsel.UI.TUIToggleButton");
    TypeRegistry::Register<TUIToggleSwitch, TUIToggle>("Tamsel.UI.TUIToggleSwitch");
    TypeRegistry::Register<TUIToggleGroup, Engine::ToggleGroup>("Tamsel.UI.TUIToggleGroup");
    TypeRegistry::Register<TUISlider, Engine::Slider>("Tamsel.UI.TUISlider");
    TypeRegistry::Register<TUILayoutElement, Engine::LayoutElement>("Tamsel.UI.TUILayoutElement");
    // Goes through TUILayoutElement, so it stands below that entry. The expandable section and its
    // overlay that follow are plain behaviours with no base in this package.
    TypeRegistry::Register<TUIExpandableLayoutElement, TUILayoutElement>("Tamsel.UI.TUIExpandableLayoutElement");
    TypeRegistry::Register<TUIExpandableSection, Engine::Behaviour>("Tamsel.UI.TUIExpandableSection");
    TypeRegistry::Register<TUIExpandableSectionOverlay, Engine::Behaviour>("Tamsel.UI.TUIExpandableSectionOverlay");
    TypeRegistry::Register<TUIAutoScroller, Engine::Behaviour>("Tamsel.UI.TUIAutoScroller");
    TypeRegistry::Register<TUIBackground, Engine::Behaviour>("Tamsel.UI.TUIBackground");
    TypeRegistry::Register<TUIDropdown, Engine::Dropdown>("Tamsel.UI.TUIDropdown");
    TypeRegistry::Register<TUIMask, Engine::Mask>("Tamsel.UI.TUIMask");
    TypeRegistry::Register<TUIRectMask2D, Engine::RectMask2D>("Tamsel.UI.TUIRectMask2D");
    TypeRegistry::Register<TUIScrollRect, Engine::ScrollRect>("Tamsel.UI.TUIScrollRect");
    TypeRegistry::Register<NavigationGroup, Engine::Behaviour>("Tamsel.UI.NavigationGroup");
    // Another base without a factory; the dialog layout in the next entry is the one that can be
    // created by name.
    TypeRegistry::Register<NavigationLayout, Engine::Behaviour>("Tamsel.UI.NavigationLayout",
                                                                Engine::eTypeFlags::NoFactory);
    // Here the extra Views.Dialogs segment does match a nested C++ namespace, unlike the segment
    // in the button effect names.
    TypeRegistry::Register<Views::Dialogs::DialogNavigationLayout, NavigationLayout>(
        "Tamsel.UI.Views.Dialogs.DialogNavigationLayout");
    TypeRegistry::Register<InitializeFirstSelected, Engine::Behaviour>("Tamsel.UI.InitializeFirstSelected");
    TypeRegistry::Register<ButtonStyler, Engine::Behaviour>("Tamsel.UI.ButtonStyler");
    TypeRegistry::Register<GraphicColorStyler, Engine::Behaviour>("Tamsel.UI.GraphicColorStyler");
    TypeRegistry::Register<TextFieldStyler, Engine::Behaviour>("Tamsel.UI.TextFieldStyler");

    // The shared base gives move, scale and pulse assets a common type to be referred to by; only
    // those three are entered as creatable.
    TypeRegistry::Register<TransitionAsset, Engine::DataAsset>("Tamsel.UI.TransitionAsset",
                                                               Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<MoveTransitionAsset, TransitionAsset>("Tamsel.UI.MoveTransitionAsset");
    TypeRegistry::Register<ScaleTransitionAsset, TransitionAsset>("Tamsel.UI.ScaleTransitionAsset");
    TypeRegistry::Register<PulseTransitionAsset, TransitionAsset>("Tamsel.UI.PulseTransitionAsset");

    TypeRegistry::Register<TUIEventSystem, Engine::EventSystem>("Tamsel.UI.TUIEventSystem");
    TypeRegistry::Register<TUIEventSystemController, Engine::Behaviour>("Tamsel.UI.TUIEventSystemController");
    TypeRegistry::Register<UIElementBehaviour, Engine::Behaviour>("Tamsel.UI.UIElementBehaviour");
    TypeRegistry::Register<TUICanvas, Engine::Behaviour>("Tamsel.UI.TUICanvas");
    TypeRegistry::Register<TUITouchBlocker, Input::TouchBlocker>("Tamsel.UI.TUITouchBlocker");
    TypeRegistry::Register<TUIView, Flow::View>("Tamsel.UI.TUIView");
    // A dialog prompt is registered through a chain of three: DialogPromptView, then TUIView, then
    // Flow::View.
    TypeRegistry::Register<Views::Dialogs::DialogPromptView, TUIView>("Tamsel.UI.Views.Dialogs.DialogPromptView");

    TypeRegistry::Register<TUIText, Engine::Text>("Tamsel.UI.TUIText");
    TypeRegistry::Register<TUICurvedText, TUIText>("Tamsel.UI.TUICurvedText");
    // A UIBehaviour, while the localized content after it is a plain Behaviour. Neither is based
    // on the other or on TUIText, so they are components of their own and not kinds of text.
    TypeRegistry::Register<TUITextContent, Engine::UIBehaviour>("Tamsel.UI.TUITextContent");
    TypeRegistry::Register<LocalizedTextContent, Engine::Behaviour>("Tamsel.UI.LocalizedTextContent");
    TypeRegistry::Register<TUIImage, Engine::Image>("Tamsel.UI.TUIImage");
    TypeRegistry::Register<TUIGrayscaleImage, TUIImage>("Tamsel.UI.TUIGrayscaleImage");
    // A slider handle is an image by type; these entries hold no link between it and TUISlider.
    TypeRegistry::Register<TUISliderHandle, TUIImage>("Tamsel.UI.TUISliderHandle");
    // Both pools share a base from the framework's pooling package, not from the engine.
    TypeRegistry::Register<TUIImagePool, Patterns::Pooling::SceneNodePool>("Tamsel.UI.TUIImagePool");
    TypeRegistry::Register<TUITextPool, Patterns::Pooling::SceneNodePool>("Tamsel.UI.TUITextPool");
    TypeRegistry::Register<GraphicFader, Engine::Behaviour>("Tamsel.UI.GraphicFader");
    TypeRegistry::Register<SpriteSwapper, Engine::Behaviour>("Tamsel.UI.SpriteSwapper");
    TypeRegistry::Register<TamselGamesImage, Engine::Behaviour>("Tamsel.UI.TamselGamesImage");
    TypeRegistry::Register<AspectRatioTransform, Engine::Behaviour>("Tamsel.UI.AspectRatioTransform");
    TypeRegistry::Register<OrientationSpecificScaler, Engine::Behaviour>("Tamsel.UI.OrientationSpecificScaler");
    TypeRegistry::Register<SafeAreaPadding, Engine::Behaviour>("Tamsel.UI.SafeAreaPadding");
    // The scaler is not a layout group itself, while SplitLayoutGroup in the next entry is one, by
    // way of the engine's horizontal group.
    TypeRegistry::Register<GridLayoutGroupScaler, Engine::UIBehaviour>("Tamsel.UI.GridLayoutGroupScaler");
    TypeRegistry::Register<SplitLayoutGroup, Engine::HorizontalLayoutGroup>("Tamsel.UI.SplitLayoutGroup");
    TypeRegistry::Register<CanvasElementEvents, Engine::UIBehaviour>("Tamsel.UI.CanvasElementEvents");
    TypeRegistry::Register<LayoutFinalizer, Engine::UIBehaviour>("Tamsel.UI.LayoutFinalizer");
    TypeRegistry::Register<TamselUICanvasSetup, Engine::Behaviour>("Tamsel.UI.TamselUICanvasSetup");

    // The configuration is a data asset, the same type that button effects receive in
    // OnConfigurationUpdated. The module settings and initializer after it take their bases from
    // the initialization package instead of the engine.
    TypeRegistry::Register<TamselUIConfiguration, Engine::DataAsset>("Tamsel.UI.TamselUIConfiguration");
    TypeRegistry::Register<TUIModuleSettings, Initialization::ModuleSettings>("Tamsel.UI.TUIModuleSettings");
    TypeRegistry::Register<TUIModuleInitializer, Initialization::ModuleInitializer>("Tamsel.UI.TUIModuleInitializer");
}

}  // namespace Tamsel::UI
