// Shows one catalog visual as the device tier shows it in races: it loads
// the key through the asset loader when it starts, instantiates the visual
// under itself, hands the visual the handle and shows the tiers of the
// tier's racing meshes (Mid when no tier is decided). The tier-check scene
// shows a car with it.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "game/rendering/AssetLoader.h"

namespace Tamsel::Racing {

class AssetVisual;

class TierVisualPreview : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    /// The visual shown, once it is in.
    AssetVisual* Visual() const { return m_Visual.get(); }

    static void DescribeFields(Engine::FieldTable<TierVisualPreview>& fields);

private:
    void OnLoaded();

    std::string m_AssetKey;  // the catalog key of the visual
    AssetLoader::HandlePtr m_Handle;
    Engine::Ref<AssetVisual> m_Visual;
};

}  // namespace Tamsel::Racing
