// The race scene's sound player: the shared race sounds, the launch taps
// (one counter per car, climbing with fast taps towards the eighth and
// falling by one each second), the dinosaur, mud, pick-up, water, laser and
// crocodile sounds, and the left and right engine voices of one or two
// human players.
#pragma once

#include <vector>

#include "game/audio/IRacingSFXPlayer.h"
#include "game/driving/RaceSceneSFXPlayer.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing::Audio {

class RacingSFXPlayer : public RaceSceneSFXPlayer, public IRacingSFXPlayer {
public:
    static constexpr int MINIMUM_LAUNCHER_TAP_COUNT = 1;
    static constexpr int MAXIMUM_LAUNCHER_TAP_COUNT = 8;
    static constexpr float DECREASE_RATE = 1.0f;
    static constexpr std::string_view PREFIX_LAUNCHER_SFX_STRING = "RXNA_Race_LaunchTap_";
    static constexpr std::string_view DINO_MUD_SFX_TAG = "DINO_MUD";

    /// One car's launch-tap counter.
    struct VehicleTapCount {
        GameEnums::eVehicleID ID = GameEnums::eVehicleID::NONE;
        int Counter() const { return m_Counter; }
        void SetCounter(int value);
        int m_Counter = MINIMUM_LAUNCHER_TAP_COUNT;
        float m_Timer = DECREASE_RATE;
    };

    /// Once per component: the voices of the human cars, the handler, the machine sounds.
    void Initialize() override;
    void UpdateRacingSFX(float deltaTime) override;
    void OnRaceRestarted() override;
    // The shared race sounds' pause, resume, stop and clean-up, for the race.
    void OnGamePause() override { RaceSceneSFXPlayer::OnGamePause(); }
    void OnGameResume() override { RaceSceneSFXPlayer::OnGameResume(); }
    void StopSFX() override { RaceSceneSFXPlayer::StopSFX(); }
    void CleanUp() override { RaceSceneSFXPlayer::CleanUp(); }

    const std::vector<VehicleTapCount>& VehicleTapCounts() const { return m_VehicleTapCount; }

    Engine::Ref<CarSFXPlayer> m_LeftPlayer;
    Engine::Ref<CarSFXPlayer> m_RightPlayer;

    static void DescribeFields(Engine::FieldTable<RacingSFXPlayer>& f);

protected:
    VoiceList Voices() const override { return {m_LeftPlayer.get(), m_RightPlayer.get()}; }
    bool OnModeEvent(RacingAudioEvents& audioEvent) override;

private:
    void PlayLaunchTap(const VehicleComponent* vehicle);

    std::vector<VehicleTapCount> m_VehicleTapCount;
};

}  // namespace Tamsel::Racing::Audio
