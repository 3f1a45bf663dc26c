// The main menu's news data holder, on the child "ContentReleaseViewComponent"
// of the menu's view: the content the "ContentReleaseConfiguration"
// configuration announces and whether it carries the "new" tag.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class ContentReleaseConfiguration;

class ContentReleaseViewComponent : public Engine::Behaviour {
public:
    static constexpr std::string_view OBJECT_NAME = "ContentReleaseViewComponent";
    static constexpr std::string_view NO_CONTENT = "None";

    ContentReleaseViewComponent();
    ~ContentReleaseViewComponent() override;

    /// The content announced; "None" without a configuration.
    std::string ContentShown() const;
    /// False without a configuration.
    bool ShowNewTag() const;
    const std::shared_ptr<ContentReleaseConfiguration>& Configuration() const { return m_Configuration; }

    static void DescribeFields(Engine::FieldTable<ContentReleaseViewComponent>& /*f*/) {}

protected:
    void Awake() override;

private:
    std::shared_ptr<ContentReleaseConfiguration> m_Configuration;
};

}  // namespace Tamsel::Racing
