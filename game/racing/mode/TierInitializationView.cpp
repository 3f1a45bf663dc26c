/*
 * Prepares the tier manager and then sends the flow onward, either to the benchmark or to a close.
 * The work is split over two view callbacks: loading makes the manager outlive its scene and
 * prewarms it, and opening asks whether a benchmark is required and triggers the matching action.
 */
#include "game/racing/mode/TierInitializationView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"

namespace Tamsel::Racing {

void TierInitializationView::DescribeFields(Engine::FieldTable<TierInitializationView>& fields) {
    fields.Field("m_TierManager", &TierInitializationView::m_TierManager);
    fields.Field("m_BenchmarkLoadingScreen", &TierInitializationView::m_BenchmarkLoadingScreen);
}

void TierInitializationView::OnViewLoaded(const ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    if (Tiers::TierManager* manager = m_TierManager.get()) {
        // Detached before it is marked persistent, so it no longer hangs under a parent that goes
        // away with the scene.
        manager->transform()->SetParent(nullptr, true);
        Engine::Object::DontDestroyOnLoad(manager->gameObject());
    }
    Tiers::TierManager::PrewarmInstance();
}

void TierInitializationView::OnViewOpened() {
    View::OnViewOpened();
    using Actions = GameConstants::FlowManagerConstants::Actions;
    const bool benchmark = Tiers::TierManager::BenchmarkRequired();
    m_RequestedAction = benchmark ? Actions::GO_TO_BENCHMARKING : Actions::CLOSE;
    // emplace keeps an existing entry, so a repeated opening needs an empty dictionary to take the
    // current loading screen.
    m_RequestedParameters.clear();
    if (benchmark && m_BenchmarkLoadingScreen.get() != nullptr)
        m_RequestedParameters.emplace(std::string(CUSTOM_LOADING_SCREEN), m_BenchmarkLoadingScreen.get());
    // The action and parameters are recorded even when no flow manager exists to receive them.
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(m_RequestedAction, m_RequestedParameters, {},
                                                     Engine::LoadSceneMode::Additive);
}

}  // namespace Tamsel::Racing
