// The monster-truck stadium's mode context as the game below the stadium mode
// reads it: its priorities, where its inactivity tap hint points, its restart
// in place and the values of the level being played that the telemetry
// reports. The mode itself (RXN::MonsterTruckStadiumContext, in
// game/stadium_mode) derives from it; the builder's hint manager, the pause
// menus and the payoff ask for the hint's anchor, the restart and the mode
// through GameSceneContext, and the stage reads the level's values.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/framework/stage/GameSceneContext.h"

namespace KOVA {

class MonsterTruckStadiumContext : public Tamsel::Racing::GameSceneContext {
public:
    Tamsel::Racing::eServiceInitializationPriority InitializationPriority() const override {
        return Tamsel::Racing::eServiceInitializationPriority::MonsterTruckStadiumModeContext;
    }
    Tamsel::Racing::eServiceCleanUpPriority CleanUpPriority() const override {
        return Tamsel::Racing::eServiceCleanUpPriority::MonsterTruckStadiumModeContext;
    }

    bool IsMonsterTruckStadiumMode() const override { return true; }

    /// Where the inactivity tap hint points: a node the truck keeps ahead of itself.
    Engine::Transform* InactivityHintTransform() const override { return m_InactivityHintTransform.get(); }
    void SetInactivityHintTransform(Engine::Transform* anchor) { m_InactivityHintTransform = anchor; }

    // What the telemetry reports of the level.
    /// Whether the player skipped the level's intro.
    bool SkippedIntro() const { return m_SkippedIntro; }
    void SetSkippedIntro(bool value) { m_SkippedIntro = value; }
    /// Seconds played in the level.
    float PlayDuration() const { return m_PlayDuration; }
    void SetPlayDuration(float seconds) { m_PlayDuration = seconds; }
    /// The key of the level played.
    const std::string& LevelName() const { return m_LevelName; }
    void SetLevelName(std::string name) { m_LevelName = std::move(name); }
    /// Red wheels won in the level.
    int WheelsEarned() const { return m_WheelsEarned; }
    void SetWheelsEarned(int wheels) { m_WheelsEarned = wheels; }

protected:
    Engine::Ref<Engine::Transform> m_InactivityHintTransform;  // set in the scene
    bool m_SkippedIntro = false;
    float m_PlayDuration = 0.0f;
    std::string m_LevelName;
    int m_WheelsEarned = 0;
};

}  // namespace KOVA
