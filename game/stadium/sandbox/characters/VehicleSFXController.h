// The truck's engine sound: once per late frame it reads the speed of the
// truck's navigation agent and cross-fades between three looping sounds
// (idle, moving, slowing down) through the game's audio manager. Only the
// current character is heard.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/RXAudioManager.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace KOVA::Characters {

class CharacterSpeedController;
class NavigationController;

class VehicleSFXController : public BaseCharacterController {
public:
    enum class eVehicleSFXState { NONE = 0, IDLE = 1, MOVE = 2, SLOW = 3 };
    using SFXData = Tamsel::Racing::RXAudioManager::sVehicleSFXData;

    static constexpr std::string_view VEHICLE_IDLE_SFX_TAG = "VEHICLE_IDLE_SFX-{0}-{1}";
    static constexpr std::string_view VEHICLE_MOVE_SFX_TAG = "VEHICLE_MOVE_SFX-{0}-{1}";
    static constexpr std::string_view VEHICLE_SLOW_SFX_TAG = "VEHICLE_SLOW_SFX-{0}-{1}";
    static constexpr int MAX_SUFFIX = 10;
    static constexpr float SLOW_FX_THRESHOLD = 1.0f;
    static constexpr float SLOW_FADE_OUT_TIME = 0.6f;
    static constexpr float DEFAULT_CROSS_FADE_TIME = 0.2f;

    // Settings (tests set them before Initialize).
    bool m_Use3DSFX = false;
    std::string m_IdleStartSFX = "KOVA_Car_ChaseIdle";
    std::string m_IdleLoopSFX = "KOVA_Car_ChaseIdle";
    bool m_IsLoopingGOSfx = false;
    std::string m_MoveSFX = "KOVA_Car_ChaseGo";
    std::string m_LoopingStartMoveSFX;
    std::string m_LoopingLoopMoveSFX;
    std::string m_LoopingEndMoveSFX;
    bool m_UseSFXAmount = false;
    int m_LoopingStartMoveSFXAmount = 0;
    int m_LoopingEndMoveSFXAmount = 0;
    std::string m_SlowSFX = "KOVA_Car_ChaseSlower";

    const std::string& IdleStartSFX() const { return m_IdleStartSFX; }
    const std::string& IdleLoopSFX() const { return m_IdleLoopSFX; }
    const std::string& SlowSFX() const { return m_SlowSFX; }
    void SetBypassStateCheck(bool value) { m_BypassStateCheck = value; }
    void SetForceIdleSFX(bool value) { m_ForceIdleSFX = value; }
    void SetForceMoveSFX(bool value) { m_ForceMoveSFX = value; }
    bool IsNotPlayingMoveSFX() const {
        return m_CurrentVehicleSFXState == eVehicleSFXState::NONE || m_CurrentVehicleSFXState == eVehicleSFXState::IDLE;
    }
    eVehicleSFXState CurrentVehicleSFXState() const { return m_CurrentVehicleSFXState; }
    const std::string& CurrentSFXTag() const { return m_CurrentSFXTag; }
    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool value) { m_IsActive = value; }
    /// Whether the last StopAllSFX faded the loop out.
    bool LastStopFaded() const { return m_LastStopFaded; }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void LateUpdateController(float deltaTime) override;
    /// Makes the controller active again.
    void Play() { m_IsActive = true; }
    /// Fades the current loop out (or cuts it), resets the speeds and the
    /// state and makes the controller inactive.
    void StopAllSFX(bool fadeOut);

    static void DescribeFields(Engine::FieldTable<VehicleSFXController>& fields);

protected:
    void OnDestroy() override;
    /// Whether the game's audio manager exists.
    virtual bool HasAudioManager() const;
    /// Hands the request to the game's audio manager.
    virtual void CrossFade(const SFXData& data);

private:
    void ChooseSFXState();
    void PlaySFXState(eVehicleSFXState state);
    /// The name with a variant number 1 … amount − 1 appended; unchanged for an amount of 1 or less.
    static std::string WithVariant(const std::string& name, int amount);

    bool m_IsActive = true;
    bool m_BypassStateCheck = false;
    bool m_ForceIdleSFX = false;
    bool m_ForceMoveSFX = false;
    bool m_ForceBoostSFX = false;
    bool m_LastStopFaded = false;
    std::string m_CurrentSFXTag;
    int m_CurrentIdleSFXTagSuffix = 0;
    int m_CurrentMoveSFXTagSuffix = 0;
    int m_CurrentSlowSFXTagSuffix = 0;
    Engine::Ref<NavigationController> m_NavigationController;
    Engine::Ref<CharacterSpeedController> m_CharacterSpeedController;
    float m_LastMagnitude = 0.0f;
    float m_LastFrameMagnitude = 0.0f;
    float m_CurrentMagnitude = 0.0f;
    eVehicleSFXState m_CurrentVehicleSFXState = eVehicleSFXState::NONE;
    std::string m_CharacterLoopingTag;
};

}  // namespace KOVA::Characters
