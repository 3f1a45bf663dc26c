// The endless runner's sound player: the shared race sounds, the magnet
// loop, the coin scale (coins less than COIN_COOLDOWN apart climb from the
// first note to the eleventh and stay there), the lane switches (which drop
// the engine to SLOWED for ENGINE_IDLE_TIME) and the new-best sound, with
// one engine voice. The launch, dinosaur, mud, pick-up, water, laser and
// crocodile events are silent here.
#pragma once

#include "game/audio/IEndlessSFXPlayer.h"
#include "game/driving/RaceSceneSFXPlayer.h"

namespace Tamsel::Racing::Audio {

class EndlessSFXPlayer : public RaceSceneSFXPlayer, public IEndlessSFXPlayer {
public:
    static constexpr std::string_view COIN_NAME = "RXNA_ELD_Coin_";
    static constexpr int COIN_COUNT = 11;
    static constexpr float COIN_COOLDOWN = 0.5f;
    static constexpr std::string_view SWITCH_LANES_NAME = "RXNA_ELD_SwitchLane_";
    static constexpr int SWITCH_LANES_COUNT = 3;
    static constexpr float ENGINE_IDLE_TIME = 0.5f;
    static constexpr std::string_view LOOPING_MAGNET = "LoopingMagnet";

    /// Once per component: the voice of the human car, the handler, the machine sounds.
    void Initialize();
    void UpdateEndlessSFX(float deltaTime) override;
    void OnEndlessRestarted() override;
    /// Silences the voice first, then pauses as the race does.
    void OnGamePause();

    // --- As the endless runner's sound player.
    void InitializeEndlessSFX() override { Initialize(); }
    void PauseEndlessSFX() override { OnGamePause(); }
    void ResumeEndlessSFX() override { OnGameResume(); }
    void CleanUpEndlessSFX() override { CleanUp(); }

    int CoinIndex() const { return m_CoinIndex; }

    Engine::Ref<CarSFXPlayer> m_Player;

    static void DescribeFields(Engine::FieldTable<EndlessSFXPlayer>& f);

protected:
    VoiceList Voices() const override { return {m_Player.get(), nullptr}; }
    bool OnModeEvent(RacingAudioEvents& audioEvent) override;

private:
    float m_CoinCooldownTimeLeft = 0.0f;
    int m_CoinIndex = 1;
    float m_EngineIdleTime = 0.0f;
};

}  // namespace Tamsel::Racing::Audio
