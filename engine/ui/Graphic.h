// The base of everything a canvas draws: a colour, a material (the shared
// default UI material unless set), whether raycasts hit it and whether masks
// clip it. A graphic builds its geometry (OnPopulateMesh) when its vertices
// are dirty, at the canvas update's graphic stage, and hands it to its
// object's canvas renderer. Changing what it shows marks it dirty; changing
// what it measures (for layout) marks its layout dirty.
//
// Cross-fades animate the canvas renderer's colour, not the graphic's, over
// a duration of scaled or unscaled time, advanced once per frame by the
// canvas update (a duration of 0, or an inactive graphic, jumps at once).
//
// The graphics drawn from a font's glyphs (Text.h, CanvasMeshText.h) derive
// from GlyphGraphic, which keeps their atlas corners current.
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasRenderer;
class Material;
class Texture;
class VertexHelper;

class Graphic : public UIBehaviour, public ICanvasElement {
public:
    Graphic();
    ~Graphic() override;

    /// The colour; one that is not made of finite numbers is refused (logged).
    Color color() const { return m_Color; }
    void setColor(Color color);
    bool raycastTarget = true;  // raycasts can hit it
    bool maskable = true;       // masks above it clip it

    /// The material drawn with: the one set, else the default.
    std::shared_ptr<Material> material() const;
    void setMaterial(std::shared_ptr<Material> material);
    /// The shared default material (the "UI/Default" shader).
    static std::shared_ptr<Material> defaultGraphicMaterial();
    /// The texture drawn (white unless a subclass shows one).
    virtual std::shared_ptr<Texture> mainTexture() const;

    /// The canvas it is drawn by, or null.
    Canvas* canvas() const;
    /// The canvas renderer of its object (added when missing).
    CanvasRenderer* canvasRenderer() const;

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool verticesDirty() const { return m_VertsDirty; }

    /// Sizes the rectangle to the content's own size (nothing in the base).
    virtual void SetNativeSize() {}
    /// True when a raycast at the screen point hits it: inside its
    /// rectangle, allowed by the raycast filters (masks) and canvas groups
    /// above it. Not for graphics that are no raycast target.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    /// The rectangle, snapped to screen pixels on a pixel-perfect canvas.
    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(Vector2 point) const;

    /// Fades the renderer's colour to `target` (its colour channels, its
    /// alpha, or both) over `duration` seconds.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// Engine use: moves the running cross-fades one frame on.
    static void AdvanceCrossFades();

    // ICanvasElement.
    void Rebuild(CanvasUpdate executing) override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    Transform* ElementTransform() const override { return transform(); }
    Object* ElementOwner() const override { return const_cast<Graphic*>(this); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

    /// Values that are not finite numbers are refused (logged) after a read.
    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<Graphic>& f);

protected:
    /// Fills the geometry: the base draws its rectangle in its colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    /// Builds the geometry and hands it to the renderer.
    virtual void UpdateGeometry();
    /// Hands the material and texture to the renderer.
    virtual void UpdateMaterial();

    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Material> m_Material;

private:
    struct CrossFade {
        Color start, target;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool ignoreTimeScale = false;
        bool useAlpha = true, useRGB = true;
    };
    void StartFade(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB);
    bool StepFade(float seconds);  // false when done

    bool m_VertsDirty = true;
    bool m_MaterialDirty = true;
    bool m_Fading = false;
    CrossFade m_Fade;  // the running cross-fade, while m_Fading
};

}  // namespace Engine
