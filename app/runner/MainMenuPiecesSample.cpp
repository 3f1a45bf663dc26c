/*
 * Drives three menu pieces that are held by reference: a podium, a car of the day and a garage.
 * Update polls until RacingServices has a VehicleProgressionManager, then Begin sets the pieces up
 * once, and OnDestroy cleans them up if that happened. Any reference may be null, and that piece
 * is then left out.
 */
#include "app/runner/MainMenuPiecesSample.h"

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MainMenuGarageManager.h"
#include "game/menus/PodiumController.h"

namespace Tamsel::Racing {

void MainMenuPiecesSample::DescribeFields(Engine::FieldTable<MainMenuPiecesSample>& f) {
    f.Field("m_Podium", &MainMenuPiecesSample::m_Podium);
    f.Field("m_CarOfDay", &MainMenuPiecesSample::m_CarOfDay);
    f.Field("m_Garage", &MainMenuPiecesSample::m_Garage);
    f.Field("m_Ratio", &MainMenuPiecesSample::m_Ratio);
}

void MainMenuPiecesSample::RegisterType() {
    Engine::TypeRegistry::Register<MainMenuPiecesSample, Engine::Behaviour>("MainMenuPiecesSample");
}

void MainMenuPiecesSample::Begin() {
    // What the menu's initialization and idle states do with these pieces.
    m_Begun = true;
    // The car of the day is initialized with the podium, so it comes second and is skipped when
    // there is no podium.
    if (PodiumController* podium = m_Podium.get()) {
        podium->Initialize(m_Ratio);
        if (MainMenuCarOfDayManager* carOfDay = m_CarOfDay.get()) carOfDay->Initialize(podium);
    }
    if (MainMenuGarageManager* garage = m_Garage.get()) {
        garage->Initialize(false);
        garage->TryStartAnimation();
    }
}

void MainMenuPiecesSample::Update() {
    // The scene may open before the game's initializer has made the rewards' progression.
    if (!m_Begun && RacingServices::Get<VehicleProgressionManager>() != nullptr) Begin();
    // Runs on every frame, those before Begin included.
    if (MainMenuCarOfDayManager* carOfDay = m_CarOfDay.get())
        carOfDay->UpdateMainMenuCarOfDayManager(Engine::Time::deltaTime());
}

void MainMenuPiecesSample::OnDestroy() {
    // Pieces that were not initialized get no CleanUp.
    if (!m_Begun) return;
    if (MainMenuGarageManager* garage = m_Garage.get()) garage->CleanUp();
    // Goes before the podium, which this manager was given in Begin.
    if (MainMenuCarOfDayManager* carOfDay = m_CarOfDay.get()) carOfDay->CleanUp();
    if (PodiumController* podium = m_Podium.get()) podium->CleanUp();
}

}  // namespace Tamsel::Racing
