// One entry of the editor's car list: its card and the spot that shows it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Tamsel::Racing {
class CarCustomizationCardInfo;
class CarCustomizationToBeDisplayed;
class CarCustomizationUIManager;
class VehicleDefinition;
}  // namespace Tamsel::Racing

namespace Tamsel {

class CarSelectionScrollDataItem : public UI::Scrollers::ScrollDataItem {
public:
    /// Two cards an entry on 4:3 screens, else one.
    static int NbCarCardsPerDataItem();

    void Initialize(Racing::CarCustomizationUIManager* uiManager,
                    const std::shared_ptr<Racing::VehicleDefinition>& definition, bool initiallySelected);
    void CleanUp();
    bool HasUninitializedCarCardInfo() const;
    const std::vector<std::shared_ptr<Racing::CarCustomizationCardInfo>>& CarCardInfoList() const {
        return _carCardInfoList;
    }

    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<CarSelectionScrollDataItem>& f);

    Engine::Ref<Racing::CarCustomizationToBeDisplayed> _carCardToBeDisplayed;

private:
    std::vector<std::shared_ptr<Racing::CarCustomizationCardInfo>> _carCardInfoList;
    Engine::Ref<Racing::CarCustomizationUIManager> _carCustomizationUIManager;
};

}  // namespace Tamsel
