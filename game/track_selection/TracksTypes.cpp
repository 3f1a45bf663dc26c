/*
 * Puts the track cards, the stadium screens with their contexts and states, and the popups into
 * the type registry. One function does it all: a guard lets the first call through, the types
 * these build on are registered next, and then each type is entered with its C++ base and a name
 * string. Within the list a base comes before the types derived from it, and new entries should
 * keep to that.
 */
#include "game/track_selection/TracksTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollTypes.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/menus/MenusTypes.h"
#include "game/menus/StadiumCloseUpPopupView.h"
#include "game/track_selection/CommunityStadiumContext.h"
#include "game/track_selection/CommunityStadiumStates.h"
#include "game/track_selection/LikeButton.h"
#include "game/track_selection/MapScrollData.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/StadiumCloseUpPopupUIManager.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumScreen.h"
#include "game/track_selection/StadiumState.h"
#include "game/track_selection/StadiumStates.h"
#include "game/track_selection/StadiumUIManager.h"
#include "game/track_selection/StadiumUploadState.h"
#include "game/track_selection/StadiumView.h"
#include "game/track_selection/TrackDeletion.h"
#include "game/track_selection/TrackIsOnlinePopupView.h"
#include "game/track_selection/TrackSharingButton.h"

namespace Tamsel::Racing {

void RegisterTracksTypes() {
    // The function's own address is the key, so a repeated call returns here before it registers
    // anything, including the menu and scroll types below.
    if (!Engine::FirstRegistration(&RegisterTracksTypes)) return;
    RegisterMenusTypes();
    // The cards stand on the scroll list's entries and data.
    UI::Scrollers::RegisterScrollTypes();
    using Engine::TypeRegistry;
    // The template arguments give the type and its direct base. The name is a separate string, so
    // renaming the C++ class does not change it.
    TypeRegistry::Register<MapVisual, Engine::Behaviour>("Tamsel.Racing.MapVisual");
    TypeRegistry::Register<TrackSharingButton, Engine::Behaviour>("Tamsel.Racing.TrackSharingButton");
    TypeRegistry::Register<UploadButton, TrackSharingButton>("Tamsel.Racing.UploadButton");
    TypeRegistry::Register<LikeButton, TrackSharingButton>("Tamsel.Racing.LikeButton");
    TypeRegistry::Register<MapScrollDataItem, UI::Scrollers::ScrollDataItem>("Tamsel.Racing.MapScrollDataItem");
    TypeRegistry::Register<MapScrollData, UI::Scrollers::ScrollData>("Tamsel.Racing.MapScrollData");
    TypeRegistry::Register<StadiumUIManager, Engine::Behaviour>("Tamsel.Racing.StadiumUIManager");
    TypeRegistry::Register<StadiumScreen, Engine::Behaviour>("Tamsel.Racing.StadiumScreen");
    TypeRegistry::Register<StadiumContext, FlowMachineContext>("Tamsel.Racing.StadiumContext");
    // Base of the state entries that follow, so it has to stay ahead of them.
    TypeRegistry::Register<StadiumState, FlowMachineState>("Tamsel.Racing.StadiumState");
    TypeRegistry::Register<StadiumInitializationState, StadiumState>("Tamsel.Racing.StadiumInitializationState");
    TypeRegistry::Register<StadiumFtuxState, StadiumState>("Tamsel.Racing.StadiumFtuxState");
    TypeRegistry::Register<StadiumPostRaceFtuxState, StadiumState>("Tamsel.Racing.StadiumPostRaceFtuxState");
    TypeRegistry::Register<StadiumMarketingState, StadiumState>("Tamsel.Racing.StadiumMarketingState");
    TypeRegistry::Register<StadiumIdleState, StadiumState>("Tamsel.Racing.StadiumIdleState");
    TypeRegistry::Register<StadiumGoToUploadState, StadiumState>("Tamsel.Racing.StadiumGoToUploadState");
    TypeRegistry::Register<StadiumUploadMapState, StadiumState>("Tamsel.Racing.StadiumUploadMapState");
    // The community idle state is entered directly under StadiumState, not under StadiumIdleState,
    // unlike the community context and view, which derive from their stadium counterparts.
    TypeRegistry::Register<CommunityStadiumIdleState, StadiumState>("Tamsel.Racing.CommunityStadiumIdleState");
    TypeRegistry::Register<StadiumSeasonalState, StadiumState>("Tamsel.Racing.StadiumSeasonalState");
    TypeRegistry::Register<CommunityStadiumContext, StadiumContext>("Tamsel.Racing.CommunityStadiumContext");
    TypeRegistry::Register<StadiumVerticalScrollerDataItem, UI::Scrollers::ScrollDataItem>(
        "Tamsel.Racing.StadiumVerticalScrollerDataItem");
    TypeRegistry::Register<StadiumView, Flow::View>("Tamsel.Racing.StadiumView");
    TypeRegistry::Register<CommunityStadiumView, StadiumView>("Tamsel.Racing.CommunityStadiumView");
    // The manager is a component of its own, which the popup view reaches through its m_UIManager
    // field, so both types need an entry.
    TypeRegistry::Register<TrackIsOnlineUIManager, Engine::Behaviour>("Tamsel.Racing.TrackIsOnlineUIManager");
    TypeRegistry::Register<TrackIsOnlinePopupView, Flow::View>("Tamsel.Racing.TrackIsOnlinePopupView");
    // The deletion component is likewise separate from the close-up popup's view, scene set-up and
    // UI manager entered below.
    TypeRegistry::Register<TrackDeletion, Engine::Behaviour>("Tamsel.Racing.TrackDeletion");
    TypeRegistry::Register<StadiumCloseUpPopupSceneSetup, Engine::Behaviour>(
        "Tamsel.Racing.StadiumCloseUpPopupSceneSetup");
    TypeRegistry::Register<StadiumCloseUpPopupUIManager, Engine::Behaviour>(
        "Tamsel.Racing.StadiumCloseUpPopupUIManager");
    TypeRegistry::Register<StadiumCloseUpPopupView, Flow::View>("Tamsel.Racing.StadiumCloseUpPopupView");
}

}  // namespace Tamsel::Racing
