/*
 * Covers the screen during a flow change with a show sequence and later a hide sequence; where a
 * director is set for one, its stopped event reports the end to the LoadingScreen base. Show
 * starts this, or passes the whole request to a custom screen named in the flow parameters. The
 * variants further down replace the flow's screen for one change and differ in colour, sound or
 * how they hide. Awake must run before a tint, since it makes the material copy that
 * SetMaterialColor writes to. m_Hiding and m_Alive guard the delayed hide against a new show or
 * destruction.
 */
#include "game/racing/mode/RXLoadingScreen.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/CameraUtilities.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "CHALLENGE_ACCEPTED");
RALLUX_CONTENT_NAMES(Sound, "RXNA_Transi_TextSlam", "RXNA_Transi_LinesOUT", "RXNA_Transi_LinesIN",
                     "RXNA_Transi_LogoSpin");

RALLUX_CONTENT_NAMES(Voiceover, ChallengeAcceptedLoadingScreen::CHALLENGE_ACCEPTED_VO);

namespace {

using Flow::LoadingScreens::LoadingScreen;

void PlaySound(std::string_view name) {
    if (!Tamsel::Audio::AudioManager::IsInstanceNull())
        Tamsel::Audio::AudioManager::Instance()->PlaySFX(name, false, 0.0f, 1.0f);
}

}  // namespace

RXLoadingScreen::RXLoadingScreen() = default;
RXLoadingScreen::~RXLoadingScreen() = default;

void RXLoadingScreen::DescribeFields(Engine::FieldTable<RXLoadingScreen>& fields) {
    fields.Field("m_ShowLoadingScreenDirector", &RXLoadingScreen::m_ShowLoadingScreenDirector);
    fields.Field("m_HideLoadingScreenDirector", &RXLoadingScreen::m_HideLoadingScreenDirector);
    fields.Field("m_LoadingDots", &RXLoadingScreen::m_LoadingDots);
    fields.Field("m_LoadingIcon", &RXLoadingScreen::m_LoadingIcon);
}

void RXLoadingScreen::Awake() {
    Engine::MeshRenderer* dots = m_LoadingDots.get();
    if (dots == nullptr || dots->sharedMaterial() == nullptr) return;
    // Works on a copy, so a tint changes this screen's dots and icon and not the asset other
    // objects may share.
    m_LoadingScreenSharedMaterial = std::make_shared<Engine::Material>(*dots->sharedMaterial());
    dots->setSharedMaterial(m_LoadingScreenSharedMaterial);
    if (Engine::MeshRenderer* icon = m_LoadingIcon.get()) icon->setSharedMaterial(m_LoadingScreenSharedMaterial);
    SetMaterialColor(BLUE_COLOR);
}

void RXLoadingScreen::SetMaterialColor(Engine::Color32 colour) {
    if (m_LoadingScreenSharedMaterial) m_LoadingScreenSharedMaterial->SetColor(COLOR_SHADER_KEYWORD, colour);
}

bool RXLoadingScreen::UseAsFlowDefault() {
    if (Flow::FlowManager::IsInstanceNull()) return false;
    auto* screen = Engine::Content::LoadTemplate<RXLoadingScreen>(DEFAULT_LOADING_SCREEN_PATH);
    if (screen == nullptr) {
        Tamsel::Debugging::Detamsel::LogError(
            "RXLoadingScreen", std::string("The default loading screen ")
                                   .append(DEFAULT_LOADING_SCREEN_PATH)
                                   .append(" is missing or is no game loading screen; the flow keeps its own"));
        return false;
    }
    Flow::FlowManager::Instance()->SetLoadingScreenTemplate(screen);
    return true;
}

// --- Showing ---------------------------------------------------------------------------

