/*
 * Lets the older screens run on the shared gate code by adding the parts it needs to their own
 * game object. Awake works from the most derived class inwards: a number view adds its keypad and
 * labels, AgeGateView adds the gate and the view UI, and only then does the shared view's Awake
 * run. On loading, the shared view handles the request first, and the retry count and
 * ConfigureChallenge then adjust the challenge. Results come back through the gate's
 * ResultReceived event and go to one of three handlers.
 */
#include "framework/meta/agegates/LegacyAgeGateViews.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/meta/agegates/AgeChallenges.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/LegacyAgeGateControls.h"
#include "framework/meta/agegates/NumberChallenges.h"

namespace Tamsel::AgeGates::Legacy::Views {

using Keys = AgeGates::AgeGateView::FlowParameterKeys;

void AgeGateView::DescribeFields(Engine::FieldTable<AgeGateView>& f) {
    f.Field("CloseButton", &AgeGateView::CloseButton);
    f.Field("FullScreenCloseButton", &AgeGateView::FullScreenCloseButton);
    f.Field("LeavingNote", &AgeGateView::LeavingNote);
    f.Field("NumberOfFailsAllowed", &AgeGateView::NumberOfFailsAllowed);
}

void AgeGateView::Awake() {
    // A gate already on the object is kept, so a second one is added only when there is none.
    AgeGate* gate = gameObject()->GetComponent<AgeGate>();
    if (gate == nullptr) gate = gameObject()->AddComponent<AgeGate>();
    gate->SetChallengeType(GetChallengeType());
    SetGate(gate);
    auto* ui = gameObject()->AddComponent<UI::LegacyAgeGateViewUi>();
    ui->SetCloseButtons(CloseButton.get(), FullScreenCloseButton.get());
    // These screens hand over only the leaving note, so showing or hiding the title and the
    // challenge message has no effect on the scene.
    ui->SetObjects(LeavingNote.get(), nullptr, nullptr);
    // This comes last so that the gate, its challenge type and the view UI are in place when the
    // shared view wakes.
    AgeGates::AgeGateView::Awake();
}

void AgeGateView::OnEnable() {
    AgeGates::AgeGateView::OnEnable();
    // The flag keeps the handler from being added twice, which would deliver each result twice.
    // Without a gate it stays false, so a later enable can still subscribe.
    if (AgeGate* gate = Gate(); gate != nullptr && !_subscribedResult) {
        gate->ResultReceived.Add({this, &AgeGateView::OnLegacyResultReceived});
        _subscribedResult = true;
    }
}

void AgeGateView::OnDisable() {
    // The handler is removed by the same pair of object and method that was added, before the
    // shared view is disabled.
    if (AgeGate* gate = Gate(); gate != nullptr && _subscribedResult)
        gate->ResultReceived.Remove({this, &AgeGateView::OnLegacyResultReceived});
    // The flag is cleared even when the gate is gone; otherwise the next OnEnable would not
    // subscribe.
    _subscribedResult = false;
    AgeGates::AgeGateView::OnDisable();
}

void AgeGateView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    // The view's own kind of question is the request's unless it names one.
    Flow::ParameterDictionary request = parameters;
    if (request.find(Keys::CHALLENGE_TYPE) == request.end())
        request.emplace(std::string(Keys::CHALLENGE_TYPE), GetChallengeType());
    AgeGates::AgeGateView::OnViewLoaded(request);
    AgeGate* gate = Gate();
    // Without a challenge there is nothing to adjust, so the retry count is left alone as well.
    if (gate == nullptr || !gate->Challenge) return;
    const int* attempts = Flow::FindParameter<int>(request, Keys::MAX_ATTEMPTS);
    // A positive value in the request wins: 5 leaves the gate's count untouched here, while a
    // missing value, 0 or -1 puts NumberOfFailsAllowed in its place.
    if (attempts == nullptr || *attempts <= 0) gate->SetMaxRetryCount(NumberOfFailsAllowed);
    // This runs after the shared view's loading because the overrides change a challenge that must
    // already exist.
    ConfigureChallenge();
}

void AgeGateView::OnLegacyResultReceived(AgeGateChallengeResult result) {
    switch (result) {
        case AgeGateChallengeResult::Cancelled:
            OnCancelled();
            break;
        case AgeGateChallengeResult::Failed:
            OnFailed();
            break;
        case AgeGateChallengeResult::Success:
            OnSuccess();
            break;
    }
}

void NumberAgeGateView::DescribeFields(Engine::FieldTable<NumberAgeGateView>& f) {
    f.Field("CodeText", &NumberAgeGateView::CodeText);
    f.Field("InputText", &NumberAgeGateView::InputText);
    f.Field("NumberPadButtons", &NumberAgeGateView::NumberPadButtons);
    f.Field("AddSpaceAfterInput", &NumberAgeGateView::AddSpaceAfterInput);
}

void NumberAgeGateView::Awake() {
    auto* keypad = gameObject()->AddComponent<UI::LegacyAgeGateKeypad>();
    std::vector<Tamsel::UI::UIButton*> buttons;
    // Unset buttons go in as null, which the keypad skips, so the others keep their positions.
    for (const Engine::Ref<Tamsel::UI::UIButton>& button : NumberPadButtons) buttons.push_back(button.get());
    keypad->SetButtons(buttons);
    auto* labels = gameObject()->AddComponent<UI::LegacyAgeGateLabels>();
    // There is no title and no detailed message on this screen; writes to those two labels are
    // ignored.
    labels->SetTexts(CodeText.get(), nullptr, InputText.get(), nullptr);
    AgeGateView::Awake();
}

void SequenceAgeGateView::DescribeFields(Engine::FieldTable<SequenceAgeGateView>& f) {
    f.Field("InputLength", &SequenceAgeGateView::InputLength);
}

void SequenceAgeGateView::ConfigureChallenge() {
    if (AgeGate* gate = Gate())
        if (auto* sequence = dynamic_cast<SequenceChallenge*>(gate->Challenge.get())) {
            // An InputLength of 4 asks for four, while 0 or a negative value falls back to
            // DefaultLength.
            const int length = InputLength > 0 ? InputLength : SequenceChallenge::DefaultLength;
            // When the length already fits, the question made during loading is kept instead of
            // being replaced.
            if (sequence->Length == length) return;
            sequence->Length = length;
            gate->InitializeChallenge();  // a question of the new length
        }
}

void YearsAgeOldGateView::DescribeFields(Engine::FieldTable<YearsAgeOldGateView>& f) {
    f.Field("_minimumAge", &YearsAgeOldGateView::_minimumAge);
}

void YearsAgeOldGateView::ConfigureChallenge() {
    AgeGate* gate = Gate();
    if (gate == nullptr) return;
    // Both kinds of age question take the same minimum age. A cast that does not fit gives null,
    // so any other challenge is left alone. Only MinAge changes here; unlike the sequence view,
    // this one does not initialise the challenge again.
    if (auto* age = dynamic_cast<MixedAudienceChallenge*>(gate->Challenge.get())) age->MinAge = _minimumAge;
    if (auto* year = dynamic_cast<BirthYearChallenge*>(gate->Challenge.get())) year->MinAge = _minimumAge;
}

}  // namespace Tamsel::AgeGates::Legacy::Views
