/*
 * Turns a multi-line string into child objects drawn from two pools. SetContent returns the
 * children of the previous call, walks the string line by line, parents an image or text child for
 * each, and ends by forcing a layout rebuild. The CanvasElementEvents component that does the
 * rebuild is found or added in Awake, and its completion event is relayed while this component is
 * enabled. ResetFontAlignment is the path by which font settings reach the text pool.
 */
#include "framework/meta/ui/texts/TUITextContent.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/core/pooling/SceneNodePoolTag.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/graphics/TUIImagePool.h"
#include "framework/meta/ui/graphics/TUITextPool.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::UI {

const std::regex& TUITextContent::Expressions::Img() {
    // Compiled once, on first use, since building a regex is costly. <IMG src="a/b.png" /> yields
    // a/b.png as group 1, while an empty src still matches and makes LoadSprite answer null.
    static const std::regex expression(std::string(Patterns::Img), std::regex::ECMAScript | std::regex::icase);
    return expression;
}

std::shared_ptr<Engine::Sprite> TUITextContent::LoadSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find_last_of('/');
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = fileName.find_last_of('.');
    const std::string name = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    // For "Textures/Icons/Star.png" the file name is "Star.png" and the name "Star", so the
    // resource becomes "Textures/Icons/Star". The dot is looked for after the last slash, so
    // "v1.2/Star" keeps its path unchanged.
    std::string resource = path;
    if (!fileName.empty() && name != fileName)
        for (std::size_t at = resource.find(fileName); at != std::string::npos;
             at = resource.find(fileName, at + name.size()))
            resource.replace(at, fileName.size(), name);
    std::shared_ptr<Engine::Texture2D> texture = Engine::Resources::Load<Engine::Texture2D>(resource);
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    // The sprite copies this name, and SetContent gives it to the image child.
    texture->setName(name);
    auto sprite = Engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        {0.5f, 0.5f});
    if (sprite) sprite->setName(texture->name());
    return sprite;
}

void TUITextContent::ReleaseChildren() {
    // The tags are gathered before the first release, so a release that changes the child list
    // cannot upset the index loop. Children without a pool tag are left in place.
    std::vector<Tamsel::Patterns::Pooling::SceneNodePoolTag*> pooled;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* tag = transform()->GetChild(i)->GetComponent<Tamsel::Patterns::Pooling::SceneNodePoolTag>())
            pooled.push_back(tag);
    for (auto* tag : pooled) tag->Release();
}

void TUITextContent::SetContent(const std::string& value) {
    ReleaseChildren();
    if (!value.empty()) {
        std::size_t start = 0;
        // The comparison includes the end position, so a trailing line feed still yields a last
        // empty line: "a\n" gives "a" and "", and "a\n\nb" gives three lines.
        while (start <= value.size()) {
            const std::size_t end = value.find('\n', start);
            const std::string line = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::smatch match;
            // The match refers into `line`, which therefore has to stay a named string while group
            // 1 is read. A line with a tag never falls back to text, even when its sprite fails to
            // load.
            if (std::regex_search(line, match, Expressions::Img())) {
                if (auto sprite = LoadSprite(match[1].str()); sprite && _imagePool)
                    if (Engine::GameObject* child = _imagePool->Get()) {
                        child->setName(sprite->name());
                        child->transform()->SetParent(transform(), false);
                        if (auto* image = child->GetComponent<TUIImage>()) image->setSprite(sprite);
                    }
            } else if (_textPool) {
                if (Engine::GameObject* child = _textPool->Get()) {
                    child->transform()->SetParent(transform(), false);
                    // Going through SetValue gives each line the upper-casing and zero-width space
                    // handling of TUIText.
                    if (auto* text = child->GetComponent<TUIText>()) text->SetValue(line);
                }
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // Runs for an empty value too, so the layout also follows when the old children are released
    // and none replace them.
    if (CanvasElementEvents* events = _canvasElementEvents.get()) events->ForceRebuild();
}

void TUITextContent::SetPools(TUIImagePool* imagePool, TUITextPool* textPool) {
    _imagePool = imagePool;
    _textPool = textPool;
}

void TUITextContent::ResetFontAlignment() {
    _fontData.alignment = _textAlignment;
    if (TUITextPool* pool = _textPool.get()) pool->SetFontData(_fontData);
}

void TUITextContent::Awake() {
    _canvasElementEvents = GetComponent<CanvasElementEvents>();
    if (!_canvasElementEvents) _canvasElementEvents = gameObject()->AddComponent<CanvasElementEvents>();
    // A text pool assigned after this point receives the font data only through a further
    // ResetFontAlignment call.
    if (_textPool) ResetFontAlignment();
}

void TUITextContent::OnEnable() {
    if (CanvasElementEvents* events = _canvasElementEvents.get())
        events->LayoutCompleted.Add({this, &TUITextContent::OnLayoutCompleted});
}

void TUITextContent::OnDisable() {
    if (CanvasElementEvents* events = _canvasElementEvents.get())
        events->LayoutCompleted.Remove({this, &TUITextContent::OnLayoutCompleted});
}

void TUITextContent::DescribeFields(Engine::FieldTable<TUITextContent>& f) {
    f.Field("_textAlignment", &TUITextContent::_textAlignment);
    f.Field("_fontData", &TUITextContent::_fontData);
    f.Field("_imagePool", &TUITextContent::_imagePool);
    f.Field("_textPool", &TUITextContent::_textPool);
    f.Field("_canvasElementEvents", &TUITextContent::_canvasElementEvents);
}

}  // namespace Tamsel::UI
