/*
 * Loads the news configuration when the component wakes and answers the menu's questions about it
 * from that one instance.
 */
#include "game/mainmenu/ContentReleaseViewComponent.h"

#include "framework/content/configurations/DynamicConfiguration.h"
#include "game/menus/ContentReleaseConfiguration.h"

namespace Tamsel::Racing {

ContentReleaseViewComponent::ContentReleaseViewComponent() = default;
ContentReleaseViewComponent::~ContentReleaseViewComponent() = default;

void ContentReleaseViewComponent::Awake() {
    m_Configuration = Configurations::DynamicConfiguration::Create<ContentReleaseConfiguration>();
    m_Configuration->Load();
}

// Before Awake has run there is no configuration, so this gives NO_CONTENT and ShowNewTag gives
// false.
std::string ContentReleaseViewComponent::ContentShown() const {
    return m_Configuration ? m_Configuration->ContentShown : std::string(NO_CONTENT);
}

bool ContentReleaseViewComponent::ShowNewTag() const { return m_Configuration && m_Configuration->ShowNewTag; }

}  // namespace Tamsel::Racing
