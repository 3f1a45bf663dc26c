/*
 * Runs the versus screen shown before a race: it fills the portraits and names, loads the AI cars
 * and passes them on to the race. Show prepares everything and starts the voice-over timer; the
 * end of the "In" animation then starts the AI loads, unless two people play. Each load ends with
 * a car that arrived or a racer dropped, and when none is pending the portraits are taken, the
 * panels slide in and the cars are handed over through the flow parameters. The screen reports
 * itself shown once, when both the voice-over time and the AI entrance are over; a two-player race
 * waits for the voice-over alone.
 */
#include "game/stage/RacingModeLoadingScreen.h"

#include <any>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/ColorRampMappingUtilities.h"
#include "game/framework/text/VehiclesUtility.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridObject.h"
#include "game/racing/mode/CarsRenderSetup.h"
#include "game/racing/mode/RaceSceneParameters.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/TierManager.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "VS_LOADING_SCREEN");

namespace {

using ePlayerID = GameEnums::ePlayerID;
constexpr std::string_view kVersusLogTag = "Assets";
// The order matters: position i here is also the index of the seat's quad, panel and anchor in the
// screen's lists. PLAYER_TWO can also be a human seat, so Show checks IsHuman before treating it
// as an AI racer.
constexpr ePlayerID kAISeats[] = {ePlayerID::PLAYER_TWO, ePlayerID::PLAYER_THREE, ePlayerID::PLAYER_FOUR,
                                  ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX};

GameStatus* VersusStatus() { return GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance(); }

// Index of an AI seat in the screen's lists (player two first); −1 for another seat.
int AIIndex(ePlayerID id) {
    // Relies on the seats PLAYER_TWO to PLAYER_SIX having consecutive values: PLAYER_FOUR gives 2,
    // while PLAYER_ONE gives −1 and is refused.
    const int index = static_cast<int>(id) - static_cast<int>(ePlayerID::PLAYER_TWO);
    return index >= 0 && index < 5 ? index : -1;
}

template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
    // Accepts the −1 of AIIndex as it is, and a list shorter than five seats, by answering null.
    // Callers therefore test only the pointer.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

std::shared_ptr<Engine::Material> OwnMaterial(Engine::MeshRenderer* renderer) {
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return nullptr;
    // The renderer gets its own copy, so a texture set on it later does not show on other
    // renderers that share the original material. Null means that there was nothing to copy.
    auto copy = std::make_shared<Engine::Material>(*renderer->sharedMaterial());
    renderer->setSharedMaterial(copy);
    return copy;
}

void SetShown(Engine::Component* component, bool shown) {
    // Switches the whole game object and not just the component, so its children go with it.
    if (component != nullptr) component->gameObject()->SetActive(shown);
}

// An endless positional shake of the given strength.
Engine::Tweening::Tween EndlessShake(Engine::Transform* node, Engine::Vector3 strength) {
    return Engine::Tweening::DOShakePosition(node, RacingModeLoadingScreen::SHAKING_ANIMATION_DURATION, strength, 10,
                                             0.0f, false, false)
        .SetLoops(-1);
}

std::string CarName(const Players::PlayerData& player) {
    const auto& definition = player.VehicleDefinition();
    if (definition == nullptr) return {};
    std::string skin;
    return VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(definition->VehicleID()), skin).value_or("");
}

}  // namespace

RacingModeLoadingScreen::RacingModeLoadingScreen() = default;
RacingModeLoadingScreen::~RacingModeLoadingScreen() = default;

void RacingModeLoadingScreen::DescribeFields(Engine::FieldTable<RacingModeLoadingScreen>& fields) {
    // Each key ties a name to a member, so a key has to stay in step with the content that uses
    // it, even when the member is renamed.
    fields.Field("m_Animator", &RacingModeLoadingScreen::m_Animator);
    fields.Field("m_LeftBackgroundMeshFilter", &RacingModeLoadingScreen::m_LeftBackgroundMeshFilter);
    fields.Field("m_RightBackgroundMeshFilter", &RacingModeLoadingScreen::m_RightBackgroundMeshFilter);
    fields.Field("m_SpeedLineMeshRenderer", &RacingModeLoadingScreen::m_SpeedLineMeshRenderer);
    fields.Field("m_AnimatedSpeedlineTexturesPool", &RacingModeLoadingScreen::m_AnimatedSpeedlineTexturesPool);
    fields.Field("m_SpeedLinesTimePerFrame", &RacingModeLoadingScreen::m_SpeedLinesTimePerFrame);
    fields.Field("m_HumanPlayerOneCarMeshRenderer", &RacingModeLoadingScreen::m_HumanPlayerOneCarMeshRenderer);
    fields.Field("m_HumanPlayerTwoCarMeshRenderer", &RacingModeLoadingScreen::m_HumanPlayerTwoCarMeshRenderer);
    fields.Field("m_AIPlayerCarMeshRenderers", &RacingModeLoadingScreen::m_AIPlayerCarMeshRenderers);
    fields.Field("m_AIRenderTexturePanels", &RacingModeLoadingScreen::m_AIRenderTexturePanels);
    fields.Field("m_HumanPlayerOneCarName", &RacingModeLoadingScreen::m_HumanPlayerOneCarName);
    fields.Field("m_HumanPlayerTwoCarName", &RacingModeLoadingScreen::m_HumanPlayerTwoCarName);
    fields.Field("m_AIVehicleAnchors", &RacingModeLoadingScreen::m_AIVehicleAnchors);
    fields.Field("m_CarsRenderSetup", &RacingModeLoadingScreen::m_CarsRenderSetup);
}

