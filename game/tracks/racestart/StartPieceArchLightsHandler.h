// The lights of the arch over the start piece: in a race they go dark for the
// intro and light up in three quick steps as it plays; in the builder the arch
// stays fully lit.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/tracks/racestart/StartPieceLookHandler.h"

namespace Tamsel::Racing {

/// The arch over the start: lit in three steps during a race's intro, fully
/// lit in the builder.
class StartPieceArchLightsHandler : public StartPieceLookHandler {
public:
    /// The three steps lit in the builder, dark otherwise.
    void Initialize();
    /// All three steps dark.
    void PrepareForIntroSequence();
    /// In a race: step 1, then step 2 and step 3 each after the delay.
    void PlayRaceModeIntroSequence();
    void TurnOnStep1Visuals();
    void TurnOnStep2Visuals();
    void TurnOnStep3Visuals();
    /// Kills the intro sequence.
    void CleanUp();

    static void DescribeFields(Engine::FieldTable<StartPieceArchLightsHandler>& fields);

    // Authored.
    Engine::Ref<Engine::GameObject> m_Step1VisualContainer;
    Engine::Ref<Engine::GameObject> m_Step2VisualContainer;
    Engine::Ref<Engine::GameObject> m_Step3VisualContainer;
    float m_DelayBetweenSequenceSteps = 0.25f;  // seconds between steps

private:
    void SetStepsActive(bool active);

    Engine::Tweening::Sequence m_RaceingModeIntroSequence;  // the running steps
};

}  // namespace Tamsel::Racing
