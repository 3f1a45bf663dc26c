/*
 * Binds the catalogue's entries to their content names and looks an entry up by type among the
 * active ones.
 */
#include "game/menus/ContentReleaseData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/device/videos/VideoResource.h"

namespace Tamsel::Racing {

void ContentReleaseData::ContentData::DescribeFields(Engine::FieldTable<ContentData>& f) {
    f.Field("m_ContentType", &ContentData::m_ContentType);
    f.Field("m_IsActive", &ContentData::m_IsActive);
    f.Field("m_MiniNewsSpriteName", &ContentData::m_MiniNewsSpriteName);
    f.Field("VideoVO", &ContentData::VideoVO);
    f.Field("VideoResource", &ContentData::VideoResource);
    f.Field("FlowType", &ContentData::FlowType);
    f.Field("TrayTheme", &ContentData::TrayTheme);
}

void ContentReleaseData::DescribeFields(Engine::FieldTable<ContentReleaseData>& f) {
    f.Field("m_ContentDatas", &ContentReleaseData::m_ContentDatas);
}

// List order decides between duplicates: an inactive NEW_CARS entry is passed over for a later
// active one. The pointer leads into m_ContentDatas, so it is good only until that vector changes.
const ContentReleaseData::ContentData* ContentReleaseData::GetActiveContentData(eContentType type) const {
    for (const ContentData& data : m_ContentDatas)
        if (data.m_ContentType == type && data.m_IsActive) return &data;
    return nullptr;
}

}  // namespace Tamsel::Racing