void RacingModeLoadingScreen::Awake() {
    RXLoadingScreen::Awake();
    // Both handlers capture this object, which is why OnDestroy unregisters them before it does
    // anything else.
    Engine::MessageTable::Register(this, "OnInAnimationDone", [this] { OnInAnimationDone(); });
    Engine::MessageTable::Register(this, "OnOutAnimationDone", [this] { OnOutAnimationDone(); });
}

// --- Showing ---------------------------------------------------------------------------

bool RacingModeLoadingScreen::HasParameter(std::string_view key) const {
    return m_Parameters.find(std::string(key)) != m_Parameters.end();
}

bool RacingModeLoadingScreen::IsTwoPlayerRace() const {
    // Either sign is enough: a second loaded car among the parameters, or a status that says
    // multiplayer. The first one works even when no status exists.
    return HasParameter(RaceSceneParameters::PLAYER_TWO_LOADED_VEHICLE_GRID_OBJECT) ||
           (VersusStatus() != nullptr && VersusStatus()->IsMultiplayer());
}

std::shared_ptr<Players::PlayerData> RacingModeLoadingScreen::AIPlayer(ePlayerID playerId) const {
    // Answers null for a human seat and for a racer that was dropped. The shared pointer keeps the
    // data alive for the caller even if the map entry is erased meanwhile.
    const auto found = m_AIPlayerDatas.find(playerId);
    return found != m_AIPlayerDatas.end() ? found->second : nullptr;
}

void RacingModeLoadingScreen::Show(Callback onShown, const ParameterDictionary& flowParameters) {
    // Comes first because the portraits and IsTwoPlayerRace look things up in m_Parameters.
    BecomeFlowLoadingScreen(flowParameters, m_Parameters);
    // Allows one new report for this showing; ReportShown sets it again.
    m_ReportedShown = false;
    m_SpeedLinesTimer.SetIsHandlingPauseManager(true);
    m_SpeedLinesTimer.OnDone = [this] { OnSpeedlineTimerDone(); };
    m_SpeedLinesTimer.Start(m_SpeedLinesTimePerFrame);
    m_VoiceOverTimer.SetIsHandlingPauseManager(true);
    m_VoiceOverTimer.OnDone = [this] { OnVoiceoverDone(); };

    // Must run before SetupHumanPortraits, which writes its textures into the materials made here
    // and would set none without them.
    DuplicateMaterials();
    // Only seats held by a non-human racer are kept, so a human player two never gets an AI load.
    // Without a status the map gains no racers.
    if (GameStatus* status = VersusStatus())
        for (ePlayerID id : kAISeats)
            if (auto player = status->GetPlayerData(id); player != nullptr && !player->IsHuman())
                m_AIPlayerDatas.insert_or_assign(id, std::move(player));
    SetupHumanPortraits();
    SetupNames();
    StartShaking();
    PlayVoiceOvers();
    using Audio::CarSelectionAudioEvents;
    CarSelectionAudioEvents::TriggerEvent(IsTwoPlayerRace() ? CarSelectionAudioEvents::eEventType::VS_LOADING_SCREEN
                                                            : CarSelectionAudioEvents::eEventType::VS_SCREEN_SMASH);
    RXLoadingScreen::Show(std::move(onShown), m_Parameters);
}

void RacingModeLoadingScreen::DuplicateMaterials() {
    m_DuplicatedMeshes.clear();
    const std::pair<Engine::MeshFilter*, int> halves[] = {{m_LeftBackgroundMeshFilter.get(), ORANGE_COLOR_INDEX},
                                                          {m_RightBackgroundMeshFilter.get(), GREEN_COLOR_INDEX}};
    for (const auto& [filter, ramp] : halves) {
        // A half without a filter or mesh is skipped and keeps no entry. The recoloured mesh is
        // held in m_DuplicatedMeshes until the screen is destroyed.
        if (filter == nullptr || filter->sharedMesh() == nullptr) continue;
        std::shared_ptr<Engine::Mesh> mesh = filter->mesh();
        ColorRampMappingUtilities::SetMeshToSamplingColor(ramp, COLOR_RAMPS_COUNT, mesh.get());
        m_DuplicatedMeshes.push_back(std::move(mesh));
    }
    m_SpeedLineMaterial = OwnMaterial(m_SpeedLineMeshRenderer.get());
    m_HumanPlayerOneMaterial = OwnMaterial(m_HumanPlayerOneCarMeshRenderer.get());
    m_HumanPlayerTwoMaterial = OwnMaterial(m_HumanPlayerTwoCarMeshRenderer.get());
    m_AIMaterials.clear();
    // Quad i belongs to kAISeats[i], so the first quad is player two's. A quad without a material
    // gets no entry, which RenderAIPortraits allows for.
    for (int i = 0; i < 5; ++i)
        if (auto material = OwnMaterial(At(m_AIPlayerCarMeshRenderers, i)))
            m_AIMaterials.insert_or_assign(kAISeats[i], std::move(material));
}

