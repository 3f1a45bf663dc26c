/*
 * Holds what the challenges share: the attempt count, the verdict, the attempt telemetry and the
 * move to another render layer. A subclass supplies the question through Reset and the judgement
 * through IsValidResponse. Construct must run before the first attempt, since it sets the start
 * time from which each attempt's duration is measured.
 */
#include "framework/meta/agegates/AgeGateChallenge.h"

#include <ctime>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateUtilities.h"

namespace Tamsel::AgeGates {

namespace {

void SetLayerRecursively(Engine::Transform* transform, int layer) {
    if (transform == nullptr) return;
    if (Engine::GameObject* object = transform->gameObject()) object->setLayer(layer);
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursively(transform->GetChild(i), layer);
}
}  // namespace

// The C library counts tm_year from 1900, so 124 becomes 2024.
int CurrentLocalYear() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

void AgeGateChallenge::Construct(IAgeGateChallengeLayout* ui) {
    // Reset is pure virtual here, so this runs from the subclass's constructor, where its own
    // override is in place. m_UI is still null in this first call, and an override must allow for
    // that.
    Reset();
    m_UI = ui;
    _startTime = std::chrono::system_clock::now();
}

void AgeGateChallenge::ApplyLayerParameter(const Flow::ParameterDictionary* parameters) {
    if (parameters == nullptr || m_UI == nullptr) return;
    if (const auto* layer = Flow::FindParameter<std::string>(*parameters, ChangeToLayer))
        ChangeLayers(m_UI->LayerRoot(), *layer);
}

void AgeGateChallenge::Attempt(const std::string& input, const OnResponse& onResponse) {
    ++AttemptsCount;
    AgeGateChallengeResponse response = AgeGateChallengeResponse::Success;
    if (!IsValidResponse(input)) {
        ++FailedAttemptsCount;
        // The limit counts wrong answers, the last one included. With 2, the first failure gives 1
        // < 2 and Retry, the second 2 < 2 is false and gives Fail; with 1 or less the first wrong
        // answer ends in Fail.
        response =
            FailedAttemptsCount < MaxRetryCount() ? AgeGateChallengeResponse::Retry : AgeGateChallengeResponse::Fail;
    }
    // Telemetry goes first, so the attempt is recorded before the callback reacts to it.
    LogAttemptGateTelemetry(response);
    if (onResponse) onResponse(response);
}

void AgeGateChallenge::LogAttemptGateTelemetry(AgeGateChallengeResponse response) {
    // Whole seconds, cut off and not rounded: 4.9 seconds is sent as "4".
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - _startTime).count();
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::Duration, std::to_string(seconds));
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::Attempts, std::to_string(AttemptsCount));
    // Retry and Fail are both sent as "Failed"; the attempt number is sent beside them.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::AttemptResult,
                                  response == AgeGateChallengeResponse::Success ? "Succeed" : "Failed");
    AgeGateTelemetry::AttemptAgeGate();
}

void AgeGateChallenge::ChangeLayers(Engine::Transform* transform, std::string_view layerName) {
    const int layer = Engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        Debugging::Detamsel::LogErrorFormat(
            AgeGateUtilities::LogTag,
            "\"{0}\" can't be found at the correct position in your list of layers. Please add it at position 31.",
            layerName);
        return;
    }
    SetLayerRecursively(transform, layer);
}

}  // namespace Tamsel::AgeGates
