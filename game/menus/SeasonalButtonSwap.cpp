/*
 * Runs an endless tween loop that alternates an icon button between its own look and the active
 * season's. TryPlaySwapAnimation finds the season's entry, records the button's sprite names and
 * atlas as the defaults, and builds a sequence whose two callbacks, SwapToSeasonal and
 * SwapToDefault, change the sprites through ShowLook. The callbacks capture a bare pointer to this
 * object, so OnDestroy has to kill the sequence.
 */
#include "game/menus/SeasonalButtonSwap.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/ScalableIconButton.h"
#include "game/menus/SeasonalService.h"

namespace Tamsel::Racing {

using Engine::Tweening::DOLocalRotate;
using Engine::Tweening::DOScale;
using Engine::Tweening::Tweens;

namespace {

// With a transform one loop lasts 0.5 + 0.5 + 0.15 + 3 x 0.1 + 0.15 + 0.5 + 0.5 + 0.5 = 3.1;
// without one only the pauses remain, 0.15 + 0.15 + 0.5 = 0.8.
constexpr float kFlipDuration = 0.5f;
constexpr float kWiggleDuration = 0.1f;
constexpr float kWiggleAngle = 20.0f;
constexpr float kPause = 0.15f;
constexpr float kRest = 0.5f;
// Only x goes to zero, so the icon narrows to a line like a card turned edge-on.
const Engine::Vector3 kFlat{0.0f, 1.0f, 1.0f};
const Engine::Vector3 kFull{1.0f, 1.0f, 1.0f};

// Switches the icon to the atlas, keeping it pressed when it shows the
// pressed sprite of the look it leaves.
void ShowLook(ScalableIconButton& button, const std::shared_ptr<Sprites::TamselSpriteAtlasData>& atlas,
              const std::string& leavingDown, const std::string& up, const std::string& down) {
    // The button takes the new names before the icon is checked, so it has them even when there is
    // no icon sprite.
    button.SetIconUpSpriteName(up);
    button.SetIconDownSpriteName(down);
    Sprites::TamselSprite* icon = button.IconSprite.get();
    if (icon == nullptr) return;
    // Must be read before the switch below, while the icon still shows the old look. If that look
    // uses one name for both states, the icon counts as pressed.
    const bool pressed = icon->CurrentSprite() == leavingDown;
    const std::string& shown = pressed ? down : up;
    if (atlas)
        icon->SwitchCollectionAndSprite(atlas, shown);
    else
        icon->SwitchSprite(shown);
}

}  // namespace

const SeasonalButtonSwap::SeasonToButton* SeasonalButtonSwap::CurrentSeasonToButton() const {
    // An index is kept instead of a pointer, so a reallocated list leaves nothing dangling, and
    // the range check covers a list that has become shorter.
    return m_Current && *m_Current < m_SeasonsToButton.size() ? &m_SeasonsToButton[*m_Current] : nullptr;
}

void SeasonalButtonSwap::TryPlaySwapAnimation() {
    if (const SeasonalService* seasons = RacingServices::Get<SeasonalService>()) {
        const RXMainMenu::SeasonalID active = seasons->ActiveSeasonalIDValue();
        for (std::size_t i = 0; i < m_SeasonsToButton.size(); ++i) {
            if (m_SeasonsToButton[i].m_SeasonalID == active) {
                m_Current = i;
                break;
            }
        }
    }
    ScalableIconButton* button = m_IconButton.get();
    if (CurrentSeasonToButton() == nullptr || button == nullptr) return;

    m_DefaultIconUp = button->IconUpSpriteName();
    m_DefaultIconDown = button->IconDownSpriteName();
    const Sprites::TamselSprite* icon = button->IconSprite.get();
    m_DefaultAtlas = icon != nullptr ? icon->AtlasData() : nullptr;
    // An earlier sequence has to end here, or two loops would drive the same icon.
    m_Sequence.Kill();

    Engine::Transform* transform = m_IconTransform.get();
    auto sequence = Tweens::NewSequence();
    // Without a transform the tweens are left out but the callbacks stay, so the two looks still
    // alternate.
    if (transform != nullptr) sequence.Append(DOScale(transform, kFlat, kFlipDuration));
    // Runs when the x scale has reached zero, so the change of sprite is not seen.
    sequence.AppendCallback([this] { SwapToSeasonal(); });
    if (transform != nullptr) sequence.Append(DOScale(transform, kFull, kFlipDuration));
    sequence.AppendInterval(kPause);
    if (transform != nullptr) {
        // The angles are 20, -20 and 1, so the middle swing covers 40 degrees in the same time as
        // the others and looks the fastest.
        sequence.Append(DOLocalRotate(transform, {0.0f, 0.0f, kWiggleAngle}, kWiggleDuration));
        sequence.Append(DOLocalRotate(transform, {0.0f, 0.0f, -kWiggleAngle}, kWiggleDuration));
        // One degree, not zero, as the look was drawn.
        sequence.Append(DOLocalRotate(transform, {0.0f, 0.0f, 1.0f}, kWiggleDuration));
    }
    sequence.AppendInterval(kPause);
    if (transform != nullptr) sequence.Append(DOScale(transform, kFlat, kFlipDuration));
    sequence.AppendCallback([this] { SwapToDefault(); });
    if (transform != nullptr) sequence.Append(DOScale(transform, kFull, kFlipDuration));
    sequence.AppendInterval(kRest);
    sequence.SetLoops(-1);
    m_Sequence = sequence;
}

void SeasonalButtonSwap::SwapToSeasonal() {
    const SeasonToButton* season = CurrentSeasonToButton();
    ScalableIconButton* button = m_IconButton.get();
    // Checked again at each callback, since the entry or the button may have changed since the
    // sequence was built.
    if (season == nullptr || button == nullptr) return;
    ShowLook(*button, season->m_Atlas, m_DefaultIconDown, season->m_ButtonUpSprite, season->m_ButtonDownSprite);
}

void SeasonalButtonSwap::SwapToDefault() {
    const SeasonToButton* season = CurrentSeasonToButton();
    ScalableIconButton* button = m_IconButton.get();
    if (season == nullptr || button == nullptr) return;
    // The entry is needed only for its pressed sprite, the one being left: a button held during
    // the flip then gets its own pressed sprite back.
    ShowLook(*button, m_DefaultAtlas, season->m_ButtonDownSprite, m_DefaultIconUp, m_DefaultIconDown);
}

void SeasonalButtonSwap::OnDestroy() { m_Sequence.Kill(); }

void SeasonalButtonSwap::SeasonToButton::DescribeFields(Engine::FieldTable<SeasonToButton>& f) {
    f.Field("m_SeasonalID", &SeasonToButton::m_SeasonalID);
    f.Field("m_Atlas", &SeasonToButton::m_Atlas);
    f.Field("m_ButtonUpSprite", &SeasonToButton::m_ButtonUpSprite);
    f.Field("m_ButtonDownSprite", &SeasonToButton::m_ButtonDownSprite);
}

void SeasonalButtonSwap::DescribeFields(Engine::FieldTable<SeasonalButtonSwap>& f) {
    f.Field("m_SeasonsToButton", &SeasonalButtonSwap::m_SeasonsToButton);
    f.Field("m_IconButton", &SeasonalButtonSwap::m_IconButton);
    f.Field("m_IconTransform", &SeasonalButtonSwap::m_IconTransform);
}

}  // namespace Tamsel::Racing