void RacingModeLoadingScreen::SetQuadTexture(Engine::MeshRenderer* quad,
                                             const std::shared_ptr<Engine::Material>& material,
                                             const std::shared_ptr<Engine::Texture>& texture) {
    // The quad is only checked for presence. The texture goes into the material, which the quad
    // already uses since OwnMaterial put it there.
    if (quad == nullptr || material == nullptr) return;
    material->SetTexture(TEXTURE_KEY, texture);
}

void RacingModeLoadingScreen::SetupHumanPortraits() {
    const bool tablet = DeviceInfo::DeviceType() == DeviceInfo::eDeviceType::IPAD;
    // The factor depends on both the car and the device: monster trucks have their own
    // multipliers. A seat without a player or a definition counts as a normal car.
    const auto factor = [tablet](ePlayerID id) {
        const GameStatus* status = VersusStatus();
        const auto player = status != nullptr ? status->GetPlayerData(id) : nullptr;
        const bool monsterTruck = player != nullptr && player->VehicleDefinition() != nullptr &&
                                  GameEnums::IsMonsterTruck(player->VehicleDefinition()->VehicleID());
        if (monsterTruck)
            return tablet ? MONSTER_TRUCK_QUAD_SCALE_UP_MULTIPLIER_IPAD : MONSTER_TRUCK_QUAD_SCALE_UP_MULTIPLIER_IPHONE;
        return tablet ? NORMAL_CAR_QUAD_SCALE_UP_MULTIPLIER_IPAD : NORMAL_CAR_QUAD_SCALE_UP_MULTIPLIER_IPHONE;
    };
    const auto texture = [this](std::string_view key) -> std::shared_ptr<Engine::Texture> {
        const auto found = m_Parameters.find(std::string(key));
        if (found == m_Parameters.end()) return nullptr;
        // std::any_cast matches the stored type exactly, so a pointer to a RenderTexture is not
        // found as a pointer to its base Texture and both have to be tried. The pointer form
        // answers null on a mismatch instead of throwing.
        if (const auto* render = std::any_cast<std::shared_ptr<Engine::RenderTexture>>(&found->second)) return *render;
        if (const auto* plain = std::any_cast<std::shared_ptr<Engine::Texture>>(&found->second)) return *plain;
        return nullptr;
    };
    const auto portray = [&](ePlayerID id, Engine::MeshRenderer* quad,
                             const std::shared_ptr<Engine::Material>& material,
                             const std::shared_ptr<Engine::Texture>& shown) {
        if (quad == nullptr || shown == nullptr) return;
        // Multiplies the scale the quad already has, so a quad at 2 with a factor of 1.5 ends at
        // 3. Running this twice on one quad would enlarge it twice.
        quad->transform()->setLocalScale(quad->transform()->localScale() * factor(id));
        SetQuadTexture(quad, material, shown);
        // Kept so that OnDestroy can release the render textures once the screen is done with
        // them.
        m_CarRenderTextures.insert_or_assign(id, shown);
    };
    portray(ePlayerID::PLAYER_ONE, m_HumanPlayerOneCarMeshRenderer.get(), m_HumanPlayerOneMaterial,
            texture(PLAYER_ONE_VEHICLE_RENDER_TEXTURE));
    const std::shared_ptr<Engine::Texture> playerTwo = texture(PLAYER_TWO_VEHICLE_RENDER_TEXTURE);
    // No second portrait: player two's quad and name are hidden, and the return leaves the AI
    // quads as they are for the cars still to come.
    if (playerTwo == nullptr) {
        SetShown(m_HumanPlayerTwoCarMeshRenderer.get(), false);
        SetShown(m_HumanPlayerTwoCarName.get(), false);
        return;
    }
    portray(ePlayerID::PLAYER_TWO, m_HumanPlayerTwoCarMeshRenderer.get(), m_HumanPlayerTwoMaterial, playerTwo);
    // Two portraits mean a two-player race, so the AI quads have nothing to show.
    for (const auto& quad : m_AIPlayerCarMeshRenderers) SetShown(quad.get(), false);
}

