/*
 * Switches three light containers on and off around a race's intro. Initialize sets the resting
 * look for the scene's mode, PrepareForIntroSequence darkens the steps, and
 * PlayRaceModeIntroSequence builds a sequence whose callbacks turn them on one by one. A step only
 * adds its own light, so the darkening has to come before the play for the build-up to be seen.
 */
#include "game/tracks/racestart/StartPieceArchLightsHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "game/tracks/racestart/StartPieceLookHandlersSupport.h"

namespace Tamsel::Racing {

void StartPieceArchLightsHandler::DescribeFields(Engine::FieldTable<StartPieceArchLightsHandler>& f) {
    f.Field("m_Step1VisualContainer", &StartPieceArchLightsHandler::m_Step1VisualContainer);
    f.Field("m_Step2VisualContainer", &StartPieceArchLightsHandler::m_Step2VisualContainer);
    f.Field("m_Step3VisualContainer", &StartPieceArchLightsHandler::m_Step3VisualContainer);
    f.Field("m_DelayBetweenSequenceSteps", &StartPieceArchLightsHandler::m_DelayBetweenSequenceSteps);
}

void StartPieceArchLightsHandler::SetStepsActive(bool active) {
    StartPieceLookSetActive(m_Step1VisualContainer.get(), active);
    StartPieceLookSetActive(m_Step2VisualContainer.get(), active);
    StartPieceLookSetActive(m_Step3VisualContainer.get(), active);
}

void StartPieceArchLightsHandler::Initialize() { SetStepsActive(InBuilderMode()); }

void StartPieceArchLightsHandler::PrepareForIntroSequence() { SetStepsActive(false); }

void StartPieceArchLightsHandler::PlayRaceModeIntroSequence() {
    if (InBuilderMode()) return;
    using namespace Engine::Tweening;
    // A replay drops the earlier run first, so two sequences never switch the same containers.
    m_RaceingModeIntroSequence.Kill();
    // With the default delay of 0.25, step 1 lights at 0 s, step 2 at 0.25 s and step 3 at 0.5 s
    // of the sequence's own time.
    m_RaceingModeIntroSequence = Tweens::NewSequence()
                                     .AppendCallback([this] { TurnOnStep1Visuals(); })
                                     .AppendInterval(m_DelayBetweenSequenceSteps)
                                     .AppendCallback([this] { TurnOnStep2Visuals(); })
                                     .AppendInterval(m_DelayBetweenSequenceSteps)
                                     .AppendCallback([this] { TurnOnStep3Visuals(); })
                                     .SetUpdate(UpdateType::Manual)
                                     .SetTarget(static_cast<const Engine::Object*>(this));
}

void StartPieceArchLightsHandler::TurnOnStep1Visuals() { StartPieceLookSetActive(m_Step1VisualContainer.get(), true); }

void StartPieceArchLightsHandler::TurnOnStep2Visuals() { StartPieceLookSetActive(m_Step2VisualContainer.get(), true); }

void StartPieceArchLightsHandler::TurnOnStep3Visuals() { StartPieceLookSetActive(m_Step3VisualContainer.get(), true); }

// The callbacks hold a bare this, so the sequence must be killed before the component goes away.
void StartPieceArchLightsHandler::CleanUp() { m_RaceingModeIntroSequence.Kill(); }

}  // namespace Tamsel::Racing
