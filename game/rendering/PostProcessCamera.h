// The full-screen effect chain of a view: beside its camera, it takes each
// rendered image and passes it through the registered operations in order,
// each writing into a temporary texture of the image's description, then
// copies the result to the camera's destination and hands it once to the
// completion callbacks. It stays disabled (the image untouched) while
// nothing is registered or the device tier forbids post-processing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderHook.h"

namespace Engine {
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing::Rendering::PostProcess {

class PostProcessCamera : public Engine::CameraRenderHook {
public:
    static constexpr std::string_view RENDER_TEXTURE_NAME_FORMAT = "PostProcess_{0}x{1}_{2}_{3}";

    /// One operation of the chain: (processed camera, source, destination)
    /// and the texture it produced (the destination it was given, or none).
    using RenderImageOperation =
        Tamsel::Delegate<Engine::RenderTexture*(Engine::Camera*, Engine::RenderTexture*, Engine::RenderTexture*)>;
    /// Told once with the finished image, then dropped.
    using CompletedCallback = Tamsel::Delegate<void(Engine::RenderTexture*)>;

    Engine::Camera* Camera() const { return m_Camera.get(); }
    void SetCamera(Engine::Camera* camera) { m_Camera = camera; }

    /// Appends the operation (an equal one is removed first) and enables
    /// the chain when the tier allows it.
    void AddOnRenderImageAction(const RenderImageOperation& operation);
    /// Removes the operation; with nothing left registered the chain is off.
    void RemoveOnRenderImageAction(const RenderImageOperation& operation);
    void AddOnRenderPostProcessCompleted(const CompletedCallback& callback);
    void RemoveOnRenderPostProcessCompleted(const CompletedCallback& callback);
    bool HasOperation(const RenderImageOperation& operation) const;
    int OperationCount() const { return static_cast<int>(m_OnRenderImage.size()); }

    /// Enables the component only when the tier allows post-processing.
    void EnableProcess();
    /// Drops the chain and the callbacks; the enabled state stays.
    virtual void CleanUp();

    bool HasRenderImage() const override { return true; }
    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;

    static void DescribeFields(Engine::FieldTable<PostProcessCamera>& fields);

protected:
    void Awake() override;

private:
    void DisableWhenEmpty();

    Engine::Ref<Engine::Camera> m_Camera;                           // the camera whose image is processed
    std::vector<RenderImageOperation> m_OnRenderImage;              // the chain, in order
    std::vector<CompletedCallback> m_OnRenderPostProcessCompleted;  // told once, then dropped
};

}  // namespace Tamsel::Racing::Rendering::PostProcess