void RacingModeLoadingScreen::SetupNames() {
    const GameStatus* status = VersusStatus();
    if (status == nullptr) return;
    if (const auto one = status->GetPlayerData(ePlayerID::PLAYER_ONE))
        if (BoundedText* name = m_HumanPlayerOneCarName.get()) name->UpdateText(CarName(*one));
    // In a single-player race this seat may belong to an AI racer, whose car name must not appear
    // as the second player's.
    if (const auto two = status->GetPlayerData(ePlayerID::PLAYER_TWO); two != nullptr && two->IsHuman())
        if (BoundedText* name = m_HumanPlayerTwoCarName.get()) name->UpdateText(CarName(*two));
}

void RacingModeLoadingScreen::StartShaking() {
    // Ends an earlier shake first, so that two sequences never move the same nodes at once.
    m_HumanCarsShakingSequence.Kill();
    m_HumanCarsShakingSequence = Engine::Tweening::Tweens::NewSequence();
    bool any = false;
    for (Engine::Component* shaken : std::initializer_list<Engine::Component*>{
             m_HumanPlayerOneCarMeshRenderer.get(), m_HumanPlayerTwoCarMeshRenderer.get(),
             m_HumanPlayerOneCarName.get(), m_HumanPlayerTwoCarName.get()}) {
        if (shaken == nullptr) continue;
        // Joined tweens run side by side. They carry no loop of their own, because the sequence
        // below repeats them as one.
        m_HumanCarsShakingSequence.Join(Engine::Tweening::DOShakePosition(
            shaken->transform(), SHAKING_ANIMATION_DURATION, MULTIPLAYER_SHAKING_STRENGTH, 10, 0.0f, false, false));
        any = true;
    }
    // Only a sequence with something in it is looped; an empty one has no length to repeat.
    if (any) m_HumanCarsShakingSequence.SetLoops(-1);
}

void RacingModeLoadingScreen::PlayVoiceOvers() {
    float duration = DEFAULT_VOICE_OVER_DURATION;
    const GameStatus* status = VersusStatus();
    if (IsTwoPlayerRace() && status != nullptr) {
        // Adds up the lengths of the clips that were queued, as they play one after another. A
        // name of 1.2 s, a versus line of 0.8 s and a second name of 1.5 s keep the screen up for
        // 3.5 s. If nothing was queued, the default duration stays.
        float queued = 0.0f;
        const auto one = status->GetPlayerData(ePlayerID::PLAYER_ONE);
        if (one != nullptr && one->VehicleDefinition() != nullptr) {
            const std::string name = one->VehicleDefinition()->RewardNameVoiceOver();
            // The versus line is queued only together with player one's name. If that name will
            // not play, player two's clip can still be queued by itself.
            if (!name.empty() && VOController::WillVOPlay(name)) {
                VOController::PlayVoiceOverQueuedOnce(name);
                VOController::PlayVoiceOverQueuedOnce("VS_LOADING_SCREEN");
                queued += VOController::GetClipLength(name) + VOController::GetClipLength("VS_LOADING_SCREEN");
            }
        }
        const auto two = status->GetPlayerData(ePlayerID::PLAYER_TWO);
        if (two != nullptr && two->IsHuman() && two->VehicleDefinition() != nullptr) {
            const std::string& versus = two->VehicleDefinition()->CarNameVersusVoiceOver();
            if (!versus.empty() && VOController::WillVOPlay(versus)) {
                VOController::PlayVoiceOverQueuedOnce(versus);
                queued += VOController::GetClipLength(versus);
            }
        }
        if (queued > 0.0f) duration = queued;
    }
    // Started in every case, also without any voice-over, because ReportShown depends on this
    // timer running out.
    m_VoiceOverTimer.Start(duration);
}

void RacingModeLoadingScreen::OnShowSequenceStarted() {
    RXLoadingScreen::OnShowSequenceStarted();
    for (const auto& panel : m_AIRenderTexturePanels)
        if (EliteUIPanel* shown = panel.get()) {
            // Panels start hidden and inactive; ShowAICars activates each one when its turn comes,
            // and leaves out those whose seat has no car.
            shown->Initialize();
            shown->HideImmediate(false);
            shown->gameObject()->SetActive(false);
        }
    SetSpeedLinesShown(false);
    // With a working animator the next step waits for its "OnInAnimationDone" message; otherwise
    // it is called directly, so the AI cars still load.
    if (Engine::Animator* animator = m_Animator.get(); animator != nullptr && animator->isInitialized()) {
        animator->SetTrigger(IN_TRIGGER);
    } else {
        // Without an animator no "In" would end.
        OnInAnimationDone();
    }
}

void RacingModeLoadingScreen::OnInAnimationDone() {
    if (Engine::Animator* animator = m_Animator.get()) animator->SetTrigger(IDLE_TRIGGER);
    SetSpeedLinesShown(true);
    // A two-player race (even one whose second car comes without a portrait) has no AI cars.
    if (!HasParameter(PLAYER_TWO_VEHICLE_RENDER_TEXTURE) && !IsTwoPlayerRace()) LoadAICars();
}

