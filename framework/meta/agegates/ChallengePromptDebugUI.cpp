/*
 * Shows the answer of a challenge on a label that Awake leaves active only in development builds.
 * SetDebugDisplay does nothing while the label is inactive.
 */
#include "framework/meta/agegates/ChallengePromptDebugUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/agegates/AgeGateChallenge.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::AgeGates {

void ChallengePromptDebugUI::DescribeFields(Engine::FieldTable<ChallengePromptDebugUI>& f) {
    f.Field("_text", &ChallengePromptDebugUI::_text);
}

void ChallengePromptDebugUI::Awake() { gameObject()->SetActive(BuildInfo::IsDevelopmentBuild()); }

void ChallengePromptDebugUI::SetDebugDisplay(const AgeGateChallenge* challenge) {
    if (!gameObject()->activeInHierarchy()) return;
    // A dynamic_cast of a null pointer gives null, so no challenge at all, a challenge without an
    // answer and an empty answer all hide the label in the same way.
    const auto* answerable = dynamic_cast<const IAnswerableChallenge*>(challenge);
    if (answerable == nullptr || answerable->Answer().empty()) {
        gameObject()->SetActive(false);
        return;
    }
    UI::TUIText* text = _text.get();
    if (text == nullptr) return;
    std::string shown;
    for (char c : answerable->Answer()) {
        shown += c;
        text->SetValue(shown);
    }
}

}  // namespace Tamsel::AgeGates
