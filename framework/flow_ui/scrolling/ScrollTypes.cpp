#include "framework/flow_ui/scrolling/ScrollTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Tamsel::UI::Scrollers {

void RegisterScrollTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<ScrollDataItem, Engine::Behaviour>("Tamsel.UI.Scrollers.ScrollDataItem");
    TypeRegistry::Register<ScrollData, Engine::Behaviour>("Tamsel.UI.Scrollers.ScrollData");
}

}  // namespace Tamsel::UI::Scrollers
