// A screen's seasonal look: for each season, the sprites, button faces,
// texts and particles that change while it is active. The entries of the
// active season apply when the screen initialises the manager (the SKYVANE
// entries when no season is active) and are undone at its clean-up.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/framework/rendering/ISeasonalVisuals.h"
#include "game/menus/Seasonal.h"

namespace Engine {
template <typename T>
class FieldTable;
class GameObject;
class Material;
class Renderer;
}  // namespace Engine
namespace Tamsel::Assets {
template <typename T>
class IAssetHandle;
}  // namespace Tamsel::Assets
namespace Tamsel::Sprites {
class TamselSprite;
class TamselSpriteAtlasData;
}  // namespace Tamsel::Sprites
namespace Tamsel::UI {
class UIButton;
}  // namespace Tamsel::UI
namespace Tamsel::UI::Components::Text {
class LocalizedText;
}  // namespace Tamsel::UI::Components::Text

namespace Tamsel::Racing {

/// What one season changes on a screen.
class SeasonsToVisualSwap {
public:
    /// A sprite's new image; a vector left at infinity keeps the current value.
    struct TamselSpriteToName {
        static constexpr float KEEP = std::numeric_limits<float>::infinity();
        Engine::Ref<Sprites::TamselSprite> m_Sprite;
        std::shared_ptr<Sprites::TamselSpriteAtlasData> m_NewAtlas;
        std::string m_SpriteId;  // empty: the sprite's object is hidden
        Engine::Vector3 m_LocalPosition{KEEP, KEEP, KEEP};
        Engine::Vector3 m_LocalRotation{KEEP, KEEP, KEEP};  // Euler angles
        Engine::Vector3 m_LocalScale{KEEP, KEEP, KEEP};
        static void DescribeFields(Engine::FieldTable<TamselSpriteToName>& f);
    };
    /// A renderer's new shared material, loaded from the asset catalog by key.
    /// The renderer shares the material with the load handle (it keeps the
    /// handle alive, never the material on its own) and gets its previous
    /// material back before the handle lets the material go.
    struct MaterialSwap {
        Engine::Ref<Engine::Renderer> m_Renderer;
        std::string m_MaterialKey;                                         // the catalog key of the new material
        std::shared_ptr<Assets::IAssetHandle<Engine::Material>> m_Handle;  // the load, while the swap holds it

        /// Starts the load; the material goes on the renderer once it is loaded.
        void Load();
        /// Puts the previous material back, drops the load callback and unloads the handle.
        void Release();
        static void DescribeFields(Engine::FieldTable<MaterialSwap>& f);

    private:
        void OnLoaded(Assets::IAssetHandle<Engine::Material>& handle);
        void OnUnloaded(Assets::IAssetHandle<Engine::Material>& handle);
        void RestorePrevious();

        std::shared_ptr<Engine::Material> m_PreviousMaterial;  // the renderer's material before the swap
        const Engine::Material* m_Applied = nullptr;           // the material this swap put on the renderer
    };
    struct ButtonSpriteSwap {
        Engine::Ref<UI::UIButton> m_Button;
        std::shared_ptr<Sprites::TamselSpriteAtlasData> m_NewAtlas;
        std::string m_SpriteUp, m_SpriteDown, m_IconUp, m_IconDown;
        static void DescribeFields(Engine::FieldTable<ButtonSpriteSwap>& f);
    };
    struct LocalizedTextSwap {
        Engine::Ref<UI::Components::Text::LocalizedText> m_LocalizedText;
        std::string m_LocalizedKey;
        static void DescribeFields(Engine::FieldTable<LocalizedTextSwap>& f);
    };
    struct EnableParticle {
        Engine::Ref<Engine::GameObject> m_ParticleSystem;
        static void DescribeFields(Engine::FieldTable<EnableParticle>& f);
    };

    std::string m_Name;
    RXMainMenu::SeasonalID m_SeasonalID = RXMainMenu::SeasonalID::NONE;
    std::vector<TamselSpriteToName> m_TamselSpriteToNames;
    std::vector<MaterialSwap> m_MaterialSwaps;
    std::vector<ButtonSpriteSwap> m_ButtonSpriteSwaps;
    std::vector<LocalizedTextSwap> m_LocalizedTextSwaps;
    std::vector<EnableParticle> m_EnableParticles;

    RXMainMenu::SeasonalID SeasonalID() const { return m_SeasonalID; }
    /// Applies the entry when the season is its own.
    void SetupTamselSprites(RXMainMenu::SeasonalID season);
    /// Releases the material swaps and hides the particle objects again.
    void CleanUp();

    static void DescribeFields(Engine::FieldTable<SeasonsToVisualSwap>& f);
};

class RXSeasonalVisualsManager : public ISeasonalVisuals {
public:
    // Set in the scene.
    std::vector<SeasonsToVisualSwap> m_SeasonsToVisualSwaps;

    /// Applies the active season's entries (SKYVANE's without a season).
    void Initialize() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<RXSeasonalVisualsManager>& f);
};

}  // namespace Tamsel::Racing