void RXLoadingScreen::Show(Callback onShown, const ParameterDictionary& flowParameters) {
    // A change asked for while the last one's hide still plays (a button of
    // the new screen pressed while the cover lifts): the hide ends now, or
    // its end would later stop this show before it reports the screen shown.
    if (m_Hiding) EndHidingAtOnce();
    const auto custom = flowParameters.find(std::string(CUSTOM_LOADING_SCREEN));
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The value
    // must be stored as exactly LoadingScreen*; a pointer stored as a derived type is not found,
    // and this screen then shows itself.
    LoadingScreen* const* other =
        custom != flowParameters.end() ? std::any_cast<LoadingScreen*>(&custom->second) : nullptr;
    if (other != nullptr && *other != nullptr && *other != this) {
        LoadingScreen* screen = *other;
        gameObject()->SetActive(false);
        // The other screen takes this one's place under the same parent, with the local transform
        // reset so it does not keep offsets from where it was. The callback moves over too, so the
        // other screen alone reports being shown.
        screen->transform()->SetParent(transform()->parent(), false);
        screen->transform()->setLocalPosition(Engine::Vector3::zero);
        screen->transform()->setLocalRotation(Engine::Quaternion::identity);
        screen->transform()->setLocalScale(Engine::Vector3::one);
        screen->Show(std::move(onShown), flowParameters);
        return;
    }
    LoadingScreen::Show(std::move(onShown), flowParameters);
}

void RXLoadingScreen::BecomeFlowLoadingScreen(const ParameterDictionary& flowParameters, ParameterDictionary& kept) {
    // What remains is the caller's parameters without the custom-screen entry, so the
    // RXLoadingScreen::Show that the variants call next shows this screen and does not hand over
    // to another.
    kept = flowParameters;
    kept.erase(std::string(CUSTOM_LOADING_SCREEN));
    // It covers this one change: once hidden it goes, and the flow makes its default screen again.
    SetDestroyOnHidden(true);
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->SetLoadingScreen(this);
}

void RXLoadingScreen::OnShowSequenceStarted() {
    // The raised priority lasts until hiding starts, where ResetAsyncPriority takes it back; a
    // subclass that replaces OnHidingSequenceStarted has to make that call itself.
    AssetLoader::SetAsyncLoading(AssetLoader::eAsyncPriority::HIGHEST);
    gameObject()->SetActive(true);
    PlayShowSequence();
    if (m_LoadingDots.get() != nullptr) RotateDots();
}

void RXLoadingScreen::PlayShowSequence() {
    if (Engine::Director* director = m_ShowLoadingScreenDirector.get()) {
        // Subscribed before Play, so a sequence that stops at once is still heard.
        // OnShowDirectorStopped removes the handler again, which keeps a second show from
        // reporting twice.
        director->stopped.Add({this, &RXLoadingScreen::OnShowDirectorStopped});
        director->Play();
        return;
    }
    // Without a show sequence nothing would ever report the screen shown.
    OnShown();
}

void RXLoadingScreen::OnShowDirectorStopped(Engine::Director* director) {
    if (director != nullptr) director->stopped.Remove({this, &RXLoadingScreen::OnShowDirectorStopped});
    OnShown();
}

void RXLoadingScreen::RotateDots() {
    m_DotsRotationTweener.Kill();
    Engine::MeshRenderer* dots = m_LoadingDots.get();
    if (dots == nullptr) return;
    const Engine::Ref<Engine::Transform> target(dots->transform());
    // The running angle lives in its own float, shared by getter and setter, so it can pass -360
    // without depending on how the transform reports its Euler angles.
    auto angle = std::make_shared<float>(0.0f);
    using namespace Engine::Tweening;
    // Each loop adds another -360 to the last: 0 to -360, then -360 to -720, so linear easing
    // gives an even turn with no jump between loops. The tween has no end of its own; OnHidden and
    // OnDestroy kill it.
    m_DotsRotationTweener = Tweens::To<float>([angle] { return *angle; },
                                              [angle, target](float value) {
                                                  *angle = value;
                                                  if (Engine::Transform* node = target.get()) {
                                                      Engine::Vector3 euler = node->localEulerAngles();
                                                      euler.z = value;
                                                      node->setLocalEulerAngles(euler);
                                                  }
                                              },
                                              -360.0f, DURATION_PER_FULL_ROTATION)
                                .SetEase(Ease::Linear)
                                .SetLoops(-1, LoopType::Incremental);
}

