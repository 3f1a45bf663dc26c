// The endless runner's score screen ("GO_TO_ENDLESS_RUNNER_SCORE", over the
// endless scene): the score sequence set up while the view loads, started
// once loaded and cleaned up when the view closes; the best-score label is
// the localised text of its key, upper-cased, followed by ": ".
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

class EndlessRunnerScoreSequence;

class EndlessScoreSceneView : public Flow::View {
public:
    static constexpr std::string_view BEST_SCORE_FALLBACK = "BEST SCORE";

    // --- Set with the scene
    Engine::Ref<EndlessRunnerScoreSequence> m_Sequence;
    Engine::Ref<UI::Components::Text::BoundedText> m_BestScoreText;
    std::string m_BestScoreTextKey = "ENDLESS_BEST_SCORE";

    void OnViewLoading(const Flow::ParameterDictionary& parameters) override;
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void CloseView(const Flow::ParameterDictionary& parameters) override;

    static void DescribeFields(Engine::FieldTable<EndlessScoreSceneView>& f);
};

}  // namespace Tamsel::Racing
