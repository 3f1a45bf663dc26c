// A column of pooled text and image children built from a multi-line
// string: each line becomes a TUIText child, except a line that holds an
// image tag (<img src='Textures/Icons/Star.png'/>, quotes single or double,
// any case, anywhere in the line), which becomes an image child showing the
// texture at that resource path without the file's extension (the rest of
// the line is dropped; an image that does not load is skipped). Setting new
// content gives every pooled child back first, then lays the column out at
// once through the object's CanvasElementEvents, whose LayoutCompleted it
// relays.
#pragma once

#include <memory>
#include <regex>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/text/TextEnums.h"
#include "engine/ui/UIBehaviour.h"
#include "framework/meta/ui/graphics/FontData.h"

namespace Engine {
class Sprite;
}

namespace Tamsel::UI {

class CanvasElementEvents;
class TUIImagePool;
class TUITextPool;

class TUITextContent : public Engine::UIBehaviour {
public:
    struct Patterns {
        struct GroupNames {
            static constexpr std::string_view Src = "src";
        };
        /// An img tag with a src attribute in single or double quotes; the
        /// value (no quote characters) is the first group.
        static constexpr std::string_view Img = R"(<img src=['"]([^"']*)?["']\s*/>)";
    };
    struct Expressions {
        /// Patterns::Img, ignoring case.
        static const std::regex& Img();
    };

    Tamsel::Event<> LayoutCompleted;

    /// Builds the column from the lines of `value`.
    void SetValue(const std::string& value) { SetContent(value); }
    void SetContent(const std::string& value);
    /// Forces `_textAlignment` onto the font data and hands it to the text pool.
    void ResetFontAlignment();

    /// The pools the children come from (set in the scene; before the
    /// component wakes, so that the text pool takes the font data).
    void SetPools(TUIImagePool* imagePool, TUITextPool* textPool);

    /// A sprite over the whole texture at the resource path with its file's
    /// extension left out; null for an empty path or a texture that does not load.
    static std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& path);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<TUITextContent>& f);

private:
    void OnLayoutCompleted() { LayoutCompleted.Invoke(); }
    void ReleaseChildren();

    Engine::TextAnchor _textAlignment = Engine::TextAnchor::MiddleCenter;
    FontData _fontData;
    Engine::Ref<TUIImagePool> _imagePool;
    Engine::Ref<TUITextPool> _textPool;
    Engine::Ref<CanvasElementEvents> _canvasElementEvents;
};

}  // namespace Tamsel::UI
