/*
 * Handles the stadium's buttons and its rotating character art. Init starts listening to the back
 * button and, if the scene asks for it, picks the character for this visit; CleanUp ends the
 * listening. Button presses become named actions for the flow manager, with the back press first
 * checked against the onboarding. The character index lives in the save data, so the choice moves
 * on from one Init to the next.
 */
#include "game/track_selection/StadiumUIManager.h"

#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/BackButtonListening.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

namespace {
// Init and CleanUp both build their delegate here, so the one removed is equal to the one added.
Tamsel::Delegate<void()> BackHandler(StadiumUIManager* manager) {
    return Tamsel::Delegate<void()>(manager, &StadiumUIManager::OnBackButtonFired);
}

void TriggerStadiumAction(std::string_view action) {
    // Without a flow manager the press is dropped.
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action);
}
}  // namespace

void StadiumUIManager::Init() {
    ListenToBackButtons(m_BackButton.get(), BackHandler(this));
    m_Listening = true;
    if (m_SwapCharacters) UpdateCharactersVisuals();
}

void StadiumUIManager::OnBackButtonFired() {
    const IFtuxProgress* ftux = RacingServices::Get<IFtuxProgress>();
    // Closing is refused only while the onboarding is unfinished and already past the stadium
    // step; at that step or before it, the press still closes the screen.
    if (ftux == nullptr || ftux->IsFtuxCompleted() || ftux->CurrentFtuxStepNumber() <= STADIUM_TIME_STEP)
        TriggerStadiumAction(CLOSE_ACTION);
}

void StadiumUIManager::OnGarageButtonFired() { TriggerStadiumAction(GARAGE_ACTION); }

void StadiumUIManager::OnChallengesButtonFired() { TriggerStadiumAction(MAIN_MENU_ACTION); }

void StadiumUIManager::Show() {
    if (EliteUIPanel* panel = m_BackButtonPanel.get()) panel->Show();
}

void StadiumUIManager::Hide(bool immediate) {
    EliteUIPanel* panel = m_BackButtonPanel.get();
    if (panel == nullptr) return;
    if (immediate)
        panel->HideImmediate();
    else
        panel->Hide();
}

void StadiumUIManager::CleanUp() {
    // A second CleanUp, or one without Init before it, does nothing.
    if (!m_Listening) return;
    m_Listening = false;
    StopListeningToBackButtons(m_BackButton.get(), BackHandler(this));
}

void StadiumUIManager::UpdateCharactersVisuals() {
    // An empty list would make the remainders below divide by zero; the saved index is left as it
    // was.
    if (m_CharacterNames.empty()) return;
    const int count = static_cast<int>(m_CharacterNames.size());
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    // The wrap that follows also copes with negative values, as % keeps the sign in C++. With 3
    // names, a saved 4 gives 1, and a saved -1 gives ((-1 + 3) % 3) = 2.
    const int saved = saves != nullptr ? saves->Load(CHARACTER_ICON_INDEX_SAVE, 0) : 0;
    // A list set shorter in the scene can never be read past its end.
    m_CurrentCharacterIndex = ((saved % count) + count) % count;
    const std::string& name = m_CharacterNames[static_cast<std::size_t>(m_CurrentCharacterIndex)];
    if (Sprites::TamselSprite* background = m_CharacterBackgroundSprite.get())
        background->SwitchSprite(Tamsel::Format(m_BackgroundSpriteFormat, name));
    if (Sprites::TamselSprite* icon = m_CharacterIconSprite.get())
        icon->SwitchSprite(Tamsel::Format(m_IconSpriteFormat, name));
    // Saves the next index, not the one shown: with 3 names, showing 2 saves (2 + 1) % 3 = 0.
    // Without a save manager nothing moves on, and each call shows the first name.
    if (saves != nullptr) saves->Save(CHARACTER_ICON_INDEX_SAVE, (m_CurrentCharacterIndex + 1) % count, true);
}

// The current index and the listening flag are left out, as Init and its helpers set them at run
// time.
void StadiumUIManager::DescribeFields(Engine::FieldTable<StadiumUIManager>& f) {
    f.Field("m_BackButtonPanel", &StadiumUIManager::m_BackButtonPanel);
    f.Field("m_BackButton", &StadiumUIManager::m_BackButton);
    f.Field("m_SwapCharacters", &StadiumUIManager::m_SwapCharacters);
    f.Field("m_BackgroundSpriteFormat", &StadiumUIManager::m_BackgroundSpriteFormat);
    f.Field("m_IconSpriteFormat", &StadiumUIManager::m_IconSpriteFormat);
    f.Field("m_CharacterBackgroundSprite", &StadiumUIManager::m_CharacterBackgroundSprite);
    f.Field("m_CharacterIconSprite", &StadiumUIManager::m_CharacterIconSprite);
    f.Field("m_CharacterNames", &StadiumUIManager::m_CharacterNames);
}

}  // namespace Tamsel::Racing
