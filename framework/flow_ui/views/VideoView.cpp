#include "framework/flow_ui/views/VideoView.h"

#include <any>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Flow {

void VideoView::DescribeFields(Engine::FieldTable<VideoView>& fields) {
    fields.Field("m_VideoPlayer", &VideoView::m_VideoPlayer);
    fields.Field("m_VideoResource", &VideoView::m_VideoResource);
    fields.Field("m_Loop", &VideoView::m_Loop);
}

void VideoView::OpenView(const ParameterDictionary& parameters) {
    View::OpenView(parameters);
    if (const auto found = parameters.find(std::string(VIDEO_RESOURCE)); found != parameters.end())
        if (const auto* path = std::any_cast<std::string>(&found->second)) m_VideoResource = *path;
    if (Device::TamselVideoPlayer* player = m_VideoPlayer.get()) player->Play(Video());
}

}  // namespace Tamsel::Flow
