/*
 * Clears a render texture or copies its pixels into a new texture. Both operations need it to be
 * the active target, which is global state, so a scoped guard switches it in and puts the earlier
 * target back.
 */
#include "framework/core/extensions/RenderTextureExtensions.h"

#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

namespace {

/// Makes the texture the active target for its lifetime.
class ActiveTarget {
public:
    // The previous target is read in the initializer, before the body replaces it.
    explicit ActiveTarget(Engine::RenderTexture* target) : m_Previous(Engine::RenderTexture::active()) {
        Engine::RenderTexture::setActive(target);
    }
    // Runs on exceptions too, so a failed clear or read does not leave the wrong target active.
    ~ActiveTarget() { Engine::RenderTexture::setActive(m_Previous); }
    // A copy would restore the previous target a second time, possibly after another one was set.
    ActiveTarget(const ActiveTarget&) = delete;
    ActiveTarget& operator=(const ActiveTarget&) = delete;

private:
    // Not owned; may be null if no target was active.
    Engine::RenderTexture* m_Previous;
};

}  // namespace

void RenderTextureExtensions::Clear(Engine::RenderTexture* self) {
    Clear(self, true, true, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f), 1.0f);
}

void RenderTextureExtensions::Clear(Engine::RenderTexture* self, bool clearDepth, bool clearColor,
                                    Engine::Color backgroundColor, float depth) {
    RequireObject(self, "self");
    ActiveTarget active(self);
    self->Clear(clearDepth, clearColor, backgroundColor, depth);
}

std::shared_ptr<Engine::Texture2D> RenderTextureExtensions::ToTexture2D(Engine::RenderTexture* self,
                                                                        Engine::TextureFormat format, bool mipChain,
                                                                        bool linear) {
    RequireObject(self, "self");
    auto texture = std::make_shared<Engine::Texture2D>(self->width(), self->height(), format, mipChain, linear);
    {
        // The inner block limits the switch to the pixel read, so the earlier target is active
        // again before Apply.
        ActiveTarget active(self);
        texture->ReadPixels(
            Engine::Rect(0.0f, 0.0f, static_cast<float>(self->width()), static_cast<float>(self->height())), 0, 0);
    }
    texture->Apply();
    return texture;
}

}  // namespace Tamsel::Extensions
