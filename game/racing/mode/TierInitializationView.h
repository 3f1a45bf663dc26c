// The start-up flow's device-tier check screen (its scene holds the tier manager).
// It holds what the check does: once its scene has loaded it detaches the
// tier manager's object, keeps it across scene loads and wakes the manager;
// once it has opened it measures the tier ("GO_TO_BENCHMARKING", with its
// benchmark loading screen as "CustomLoadingScreen" when it has one) when the
// benchmark is required, else closes ("CLOSE"), both loading additively.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "framework/flow_ui/views/View.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing {

class TierInitializationView : public Flow::View {
public:
    using ParameterDictionary = Flow::ParameterDictionary;
    /// The flow parameter that names the loading screen of one change.
    static constexpr std::string_view CUSTOM_LOADING_SCREEN = "CustomLoadingScreen";

    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void OnViewOpened() override;

    /// The action the view asked the flow for when it opened (empty before).
    std::string_view RequestedAction() const { return m_RequestedAction; }
    /// Its parameters (the loading screen of the benchmark, as a Flow::LoadingScreens::LoadingScreen*).
    const ParameterDictionary& RequestedParameters() const { return m_RequestedParameters; }
    /// The manager the scene document links; set by hand where no document does.
    void SetTierManager(Tiers::TierManager* manager) { m_TierManager = manager; }
    void SetBenchmarkLoadingScreen(Flow::LoadingScreens::LoadingScreen* screen) { m_BenchmarkLoadingScreen = screen; }

    static void DescribeFields(Engine::FieldTable<TierInitializationView>& fields);

private:
    Engine::Ref<Tiers::TierManager> m_TierManager;  // the manager of the view's scene
    Engine::Ref<Flow::LoadingScreens::LoadingScreen>
        m_BenchmarkLoadingScreen;  // shown on the way to the benchmark; optional
    std::string_view m_RequestedAction;
    ParameterDictionary m_RequestedParameters;
};

}  // namespace Tamsel::Racing
