/*
 * Advances texture offsets by reading each one from its material, adding the step and writing it
 * back, with no running total of its own.
 */
#include "game/rendering/UVScroller.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Racing::Rendering {

void UVScroller::sScollSetting::DescribeFields(Engine::FieldTable<sScollSetting>& fields) {
    fields.Field("Material", &sScollSetting::Material);
    fields.Field("ScrollSpeed", &sScollSetting::ScrollSpeed);
    fields.Field("TextureName", &sScollSetting::TextureName);
}

void UVScroller::DescribeFields(Engine::FieldTable<UVScroller>& fields) {
    fields.Field("m_ScrollSettings", &UVScroller::m_ScrollSettings);
}

void UVScroller::UpdateScrolling(float deltaTime) {
    for (const sScollSetting& setting : m_ScrollSettings) {
        if (setting.Material == nullptr || setting.TextureName.empty()) continue;
        const Engine::Vector2 offset = setting.Material->GetTextureOffset(setting.TextureName);
        // Speed 0.5 over a 0.02 second frame adds 0.01. Two settings for the same texture of one
        // material add up.
        setting.Material->SetTextureOffset(setting.TextureName, offset + setting.ScrollSpeed * deltaTime);
    }
}

}  // namespace Tamsel::Racing::Rendering
