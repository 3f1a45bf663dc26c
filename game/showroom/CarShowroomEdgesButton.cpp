/*
 * Dresses one button for a given edge and answers its presses. Initialize has to run before a
 * press can do anything, since it stores the edge, picks the sprites and adds the press handler.
 * The handler later looks the stored edge up in the voice-over table that car selection also uses,
 * and OnDestroy takes the handler off again.
 */
#include "game/showroom/CarShowroomEdgesButton.h"

#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarSelectionDisplayEdge.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/telemetry/GarageTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

const std::map<CarShowroomEdgesButton::Edge, std::string_view>& CarShowroomEdgesButton::EDGES_TYPE_TO_VOS() {
    return CarSelectionDisplayEdge::DISPLAY_EDGE_TO_VOICEOVER();
}

void CarShowroomEdgesButton::Initialize(Edge edgeType) {
    m_EdgeButtonType = edgeType;
    EliteUIButton* button = m_EdgeButton.get();
    // The edge is already stored here, so without a button EdgeButtonType still answers correctly,
    // but no sprites change and no press is heard.
    if (button == nullptr) return;
    // The pressed sprite's name is the normal name plus this suffix, for the icon and the
    // background alike, so both sprites must exist under those names.
    const std::string push(CarCardVisual::EDGE_SPRITE_PUSH_SUFFIX);
    const auto& icons = CarCardVisual::EDGE_ID_TO_EDGE_ICON_SPRITE();
    if (const auto icon = icons.find(edgeType); icon != icons.end()) {
        const std::string name(icon->second);
        button->SwitchIconSprite(name);
        button->SetIconUpSpriteName(name);
        button->SetIconDownSpriteName(name + push);
    }
    // Looked up apart from the icon: an edge found in just one of the two tables changes just that
    // part of the button.
    const auto& backgrounds = CarCardVisual::EDGE_ID_TO_EDGE_BACKGROUND_SPRITE();
    if (const auto background = backgrounds.find(edgeType); background != backgrounds.end()) {
        const std::string name(background->second);
        button->SwitchSprite(name);
        button->ButtonUpSpriteName = name;
        button->ButtonDownSpriteName = name + push;
    }
    button->ButtonFiredResponse.Add({this, &CarShowroomEdgesButton::OnEdgeButtonFired});
}

void CarShowroomEdgesButton::OnEdgeButtonFired() {
    const auto& voiceOvers = EDGES_TYPE_TO_VOS();
    if (const auto voiceOver = voiceOvers.find(m_EdgeButtonType); voiceOver != voiceOvers.end())
        VOController::PlayVoiceOver(voiceOver->second, {}, VOController::DEFAULT_TIMER_DELAY);
    // Counted outside the voice-over check, so a tap on an edge without a line still counts.
    if (auto* tracker = FindTelemetryTracker<GarageTelemetryTracker>()) ++tracker->TotalShowroomEdgesTapped;
}

// Must name the same object and method as the Add in Initialize, or a button that outlives this
// component would keep calling it.
void CarShowroomEdgesButton::OnDestroy() {
    if (EliteUIButton* button = m_EdgeButton.get())
        button->ButtonFiredResponse.Remove({this, &CarShowroomEdgesButton::OnEdgeButtonFired});
}

void CarShowroomEdgesButton::DescribeFields(Engine::FieldTable<CarShowroomEdgesButton>& f) {
    f.Field("m_EdgeButton", &CarShowroomEdgesButton::m_EdgeButton);
    f.Field("m_EdgeButtonType", &CarShowroomEdgesButton::m_EdgeButtonType);
}

}  // namespace Tamsel::Racing
