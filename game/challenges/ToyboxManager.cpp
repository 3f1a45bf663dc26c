/*
 * Gives out track pieces in the configured order and can load a visual of the gift. Initialize
 * restores the given pieces, the unseen items and the day of the last gift; IsRewardAvailable and
 * ShouldAwardToybox judge from them and from today's play whether a gift is due, and
 * LoadCurrentToyboxReward records the gift before its visual loads. Loading is asynchronous, so a
 * generation number and an alive flag tell late callbacks that their gift was dropped or the
 * manager destroyed.
 */
#include "game/challenges/ToyboxManager.h"

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "framework/content/configurations/ConfigurationManager.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ToyboxConfiguration.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TrackColorHandler.h"
#include "game/rendering/VisualOptimizer.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kToyboxLogTag = "Toybox";

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void SetLayerRecursively(Engine::Transform* node, int layer) {
    node->gameObject()->setLayer(layer);
    for (int i = 0; i < node->childCount(); ++i) SetLayerRecursively(node->GetChild(i), layer);
}

}  // namespace

ToyboxManager::ToyboxManager() = default;

// The flag turns false for callbacks still waiting; they hold their own copy of its pointer and
// can read it after the manager is gone.
ToyboxManager::~ToyboxManager() {
    *m_Alive = false;
    if (m_Handle) AssetLoaderExtension::Unload(this, m_Handle);
}

// Empty parts are skipped, so the slash JoinSavedList leaves at the end adds no id: "a//b/" gives
// "a" and "b", and an empty text gives an empty list.
std::vector<std::string> ToyboxManager::SplitSavedList(std::string_view text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) ids.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

// An id must not contain a slash, or it would come back from SplitSavedList as two ids.
std::string ToyboxManager::JoinSavedList(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text.append(id).append("/");
    return text;
}

// The cast drops the fraction: 47 hours count as 1 day.
int ToyboxManager::WholeDaysBetween(const Platform::DateTime& from, const Platform::DateTime& to) {
    return static_cast<int>((to - from).TotalDays());
}

void ToyboxManager::Initialize() {
    m_Configuration = Configurations::DynamicConfiguration::Create<ToyboxConfiguration>();
    // The order must be loaded before the fallback below, which walks it to find the pieces given
    // earlier.
    m_Configuration->Load();
    m_TrackColorHandler = std::make_shared<TrackColorHandler>();
    m_UnlockedRewards.clear();
    m_RecentNewItems.clear();
    m_LastDayRewarded = Platform::DateTime();
    auto& configuration = Configurations::ConfigurationManager::Instance();
    m_AmountOfRewardsDuringFirstInterval = configuration.GetIntValue(AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL_KEY,
                                                                     DEFAULT_AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL);
    m_FirstIntervalOfDays = configuration.GetIntValue(FIRST_INTERVAL_OF_DAYS_KEY, DEFAULT_FIRST_INTERVAL_OF_DAYS);
    m_SecondIntervalOfDays = configuration.GetIntValue(SECOND_INTERVAL_OF_DAYS_KEY, DEFAULT_SECOND_INTERVAL_OF_DAYS);

    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return;
    m_RecentNewItems = SplitSavedList(saveManager->Load(RECENT_NEW_ITEMS_SAVE_KEY, std::string_view()));
    // The presence of the key decides, not its content: a saved but empty list still means that
    // nothing is taken over from the reward progression.
    if (saveManager->ContainsKey(GIVEN_REWARDS_SAVE_KEY)) {
        m_UnlockedRewards = SplitSavedList(saveManager->Load(GIVEN_REWARDS_SAVE_KEY, std::string_view()));
    } else if (const auto* rewards = RacingServices::Get<VehicleProgressionManager>()) {
        // Before the toybox kept its own list, its gifts reached the reward
        // progression only: the pieces of the order unlocked there were given.
        for (const auto& id : m_Configuration->OrderedUnlockableTrackPieces)
            if (auto reward = rewards->GetRewardDefinition(id); reward && reward->Unlocked())
                m_UnlockedRewards.push_back(id);
        // Saving creates the key, so the next Initialize reads the list directly. With nothing
        // found the key stays absent and the fallback is tried again next time.
        if (!m_UnlockedRewards.empty()) SaveUnlockedRewards();
    }
    LoadLastDayRewarded();
}

void ToyboxManager::CleanUp() {
    m_OnToyboxAssetLoaded.Clear();
    m_OnToyboxAssetFailed.Clear();
    ForgetVisual();
}

// Relies on Initialize having found a save manager. When the text is missing or unreadable, the
// day keeps the default date set there.
void ToyboxManager::LoadLastDayRewarded() {
    const std::string text = Saving::SaveManager::Instance()->Load(LAST_DAY_REWARDED_SAVE_KEY, std::string_view());
    if (text.empty()) return;
    Platform::DateTime day;
    if (!ValidatedTimeService::TryParseSavedDateTime(text, day)) {
        Debugging::Detamsel::LogWarningFormat(kToyboxLogTag, "Unreadable day of the last gift \"{0}\"; a gift is due.",
                                              text);
        return;
    }
    m_LastDayRewarded = day;
    if (ValidatedTimeService::FormatSavedDateTime(day) != text) SaveLastDayRewarded();  // an older form, once
}