void RXLoadingScreen::OnShown() {
    // The previous scene's material copies go with it.
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) duplicator->CleanUp();
    LoadingScreen::OnShown();
}

// --- Hiding ----------------------------------------------------------------------------

void RXLoadingScreen::OnHidingSequenceStarted() {
    AssetLoader::ResetAsyncPriority();
    // Set before the wait, so a Show arriving within that one frame already sees a hide in
    // progress and ends it.
    m_Hiding = true;
    // The delayed call can outlast this object. The weak pointer is captured by value and tested
    // before any member is read, and m_Hiding then tells whether EndHidingAtOnce has finished the
    // hide in the meantime.
    const std::weak_ptr<bool> alive = m_Alive;
    Tamsel::Utilities::DelayCall::ByOneFrame([this, alive] {
        if (!alive.expired() && m_Hiding) PlayHideSequence();
    });
}

void RXLoadingScreen::EndHidingAtOnce() {
    // Directors are stopped first: that takes their handlers off, so the stop cannot call OnHidden
    // and the hide is reported once.
    StopDirectors();
    OnHidden();
}

void RXLoadingScreen::PlayHideSequence() {
    if (Engine::Director* director = m_HideLoadingScreenDirector.get()) {
        director->stopped.Add({this, &RXLoadingScreen::OnHideDirectorStopped});
        director->Play();
        return;
    }
    OnHidden();
}

void RXLoadingScreen::OnHideDirectorStopped(Engine::Director* director) {
    if (director != nullptr) director->stopped.Remove({this, &RXLoadingScreen::OnHideDirectorStopped});
    OnHidden();
}

void RXLoadingScreen::OnHidden() {
    m_Hiding = false;
    LoadingScreen::OnHidden();
    StopDirectors();
    m_DotsRotationTweener.Kill();
}

void RXLoadingScreen::StopDirectors() {
    for (Engine::Director* director : {m_ShowLoadingScreenDirector.get(), m_HideLoadingScreenDirector.get()}) {
        if (director == nullptr) continue;
        // Handlers come off before Stop, because a stopped event raised by it would otherwise
        // report a show or hide that was cut short as finished.
        director->stopped.Remove({this, &RXLoadingScreen::OnShowDirectorStopped});
        director->stopped.Remove({this, &RXLoadingScreen::OnHideDirectorStopped});
        director->Stop();
    }
}

void RXLoadingScreen::OnDestroy() {
    m_Alive.reset();
    LoadingScreen::OnDestroy();
    StopDirectors();
    m_DotsRotationTweener.Kill();
    m_LoadingScreenSharedMaterial.reset();
}

// --- Animation events --------------------------------------------------------------------

void RXLoadingScreen::OnTextSlammed() { PlaySound("RXNA_Transi_TextSlam"); }
void RXLoadingScreen::OnArrowLinesFlyOut() { PlaySound("RXNA_Transi_LinesOUT"); }
void RXLoadingScreen::OnArrowLinesFlyIn() { PlaySound("RXNA_Transi_LinesIN"); }
void RXLoadingScreen::OnRalluxLogoSpin() { PlaySound("RXNA_Transi_LogoSpin"); }

void RXLoadingScreen::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                               const Engine::Marker& marker) {
    if (marker.name == "OnTextSlammed")
        OnTextSlammed();
    else if (marker.name == "OnArrowLinesFlyOut")
        OnArrowLinesFlyOut();
    else if (marker.name == "OnArrowLinesFlyIn")
        OnArrowLinesFlyIn();
    else if (marker.name == "OnRalluxLogoSpin")
        OnRalluxLogoSpin();
}

