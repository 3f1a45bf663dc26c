// The older form of the ad warning: a keypad birth-year gate screen that
// can show a message box instead of the keypad, and that leads to the main
// menu. When no warning is due it shows neither and passes at once. A
// failed answer quits the app when the plain setting
// "ExitOnAdvertisementAgeGateFail" asks for it (by default it does); so
// does the close button, whose default is not to.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/agegates/LegacyAgeGateViews.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Advertisement {

class AdvertisementAgeGate : public AgeGates::Legacy::Views::BirthYearAgeGateView {
public:
    static constexpr std::string_view PASSED_ADVERTISEMENT_AGEGATE = "PASSED_ADVERTISEMENT_AGEGATE";
    static constexpr std::string_view ExitOnFailKey = "ExitOnAdvertisementAgeGateFail";
    static constexpr std::string_view UseMessageBoxKey = "UseMessageBox";
    static constexpr std::string_view CloseActionKey = "CLOSE";

    Engine::Ref<Engine::GameObject> m_AgeGateObject;
    Engine::Ref<Engine::GameObject> m_MessageBox;

    AdvertisementAgeGate() { NumberOfFailsAllowed = 1; }

    std::string_view NextViewKey() const { return "GO_TO_MAIN_MENU"; }
    bool SkipsAdCheck() const { return m_SkipAdCheck; }
    bool UsesMessageBox() const { return m_UseMessageBox; }

    void Awake() override;
    void LateUpdate() override;
    /// A button of the screen was pressed: the close button answers as a refusal.
    void OnNotify(std::string_view actionKey);

    static void DescribeFields(Engine::FieldTable<AdvertisementAgeGate>& f);

protected:
    void OnSuccess() override;
    void OnFailed() override;
    void OnCancelled() override;

private:
    void GoToMainMenu();

    bool m_SkipAdCheck = false;
    bool m_UseMessageBox = true;
    bool m_Closed = false;
};

}  // namespace Tamsel::Advertisement
