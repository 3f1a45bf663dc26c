#include "game/cars/CarSelectionView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void CarSelectionContext::DescribeFields(Engine::FieldTable<CarSelectionContext>& f) {
    f.Field("m_CarSelectionUIManager", &CarSelectionContext::m_CarSelectionUIManager);
}

void CarSelectionView::DescribeFields(Engine::FieldTable<CarSelectionView>& f) {
    f.Field("m_CarSelectionContexts", &CarSelectionView::m_CarSelectionContexts);
    f.Field("m_IsMultiplayer", &CarSelectionView::m_IsMultiplayer);
}

}  // namespace Tamsel::Racing