void RacingModeLoadingScreen::SetSpeedLinesShown(bool shown) {
    // Turns off only the renderer. The texture timer goes on running while the lines are hidden.
    if (Engine::MeshRenderer* lines = m_SpeedLineMeshRenderer.get()) lines->setEnabled(shown);
}

// --- The AI cars -------------------------------------------------------------------------

void RacingModeLoadingScreen::LoadAICars() {
    // A second "In" message during the loads would otherwise start every car again.
    if (m_AICarsLoading) return;
    m_AICarsLoading = true;
    m_AICarsLoaded = 0;
    std::vector<ePlayerID> seats;
    // The seats are copied first because LoadAICar may drop a racer, which erases it from
    // m_AIPlayerDatas and would break a loop running over that map.
    for (const auto& [id, player] : m_AIPlayerDatas) seats.push_back(id);
    for (ePlayerID id : seats) LoadAICar(id);
    // Needed when nothing is pending after the loop, for example with no AI racers or with all of
    // them dropped: no load callback would then move the screen on.
    CheckAllAICarsResolved();
}

void RacingModeLoadingScreen::LoadAICar(ePlayerID playerId) {
    const auto player = AIPlayer(playerId);
    const auto& definition = player != nullptr ? player->VehicleDefinition() : nullptr;
    Engine::Transform* anchor = At(m_AIVehicleAnchors, AIIndex(playerId));
    if (definition == nullptr || anchor == nullptr) {
        DropAIPlayer(playerId, "the versus screen has no car for it");
        return;
    }
    float scale = definition->CustomScaleAnchorMultiplier();
    if (GameEnums::IsMonsterTruck(definition->VehicleID())) scale *= MONSTER_TRUCK_ANCHOR_SCALE;
    // The anchor is scaled and not the car, which takes on the size when it is parented to it. An
    // anchor at 2 with a multiplier of 1.2 becomes 2.4; a monster truck's own factor is multiplied
    // in as well.
    anchor->setLocalScale(anchor->localScale() * scale);
    AssetHandlePtr handle = AssetLoaderExtension::Load(this, definition->ID());
    if (handle == nullptr) {
        DropAIPlayer(playerId, std::string("its car ").append(definition->ID()).append(" is no asset"));
        return;
    }
    if (m_AILoaderPlayers.contains(handle.get())) {
        // The screen parks one car per asset: a second racer of the same car has none.
        DropAIPlayer(playerId, std::string("its car ").append(definition->ID()).append(" is already loaded"));
        return;
    }
    // This map holds the pending loads. A handle leaves it when its car arrives or is given up,
    // and an empty map tells CheckAllAICarsResolved that all is settled.
    m_AILoaderPlayers.insert_or_assign(handle.get(), playerId);
    m_AIVehicleAssetLoaders.push_back(handle);
    // Subscribed before the load state is looked at, so that a load ending in disposal also
    // settles its seat and the screen does not wait forever.
    handle->Disposed.Add({this, &RacingModeLoadingScreen::OnAICarDisposed});
    // An asset that is already loaded is used at once instead of waiting for its Loaded event.
    if (handle->IsLoaded()) {
        OnAICarLoaded(*handle);
    } else {
        handle->Loaded.Add({this, &RacingModeLoadingScreen::OnAICarLoaded});
    }
}

void RacingModeLoadingScreen::OnAICarLoaded(AssetHandle& loaded) {
    loaded.Loaded.Remove({this, &RacingModeLoadingScreen::OnAICarLoaded});
    // The event brings only a reference, so the list is searched for the shared pointer that the
    // instantiation needs.
    for (const AssetHandlePtr& handle : m_AIVehicleAssetLoaders) {
        if (handle.get() != &loaded) continue;
        // The callback may come after the screen is gone, so it holds a Ref and checks it instead
        // of using a bare this. The captured handle keeps the asset's handle alive until then.
        const Engine::Ref<RacingModeLoadingScreen> self(this);
        AssetLoaderExtension::InstantiateAssetAsync(
            this, handle, [self, handle](Engine::GameObject* node, const AssetLoaderExtension::HandlePtr&) {
                if (RacingModeLoadingScreen* screen = self.get()) screen->OnAICarInstantiated(node, handle);
            });
        // Leaves the loop at once, since a finished instantiation erases the handle from the very
        // list being walked.
        return;
    }
}

void RacingModeLoadingScreen::OnAICarDisposed(AssetHandle& disposed) {
    for (const AssetHandlePtr& handle : m_AIVehicleAssetLoaders)
        if (handle.get() == &disposed && m_AILoaderPlayers.contains(handle.get())) {
            // DropAICar erases the handle from the list, so a reference into the list would no
            // longer be valid; the copy also keeps the handle alive during the drop.
            const AssetHandlePtr kept = handle;
            DropAICar(kept, "its car asset failed to load");
            CheckAllAICarsResolved();
            return;
        }
}

