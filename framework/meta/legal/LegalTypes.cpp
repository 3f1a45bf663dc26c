/*
 * Registers the package's types under fixed text names, each together with its base class. The
 * names are written out by hand, so renaming a C++ class does not change the name it is registered
 * under, while editing a string does. The whole list runs once, however often RegisterLegalTypes
 * is called.
 */
#include "framework/meta/legal/LegalTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/legal/LegalInitializer.h"
#include "framework/meta/legal/LegalLayout.h"
#include "framework/meta/legal/LegalLink.h"
#include "framework/meta/legal/LegalPopupConfiguration.h"
#include "framework/meta/legal/LegalPromptView.h"
#include "framework/meta/legal/LegalView.h"
#include "framework/meta/legal/LinkHandler.h"
#include "framework/meta/legal/OpenLinkButtonEffect.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"

namespace Tamsel::Legal {

void RegisterLegalTypes() {
    // The function's own address identifies this list, so a second call returns here before it
    // registers a name twice.
    if (!Engine::FirstRegistration(&RegisterLegalTypes)) return;
    // The age gate package keeps its own list; calling it here means that registering the legal
    // types brings in the gate types as well.
    AgeGates::RegisterAgeGateTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<LegalPopupConfiguration, Engine::DataAsset>("Tamsel.Legal.LegalPopupConfiguration");
    TypeRegistry::Register<Initialization::LegalInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Legal.Initialization.LegalInitializer");
    TypeRegistry::Register<Views::LegalView, Flow::View>("Tamsel.Legal.Views.LegalView");
    TypeRegistry::Register<Views::LegalPromptView, Tamsel::UI::Views::Dialogs::DialogPromptView>(
        "Tamsel.Legal.Views.LegalPromptView");
    TypeRegistry::Register<Legal::UI::LegalLink, Engine::Behaviour>("Tamsel.Legal.UI.LegalLink");
    TypeRegistry::Register<Legal::UI::OpenLinkButtonEffect, Tamsel::UI::TUIButtonEffect>(
        "Tamsel.Legal.UI.OpenLinkButtonEffect");
    // The base named here is OpenLinkButtonEffect, registered just above, and not TUIButtonEffect
    // as for its neighbours. Keep the two in this order, so that the base is already known.
    TypeRegistry::Register<Legal::UI::ESRBButtonEffect, Legal::UI::OpenLinkButtonEffect>(
        "Tamsel.Legal.UI.ESRBButtonEffect");
    TypeRegistry::Register<Legal::UI::TelemetryEventButtonEffect, Tamsel::UI::TUIButtonEffect>(
        "Tamsel.Legal.UI.TelemetryEventButtonEffect");
    TypeRegistry::Register<Legal::UI::LinkHandler, Engine::Behaviour>("Tamsel.Legal.UI.LinkHandler");
    TypeRegistry::Register<Legal::UI::AspectRatioHeightScaler, Engine::UIBehaviour>(
        "Tamsel.Legal.UI.AspectRatioHeightScaler");
    TypeRegistry::Register<Legal::UI::RelativeHeightScaler, Engine::UIBehaviour>(
        "Tamsel.Legal.UI.RelativeHeightScaler");
    TypeRegistry::Register<Legal::UI::UIScaleToParent, Engine::UIBehaviour>("Tamsel.Legal.UI.UIScaleToParent");
    TypeRegistry::Register<Legal::UI::UnderlineResizer, Engine::UIBehaviour>("Tamsel.Legal.UI.UnderlineResizer");
    // This name starts with "Tamsel.LegalRequirements", so a search for the prefix "Tamsel.Legal."
    // finds the other types here but not this one.
    TypeRegistry::Register<LegalRequirements::Popup::AdjustTextBasedOnLocale, Engine::Behaviour>(
        "Tamsel.LegalRequirements.Popup.AdjustTextBasedOnLocale");
}

}  // namespace Tamsel::Legal
