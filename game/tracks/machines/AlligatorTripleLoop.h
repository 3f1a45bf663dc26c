// The alligators of the triple loop: each has a machine of an idle, an
// anticipation, a chomp and a return state, the last three played as
// sequences. In a race only the alligator at the end the racers come from
// starts; elsewhere (the builder, previews) every alligator does.
#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineContext.h"
#include "game/tracks/machines/TimedStateOf.h"

namespace Engine {
class Director;
class ParticleSystem;
class SequenceAsset;
}  // namespace Engine

namespace Tamsel::Racing {
class TrackPieceComponent;
}

namespace Tamsel::Racing::Grids::SpecialPieces::AlligatorTripleLoop {

class eAlligatorTripleLoopID final : public Types::TypeSafeEnumOf<eAlligatorTripleLoopID> {
public:
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(ANTICIPATION);
    TAMSEL_ENUM_VALUE(CHOMP);
    TAMSEL_ENUM_VALUE(RETURN_TO_IDLE);

private:
    TAMSEL_ENUM_CLASS(eAlligatorTripleLoopID);
};

class AlligatorTripleLoopContext : public MachineContext {
public:
    /// In a race, starts only when the race path enters the loop at this alligator's end (unless the
    /// check is skipped); a loop piece off the race path, or first on it, keeps the alligator still.
    void StartContext() override;
    /// Whether this alligator may start in the scene as it is now.
    bool CanStartInScene() const;

    Engine::ParticleSystem* StarBlinkParticles() const { return m_StarBlinkFX.get(); }
    void SetTrackPieceComponent(TrackPieceComponent* piece);
    void SetIsStartAlligator(bool value) { m_IsStartAlligator = value; }
    void SetSkipStartCheck(bool value) { m_SkipStartCheck = value; }

    static void DescribeFields(Engine::FieldTable<AlligatorTripleLoopContext>& f);

private:
    Engine::Ref<Engine::ParticleSystem> m_StarBlinkFX;
    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    bool m_IsStartAlligator = false;
    bool m_SkipStartCheck = false;
};

/// A state of an alligator's machine; its id is one of eAlligatorTripleLoopID.
class AlligatorTripleLoopState : public MachineState {
public:
    const std::string& StateID() const override { return m_AlligatorTripleLoopStateID; }
    void SetAlligatorTripleLoopStateID(const eAlligatorTripleLoopID& id) { m_AlligatorTripleLoopStateID = id.Value(); }
    AlligatorTripleLoopContext* CurrentAlligatorTripleLoopContext() const;
    void OnValidate() override;

    static void DescribeFields(Engine::FieldTable<AlligatorTripleLoopState>& f);

protected:
    std::string m_AlligatorTripleLoopStateID;
};

using AlligatorTripleLoopTimerState = TimedStateOf<AlligatorTripleLoopState>;

/// A timed state that plays its sequence on the alligator's sequence player.
class AlligatorTripleLoopTimelineState : public AlligatorTripleLoopTimerState {
public:
    void StartState() override;

    void SetSequence(Engine::Director* director, std::shared_ptr<Engine::SequenceAsset> sequence);

    static void DescribeFields(Engine::FieldTable<AlligatorTripleLoopTimelineState>& f);

private:
    Engine::Ref<Engine::Director> m_SequenceDirector;
    std::shared_ptr<Engine::SequenceAsset> m_TimelineAsset;
};

class AlligatorTripleLoopIdleState : public AlligatorTripleLoopTimerState {
public:
    static void DescribeFields(Engine::FieldTable<AlligatorTripleLoopIdleState>&) {}
};

class AlligatorTripleLoopAnticipationState : public AlligatorTripleLoopTimelineState {
public:
    static void DescribeFields(Engine::FieldTable<AlligatorTripleLoopAnticipationState>&) {}
};

class AlligatorTripleLoopChompState : public AlligatorTripleLoopTimelineState {
public:
    /// The sequence, and the context's star blink when it has one.
    void StartState() override;
    static void DescribeFields(Engine::FieldTable<AlligatorTripleLoopChompState>&) {}
};

class AlligatorTripleLoopReturnToIdleState : public AlligatorTripleLoopTimelineState {
public:
    static void DescribeFields(Engine::FieldTable<AlligatorTripleLoopReturnToIdleState>&) {}
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces::AlligatorTripleLoop
