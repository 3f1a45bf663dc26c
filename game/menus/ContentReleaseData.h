// The what's-new catalogue: for each announced content type, the news
// button's sprite and the popup's video, voice-over line, the flow its play
// button leads to and the builder tray theme that flow opens.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Videos::Assets {
class VideoResource;
}

namespace Tamsel::Racing {

class ContentReleaseData : public Engine::DataAsset {
public:
#define RACING_CONTENT_RELEASE_TYPE_LIST(X) X(NONE, 0) X(NEW_THEME, 1) X(NEW_CARS, 2) X(NEW_MODE, 3)
    ENGINE_NESTED_ENUM(eContentType, int, RACING_CONTENT_RELEASE_TYPE_LIST)
    /// Where the news popup leads when the player follows its content.
#define RACING_CONTENT_RELEASE_FLOW_LIST(X) X(NONE, 0) X(CHALLENGE, 1) X(STADIUM, 2)
    ENGINE_NESTED_ENUM(eFlowType, int, RACING_CONTENT_RELEASE_FLOW_LIST)

    struct ContentData {
        eContentType m_ContentType = eContentType::NONE;
        bool m_IsActive = true;
        std::string m_MiniNewsSpriteName;  // the news button's sprite; empty keeps it
        std::string VideoVO;               // the voice-over played with the video; empty for none
        std::shared_ptr<Videos::Assets::VideoResource> VideoResource;
        eFlowType FlowType = eFlowType::NONE;
        /// The name of the builder tray theme the flow opens (the builder's
        /// eTrayTheme, which stands above this catalogue); empty for none.
        std::string TrayTheme;
        static void DescribeFields(Engine::FieldTable<ContentData>& f);
    };

    std::vector<ContentData> m_ContentDatas;

    /// The first active entry of the type, or null.
    const ContentData* GetActiveContentData(eContentType type) const;

    static void DescribeFields(Engine::FieldTable<ContentReleaseData>& f);
};

}  // namespace Tamsel::Racing
