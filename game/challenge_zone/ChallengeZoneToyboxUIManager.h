// The toybox popup's staging: it asks the toybox service for the gift that
// is due; once the gift's visual is ready a toybox drops in and bounces until
// tapped, opens with the gift under light rays, its name and voice-overs,
// and a second tap jumps to the end of the opening. At the end the gift is
// parked under the flow manager's persistent object and OnToyboxHidden is
// raised. With no gift due, or a gift that cannot be shown, it is raised at
// once (logged), so that the popup never waits for nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class BoxCollider2D;
class Director;
class GameObject;
class Transform;
}  // namespace Engine
namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::UI::Components::Text {
class LocalizedText;
}

namespace Tamsel::Racing {

class AssetVisual;
class Godrays;
class ToyboxItemDataDataAsset;
class ToyboxManager;
struct ToyboxItemData;

class ChallengeZoneToyboxUIManager : public Engine::Behaviour {
public:
    /// The end of the opening sequence, seconds.
    static constexpr double TOYBOX_OPEN_TIMELINE_FINAL_TIME = 9.0;

    // Set in the scene.
    Engine::Ref<Engine::GameObject> m_Toybox;
    Engine::Ref<UI::UIButton> m_ToyboxButton;
    Engine::Ref<Engine::Director> m_FallDirector;
    Engine::Ref<Engine::Director> m_IdleDirector;
    Engine::Ref<Engine::Director> m_OpenDirector;
    Engine::Ref<Engine::Transform> m_ItemAnchor;
    Engine::Ref<Engine::Transform> m_ItemRotation;
    Engine::Ref<Engine::BoxCollider2D> m_ItemBounds;
    std::shared_ptr<ToyboxItemDataDataAsset> m_ItemDataAsset;
    Engine::Ref<Godrays> m_Godrays;
    Engine::Ref<UI::Components::Text::LocalizedText> m_NameTitle;

    /// The toybox, its button and rays hidden; the due gift asked for.
    void Initialize();
    void CleanUp();
    /// Drops the toybox in; the idle bounce and the button follow.
    void ShowToybox();
    void EnableToyboxButton(bool enabled);
    void PlayToyboxTabsInSFX();
    void PlayToyboxTabsOutSFX();

    /// Raised once the opening ended and the gift was parked (or at once when
    /// there is nothing to show).
    Tamsel::Event<>& OnToyboxHidden() { return m_OnToyboxHidden; }

    // The staging's state, for tests.
    AssetVisual* ShownVisual() const { return m_ShownVisual.get(); }
    const ToyboxItemData* ItemData() const { return m_ItemData; }
    bool IsOpening() const { return m_Opening; }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneToyboxUIManager>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void OnToyboxAssetLoaded();
    void OnToyboxAssetFailed();
    void PlaceVisual(AssetVisual* visual);
    void OnFallStopped(Engine::Director* director);
    void OnIdleStopped(Engine::Director* director);
    void OnOpenStopped(Engine::Director* director);
    void OnIdleTap();
    void OnSkipTap();
    void UnsubscribeService();
    void Hidden(std::string_view reason);

    ToyboxManager* m_ToyboxService = nullptr;    // the gifts
    Engine::Ref<AssetVisual> m_ShownVisual;      // the gift on show
    const ToyboxItemData* m_ItemData = nullptr;  // the gift's record; null without one
    bool m_ReplayIdle = false;                   // the idle bounce replays itself
    bool m_Opening = false;
    Tamsel::Event<> m_OnToyboxHidden;
};

}  // namespace Tamsel::Racing