void RacingModeLoadingScreen::OnAICarInstantiated(Engine::GameObject* node, const AssetHandlePtr& handle) {
    const auto seat = m_AILoaderPlayers.find(handle.get());
    if (seat == m_AILoaderPlayers.end()) return;  // already resolved
    GridObject* gridObject = node != nullptr ? node->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        // A node that is no grid object cannot race, so it is destroyed here rather than left in
        // the scene without an owner.
        if (node != nullptr) Engine::Object::Destroy(node);
        DropAICar(handle, node == nullptr ? "its car did not instantiate" : "its car has no grid object");
        CheckAllAICarsResolved();
        return;
    }
    // Read before the erase below, which invalidates the iterator.
    const ePlayerID playerId = seat->second;
    m_AILoaderPlayers.erase(seat);
    // The seat is settled, so a later disposal of the asset must no longer count as a failed load.
    handle->Disposed.Remove({this, &RacingModeLoadingScreen::OnAICarDisposed});
    std::erase(m_AIVehicleAssetLoaders, handle);
    // The car owns its asset from now on.
    AssetHandlePtr owned = handle;
    gridObject->TransferAssetHandlerReference(owned);
    Engine::Transform* car = gridObject->transform();
    // With false the car keeps its local values, so it takes on the anchor's scale; the two lines
    // below then put it exactly on the anchor.
    car->SetParent(At(m_AIVehicleAnchors, AIIndex(playerId)), false);
    car->setLocalPosition(Engine::Vector3::zero);
    car->setLocalRotation(Engine::Quaternion::identity);
    auto* visual = dynamic_cast<VehicleVisual*>(gridObject->Visual());
    if (visual != nullptr) visual->Initialize(VehicleVisual::TrackDefinition::High);
    m_AILoadedVehicleGridObjects.insert_or_assign(playerId, Engine::Ref<GridObject>(gridObject));
    // The visual may be null here if the grid object's visual is of another type; the car still
    // counts as arrived.
    m_AILoadedVisuals.insert_or_assign(playerId, Engine::Ref<VehicleVisual>(visual));
    ++m_AICarsLoaded;
    CheckAllAICarsResolved();
}

void RacingModeLoadingScreen::DropAICar(const AssetHandlePtr& handle, std::string_view why) {
    const auto seat = m_AILoaderPlayers.find(handle.get());
    // A handle without a seat was settled before, so a second call for the same car does nothing.
    if (seat == m_AILoaderPlayers.end()) return;
    const ePlayerID playerId = seat->second;
    m_AILoaderPlayers.erase(seat);
    DropAIPlayer(playerId, why);
    // Both handlers come off before Unload, so disposing of the asset does not call back into this
    // screen for a seat already given up.
    handle->Disposed.Remove({this, &RacingModeLoadingScreen::OnAICarDisposed});
    handle->Loaded.Remove({this, &RacingModeLoadingScreen::OnAICarLoaded});
    std::erase(m_AIVehicleAssetLoaders, handle);
    AssetHandlePtr unloaded = handle;
    // When the drop comes from OnAICarDisposed the handle may already be disposed, and then it is
    // not unloaded again.
    if (!unloaded->IsDisposed()) AssetLoaderExtension::Unload(this, unloaded);
}

void RacingModeLoadingScreen::DropAIPlayer(ePlayerID playerId, std::string_view why) {
    // No timer, result or winner may name a car that never raced.
    Detamsel::LogError(
        kVersusLogTag,
        std::string("The racer ").append(Engine::EnumToString(playerId)).append(" leaves the race: ").append(why));
    // The racer has to leave the shared race status as well as this screen's map, because the race
    // takes its seats from the status.
    if (GameStatus* status = VersusStatus()) status->RemovePlayerData(playerId);
    m_AIPlayerDatas.erase(playerId);
}

void RacingModeLoadingScreen::CheckAllAICarsResolved() {
    // A car that failed counts as arrived: the screen goes on with the cars it has.
    if (!m_AICarsLoading || !m_AILoaderPlayers.empty()) return;
    // Cleared before the steps below, so a further call does not run them a second time. Their
    // order matters: the portraits need the cars in place, the panels need the map of loaded cars,
    // and the handover may destroy the cars and empty that map.
    m_AICarsLoading = false;
    RenderAIPortraits();
    ShowAICars();
    HandOverAICars();
}

void RacingModeLoadingScreen::RenderAIPortraits() {
    CarsRenderSetup* rig = m_CarsRenderSetup.get();
    // Without the rig there are no portraits, but the panels still slide in and the cars are still
    // handed over.
    if (rig == nullptr) return;
    for (const auto& [id, car] : m_AILoadedVehicleGridObjects) {
        const auto player = AIPlayer(id);
        std::shared_ptr<Engine::RenderTexture> texture = rig->SetupCarAndTakeScreenshot(
            id, car.get(), player != nullptr ? player->VehicleDefinition().get() : nullptr);
        if (texture == nullptr) continue;
        const auto material = m_AIMaterials.find(id);
        // Used before the move below, which leaves the local texture pointer empty. A seat without
        // a material still stores its texture, so it is released in the end.
        if (material != m_AIMaterials.end())
            SetQuadTexture(At(m_AIPlayerCarMeshRenderers, AIIndex(id)), material->second, texture);
        m_CarRenderTextures.insert_or_assign(id, std::move(texture));
    }
}

