/*
 * Fills the content type registry with the UI components, pairing each C++ type and its base with
 * a registered name, then hooks canvas drawing into the render pipeline. It runs as one straight
 * list: the text types first, then the components, then the overlay. A base that is itself
 * registered here comes before the types that name it, so a new component belongs below its base.
 * The sprite renderer alone brings a field description from this file; the other registrations
 * pass no describing function.
 */
#include "engine/ui/UITypes.h"

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasMeshText.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

namespace {
// The sprite renderer is the renderer's, but its sprite field reads through
// the sprite descriptions of this layer.
void DescribeSpriteRenderer(FieldTable<SpriteRenderer>& f) {
    // Each entry pairs a field name with a getter and a setter, so values pass through the same
    // accessors that code uses instead of being written into members. The quoted name is separate
    // from the C++ name: renaming a method leaves the field name as it was.
    f.Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite);
    f.Property("color", &SpriteRenderer::color, &SpriteRenderer::setColor);
    f.Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::setFlipX);
    f.Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::setFlipY);
}
}  // namespace

void RegisterUITypes() {
    // The text layer's types are registered from here, so a caller of this function does not need
    // a separate call for them.
    RegisterTextTypes();
    TypeRegistry::Register<RectTransform, Component>("RectTransform");
    TypeRegistry::Register<Canvas, Behaviour>("Canvas");
    TypeRegistry::Register<EventSystem, Behaviour>("EventSystem");
    // The types flagged NoFactory in this list all serve as bases of other types in it. Selectable
    // is a base as well but goes without the flag, so it is registered like the concrete controls
    // that derive from it.
    TypeRegistry::Register<UIBehaviour, Behaviour>("UIBehaviour", eTypeFlags::NoFactory);
    TypeRegistry::Register<BaseInputModule, UIBehaviour>("BaseInputModule", eTypeFlags::NoFactory);
    TypeRegistry::Register<StandaloneInputModule, BaseInputModule>("StandaloneInputModule");
    TypeRegistry::Register<BaseRaycaster, UIBehaviour>("BaseRaycaster", eTypeFlags::NoFactory);
    TypeRegistry::Register<GraphicRaycaster, BaseRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<CanvasScaler, UIBehaviour>("CanvasScaler");
    TypeRegistry::Register<CanvasGroup, UIBehaviour>("CanvasGroup");
    TypeRegistry::Register<CanvasRenderer, Component>("CanvasRenderer");
    TypeRegistry::Register<Graphic, UIBehaviour>("Graphic", eTypeFlags::NoFactory);
    TypeRegistry::Register<Image, Graphic>("Image");
    TypeRegistry::Register<RawImage, Graphic>("RawImage");
    // The base here is Renderer, not Graphic: a sprite renderer is not part of the UIBehaviour
    // family, and it sits in this list because its field description is defined above.
    TypeRegistry::Register<SpriteRenderer, Renderer>("SpriteRenderer", &DescribeSpriteRenderer);
    TypeRegistry::Register<Text, Graphic>("Text");
    TypeRegistry::Register<CanvasMeshText, Graphic>("CanvasMeshText");
    TypeRegistry::Register<Mask, UIBehaviour>("Mask");
    TypeRegistry::Register<RectMask2D, UIBehaviour>("RectMask2D");
    TypeRegistry::Register<LayoutElement, UIBehaviour>("LayoutElement");
    TypeRegistry::Register<LayoutGroup, UIBehaviour>("LayoutGroup", eTypeFlags::NoFactory);
    TypeRegistry::Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup",
                                                                         eTypeFlags::NoFactory);
    TypeRegistry::Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<ContentSizeFitter, UIBehaviour>("ContentSizeFitter");
    TypeRegistry::Register<AspectRatioFitter, UIBehaviour>("AspectRatioFitter");
    TypeRegistry::Register<Selectable, UIBehaviour>("Selectable");
    TypeRegistry::Register<Button, Selectable>("Button");
    TypeRegistry::Register<Toggle, Selectable>("Toggle");
    TypeRegistry::Register<ToggleGroup, UIBehaviour>("ToggleGroup");
    TypeRegistry::Register<Slider, Selectable>("Slider");
    TypeRegistry::Register<Scrollbar, Selectable>("Scrollbar");
    TypeRegistry::Register<ScrollRect, UIBehaviour>("ScrollRect");
    TypeRegistry::Register<Dropdown, Selectable>("Dropdown");
    TypeRegistry::Register<InputField, Selectable>("InputField");
    // The callback captures nothing and ignores the pipeline's statistics argument, so this hook
    // adds no canvas figures to it. The order constant sets its place among the screen overlays.
    RenderPipeline::AddScreenOverlay("Engine.Canvases", RenderPipeline::kCanvasOverlayOrder,
                                     [](RenderPipeline::Stats&) { CanvasDrawing::DrawCanvases(); });
}

}  // namespace Engine
