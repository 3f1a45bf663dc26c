// A flow view that plays a clip on its video player when it opens: the
// clip named by the flow parameter "VIDEO_RESOURCE" (a resource path), else
// the view's own.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/device/TamselVideoPlayer.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Flow {

class VideoView : public View {
public:
    static constexpr std::string_view VIDEO_RESOURCE = "VIDEO_RESOURCE";

    void OpenView(const ParameterDictionary& parameters) override;

    /// The clip the view plays: the parameter's when the opening change named one.
    Device::VideoResource Video() const { return {m_VideoResource, m_Loop}; }

    static void DescribeFields(Engine::FieldTable<VideoView>& fields);

    Engine::Ref<Device::TamselVideoPlayer> m_VideoPlayer;
    std::string m_VideoResource;  // the clip's resource path
    bool m_Loop = false;
};

}  // namespace Tamsel::Flow