void ToyboxManager::SaveLastDayRewarded() const {
    if (auto* saveManager = Saving::SaveManager::Instance())
        saveManager->Save(LAST_DAY_REWARDED_SAVE_KEY, ValidatedTimeService::FormatSavedDateTime(m_LastDayRewarded),
                          true);
}

void ToyboxManager::SaveUnlockedRewards() const {
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return;
    // Both keys get the same text; Initialize reads back only the one for given rewards.
    const std::string text = JoinSavedList(m_UnlockedRewards);
    saveManager->Save(GIVEN_REWARDS_SAVE_KEY, text, true);
    saveManager->Save(UNLOCKED_REWARDS_SAVE_KEY, text, true);
}

void ToyboxManager::SaveRecentNewItems() const {
    if (auto* saveManager = Saving::SaveManager::Instance())
        saveManager->Save(RECENT_NEW_ITEMS_SAVE_KEY, JoinSavedList(m_RecentNewItems), true);
}

// Takes the first piece of the order not given yet, whatever was given after it: with the order A,
// B, C and A and C given, the result is B. An empty id means that nothing is left or no
// configuration exists.
std::string ToyboxManager::GetNextAvailableReward() const {
    if (!m_Configuration) return {};
    for (const auto& id : m_Configuration->OrderedUnlockableTrackPieces)
        if (!Contains(m_UnlockedRewards, id)) return id;
    return {};
}

bool ToyboxManager::IsRewardAvailable() const {
    if (GetNextAvailableReward().empty()) return false;
    // The number of gifts so far picks the waiting time. If the first interval covers 3 rewards,
    // the gifts made with 0, 1 or 2 already given wait the first interval, and later ones the
    // second.
    const int interval = static_cast<int>(m_UnlockedRewards.size()) < m_AmountOfRewardsDuringFirstInterval
                             ? m_FirstIntervalOfDays
                             : m_SecondIntervalOfDays;
    return WholeDaysBetween(m_LastDayRewarded, ValidatedTimeService::CurrentTime()) >= interval;
}

int ToyboxManager::AmountCompletedChallengesToShowToybox() const {
    return m_UnlockedRewards.empty() ? INITIAL_CHALLENGES_COMPLETED_TODAY_TO_SHOW_TOYBOX
                                     : SUBSEQUENT_CHALLENGES_COMPLETED_TODAY_TO_SHOW_TOYBOX;
}

bool ToyboxManager::ShouldAwardToybox() const {
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // A missing onboarding service does not hold the gift back; only an unfinished challenge
    // onboarding does.
    if (ftux != nullptr && !ftux->IsChallengeFTUXCompleted()) return false;
    if (!IsRewardAvailable()) return false;
    auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    const int today = challenges ? challenges->ChallengesCompletedToday() : 0;
    // Multiples of the threshold pass, and so does 0: with a threshold of 3, counts of 0, 3 and 6
    // pass while 4 does not.
    return today % AmountCompletedChallengesToShowToybox() == 0;
}

void ToyboxManager::Give(const std::string& itemId) {
    m_UnlockedRewards.push_back(itemId);
    SaveUnlockedRewards();
}

void ToyboxManager::LoadCurrentToyboxReward() {
    if (!IsRewardAvailable()) return;
    // The id is read before Give, after which GetNextAvailableReward would name the following
    // piece.
    const std::string id = GetNextAvailableReward();
    if (id.empty()) return;
    m_HasLoadedReward = true;
    // The day, the unseen item and the gift are saved before the load starts, so a failed visual
    // costs the player nothing and the same piece is not given again.
    ValidatedTimeService::UpdateLastNewDayDateTime(m_LastDayRewarded);
    SaveLastDayRewarded();
    m_RecentNewItems.push_back(id);
    SaveRecentNewItems();
    Give(id);
    LoadVisual(id);
}

