#include "game/builder/BuilderModeUIManager.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void BuilderModeUIManager::DescribeFields(Engine::FieldTable<BuilderModeUIManager>& f) {
    f.Field("m_RaceButtonPanel", &BuilderModeUIManager::m_RaceButtonPanel);
    f.Field("m_BackButtonPanel", &BuilderModeUIManager::m_BackButtonPanel);
    f.Field("m_SkipButton", &BuilderModeUIManager::m_SkipButton);
}

void FreePlayBuilderModeUIManager::DescribeFields(Engine::FieldTable<FreePlayBuilderModeUIManager>& f) {
    f.Field("m_RaceUnconnectedPanel", &FreePlayBuilderModeUIManager::m_RaceUnconnectedPanel);
}

}  // namespace Tamsel::Racing
