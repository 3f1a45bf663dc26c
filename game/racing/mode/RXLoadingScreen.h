// The game's loading screen on the flow's base: a branded cover with
// optional show and hide sequences (the screen reports shown or hidden when
// its sequence stops, at once without one), rotating loading dots, asset
// loading at its highest priority while it is up, and the flow parameter
// "CustomLoadingScreen", which names another screen to cover one change.
// A screen that covers one change only (a variant passed that way) destroys
// itself when hidden, so the flow goes back to its default screen.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color32.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"
#include "framework/flow_ui/loading/LoadingScreen.h"

namespace Engine {
class Camera;
class Director;
class Material;
class MeshRenderer;
class Renderer;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing {

class RXLoadingScreen : public Flow::LoadingScreens::LoadingScreen, public Engine::INotificationReceiver {
public:
    using ParameterDictionary = Flow::ParameterDictionary;
    static constexpr float DURATION_PER_FULL_ROTATION = 1.0f;
    static constexpr std::string_view DEFAULT_LOADING_SCREEN_PATH = "LoadingScreen/Prefabs/LoadingScreen";
    static constexpr std::string_view CUSTOM_LOADING_SCREEN = "CustomLoadingScreen";
    static constexpr std::string_view COLOR_SHADER_KEYWORD = "_Color";

    RXLoadingScreen();
    ~RXLoadingScreen() override;

    /// Forwards to the parameters' "CustomLoadingScreen" (re-parented beside this one) when
    /// they name one; this screen then stays off.
    void Show(Callback onShown, const ParameterDictionary& flowParameters) override;
    void OnShowSequenceStarted() override;
    void OnHidingSequenceStarted() override;
    void OnShown() override;
    void OnHidden() override;

    // Animation events: one sound each.
    void OnTextSlammed();
    void OnArrowLinesFlyOut();
    void OnArrowLinesFlyIn();
    void OnRalluxLogoSpin();
    /// The show and hide sequences' signals of the same names.
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    Engine::Material* LoadingScreenMaterial() const { return m_LoadingScreenSharedMaterial.get(); }

    /// Makes the built-in screen at DEFAULT_LOADING_SCREEN_PATH the flow's default, which
    /// every change without a screen of its own shows; false (logged) when it is missing
    /// or is no screen of this class.
    static bool UseAsFlowDefault();

    static void DescribeFields(Engine::FieldTable<RXLoadingScreen>& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    /// The screen's material colour (dots and icon); nothing without dots.
    void SetMaterialColor(Engine::Color32 colour);
    /// This screen covers the change in place of the flow's current one.
    void BecomeFlowLoadingScreen(const ParameterDictionary& flowParameters, ParameterDictionary& kept);
    /// As showing starts: the show sequence, which reports shown when it stops (at once
    /// without one).
    virtual void PlayShowSequence();
    /// The frame after hiding started: the hide sequence, which reports hidden when it stops
    /// (at once without one).
    virtual void PlayHideSequence();

    const Engine::Color32 ORANGE_COLOR{249, 149, 64, 255};
    const Engine::Color32 BLUE_COLOR{0, 143, 220, 255};

    Engine::Ref<Engine::Director> m_ShowLoadingScreenDirector;        // optional show sequence
    Engine::Ref<Engine::Director> m_HideLoadingScreenDirector;        // optional hide sequence
    Engine::Ref<Engine::MeshRenderer> m_LoadingDots;                  // optional rotating dots
    Engine::Ref<Engine::MeshRenderer> m_LoadingIcon;                  // shares the dots' material
    Engine::Tweening::Tween m_DotsRotationTweener;                    // the dots' endless turn
    std::shared_ptr<Engine::Material> m_LoadingScreenSharedMaterial;  // the screen's own copy

private:
    void RotateDots();
    void StopDirectors();
    void OnShowDirectorStopped(Engine::Director* director);
    void OnHideDirectorStopped(Engine::Director* director);
    void EndHidingAtOnce();
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // for the next-frame hide
    bool m_Hiding = false;                                         // from the hide's start until the screen is hidden
};

/// The benchmark's cover: it makes itself the flow's loading screen and reports shown and
/// hidden at once.
class BenchmarkLoadingScreen : public RXLoadingScreen {
public:
    void Show(Callback onShown, const ParameterDictionary& flowParameters) override;
    void OnShowSequenceStarted() override;
    void OnHidingSequenceStarted() override;
};

/// The builder's cover: the benchmark's way of showing, in orange.
class BuilderModeLoadingScreen : public RXLoadingScreen {
public:
    void Show(Callback onShown, const ParameterDictionary& flowParameters) override;

protected:
    void Awake() override;
};

/// An accepted challenge's cover, in blue, with the "CHALLENGE_ACCEPTED" voice-over.
class ChallengeAcceptedLoadingScreen : public RXLoadingScreen {
public:
    static constexpr std::string_view CHALLENGE_ACCEPTED_VO = "CHALLENGE_ACCEPTED";
    void Show(Callback onShown, const ParameterDictionary& flowParameters) override;

protected:
    void Awake() override;
};

/// A cleared challenge's cover, in white: it hides by shrinking a mask over
/// the new scene, which every scene camera but the main and GUI ones draws
/// into a screen-sized texture until the mask has closed.
class ChallengeClearedLoadingScreen : public RXLoadingScreen {
public:
    static constexpr std::string_view SHADER_SCALE = "_Scale";
    static constexpr float MASK_FULL_SCALE = 100.0f;
    static constexpr float MASK_DURATION = 1.5f;  // seconds

    ChallengeClearedLoadingScreen();
    ~ChallengeClearedLoadingScreen() override;

    void Show(Callback onShown, const ParameterDictionary& flowParameters) override;

    /// The cameras drawing into the mask's texture while it runs.
    const std::vector<Engine::Ref<Engine::Camera>>& MaskedCameras() const { return m_Cameras; }
    const std::shared_ptr<Engine::RenderTexture>& MaskTexture() const { return m_RenderTexture; }
    Engine::Material* MaskMaterial() const { return m_MaterialCopy.get(); }

    static void DescribeFields(Engine::FieldTable<ChallengeClearedLoadingScreen>& fields);

    Engine::Ref<Engine::Renderer> m_RalluxScaleMask;  // the mask drawn over the new scene

protected:
    void Awake() override;
    void OnDestroy() override;
    /// The mask in place of the hide sequence.
    void PlayHideSequence() override;

private:
    void OnMaskClosed();

    std::shared_ptr<Engine::RenderTexture> m_RenderTexture;
    std::shared_ptr<Engine::Material> m_MaterialCopy;  // the mask's own copy of its material
    std::vector<Engine::Ref<Engine::Camera>> m_Cameras;
    Engine::Tweening::Tween m_MaskTween;
};

}  // namespace Tamsel::Racing
