// The start piece's spotlights: each light has an on and an off look. They are
// on in the builder; in a race they are off until the intro switches them on.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/racestart/StartPieceLookHandler.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

/// The spot lights: an on look and an off look.
class StartPieceSpotLightsHandler : public StartPieceLookHandler {
public:
    /// On in the builder, off otherwise.
    void Initialize() { SetSpotLightStatus(InBuilderMode()); }
    void PrepareForIntroSequence() { SetSpotLightStatus(false); }
    void PlayRacingModeIntroSequence() { SetSpotLightStatus(true); }
    /// The on renderers' objects are active when on, the off renderers' when off.
    void SetSpotLightStatus(bool isOn);
    void CleanUp() {}
    bool IsOn() const { return m_IsOn; }

    static void DescribeFields(Engine::FieldTable<StartPieceSpotLightsHandler>& fields);

    // Authored.
    std::vector<Engine::Ref<Engine::Renderer>> m_LightOnRenderers;
    std::vector<Engine::Ref<Engine::Renderer>> m_LightOffRenderers;

private:
    bool m_IsOn = false;
};

}  // namespace Tamsel::Racing
