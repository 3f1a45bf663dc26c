// The truck's surface status (clean, muddy, juicy, tar, swampy, gold) with
// its particle trails and looping 3D sounds, the default particle systems
// played when no trail runs, the cleaning glint and the spin-out sequence.
// The surface behaviours of the world objects set the status; the stadium's
// outro disables every effect.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioSourceData.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"

namespace KOVA::Utilities {
class MaterialDuplicator;
}  // namespace KOVA::Utilities

namespace KOVA::Characters {

class CarStatusController : public BaseCharacterController {
public:
#define KOVA_ECARSTATUS_LIST(X) X(NONE, 0) X(CLEAN, 1) X(MUDDY, 2) X(JUICY, 3) X(TAR, 4) X(SWAMPY, 5) X(GOLD, 6)
    ENGINE_NESTED_ENUM(eCarStatus, int, KOVA_ECARSTATUS_LIST)

    static constexpr std::string_view GLINT_SCREEN_RATIO_SHADER_KEYWORD = "_ScreenRatio";
    static constexpr float TRAIL_STOP_TIME = 10.0f;
    static constexpr float GLINT_SHEEN_DURATION = 3.5f;
    static constexpr std::string_view LOOP_SFX_FORMAT = "Vehicle_{0}_Loop_{1}";
    static constexpr float AUDIO_RANGE = 20.0f;

    /// The start, loop and end sounds of a status trail (empty: none).
    struct StatusSounds {
        std::string_view Start, Loop, End;
    };
    static StatusSounds SoundsOf(eCarStatus status);
    /// "Vehicle_<status>_Loop_<character>".
    std::string LoopName(eCarStatus status) const;

    // Template data (tests set it before Initialize).
    using ParticleList = std::vector<Engine::Ref<Engine::ParticleSystem>>;
    void AddDefaultParticleSystem(Engine::ParticleSystem* system) { _defaultParticleSystems.emplace_back(system); }
    ParticleList& DefaultParticleSystems() { return _defaultParticleSystems; }
    /// The trail list of a status (mud, water, fruit, tar, swamp); null for the others.
    ParticleList* TrailParticleSystems(eCarStatus status);
    ParticleList& DizzyParticleSystems() { return m_DizzyParticleSystems; }
    ParticleList& GlintHints() { return m_GlintHints; }
    void SetStartExplosion(Engine::ParticleSystem* system) { m_StartExplosion = system; }
    std::vector<Engine::Ref<Engine::MeshRenderer>>& CharacterMeshRenderers() { return m_CharacterMeshRenderers; }
    void SetGlintSheenHint(std::shared_ptr<Engine::Material> material) { m_GlintSheenHint = std::move(material); }
    const std::shared_ptr<Engine::Material>& GlintSheenHint() const { return m_GlintSheenHint; }
    void SetSpinOutTimeline(Engine::Director* director) { m_SpinOutTimeline = director; }
    bool AllowVFXWhenNotCurrentCharacter() const { return m_AllowVFXWhenNotCurrentCharacter; }

    eCarStatus CurrentCarStatus() const { return m_CurrentCarStatus; }
    /// The status whose trail plays (NONE when none).
    eCarStatus VFXType() const { return m_TrailParticleSystemType; }
    bool IsPlayingGlintSheen() const { return m_IsPlayingGlintSheen; }
    const Utilities::ManualUpdateTimer& StatusDurationTimer() const { return m_StatusDurationTimer; }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void UpdateController(float deltaTime) override;

    /// While a timed GOLD lasts, other statuses are ignored; a positive
    /// duration falls back to CLEAN when it ends.
    void SetCarStatus(eCarStatus status, float duration);
    void RestartCarStatusDurationTimer();
    void EnableParticleSystem(eCarStatus vfxType, bool enable, std::optional<Engine::Color> color = std::nullopt);
    /// Stops the trail after `timer` seconds (10 for none) and plays the defaults again.
    void EndParticleSystemWithTimer(float timer);
    /// Plays the default particle systems.
    void EnableDefaultParticleSystem();
    /// Stops every particle list (sounds and the trail record are kept).
    void DisableAllVFX();
    /// Disables every trail with its sound.
    void DisableAll();
    void EnableCleaningVFXs(bool enable);
    void TriggerSpinOutAnim();

    static void DescribeFields(Engine::FieldTable<CarStatusController>& fields);

private:
    static void PlayList(const ParticleList& list, bool play);
    void PlayGlintSheen();
    void OnSpinOutStopped(Engine::Director* director);
    void StopTrail();

    std::vector<Engine::Ref<Engine::MeshRenderer>> m_CharacterMeshRenderers;
    bool m_AllowVFXWhenNotCurrentCharacter = false;
    ParticleList _defaultParticleSystems;
    ParticleList m_MudParticleSystems;
    ParticleList m_WaterParticlesSystems;
    ParticleList m_FruitParticlesSystems;
    ParticleList m_TarParticlesSystems;
    ParticleList m_SwampParticlesSystems;
    ParticleList m_DizzyParticleSystems;
    ParticleList m_GlintHints;
    Engine::Ref<Engine::ParticleSystem> m_StartExplosion;
    std::shared_ptr<Engine::Material> m_GlintSheenHint;
    Engine::Ref<Engine::Director> m_SpinOutTimeline;

    eCarStatus m_CurrentCarStatus = eCarStatus::NONE;
    eCarStatus m_TrailParticleSystemType = eCarStatus::NONE;
    Utilities::ManualUpdateTimer m_StatusDurationTimer;
    Utilities::ManualUpdateTimer m_StopParticlesTimer{TRAIL_STOP_TIME};
    Utilities::MaterialDuplicator* m_MaterialDuplicator = nullptr;
    Engine::Tweening::Tween m_MudRatioTweener;
    Engine::Tweening::Tween m_GlintScreenRatioTweener;
    bool m_IsPlayingGlintSheen = false;
    Tamsel::Racing::AudioSourceData m_AudioData;
};

}  // namespace KOVA::Characters
