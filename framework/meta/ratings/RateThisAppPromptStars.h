// The stars of the rating dialog: hidden when created (a layout turns them
// on); a style tints every star with its primary colour at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {
class TUIImage;
class TUIStyleResource;
}  // namespace Tamsel::UI

namespace Tamsel::Meta {

class RateThisAppPromptStars : public Engine::Behaviour {
public:
    void Awake() override;

    const std::shared_ptr<UI::TUIStyleResource>& Style() const { return _style; }
    void SetStyle(std::shared_ptr<UI::TUIStyleResource> style);

    static void DescribeFields(Engine::FieldTable<RateThisAppPromptStars>& f);

private:
    std::vector<Engine::Ref<UI::TUIImage>> _images;
    std::shared_ptr<UI::TUIStyleResource> _style;
};

}  // namespace Tamsel::Meta
