/*
 * Pairs the row's icon slots with the catalogue's apps by index and leaves each non-null slot
 * either showing an app or hidden. Start runs Fill, which loads the built-in catalogue if no apps
 * are known yet, then picks, loads and hands over one picture per app.
 */
#include "framework/crosspromo/hub/UIIconRow.h"

#include "engine/Resources.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Texture2D.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/UIIcon.h"
#include "framework/device/downloads/requests/ContentProvider.h"

namespace Tamsel::CrossPromo {

void UIIconRow::Fill() {
    using Creatives = TamselNetworkCreativesConfiguration;
    // A catalogue loaded earlier is left as it is; the built-in document only fills an empty one.
    if (Creatives::AppNames().empty()) {
        Json::JsonFile document;
        document.Initialize(CataloguePath);
        if (const auto& values = document.Values(); values && !values->Empty()) Creatives::LoadFromValues(*values);
    }
    const auto& apps = Creatives::AppNames();
    for (std::size_t i = 0; i < m_Icons.size(); ++i) {
        UIIcon* icon = m_Icons[i].get();
        if (icon == nullptr) continue;
        // With five slots and three apps, slots 3 and 4 are hidden. Apps beyond the last slot
        // aren't shown, and a null slot still uses up its app's index.
        if (i >= apps.size()) {
            icon->DisableUI();
            continue;
        }
        auto& app = *apps[i];
        // The pick is made once and kept, so the picture loaded and the asset name reported for a
        // tap are the same creative.
        const std::string uri = Creatives::AppMetadata::SetWeightSelectedURI(app.IconURIInfo);
        // A ".." could lead the path out of the creatives folder, and an empty address would name
        // the folder itself.
        if (uri.empty() || uri.find("..") != std::string::npos) {
            Detamsel::LogWarningFormat(Creatives::LogTag, "No icon to show for \"{0}\".", app.Name);
            icon->DisableUI();
            continue;
        }
        // A new texture per icon: the icon owns it.
        auto texture =
            Downloads::Requests::ContentProvider::LoadTexture(Engine::Resources::Root() / m_CreativesFolder / uri);
        // Positions count from one, so slot 0 is reported as 1.
        icon->SetupIcon(std::move(texture), app.StoreKey.value_or(""), app.AppNameLine1, app.AppNameLine2, app.Name,
                        uri, static_cast<int>(i) + 1);
    }
}

void UIIconRow::DescribeFields(Engine::FieldTable<UIIconRow>& f) {
    f.Field("m_Icons", &UIIconRow::m_Icons);
    f.Field("m_CreativesFolder", &UIIconRow::m_CreativesFolder);
}

}  // namespace Tamsel::CrossPromo
