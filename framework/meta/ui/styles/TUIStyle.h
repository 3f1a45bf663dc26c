// The app-wide default style: a data-asset singleton at "UI/TUIStyle" that
// names the style resource a styled view takes when its flow parameters
// name none.
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/singleton/ScriptableSingleton.h"

namespace Tamsel::UI {

class TUIStyleResource;

class TUIStyle : public Patterns::Singleton::ScriptableSingleton<TUIStyle> {
public:
    static constexpr std::string_view ResourcePath = "UI/TUIStyle";

    const std::shared_ptr<TUIStyleResource>& Style() const { return _styleResource; }

    static void DescribeFields(Engine::FieldTable<TUIStyle>& f);

private:
    std::shared_ptr<TUIStyleResource> _styleResource;
};

}  // namespace Tamsel::UI
