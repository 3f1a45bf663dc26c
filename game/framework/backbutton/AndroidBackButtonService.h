// A screen's take-over of the device back button: an ordered chain of
// back-button actions. While it is installed (Initialize until CleanUp) the
// flow manager leaves every back press to it; a press runs the first action
// that applies and no other, and when none applies the app-quit
// confirmation opens. Subclasses fill the chain in PopulateActions.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/framework/backbutton/AndroidBackButtonAction.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Racing {

class AndroidBackButtonService {
public:
    static constexpr std::string_view UNHANDLED_ACTION_WARNING =
        "No valid back button actions. Defaulting to ExitToHomeScreen";

    AndroidBackButtonService() = default;
    virtual ~AndroidBackButtonService();
    AndroidBackButtonService(const AndroidBackButtonService&) = delete;
    AndroidBackButtonService& operator=(const AndroidBackButtonService&) = delete;

    /// Installs the press handler on the flow manager, fills the chain and
    /// initialises its actions; `initParameters` may be null.
    virtual void Initialize(const ParameterDictionary* initParameters);
    /// Removes the press handler (when the flow manager still exists), then
    /// cleans up every action; the chain itself stays.
    virtual void CleanUp();
    /// Appends the chain's actions; the base has none.
    virtual void PopulateActions() {}
    virtual void InitializeActions(const ParameterDictionary* initParameters);
    /// A back press: the first applicable action, else the quit confirmation.
    virtual void OnBackButtonFired();
    /// Opens a new app-quit confirmation and keeps it as the flow's quit dialog.
    void ExitToHomeScreen();

    /// Whether the press handler is installed.
    bool IsInstalled() const { return m_Installed; }
    const std::vector<std::unique_ptr<AndroidBackButtonAction>>& Actions() const { return m_Actions; }

    /// Replaces the service in `slot` with a new, initialised T.
    template <typename T>
    static T* Install(std::unique_ptr<AndroidBackButtonService>& slot) {
        Drop(slot);
        auto service = std::make_unique<T>();
        T* installed = service.get();
        slot = std::move(service);
        installed->Initialize(nullptr);
        return installed;
    }
    /// Cleans up and drops the service in `slot`, when there is one.
    static void Drop(std::unique_ptr<AndroidBackButtonService>& slot);

protected:
    /// Appends an action to the chain; a null one is left out.
    void AppendAction(std::unique_ptr<AndroidBackButtonAction> action) {
        if (action) m_Actions.push_back(std::move(action));
    }

    std::vector<std::unique_ptr<AndroidBackButtonAction>> m_Actions;  // the chain, in priority order

private:
    void RemoveHandler();

    bool m_Installed = false;
};

}  // namespace Tamsel::Racing
