// The animations of track props, found on a prop's instance: fireworks that
// burst when a car arrives on the piece before the prop's piece, sponsor
// screens that cycle through four sponsors together, and spotlights that
// sweep out and back.
//
// Every sponsor screen of a scene shows one shared copy of the screen
// material, and one screen (the main animator) drives its offset. That
// shared state is the scene's: the track-props manager resets it when a
// scene's props start and when they end.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class TrackPieceComponent;
class VehicleComponent;

class PropsAnimation : public Engine::Behaviour {
public:
    static void DescribeFields(Engine::FieldTable<PropsAnimation>& fields);

    /// Binds the piece and plays when the animation plays on spawn.
    virtual void Initialize(GridObject* gridObject);
    virtual void CleanUp() {}
    virtual void AttachCallbacks() {}
    virtual void DetachCallbacks() {}
    virtual void PlayAnimation() {}
    virtual void OnPropsTrackAttachedEventTriggered(VehicleComponent* /*vehicleComponent*/) {}

    bool PlayAnimOnSpawn() const { return m_PlayAnimOnSpawn; }
    void SetPlayAnimOnSpawn(bool value) { m_PlayAnimOnSpawn = value; }

protected:
    bool m_PlayAnimOnSpawn = true;
    Engine::Ref<GridObject> m_GridObject;
};

class FireworkAnimation : public PropsAnimation {
public:
    static constexpr std::string_view FIREWORK_PROPS_PARTICLE = "FireworksProps";

    static void DescribeFields(Engine::FieldTable<FireworkAnimation>& fields);

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// Bound to the piece before this one on the valid race path (from position 2 on).
    void AttachCallbacks() override;
    void DetachCallbacks() override;
    /// A pooled "FireworksProps" effect at the anchor, when the scene has one free.
    void PlayAnimation() override;
    void OnPropsTrackAttachedEventTriggered(VehicleComponent* vehicleComponent) override;

    TrackPieceComponent* PreviousTrackPieceComponent() const { return m_PreviousTrackPieceComponent.get(); }
    Engine::ParticleSystem* Fireworks() const { return m_Fireworks.get(); }
    void SetFireworksAnchor(Engine::Transform* anchor) { m_FireworksAnchor = anchor; }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> m_FireworksAnchor;
    Engine::Ref<TrackPieceComponent> m_PreviousTrackPieceComponent;
    Engine::Ref<Engine::ParticleSystem> m_Fireworks;
};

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

class SpotlightAnimation : public PropsAnimation {
public:
    static constexpr Engine::Vector3 SPOTLIGHT_ROTATION{80.0f, 0.0f, 0.0f};
    static constexpr float SPOTLIGHT_ROTATION_DURATION = 3.0f;

    static void DescribeFields(Engine::FieldTable<SpotlightAnimation>& fields);

    void CleanUp() override;
    /// Turns by SPOTLIGHT_ROTATION over 3 s and back over 3 s, endlessly.
    void PlayAnimation() override;
    void KillTween();

    void SetRotatingTransform(Engine::Transform* transform) { m_Transform = transform; }
    bool IsSweeping() const;

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> m_Transform;
    Engine::Tweening::Sequence m_RotationSequence;
};

}  // namespace Tamsel::Racing
