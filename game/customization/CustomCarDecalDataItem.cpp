/*
 * Runs one decal button from tap to event. Initialize hooks the button and puts the item in its
 * unselected look; a tap then plays the sound and fires the tapped event with this item. A tap by
 * itself changes no look, so Select and UnSelect are left to whoever listens. CleanUp unhooks both
 * ends, so Initialize and fresh handlers are needed before the item reports taps again.
 */
#include "game/customization/CustomCarDecalDataItem.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteAssets.h"
#include "framework/audio/AudioManager.h"
#include "game/framework/ui/EliteUIButton.h"

namespace Tamsel {

void CustomCarDecalDataItem::Initialize() {
    if (Racing::EliteUIButton* button = _button.get()) {
        const Tamsel::Delegate<void()> handler(this, &CustomCarDecalDataItem::OnUIButtonFired);
        // Removing the same handler first keeps a repeated Initialize from hooking it twice, which
        // would fire the event twice for one tap.
        button->ButtonFiredResponse.Remove(handler);
        button->ButtonFiredResponse.Add(handler);
    }
    UnSelect();
}

void CustomCarDecalDataItem::ShowLook(const std::shared_ptr<Engine::Sprite>& sprite, float scale) {
    Engine::SpriteRenderer* renderer = _renderer.get();
    // Without a renderer the look is skipped silently, and taps still work.
    if (renderer == nullptr) return;
    renderer->setSprite(sprite);
    renderer->transform()->setLocalScale(Engine::Vector3(scale, scale, scale));
}

void CustomCarDecalDataItem::UnSelect() { ShowLook(_spriteUnselected, _unselectedScale); }

void CustomCarDecalDataItem::Select() { ShowLook(_spriteSelected, _selectedScale); }

void CustomCarDecalDataItem::OnUIButtonFired() {
    if (!_sfxOnTap.empty())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySFX(_sfxOnTap, false, 0.0f, 1.0f);
    _onTapped.Invoke(this);
}

void CustomCarDecalDataItem::CleanUp() {
    _onTapped.Clear();
    if (Racing::EliteUIButton* button = _button.get())
        button->ButtonFiredResponse.Remove(Tamsel::Delegate<void()>(this, &CustomCarDecalDataItem::OnUIButtonFired));
}

std::shared_ptr<Engine::Texture2D> CustomCarDecalDataItem::DecalTexture() const {
    // Null when no selected sprite is set, so callers have to allow for that.
    return _spriteSelected ? _spriteSelected->texture() : nullptr;
}

void CustomCarDecalDataItem::DescribeFields(Engine::FieldTable<CustomCarDecalDataItem>& f) {
    using I = CustomCarDecalDataItem;
    f.Field("_button", &I::_button);
    f.Field("_renderer", &I::_renderer);
    f.Field("_spriteSelected", &I::_spriteSelected);
    f.Field("_spriteUnselected", &I::_spriteUnselected);
    f.Field("_selectedScale", &I::_selectedScale);
    f.Field("_unselectedScale", &I::_unselectedScale);
    f.Field("_sfxOnTap", &I::_sfxOnTap);
}

}  // namespace Tamsel
