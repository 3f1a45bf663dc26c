// A row of app icons filled from the creatives catalogue: the icon of each
// app in catalogue order, its picture drawn by weight and read from the
// creatives kept among the app's resources (the folder mirrors the content
// host's paths), so the row shows without a network. The sample screen of
// the hub's icons uses it.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::CrossPromo {

class UIIcon;

class UIIconRow : public Engine::Behaviour {
public:
    /// The built-in catalogue read when no document has been loaded yet.
    static constexpr const char* CataloguePath = "Configs/TamselNetworkCreatives";

    /// Fills the icons; an icon without an app is hidden.
    void Fill();

    std::vector<Engine::Ref<UIIcon>> m_Icons;
    /// The resources folder holding the creatives under their remote paths.
    std::string m_CreativesFolder = "CrossPromo/Creatives/";

    static void DescribeFields(Engine::FieldTable<UIIconRow>& f);

protected:
    void Start() override { Fill(); }
};

}  // namespace Tamsel::CrossPromo
