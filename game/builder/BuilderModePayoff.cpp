#include "game/builder/BuilderModePayoff.h"

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/files/StageDataManager.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing {

void BuilderModePayoff::Initialize(std::function<void()> onPayoffDone, Engine::Transform* blimpTimelineAnchor) {
    m_OnPayoffDone = std::move(onPayoffDone);
    m_BlimpTimelineAnchor = blimpTimelineAnchor;
    m_IsTitleShowing = false;
}

void BuilderModePayoff::PlayBlimpTransition() {
    if (TierManager::HighEndBuilderPayoffOn())
        Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::ZEPPLIN_FLY_IN);
    OnBlimpTransitionDone();
}

void BuilderModePayoff::OnBlimpTransitionDone() {
    // The name reels draw their themed words from the themes the track uses.
    if (auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>())
        if (auto* context = wrapper->GetGameSceneContext<BuilderModeContext>()) context->SetThemesUsed();
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(MAP_NAME_POPUP_ACTION, nullptr, {},
                                                     Engine::LoadSceneMode::Additive);
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
}

void BuilderModePayoff::OnMapNamePopupDone(const std::string& /*mapName*/) {}

void BuilderModePayoff::TriggerMapTitleAnimation() {
    std::string mapName;
    if (auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>())
        if (const auto* context = wrapper->GetGameSceneContext<BuilderModeContext>())
            mapName = Grids::StageDataManager::MapNameInsertWhiteSpaces(context->MapName());
    BuilderModeSaveMapState::SplitName(mapName, m_FirstWord, m_MiddleWord, m_LastWord);
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::ZEPPLIN_FLY_OUT);
    m_TitleTime = 0.0f;
    m_IsTitleShowing = true;
}

void BuilderModePayoff::OnMapTitleAnimationSkipped() { m_IsTitleShowing = false; }

void BuilderModePayoff::UpdatePayoff() {
    if (!m_IsTitleShowing) return;
    m_TitleTime += Engine::Time::deltaTime();
    if (m_TitleTime < m_TitleDuration) return;
    m_IsTitleShowing = false;
    OnPayoffDone();
}

void BuilderModePayoff::OnPayoffDone() {
    if (m_OnPayoffDone) m_OnPayoffDone();
}

void BuilderModePayoff::CleanUp() {
    m_OnPayoffDone = nullptr;
    m_BlimpTimelineAnchor = nullptr;
    m_IsTitleShowing = false;
}

void BuilderModePayoff::DescribeFields(Engine::FieldTable<BuilderModePayoff>& fields) {
    fields.Field("m_TitleDuration", &BuilderModePayoff::m_TitleDuration);
}

}  // namespace Tamsel::Racing
