// A piece's own background sound (the windmill's wooden loop, say): the loop
// starts with each race and stops when the piece is cleaned up.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing {

/// Runs a stadium sound loop from the race's start to the piece's clean-up.
class IdleLoopingAudioComponent : public GridObjectComponent {
public:
    using eEventType = Audio::StadiumAudioEvents::eEventType;

    void OnRaceModeInitialized() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<IdleLoopingAudioComponent>& fields);

private:
    eEventType m_StartEventType = eEventType::NONE;
    eEventType m_StopEventType = eEventType::NONE;
};

}  // namespace Tamsel::Racing
