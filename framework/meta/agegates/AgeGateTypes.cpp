/*
 * Registers the gates' classes with the engine's type registry, each under a dotted name and with
 * its base class. The shared UI types go first, then the configuration and start-up module, the
 * screen's parts, the gates and their view, and last the Legacy set. The order runs from base to
 * derived, so a gate class that serves as a base is registered before the classes built on it.
 */
#include "framework/meta/agegates/AgeGateTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateEventSystemInitializer.h"
#include "framework/meta/agegates/AgeGateInitializer.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/AgeGateNavigationLayout.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/agegates/AgeGateViewUi.h"
#include "framework/meta/agegates/ChallengePromptDebugUI.h"
#include "framework/meta/agegates/ExitGateGraphics.h"
#include "framework/meta/agegates/LegacyAgeGateControls.h"
#include "framework/meta/agegates/LegacyAgeGateViews.h"
#include "framework/meta/agegates/MixedAudienceAgeGate.h"
#include "framework/meta/agegates/PressedButtonEffect.h"
#include "framework/meta/ui/TUITypes.h"

namespace Tamsel::AgeGates {

void RegisterAgeGateTypes() {
    // The function's own address is the key, so a second call returns here and registers nothing
    // twice.
    if (!Engine::FirstRegistration(&RegisterAgeGateTypes)) return;
    // Runs ahead of the lines below because several of them name a UI class as their base, such as
    // UI::TUIButton and UI::TUIView.
    UI::RegisterTUITypes();
    using Engine::TypeRegistry;
    // The first template argument is the class, the second its base. The string is the registered
    // name and is written by hand, so renaming the class does not change it.
    TypeRegistry::Register<AgeGateConfiguration, Engine::DataAsset>("Tamsel.AgeGates.AgeGateConfiguration");
    TypeRegistry::Register<AgeGateInitializer, Initialization::ModuleInitializer>("Tamsel.AgeGates.AgeGateInitializer");
    TypeRegistry::Register<AgeGateKeypadButton, UI::TUIButton>("Tamsel.AgeGates.AgeGateKeypadButton");
    TypeRegistry::Register<AgeGateKeypad, Engine::Behaviour>("Tamsel.AgeGates.AgeGateKeypad");
    TypeRegistry::Register<AgeGateLabels, Engine::Behaviour>("Tamsel.AgeGates.AgeGateLabels");
    TypeRegistry::Register<AgeGateViewUi, Engine::Behaviour>("Tamsel.AgeGates.AgeGateViewUi");
    TypeRegistry::Register<ChallengePromptDebugUI, Engine::Behaviour>("Tamsel.AgeGates.ChallengePromptDebugUI");
    TypeRegistry::Register<PressedButtonEffect, UI::TUIButtonEffect>("Tamsel.AgeGates.PressedButtonEffect");
    TypeRegistry::Register<ExitGateTitleText, Engine::Behaviour>("Tamsel.AgeGates.ExitGateTitleText");
    TypeRegistry::Register<ExitGateShirtGraphic, Engine::Behaviour>("Tamsel.AgeGates.ExitGateShirtGraphic");
    TypeRegistry::Register<AgeGateNavigationLayout, UI::NavigationLayout>("Tamsel.AgeGates.AgeGateNavigationLayout");
    TypeRegistry::Register<AgeGateEventSystemInitializer, Engine::Behaviour>(
        "Tamsel.AgeGates.AgeGateEventSystemInitializer");
    TypeRegistry::Register<AgeGate, Engine::Behaviour>("Tamsel.AgeGates.AgeGate");
    // Its base is AgeGate, so this line stays below the one that registers AgeGate.
    TypeRegistry::Register<MixedAudienceAgeGate, AgeGate>("Tamsel.AgeGates.MixedAudienceAgeGate");
    TypeRegistry::Register<AgeGateView, UI::TUIView>("Tamsel.AgeGates.AgeGateView");

    namespace LegacyUI = Legacy::UI;
    namespace LegacyViews = Legacy::Views;
    // The names from here on carry a Legacy.UI or Legacy.Views part, which keeps
    // Legacy.Views.AgeGateView apart from the AgeGateView registered above.
    TypeRegistry::Register<LegacyUI::LegacyAgeGateKeypad, Engine::Behaviour>(
        "Tamsel.AgeGates.Legacy.UI.LegacyAgeGateKeypad");
    TypeRegistry::Register<LegacyUI::LegacyAgeGateLabels, Engine::Behaviour>(
        "Tamsel.AgeGates.Legacy.UI.LegacyAgeGateLabels");
    TypeRegistry::Register<LegacyUI::LegacyAgeGateViewUi, Engine::Behaviour>(
        "Tamsel.AgeGates.Legacy.UI.LegacyAgeGateViewUi");
    // Builds on the plain AgeGateView. Like NumberAgeGateView below, it is marked NoFactory and
    // serves as a base for later entries.
    TypeRegistry::Register<LegacyViews::AgeGateView, AgeGateView>("Tamsel.AgeGates.Legacy.Views.AgeGateView",
                                                                  Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<LegacyViews::NumberAgeGateView, LegacyViews::AgeGateView>(
        "Tamsel.AgeGates.Legacy.Views.NumberAgeGateView", Engine::eTypeFlags::NoFactory);
    // The four views from here on share NumberAgeGateView, so their chain runs through both
    // NoFactory classes before it reaches the plain AgeGateView.
    TypeRegistry::Register<LegacyViews::BirthYearAgeGateView, LegacyViews::NumberAgeGateView>(
        "Tamsel.AgeGates.Legacy.Views.BirthYearAgeGateView");
    TypeRegistry::Register<LegacyViews::MultiplicationAgeGateView, LegacyViews::NumberAgeGateView>(
        "Tamsel.AgeGates.Legacy.Views.MultiplicationAgeGateView");
    TypeRegistry::Register<LegacyViews::SequenceAgeGateView, LegacyViews::NumberAgeGateView>(
        "Tamsel.AgeGates.Legacy.Views.SequenceAgeGateView");
    TypeRegistry::Register<LegacyViews::YearsAgeOldGateView, LegacyViews::NumberAgeGateView>(
        "Tamsel.AgeGates.Legacy.Views.YearsAgeOldGateView");
}

}  // namespace Tamsel::AgeGates
