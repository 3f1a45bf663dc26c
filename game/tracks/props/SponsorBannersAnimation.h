// The sponsor screens beside the road: all the screens of a scene show one
// shared copy of the screen material, and every five seconds the first
// screen to play slides it to the next of the four sponsors on the texture,
// so every screen changes sponsor together.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/motion/Tween.h"
#include "game/tracks/props/PropsAnimation.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;

class SponsorBannersAnimation : public PropsAnimation {
public:
    static constexpr std::string_view MAIN_TEXTURE_KEY = "_MainTex";
    static constexpr float DURATION_BEFORE_SWITCHING_SPONSOR = 5.0f;
    static constexpr float SWITCHING_SPONSOR_ANIMATION_DURATION = 0.5f;
    static constexpr Engine::Vector2 BOTTOM_LEFT_SPONSOR{0.0f, 0.0f};
    static constexpr Engine::Vector2 BOTTOM_RIGHT_SPONSOR{0.5f, 0.0f};
    static constexpr Engine::Vector2 TOP_RIGHT_SPONSOR{0.5f, 0.5f};
    static constexpr Engine::Vector2 TOP_LEFT_SPONSOR{0.0f, 0.5f};

    static void DescribeFields(Engine::FieldTable<SponsorBannersAnimation>& fields);

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// An endless cycle of four 5 s waits, each ending in a switch to the next quarter.
    void PlayAnimation() override;

    /// The first banner makes one copy of its first screen's material; every banner's screens show it.
    void DuplicateSharedMaterial();
    /// The main animator (the first banner to switch) tweens the shared offset; the others do nothing.
    void SwitchSponsor(Engine::Vector2 offset);
    void KillSequence();

    bool IsMainAnimator() const { return m_IsMainAnimator; }
    void SetScreenMeshRenderers(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers) {
        m_ScreenMeshRenderers = std::move(renderers);
    }

    static const std::shared_ptr<Engine::Material>& SharedMaterial();
    static int SponsorBannerCount();
    static bool IsAnimationPlaying();
    /// Forgets the scene's shared banner state (the shared copy is dropped).
    static void ResetSharedState();

protected:
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_ScreenMeshRenderers;
    bool m_IsMainAnimator = false;
    bool m_Counted = false;  // counted among the scene's banners (between Initialize and CleanUp)
    int m_Scene = 0;         // the scene whose shared state counted it
    Engine::Tweening::Sequence m_OffsetSequence;
};

}  // namespace Tamsel::Racing
