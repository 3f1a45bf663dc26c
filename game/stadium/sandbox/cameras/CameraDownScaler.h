// Renders the main camera of a low-memory device into a smaller texture and
// copies the image to the screen: at 0.75 of the screen, or 0.5 on screens
// of 300 dpi and more, unless the configuration says otherwise.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderHook.h"
#include "engine/render/RenderTexture.h"

namespace KOVA {

class CameraDownScaler : public Engine::CameraRenderHook {
public:
    static constexpr const char* LOW_END_SCALE_KEY = "LowEndDownRes";
    static constexpr const char* RETINA_SCALE_KEY = "LowEndRetinaDownRes";
    static constexpr float DEFAULT_LOW_END_SCALE = 0.75f;
    static constexpr float DEFAULT_RETINA_SCALE = 0.5f;
    static constexpr float RETINA_MIN_DPI = 300.0f;

    CameraDownScaler();
    ~CameraDownScaler() override;

    /// The scale of this screen: the configuration's value, else the default.
    static float Scale();

    void Awake() override;
    void OnPreRender() override;
    void OnPostRender() override;
    void OnDestroy() override;

    Engine::RenderTexture* RenderTexture() const { return m_RenderTexture.get(); }

    static void DescribeFields(Engine::FieldTable<CameraDownScaler>&) {}

private:
    Engine::Ref<Engine::Camera> m_Camera;
    std::shared_ptr<Engine::RenderTexture> m_RenderTexture;
};

}  // namespace KOVA
