// One decal choice of the editor's decal steps: a button showing the decal
// in its unselected or selected look (sprite and scale). A tap plays its
// sound and tells the step; the decal put on the car is the texture of the
// selected-look sprite.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Racing {
class EliteUIButton;
}

namespace Tamsel {

class CustomCarDecalDataItem : public UI::Scrollers::ScrollDataItem {
public:
    void Initialize();
    void Select();
    void UnSelect();
    /// Drops every tap handler and lets go of the button.
    void CleanUp();
    /// Adding a handler first removes the same one.
    Tamsel::Event<CustomCarDecalDataItem*>& OnTapped() { return _onTapped; }
    std::shared_ptr<Engine::Texture2D> DecalTexture() const;

    static void DescribeFields(Engine::FieldTable<CustomCarDecalDataItem>& f);

    // Set in the scene.
    Engine::Ref<Racing::EliteUIButton> _button;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::shared_ptr<Engine::Sprite> _spriteSelected;
    std::shared_ptr<Engine::Sprite> _spriteUnselected;
    float _selectedScale = 55.0f;
    float _unselectedScale = 45.0f;
    std::string _sfxOnTap;  // played on a tap; none when empty

private:
    void OnUIButtonFired();
    void ShowLook(const std::shared_ptr<Engine::Sprite>& sprite, float scale);

    Tamsel::Event<CustomCarDecalDataItem*> _onTapped;
};

}  // namespace Tamsel
