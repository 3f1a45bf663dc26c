// The state machine of a stadium screen. It is initialised when the view
// loads, builds the cards after its states have their context, and starts
// only when the view opens (the onboarding state needs the cards). Every
// focus gain rebuilds the cards and keeps the scroller on the card it showed.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/FlowMachineContext.h"

namespace Tamsel::UI::Scrollers {
class ScrollItemController;
}
namespace Tamsel::Racing::Audio {
class TrackSelectionSFXPlayer;
}

namespace Tamsel::Racing {

class IFtuxProgress;
class MapScrollData;
class StadiumUIManager;

class StadiumContext : public FlowMachineContext {
public:
    Engine::Ref<StadiumUIManager> m_StadiumUIManager;
    Engine::Ref<UI::Scrollers::ScrollItemController> m_ScrollItemController;  // the card scroller

    StadiumContext();
    ~StadiumContext() override;

    /// The onboarding, the states, the sound player, the menu music, then the cards.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The states' clean-up, the UI manager's, the sound player's; the onboarding dropped.
    void Cleanup() override;
    /// Rebuilds the cards of the card scroller.
    virtual void ResetScroller();
    /// Destroys the controller's containers, rebuilds its cards and snaps
    /// back to the card it showed.
    void ResetScrollController(UI::Scrollers::ScrollItemController* controller);

    StadiumUIManager* GetStadiumUIManager() const { return m_StadiumUIManager.get(); }
    UI::Scrollers::ScrollItemController* ScrollItemController() const { return m_ScrollItemController.get(); }
    /// The card scroller's data (null without one).
    MapScrollData* CardScrollData() const;
    /// The racing services' onboarding while the context is initialised (null otherwise).
    IFtuxProgress* FtuxController() const { return m_FtuxController; }

    static void DescribeFields(Engine::FieldTable<StadiumContext>& f);

private:
    IFtuxProgress* m_FtuxController = nullptr;
    std::unique_ptr<Audio::TrackSelectionSFXPlayer> m_TrackSelectionSFXPlayer;
};

}  // namespace Tamsel::Racing
