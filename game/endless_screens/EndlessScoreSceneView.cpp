/*
 * Ties the score sequence to the view's lifecycle, with each override also running its Flow::View
 * counterpart. The order differs by stage: setup and cleanup come before the base call, the start
 * comes after it. The sequence and the label are independent, so a null reference skips only its
 * own part.
 */
#include "game/endless_screens/EndlessScoreSceneView.h"

#include <cctype>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/endless_screens/EndlessRunnerScoreSequence.h"

namespace Tamsel::Racing {

void EndlessScoreSceneView::DescribeFields(Engine::FieldTable<EndlessScoreSceneView>& f) {
    // The string is the field's name in the table, separate from the member pointer, so renaming
    // the member in C++ need not change it.
    f.Field("m_Sequence", &EndlessScoreSceneView::m_Sequence);
    f.Field("m_BestScoreText", &EndlessScoreSceneView::m_BestScoreText);
    f.Field("m_BestScoreTextKey", &EndlessScoreSceneView::m_BestScoreTextKey);
}

void EndlessScoreSceneView::OnViewLoading(const Flow::ParameterDictionary& parameters) {
    if (EndlessRunnerScoreSequence* sequence = m_Sequence.get()) sequence->Initialize();
    if (UI::Components::Text::BoundedText* label = m_BestScoreText.get()) {
        // An uppercase fallback of "BEST SCORE" passes through the loop unchanged and ends as
        // "BEST SCORE: ".
        std::string text = UI::Components::Text::LocalizedTextUtility::GetLocalizedText(
            m_BestScoreTextKey, std::string(BEST_SCORE_FALLBACK));
        // ASCII upper case: the shipped labels are ASCII; other letters stay as written.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        label->UpdateText(text + ": ");
    }
    Flow::View::OnViewLoading(parameters);
}

void EndlessScoreSceneView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    Flow::View::OnViewLoaded(parameters);
    // Relies on OnViewLoading having already run Initialize on the same sequence.
    if (EndlessRunnerScoreSequence* sequence = m_Sequence.get()) sequence->StartSequence();
}

void EndlessScoreSceneView::CloseView(const Flow::ParameterDictionary& parameters) {
    if (EndlessRunnerScoreSequence* sequence = m_Sequence.get()) sequence->CleanUp();
    Flow::View::CloseView(parameters);
}

}  // namespace Tamsel::Racing
