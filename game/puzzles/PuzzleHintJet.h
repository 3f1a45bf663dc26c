// The jet that announces a puzzle hint: it crosses the screen from left to
// right at the height of the hinted tile while the hologram comes up, driven
// by the hologram's jet ratio (below 0 before it enters, 0 to 1 while it
// crosses, above 1 once it has left), and shakes the builder camera once per
// launch. With shadows on, the shadow jet flies along the stage light's ray
// above the tile row so that its shadow crosses the hinted tile; with shadows
// off the unlit jet flies across the GUI camera's plane.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class PuzzleHintJet : public Engine::Behaviour {
public:
    /// Ready to fly over the tile: the jet variant chosen by the shadow setting and measured.
    void InitializeJet(Engine::Vector3 tilePosition);
    /// Moves the jet to the ratio; shakes the camera the first time the ratio lies in 0..1 and
    /// drops the flight once the ratio is past 1.
    void UpdateJetPosition(float ratio);
    void HideJet();
    void CleanUp();

    /// Whether a flight is under way (an update routine is set).
    bool IsFlying() const { return m_CurrentUpdateFuction != nullptr; }
    bool TriggeredCameraShake() const { return m_TriggeredCameraShake; }
    Engine::Vector3 TilePosition() const { return m_TilePosition; }
    Engine::Vector3 LightDirection() const { return m_LightDirection; }
    Engine::MeshRenderer* ShadowJet() const { return m_ShadowJet.get(); }
    Engine::MeshRenderer* UnlitJet() const { return m_UnlitJet.get(); }
    float StartOffset() const { return m_StartOffset; }
    float EndOffset() const { return m_EndOffset; }

    static void DescribeFields(Engine::FieldTable<PuzzleHintJet>& fields);

    Engine::Ref<Engine::MeshRenderer> m_ShadowJet;  // flown when shadows are on
    float m_ShadowJetHeight = 30.0f;                // world units above the tile along the light ray
    Engine::Ref<Engine::MeshRenderer> m_UnlitJet;   // flown when shadows are off

private:
    using UpdateFunction = void (PuzzleHintJet::*)(float ratio);

    void UpdateUnlitJet(float ratio);
    void UpdateShadowJet(float ratio);
    /// The viewport point of the tile on the game camera (zero without a camera).
    Engine::Vector3 TileViewportPoint() const;
    void MeasureJet(Engine::MeshRenderer* jet);

    Engine::Vector3 m_TilePosition;                       // the hinted tile, one tile further in z
    Engine::Vector3 m_LightDirection{0.0f, -1.0f, 0.0f};  // the stage light's forward axis
    float m_StartOffset = 0.0f;                           // the jet's extent right of its pivot
    float m_EndOffset = 0.0f;                             // and left of it
    UpdateFunction m_CurrentUpdateFuction = nullptr;      // the flight in use, or none
    Engine::Ref<Engine::Camera> m_GameCamera;             // the builder camera
    bool m_TriggeredCameraShake = false;                  // shaken once this launch
};

}  // namespace Tamsel::Racing