void RacingModeLoadingScreen::ShowAICars() {
    using namespace Engine::Tweening;
    m_ShowAICarSequence.Kill();
    m_ShowAICarSequence = Tweens::NewSequence();
    // Counts entrances and not seats, so the first car to slide in plays the first sound whichever
    // panel it uses.
    m_CurrentAICarEntrance = -1;
    bool anyPanel = false;
    for (int i = 0; i < static_cast<int>(m_AIRenderTexturePanels.size()); ++i) {
        EliteUIPanel* panel = m_AIRenderTexturePanels[static_cast<std::size_t>(i)].get();
        // Skipped panels cost no time: with cars only for player two and player four, panels 0 and
        // 2 follow each other after a single interval.
        if (panel == nullptr || i >= 5 || !m_AILoadedVehicleGridObjects.contains(kAISeats[i])) continue;
        const Engine::Ref<EliteUIPanel> shown(panel);
        m_ShowAICarSequence.AppendCallback([this, shown] {
            EliteUIPanel* slid = shown.get();
            // The callback runs later, when the panel may already be gone, so the Ref is checked
            // again.
            if (slid == nullptr) return;
            slid->gameObject()->SetActive(true);
            slid->ResetPanelStatus();
            slid->Show(false, false);
            ++m_CurrentAICarEntrance;
            // Once the sounds run out, further cars slide in silently.
            if (m_CurrentAICarEntrance < static_cast<int>(AI_CAR_ENTRANCE.size()) &&
                !::Tamsel::Audio::AudioManager::IsInstanceNull())
                ::Tamsel::Audio::AudioManager::Instance()->PlaySFX(
                    AI_CAR_ENTRANCE[static_cast<std::size_t>(m_CurrentAICarEntrance)], false, 0.0f, 1.0f);
        });
        // An interval also follows the last panel, so three cars start after 0, 1 and 2 intervals
        // and the sequence completes after 3.
        m_ShowAICarSequence.AppendInterval(AI_CAR_ENTRANCE_INTERVAL);
        anyPanel = true;
    }
    if (anyPanel) {
        m_ShowAICarSequence.OnComplete([this] { OnShowAICarSequenceDone(); });
    } else {
        // No car arrived (or no panel shows one): nothing slides in.
        m_ShowAICarSequence.Kill();
        // Called directly because a killed sequence will not report its completion, and the screen
        // would otherwise never be reported shown.
        OnShowAICarSequenceDone();
    }
    // Each AI quad gets its own endless shake, kept here so that OnDestroy can stop it.
    m_AICarsShakingSequences.clear();
    for (const auto& [id, car] : m_AILoadedVehicleGridObjects)
        if (Engine::MeshRenderer* quad = At(m_AIPlayerCarMeshRenderers, AIIndex(id)))
            m_AICarsShakingSequences.push_back(EndlessShake(quad->transform(), SINGLE_SHAKING_STRENGTH));
}

void RacingModeLoadingScreen::HandOverAICars() {
    // The portraits were taken before this point, so they stay on screen although their cars are
    // destroyed.
    if (TierManager::IsRacingLowPolyAI()) {
        // Devices short of memory race low-poly AI cars: the race loads its own.
        for (const auto& [id, car] : m_AILoadedVehicleGridObjects)
            if (GridObject* gridObject = car.get()) Engine::Object::Destroy(gridObject->gameObject());
        m_AILoadedVehicleGridObjects.clear();
        m_AILoadedVisuals.clear();
        return;
    }
    // Without a flow manager the root is null and the cars are left without a parent.
    Engine::Transform* root =
        Flow::FlowManager::IsInstanceNull() ? nullptr : Flow::FlowManager::Instance()->transform();
    AICarGridObjectMap cars;
    for (const auto& [id, car] : m_AILoadedVehicleGridObjects)
        if (GridObject* gridObject = car.get()) {
            // Under the flow's object the car outlives the scene change.
            gridObject->transform()->SetParent(root, false);
            cars.insert_or_assign(id, gridObject);
        }
    if (cars.empty()) return;  // nothing to hand: the race seats whoever is left
    // This insert copies the map and the next one moves it, so the two lines cannot change places.
    FlowParameters.insert_or_assign(std::string(AI_CAR_GRID_OBJECTS), std::any(cars));
    m_Parameters.insert_or_assign(std::string(AI_CAR_GRID_OBJECTS), std::any(std::move(cars)));
}

