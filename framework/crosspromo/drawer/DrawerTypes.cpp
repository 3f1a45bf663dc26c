/*
 * Binds the drawer's classes to the text names under which the engine's type registry knows them,
 * giving for each the base class it is registered as. The cross-promo network's types go in first,
 * then the drawer's own, all behind a guard that lets the body run once.
 */
#include "framework/crosspromo/drawer/DrawerTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/drawer/CrossPromoConfiguration.h"
#include "framework/crosspromo/drawer/CrossPromoController.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"
#include "framework/crosspromo/drawer/CrossPromoInitializer.h"
#include "framework/crosspromo/drawer/CrossPromoItem.h"
#include "framework/crosspromo/drawer/CrossPromoScrollData.h"
#include "framework/crosspromo/drawer/CrossPromoUI.h"
#include "framework/crosspromo/drawer/CrossPromoView.h"
#include "framework/crosspromo/drawer/ScaleToScreenWidth.h"

namespace Tamsel::CrossPromo {

void RegisterDrawerTypes() {
    // The function hands over its own address to identify itself, so a repeated call returns here
    // before a name is registered twice.
    if (!Engine::FirstRegistration(&RegisterDrawerTypes)) return;
    Network::RegisterCrossPromoTypes();
    using Engine::TypeRegistry;
    // The second template argument has to match the kind of class: a data asset here, a behaviour
    // for components, and the scroller's and flow's own bases further down.
    TypeRegistry::Register<CrossPromoConfiguration, Engine::DataAsset>("Tamsel.CrossPromo.CrossPromoConfiguration");
    TypeRegistry::Register<CrossPromoDrawer, Engine::Behaviour>("Tamsel.CrossPromo.CrossPromoDrawer");
    TypeRegistry::Register<CrossPromoController, Engine::Behaviour>("Tamsel.CrossPromo.CrossPromoController");
    TypeRegistry::Register<CrossPromoUI, Engine::Behaviour>("Tamsel.CrossPromo.CrossPromoUI");
    TypeRegistry::Register<CrossPromoItem, Engine::Behaviour>("Tamsel.CrossPromo.CrossPromoItem");
    TypeRegistry::Register<CrossPromoScrollData, UI::Scrollers::ScrollData>("Tamsel.CrossPromo.CrossPromoScrollData");
    TypeRegistry::Register<ScaleToScreenWidth, Engine::Behaviour>("Tamsel.CrossPromo.ScaleToScreenWidth");
    TypeRegistry::Register<CrossPromoView, Flow::View>("Tamsel.CrossPromo.CrossPromoView");
    // This class lives in another namespace than its neighbours, and its registered name follows
    // that namespace.
    TypeRegistry::Register<TamselNetwork::Drawer::CrossPromoInitializer, Initialization::ModuleInitializer>(
        "Tamsel.TamselNetwork.Drawer.CrossPromoInitializer");
}

}  // namespace Tamsel::CrossPromo