// --- Variants ----------------------------------------------------------------------------

void BenchmarkLoadingScreen::Show(Callback onShown, const ParameterDictionary& flowParameters) {
    ParameterDictionary kept;
    BecomeFlowLoadingScreen(flowParameters, kept);
    RXLoadingScreen::Show(std::move(onShown), kept);
}

void BenchmarkLoadingScreen::OnShowSequenceStarted() {
    RXLoadingScreen::OnShowSequenceStarted();
    // The cover is reported at once, without waiting for the director. IsBusy is asked because the
    // base call may already have reported it, as it does when there is no show director.
    if (IsBusy()) OnShown();
}

void BenchmarkLoadingScreen::OnHidingSequenceStarted() {
    // Stands in for the base version: no one-frame wait, no hide sequence, and m_Hiding stays
    // false, so the priority reset is repeated here.
    AssetLoader::ResetAsyncPriority();
    OnHidden();
}

void BuilderModeLoadingScreen::Awake() {
    RXLoadingScreen::Awake();
    // Has to follow the base Awake, which creates the material copy and tints it blue; in the
    // other order the orange would be lost.
    SetMaterialColor(ORANGE_COLOR);
}

void BuilderModeLoadingScreen::Show(Callback onShown, const ParameterDictionary& flowParameters) {
    ParameterDictionary kept;
    BecomeFlowLoadingScreen(flowParameters, kept);
    RXLoadingScreen::Show(std::move(onShown), kept);
}

void ChallengeAcceptedLoadingScreen::Awake() {
    RXLoadingScreen::Awake();
    SetMaterialColor(BLUE_COLOR);
}

void ChallengeAcceptedLoadingScreen::Show(Callback onShown, const ParameterDictionary& flowParameters) {
    ParameterDictionary kept;
    BecomeFlowLoadingScreen(flowParameters, kept);
    VOController::PlayVoiceOver(CHALLENGE_ACCEPTED_VO, {}, 0.5f);
    RXLoadingScreen::Show(std::move(onShown), kept);
}

// --- The challenge-cleared screen ------------------------------------------------------

ChallengeClearedLoadingScreen::ChallengeClearedLoadingScreen() = default;
ChallengeClearedLoadingScreen::~ChallengeClearedLoadingScreen() = default;

void ChallengeClearedLoadingScreen::DescribeFields(Engine::FieldTable<ChallengeClearedLoadingScreen>& fields) {
    fields.Field("m_RalluxScaleMask", &ChallengeClearedLoadingScreen::m_RalluxScaleMask);
}

void ChallengeClearedLoadingScreen::Awake() {
    RXLoadingScreen::Awake();
    SetMaterialColor({255, 255, 255, 255});
    // The mask gets its own copy, because the hide writes a texture, scales and offsets into it.
    // PlayHideSequence also reads a missing copy as a sign that no mask effect is possible.
    if (Engine::Renderer* mask = m_RalluxScaleMask.get(); mask != nullptr && mask->sharedMaterial() != nullptr) {
        m_MaterialCopy = std::make_shared<Engine::Material>(*mask->sharedMaterial());
        mask->setSharedMaterial(m_MaterialCopy);
    }
}

void ChallengeClearedLoadingScreen::Show(Callback onShown, const ParameterDictionary& flowParameters) {
    ParameterDictionary kept;
    BecomeFlowLoadingScreen(flowParameters, kept);
    RXLoadingScreen::Show(std::move(onShown), kept);
}