// --- Reporting ----------------------------------------------------------------------------

void RacingModeLoadingScreen::OnVoiceoverDone() {
    // A two-player race never runs the AI entrance, so the voice-over alone decides.
    if (m_AICarSequenceDone || IsTwoPlayerRace()) ReportShown();
}

void RacingModeLoadingScreen::OnShowAICarSequenceDone() {
    m_AICarSequenceDone = true;
    // Whichever ends last makes the report: with a voice-over of 3 s and an entrance that ends
    // after 4 s, OnVoiceoverDone does nothing and this call reports.
    if (m_VoiceOverTimer.IsDone()) ReportShown();
}

void RacingModeLoadingScreen::ReportShown() {
    // Keeps OnShown to one call per showing, and to the time in which the screen is busy.
    if (m_ReportedShown || !IsBusy()) return;
    m_ReportedShown = true;
    OnShown();
}

void RacingModeLoadingScreen::PlayHideSequence() {
    SetSpeedLinesShown(false);
    // With a working animator OnHidden waits for the "OnOutAnimationDone" message; without one it
    // is called at once, so the hiding still ends.
    if (Engine::Animator* animator = m_Animator.get(); animator != nullptr && animator->isInitialized()) {
        animator->SetTrigger(OUT_TRIGGER);
        return;
    }
    OnHidden();
}

void RacingModeLoadingScreen::OnOutAnimationDone() {
    // A message that arrives when the screen is no longer busy is ignored.
    if (IsBusy()) OnHidden();
}

// --- Frames and destruction ---------------------------------------------------------------

void RacingModeLoadingScreen::Update() {
    // Both timers are driven from here, and their callbacks run the speed lines and the voice-over
    // report.
    m_SpeedLinesTimer.Update();
    m_VoiceOverTimer.Update();
}

void RacingModeLoadingScreen::OnSpeedlineTimerDone() {
    if (!m_AnimatedSpeedlineTexturesPool.empty()) {
        // The index wraps round: in a pool of 4 textures, 3 is followed by 0. The check for an
        // empty pool above also prevents a division by zero here.
        m_CurrentTextureIndex = (m_CurrentTextureIndex + 1) % static_cast<int>(m_AnimatedSpeedlineTexturesPool.size());
        if (m_SpeedLineMaterial)
            m_SpeedLineMaterial->SetTexture(
                TEXTURE_KEY, m_AnimatedSpeedlineTexturesPool[static_cast<std::size_t>(m_CurrentTextureIndex)]);
    }
    // The timer runs once per start, so it is started again for the next frame, even when the pool
    // is empty.
    m_SpeedLinesTimer.Start(m_SpeedLinesTimePerFrame);
}

void RacingModeLoadingScreen::OnDestroy() {
    Engine::MessageTable::UnregisterAll(this);
    // Only render textures have a Release; a plain texture passed in as a portrait is just let go.
    for (const auto& [id, texture] : m_CarRenderTextures)
        if (auto* render = dynamic_cast<Engine::RenderTexture*>(texture.get())) render->Release();
    m_CarRenderTextures.clear();
    m_HumanCarsShakingSequence.Kill();
    for (auto& shake : m_AICarsShakingSequences) shake.Kill();
    m_AICarsShakingSequences.clear();
    // Its callbacks use this object, so it must not run on after the screen is destroyed.
    m_ShowAICarSequence.Kill();
    // Loads still running when the screen goes are given back.
    const std::vector<AssetHandlePtr> pending = m_AIVehicleAssetLoaders;
    // Walks a copy, so an unload cannot disturb the loop. The handlers come off first, so that
    // disposal does not drop racers from the status while the screen closes.
    for (AssetHandlePtr handle : pending) {
        handle->Disposed.Remove({this, &RacingModeLoadingScreen::OnAICarDisposed});
        handle->Loaded.Remove({this, &RacingModeLoadingScreen::OnAICarLoaded});
        if (!handle->IsDisposed()) AssetLoaderExtension::Unload(this, handle);
    }
    m_AIVehicleAssetLoaders.clear();
    m_AILoaderPlayers.clear();
    // Only the references go. Cars that were handed over live on under the flow's object and are
    // not destroyed here.
    m_AILoadedVehicleGridObjects.clear();
    m_AILoadedVisuals.clear();
    m_AIPlayerDatas.clear();
    m_SpeedLinesTimer.Stop();
    // The callback captures this object, so it is cleared as well as the timer being stopped.
    m_SpeedLinesTimer.OnDone = nullptr;
    m_VoiceOverTimer.Stop();
    m_VoiceOverTimer.OnDone = nullptr;
    m_DuplicatedMeshes.clear();
    m_SpeedLineMaterial.reset();
    m_HumanPlayerOneMaterial.reset();
    m_HumanPlayerTwoMaterial.reset();
    m_AIMaterials.clear();
    RXLoadingScreen::OnDestroy();
}

}  // namespace Tamsel::Racing
