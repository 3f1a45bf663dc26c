/*
 * Resolves a null destination to the screen buffer, lets the rasterizer do the scaled copies, and
 * copies textures pixel for pixel through a temporary buffer. Each Blit ends by setting the active
 * target, which GL::Clear then reads, so a Clear after a Blit clears that Blit's destination.
 */
#include "engine/render/Graphics.h"

#include "engine/Debug.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

bool GL::invertCulling = false;
bool GL::sRGBWrite = false;

void Graphics::Blit(Texture* source, RenderTexture* destination) {
    Blit(source, destination, Vector2(1.0f, 1.0f), Vector2(0.0f, 0.0f));
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Vector2 scale, Vector2 offset) {
    RenderTexture& target = destination ? *destination : RenderPipeline::ScreenBuffer();
    Rasterizer::Blit(source, target, scale, offset, nullptr);
    // Passes the pointer as given, not `target`: null has to stay null, since that is how
    // GL::Clear recognises the screen.
    RenderTexture::setActive(destination);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, const Material* material, int pass) {
    RenderTexture& target = destination ? *destination : RenderPipeline::ScreenBuffer();
    Rasterizer::Blit(source, target, Vector2(1.0f, 1.0f), Vector2(0.0f, 0.0f), material, pass);
    RenderTexture::setActive(destination);
}

void Graphics::Blit(Texture* source, const Material* material, int pass) { Blit(source, nullptr, material, pass); }

bool Graphics::CopyTexture(Texture* source, Texture* destination) {
    // The null tests come first because the size tests dereference both pointers. Equal sizes
    // matter further down too, where the pixels are copied without another bounds check.
    if (source == nullptr || destination == nullptr || source->width() != destination->width() ||
        source->height() != destination->height()) {
        Debug::LogError("Graphics.CopyTexture called with null or differently sized textures.");
        return false;
    }
    std::vector<Color32> pixels;
    if (auto* rt = dynamic_cast<RenderTexture*>(source)) {
        // Has to run before the colour buffer is read below.
        RenderPipeline::PrepareForRead(rt);
        const Color32* data = rt->ColorBuffer();
        // Widening before the multiplication keeps the pixel count out of int arithmetic.
        pixels.assign(data, data + static_cast<std::size_t>(rt->width()) * rt->height());
    } else if (auto* t2d = dynamic_cast<Texture2D*>(source)) {
        pixels = t2d->PixelData();
    } else {
        Debug::LogError("Graphics.CopyTexture: unsupported source texture.");
        return false;
    }
    if (auto* rt = dynamic_cast<RenderTexture*>(destination)) {
        // Writes straight into the target's memory, so MarkWritten must follow to tell the render
        // texture that its contents changed.
        std::copy(pixels.begin(), pixels.end(), rt->ColorBuffer());
        rt->MarkWritten();
        return true;
    }
    if (auto* t2d = dynamic_cast<Texture2D*>(destination)) {
        if (!t2d->isReadable()) {
            Debug::LogErrorFormat("Graphics.CopyTexture: '{0}' is not readable.", t2d->name());
            return false;
        }
        t2d->SetPixels32(pixels);
        return true;
    }
    Debug::LogError("Graphics.CopyTexture: unsupported destination texture.");
    return false;
}

void GL::Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth) {
    // Looked up at the time of the call, so the result depends on whichever target was made active
    // last.
    RenderTexture* target = RenderTexture::active();
    (target ? *target : RenderPipeline::ScreenBuffer()).Clear(clearDepth, clearColor, backgroundColor, depth);
}

}  // namespace Engine
