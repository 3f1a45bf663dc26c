// A pool of ready-made text objects for rich text content: every object it
// makes is named `_instanceName` and carries a TUIText set up from the
// pool's font data, with the pool's colour and raycast-target setting. The
// pool fills itself over time (`_fillCount` objects, one each
// `_fillInterval` seconds).
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "framework/core/pooling/SceneNodePool.h"
#include "framework/meta/ui/graphics/FontData.h"

namespace Tamsel::UI {

class TUITextPool : public Patterns::Pooling::SceneNodePool {
public:
    FontData _fontData;
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = false;
    float _fillInterval = 0.1f;
    int _fillCount = 0;
    std::string _instanceName = "Text";

    const FontData& GetFontData() const { return _fontData; }
    /// The settings of the texts made from now on.
    void SetFontData(const FontData& data) { _fontData = data; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUITextPool>& f);

private:
    void OnCreate(const Engine::Ref<Engine::GameObject>& instance);
};

}  // namespace Tamsel::UI
