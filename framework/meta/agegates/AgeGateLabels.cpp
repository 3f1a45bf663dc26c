/*
 * Gives the label component its field list and the two helpers through which its getters and
 * setters pass, so that a missing text object is handled in one place.
 */
#include "framework/meta/agegates/AgeGateLabels.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::AgeGates {

void AgeGateLabels::DescribeFields(Engine::FieldTable<AgeGateLabels>& f) {
    f.Field("_bottomTitleText", &AgeGateLabels::_bottomTitleText);
    f.Field("_challengePromptText", &AgeGateLabels::_challengePromptText);
    f.Field("_detailedMessage", &AgeGateLabels::_detailedMessage);
    f.Field("_middleTitleText", &AgeGateLabels::_middleTitleText);
    f.Field("_titleText", &AgeGateLabels::_titleText);
    f.Field("_topTitleText", &AgeGateLabels::_topTitleText);
    f.Field("_userInputText", &AgeGateLabels::_userInputText);
}

// Replaces three of the seven references; the other titles and the detailed message keep theirs.
void AgeGateLabels::SetTexts(UI::TUIText* title, UI::TUIText* challengePrompt, UI::TUIText* userInput) {
    _titleText = Engine::Ref<UI::TUIText>(title);
    _challengePromptText = Engine::Ref<UI::TUIText>(challengePrompt);
    _userInputText = Engine::Ref<UI::TUIText>(userInput);
}

std::string AgeGateLabels::Read(const Engine::Ref<UI::TUIText>& text) {
    // A missing text reads as an empty string, so callers cannot tell it from an empty one.
    return text.get() != nullptr ? text.get()->Value() : std::string();
}

void AgeGateLabels::Write(const Engine::Ref<UI::TUIText>& text, std::string_view value) {
    UI::TUIText* label = text.get();
    if (label == nullptr) return;
    // Also runs for an empty value, so the old text does not stay behind in the hidden object.
    label->SetValue(std::string(value));
    label->gameObject()->SetActive(!value.empty());
}

}  // namespace Tamsel::AgeGates
