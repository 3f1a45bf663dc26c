// The landing page ("LANDING_PAGE"): the page of the maker's apps that the
// drawer's tray shows on, with a play button, its music and a white fade-in.
// Once loaded it enables the drawer at "LandingPage" (at once when the drawer
// is ready, else at its first configuration update); the play button, or the
// app going to the background, moves the flow on with "NEXT_ACTION" (closing
// a parental gate still open over the page first). The page passes straight
// on when the drawer's document skips it or its location's session rule does.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
class AudioClip;
class GameObject;
class MeshRenderer;
}  // namespace Engine
namespace Tamsel::UI {
class TUIButton;
class UIButton;
namespace Interfaces {
class ITUIButton;
}
}  // namespace Tamsel::UI

namespace Tamsel::CrossPromo {

class CrossPromoConfiguration;

class CrossPromoView : public Flow::View {
public:
    static constexpr std::string_view TimedEventName = "CrossPromo.CrossPromoScene.TimeSpent";
    static constexpr std::string_view ImpressionsEvent = "CrossPromo.CrossPromoScene.Impressions";
    static constexpr std::string_view SecondSessionEvent = "LandingPageSession2";
    static constexpr std::string_view NextAction = "NEXT_ACTION";
    static constexpr std::string_view CloseAction = "CLOSE";

    Engine::Ref<UI::UIButton> UIPlayButton;
    Engine::Ref<UI::TUIButton> TUIPlayButton;
    /// The page's music (a clip path under the resources); empty for none.
    std::string _music;
    Engine::Ref<Engine::MeshRenderer> m_WhiteScreenRenderer;

    bool ShouldSkipLandingPage() const;
    bool IsFadeActive() const { return _isFadeActive; }
    /// The drawer's first configuration update while a page waits for it: enables "LandingPage".
    static void OnDrawerConfigurationUpdated(CrossPromoConfiguration* configuration);

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    virtual void TriggerFlowAction();
    virtual void OnTUIButtonFired(UI::Interfaces::ITUIButton* button);
    virtual void OnUIButtonFired();
    virtual void TriggerLandingPageNextAction();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<CrossPromoView>& f);

private:
    void OnViewAssetsLoaded(const Flow::ParameterDictionary& parameters);
    static void RemoveDrawerHandler();
    void DisablePlayButtons();

    std::shared_ptr<Engine::AudioClip> _musicClip;
    Engine::Ref<Engine::GameObject> _debugMenu;
    float _fadeTimer = 0.0f;
    bool _isFadeActive = false;
    bool _movedOn = false;
};

}  // namespace Tamsel::CrossPromo