void ToyboxManager::LoadVisual(const std::string& itemId) {
    ForgetVisual();
    // Set after ForgetVisual, which clears it; the colour choice below needs it once the instance
    // is ready.
    m_LoadedItemId = itemId;
    const std::uint64_t generation = ++m_LoadGeneration;
    auto onLoaded = [this, generation](Tamsel::Assets::IAssetHandle<Engine::GameObject>& loaded) {
        // A newer load or ForgetVisual has raised the number since, so this result is no longer
        // wanted.
        if (generation != m_LoadGeneration) return;
        AssetLoaderExtension::InstantiateAssetAsync(
            this, loaded.shared_from_this(),
            [this, alive = m_Alive, generation](Engine::GameObject* node, const auto&) {
                // Instantiation may end after the manager's destruction, so the flag is tested
                // before any member is touched.
                if (!*alive) return;
                if (generation != m_LoadGeneration) {  // a gift forgotten meanwhile
                    // Only the instance is destroyed. m_Handle is left alone, as it may by now
                    // belong to a newer load.
                    if (node != nullptr) Engine::Object::Destroy(node);
                    return;
                }
                if (node == nullptr) {
                    if (m_Handle) AssetLoaderExtension::Unload(this, m_Handle);
                    m_OnToyboxAssetFailed.Invoke();
                    return;
                }
                auto* visual = node->GetComponent<AssetVisual>();
                // An instance without an AssetVisual counts as a failed load: it is destroyed, the
                // asset unloaded and the failure announced.
                if (visual == nullptr) {
                    Engine::Object::Destroy(node);
                    if (m_Handle) AssetLoaderExtension::Unload(this, m_Handle);
                    m_OnToyboxAssetFailed.Invoke();
                    return;
                }
                for (auto* optimizer : visual->GetAllAssetsOfBaseType<VisualOptimizer>())
                    optimizer->InitializeForTray();
                if (m_TrackColorHandler)
                    m_TrackColorHandler->AssignTrackColor(
                        visual, m_LoadedItemId == JUMP_TRACK_PIECE ? TrackColorHandler::eTrackColorType::JUMP
                                                                   : TrackColorHandler::eTrackColorType::NORMAL_TRACK);
                SetLayerRecursively(node->transform(), Engine::LayerMask::NameToLayer("UI"));
                // Stored before the event, so a listener can already fetch the finished visual
                // through LoadedToyboxItemVisual.
                m_LoadedVisual = visual;
                m_OnToyboxAssetLoaded.Invoke();
                visual->TransferAssetHandlerReference(m_Handle);
            });
    };
    m_Handle = AssetLoaderExtension::Load(this, itemId + std::string(VISUAL_SUFFIX),
                                          AssetLoader::HandleCallback(this, std::move(onLoaded)));
}

void ToyboxManager::ForgetVisual() {
    // Raising the number first makes callbacks still under way drop their result. The gift itself
    // stays in the given list.
    ++m_LoadGeneration;
    m_LoadedVisual = nullptr;
    m_LoadedItemId.clear();
    if (m_Handle) AssetLoaderExtension::Unload(this, m_Handle);
    m_Handle.reset();
}

AssetVisual* ToyboxManager::LoadedToyboxItemVisual() const { return m_LoadedVisual.get(); }

// Gives the due piece without a visual and without touching the day of the last gift or the unseen
// items, so the waiting time does not start again.
void ToyboxManager::UnlockNextTrackPieces() {
    if (!IsRewardAvailable()) return;
    const std::string id = GetNextAvailableReward();
    if (!id.empty()) Give(id);
}

void ToyboxManager::UnlockAllTrackPieces() {
    if (!m_Configuration) return;
    for (const auto& id : m_Configuration->OrderedUnlockableTrackPieces)
        if (!Contains(m_UnlockedRewards, id)) m_UnlockedRewards.push_back(id);
    // One save after the loop covers all the added pieces.
    SaveUnlockedRewards();
}

bool ToyboxManager::IsRecentNewItem(std::string_view itemId) const { return Contains(m_RecentNewItems, itemId); }

bool ToyboxManager::IsVisibleOnScreen(Engine::Vector3 position) const {
    if (Cameras::CameraManager::IsInstanceNull()) return false;
    Engine::Camera* camera = (*Cameras::CameraManager::Instance())[Cameras::CameraManager::GUICameraName];
    if (camera == nullptr) return false;
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(position);
    // Viewport coordinates run from 0 to 1 across the screen, and a positive z lies in front of
    // the camera. A point exactly on the border does not count as visible.
    return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f && viewport.z > 0.0f;
}

void ToyboxManager::SetRecentNewItemToSeen(std::string itemId, Engine::Vector3 position) {
    if (!IsVisibleOnScreen(position) || !IsRecentNewItem(itemId)) return;
    // Visibility is tested now and not again after the delay. The id is captured by value because
    // the callback outlives this call.
    Utilities::DelayCall::BySeconds(RECENT_ITEM_SEEN_DELAY, [this, alive = m_Alive, itemId]() {
        if (!*alive) return;
        auto it = std::find(m_RecentNewItems.begin(), m_RecentNewItems.end(), itemId);
        // Another call for the same item may have removed it during the delay.
        if (it == m_RecentNewItems.end()) return;
        m_RecentNewItems.erase(it);
        SaveRecentNewItems();
    });
}

void ToyboxManager::OnNextDayButtonTrigger() {
    // The default date means no gift day is recorded, so there is nothing to move back.
    if (m_LastDayRewarded == Platform::DateTime()) return;
    // Moving the day back adds one to the days waited: with 1 day passed and an interval of 2, a
    // single press meets the interval.
    m_LastDayRewarded = m_LastDayRewarded - Platform::TimeSpan(1, 0, 0, 0);
    SaveLastDayRewarded();
}

}  // namespace Tamsel::Racing
