// An icon button that shows off the active season: its icon flips over to
// the season's sprites, wiggles, flips back to its own and starts again, for
// as long as the screen lives.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "game/menus/Seasonal.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Tamsel::Sprites {
class TamselSpriteAtlasData;
}  // namespace Tamsel::Sprites

namespace Tamsel::Racing {

class ScalableIconButton;

class SeasonalButtonSwap : public Engine::Behaviour {
public:
    /// One season's icon sprites, in their atlas.
    struct SeasonToButton {
        RXMainMenu::SeasonalID m_SeasonalID = RXMainMenu::SeasonalID::NONE;
        std::shared_ptr<Sprites::TamselSpriteAtlasData> m_Atlas;
        std::string m_ButtonUpSprite;
        std::string m_ButtonDownSprite;
        static void DescribeFields(Engine::FieldTable<SeasonToButton>& f);
    };

    // Set in the scene.
    std::vector<SeasonToButton> m_SeasonsToButton;
    Engine::Ref<ScalableIconButton> m_IconButton;
    Engine::Ref<Engine::Transform> m_IconTransform;

    /// Starts the endless swap for the active season's entry (or the entry an
    /// earlier call found); nothing without one.
    void TryPlaySwapAnimation();
    /// The icon shows the season's sprites.
    void SwapToSeasonal();
    /// The icon shows its own sprites again.
    void SwapToDefault();

    /// The entry in use, if any.
    const SeasonToButton* CurrentSeasonToButton() const;
    bool IsPlaying() const { return m_Sequence.IsActive(); }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<SeasonalButtonSwap>& f);

private:
    std::optional<std::size_t> m_Current;
    Engine::Tweening::Sequence m_Sequence;
    std::string m_DefaultIconUp;
    std::string m_DefaultIconDown;
    std::shared_ptr<Sprites::TamselSpriteAtlasData> m_DefaultAtlas;
};

}  // namespace Tamsel::Racing