// Hides by closing a mask instead of playing a director. The cameras other than main and GUI are
// drawn into a render texture, the mask shows that texture, and its scale runs from full to 0;
// OnMaskClosed then undoes the redirection and reports the hide.
void ChallengeClearedLoadingScreen::PlayHideSequence() {
    Audio::ChallengeSelectionAudioEvents::TriggerEvent(Audio::ChallengeSelectionAudioEvents::eEventType::LOGO_FLY_BY);
    Engine::Renderer* mask = m_RalluxScaleMask.get();
    if (mask == nullptr || !m_MaterialCopy) {
        OnHidden();
        return;
    }
    mask->setEnabled(true);
    mask->gameObject()->SetActive(true);
    const Tamsel::Cameras::CameraManager* cameras =
        Tamsel::Cameras::CameraManager::IsInstanceNull() ? nullptr : Tamsel::Cameras::CameraManager::Instance();
    const Engine::Camera* main = cameras != nullptr ? cameras->MainCamera() : nullptr;
    const Engine::Camera* gui = cameras != nullptr ? cameras->GUICamera() : nullptr;
    // The casts keep the division from truncating to whole numbers, and the minimum of 1 keeps a
    // zero height from dividing by zero. Example: 1920 by 1080 gives about 1.78.
    const float aspect = gui != nullptr ? gui->aspect()
                                        : static_cast<float>(Engine::Screen::width()) /
                                              static_cast<float>(std::max(1, Engine::Screen::height()));
    Rendering::CameraUtilities::AssignRenderTexture(m_RenderTexture, "Loading Screen Transition", 1.0f);
    m_Cameras.clear();
    for (Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (camera == main || camera == gui) continue;
        // Read before the target changes and set again after it, so the picture keeps the camera's
        // proportions whatever the texture's size.
        const float kept = camera->aspect();
        camera->targetTexture = m_RenderTexture;
        camera->setAspect(kept);
        m_Cameras.emplace_back(camera);
    }
    // Stretches the vertical texture range about its middle. An aspect of 2.7 gives s = 2 and an
    // offset of -0.5, so coordinates 0 to 1 become -0.5 to 1.5 and 0.5 stays at 0.5; an aspect of
    // 1.35 gives s = 1.5 and an offset of -0.25.
    const float s = aspect / 2.7f + 1.0f;
    m_MaterialCopy->SetFloat(SHADER_SCALE, MASK_FULL_SCALE);
    for (std::string_view texture : {"_SrcTex", "_OutlineTex"}) {
        m_MaterialCopy->SetTextureScale(texture, {1.0f, s});
        m_MaterialCopy->SetTextureOffset(texture, {0.0f, (s - 1.0f) * -0.5f});
    }
    m_MaterialCopy->setMainTexture(m_RenderTexture);
    m_MaskTween.Kill();
    const std::shared_ptr<Engine::Material> material = m_MaterialCopy;
    using namespace Engine::Tweening;
    m_MaskTween =
        Tweens::To<float>([material] { return material->GetFloat(SHADER_SCALE); },
                          [material](float value) { material->SetFloat(SHADER_SCALE, value); }, 0.0f, MASK_DURATION)
            .OnComplete([this] { OnMaskClosed(); });
}

void ChallengeClearedLoadingScreen::OnMaskClosed() {
    for (const auto& camera : m_Cameras)
        if (Engine::Camera* drawn = camera.get()) drawn->targetTexture.reset();
    m_Cameras.clear();
    if (Engine::Renderer* mask = m_RalluxScaleMask.get()) {
        mask->setEnabled(false);
        if (mask->sharedMaterial()) mask->sharedMaterial()->SetFloat(SHADER_SCALE, MASK_FULL_SCALE);
    }
    // Comes last, with cameras and mask already restored, because Show marked this screen to be
    // destroyed once hidden.
    OnHidden();
}

void ChallengeClearedLoadingScreen::OnDestroy() {
    // Killed first, since its completion handler holds a bare pointer to this screen.
    m_MaskTween.Kill();
    RXLoadingScreen::OnDestroy();
    if (Engine::Renderer* mask = m_RalluxScaleMask.get(); mask != nullptr && mask->sharedMaterial() == m_MaterialCopy)
        mask->setSharedMaterial(nullptr);
    m_MaterialCopy.reset();
    Rendering::CameraUtilities::ReleaseRenderTexture(m_RenderTexture);
}

}  // namespace Tamsel::Racing
