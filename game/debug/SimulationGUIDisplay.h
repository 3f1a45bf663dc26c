// The debug box of the vehicle simulation: in a race, the human player's car
// on or off the track, its velocity and engine acceleration, and on the track
// the slope terms of its track-based handler, drawn as a box at (50, 50) of
// 350 x 200 by the GUI pass. It is kept on its own persistent scene node from
// start-up on. Its show flag is cleared every frame; in a development build a
// display whose m_ShowInDevelopmentBuilds is set then takes it from the debug
// master switch ("ShowDebug"), so a release build never shows it and the
// display made at start-up shows only once a developer sets that field. The box is drawn by a companion behaviour on
// the same node that is enabled only while the box shows, so a frame that
// shows nothing runs no GUI pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Tamsel::Racing {

class SimulationGUIDisplay;
class VehicleComponent;

/// Draws its display's box in the GUI pass (enabled by the display).
class SimulationGUIDisplayBox : public Engine::Behaviour {
public:
    void OnGUI() override;
    Engine::Ref<SimulationGUIDisplay> m_Display;
};

class SimulationGUIDisplay : public Engine::Behaviour {
public:
    static constexpr std::string_view NON_APPLICABLE_STRING = "n/a";
    static constexpr std::string_view FLOAT_FORMAT = "0.0";
    static constexpr std::string_view BASE_LABEL_FORMAT =
        "Is On Track: {0} \nCurrent Velocity: {1} \nCurrent Engine Acceleration: {2}";
    static constexpr std::string_view ON_TRACK_LABEL_FORMAT =
        "\nSlope Acceleration: {0} \nSlope Angle Based Multiplier: {1} \nSlope Normal Based Multiplier: {2}";
    static constexpr int FONT_SIZE = 20;
    static constexpr std::string_view PLAYER_PREF_SAVE_KEY = "FPSLabelEnabled";
    static constexpr Engine::Vector2 LABEL_SIZE{350.0f, 200.0f};
    static constexpr Engine::Vector2 SCREEN_MARGIN{50.0f, 50.0f};

    /// Sets the box's place and adds its (disabled) drawer.
    void Awake() override;
    /// Clears the show flag (and, in development builds, takes the master
    /// switch), then enables the drawer while the box shows in a race.
    void Update() override;
    /// The GUI pass of the drawer: the box while shown in a race.
    void DrawBox();

    bool IsDisplayed() const { return m_ShouldShowDebug; }
    /// Shows the box for the rest of this frame (the next frame clears it).
    void SetIsDisplayed(bool displayed) { m_ShouldShowDebug = displayed; }
    const Engine::Rect& BoxRect() const { return m_Rect; }
    /// The box's text as last built.
    const std::string& LabelText() const { return m_LabelText; }

    /// The box's text for a car (what the GUI pass draws for the player's car).
    static std::string BuildLabelText(const VehicleComponent& vehicle);
    /// The scene races: a stage exists and the scene's context is a race's.
    static bool IsSceneInRacingMode();
    /// The first car of the scene a human drives, or null.
    static VehicleComponent* FindPlayerVehicle();

    static void DescribeFields(Engine::FieldTable<SimulationGUIDisplay>& f);

    bool m_ShowInDevelopmentBuilds = false;  // follows the debug master switch in development builds

private:
    bool m_ShouldShowDebug = false;
    Engine::Rect m_Rect;
    std::optional<Engine::GUIStyle> m_LabelStyle;
    std::string m_LabelText;
    Engine::Ref<SimulationGUIDisplayBox> m_Box;
};

}  // namespace Tamsel::Racing
