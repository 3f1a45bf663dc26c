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
#include "game/menus/Seasonal.h"

namespace Engine {
template <typename T>
class FieldTable;
class GameObject;
}  // namespace Engine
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
    std::vector<ButtonSpriteSwap> m_ButtonSpriteSwaps;
    std::vector<LocalizedTextSwap> m_LocalizedTextSwaps;
    std::vector<EnableParticle> m_EnableParticles;

    RXMainMenu::SeasonalID SeasonalID() const { return m_SeasonalID; }
    /// Applies the entry when the season is its own.
    void SetupTamselSprites(RXMainMenu::SeasonalID season);
    /// Hides the particle objects again.
    void CleanUp();

    static void DescribeFields(Engine::FieldTable<SeasonsToVisualSwap>& f);
};

class RXSeasonalVisualsManager : public Engine::Behaviour {
public:
    // Set in the scene.
    std::vector<SeasonsToVisualSwap> m_SeasonsToVisualSwaps;

    /// Applies the active season's entries (SKYVANE's without a season).
    void Initialize();
    void CleanUp();

    static void DescribeFields(Engine::FieldTable<RXSeasonalVisualsManager>& f);
};

}  // namespace Tamsel::Racing
