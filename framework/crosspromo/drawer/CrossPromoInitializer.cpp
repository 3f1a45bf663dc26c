/*
 * Creates the drawer singleton at start-up, hands it the loaded controller template and reports
 * success as soon as Load() returns.
 */
#include "framework/crosspromo/drawer/CrossPromoInitializer.h"

#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/crosspromo/drawer/CrossPromoDrawer.h"

namespace Tamsel::TamselNetwork::Drawer {

RALLUX_CONTENT_FIELD(Template, "Tamsel.TamselNetwork.Drawer.CrossPromoInitializer", "_crossPromoControllerPrefab");

void CrossPromoInitializer::InitializeModule() {
    CrossPromo::CrossPromoDrawer* drawer = CrossPromo::CrossPromoDrawer::Instance();
    if (drawer == nullptr) Fail("the drawer cannot be created");
    // An empty path passes null: the drawer still loads its configuration and counts the launch,
    // but has no controller made from a template to show.
    drawer->Load(_crossPromoControllerPrefab.empty() ? nullptr
                                                     : Engine::Content::LoadTemplate(_crossPromoControllerPrefab));
    OnSuccess();
}

// Tells only that the drawer exists; whether its configuration has arrived is answered by
// CrossPromoDrawer::IsReady().
bool CrossPromoInitializer::IsModuleInitialized() const { return !CrossPromo::CrossPromoDrawer::IsInstanceNull(); }

void CrossPromoInitializer::DescribeFields(Engine::FieldTable<CrossPromoInitializer>& f) {
    f.Field("_crossPromoControllerPrefab", &CrossPromoInitializer::_crossPromoControllerPrefab);
}

}  // namespace Tamsel::TamselNetwork::Drawer
