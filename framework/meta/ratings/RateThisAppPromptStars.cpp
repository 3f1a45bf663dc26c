/*
 * Keeps a set of star images hidden from creation and colours them from a style when one is set.
 */
#include "framework/meta/ratings/RateThisAppPromptStars.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::Meta {

void RateThisAppPromptStars::Awake() { gameObject()->SetActive(false); }

void RateThisAppPromptStars::SetStyle(std::shared_ptr<UI::TUIStyleResource> style) {
    _style = std::move(style);
    // A null style is stored as well, but the stars keep the colour they had.
    if (!_style) return;
    const Engine::Color primary = _style->PrimaryColor();
    // A duration of 0 applies the colour without a visible fade; references without an image are
    // skipped.
    for (const auto& entry : _images)
        if (UI::TUIImage* image = entry.get()) image->CrossFadeColor(primary, 0.0f, true, true);
}

void RateThisAppPromptStars::DescribeFields(Engine::FieldTable<RateThisAppPromptStars>& f) {
    f.Field("_images", &RateThisAppPromptStars::_images);
    f.Field("_style", &RateThisAppPromptStars::_style);
}

}  // namespace Tamsel::Meta
