// A selectable that shows one of its options (a text and an image) in its
// caption and, when clicked or submitted, opens a list of them copied from
// its template: one item, a toggle with a text and an image, for each option,
// the current one on, drawn over everything else with a blocker behind it
// that closes the list when tapped outside. Choosing an item sets the value
// and closes the list; Escape closes it too. `onValueChanged` reports each
// change, except for SetValueWithoutNotify.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Canvas;
class GameObject;
class RectTransform;
class Sprite;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;

        static void DescribeFields(FieldTable<OptionData>& f);
    };

    /// The sorting order the open list draws at.
    static constexpr int kListSortingOrder = 30000;

    Tamsel::Event<int> onValueChanged;

    RectTransform* templateRect() const;
    void setTemplate(RectTransform* rect);
    Text* captionText() const;
    void setCaptionText(Text* text);
    Image* captionImage() const;
    void setCaptionImage(Image* image);
    Text* itemText() const;
    void setItemText(Text* text);
    Image* itemImage() const;
    void setItemImage(Image* image);

    const std::vector<OptionData>& options() const { return m_Options; }
    void setOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    /// The index of the option shown; kept within the options.
    int value() const { return m_Value; }
    void setValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    /// Shows the current option in the caption.
    void RefreshShownValue();

    /// Opens the list (when active, interactable and not open); a template
    /// without an item toggle is logged and nothing opens.
    void Show();
    void Hide();
    bool IsExpanded() const { return m_List.get() != nullptr; }
    /// The open list's object, or null.
    GameObject* list() const { return m_List.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void Start() override;
    void OnDisable() override;

    static void DescribeFields(FieldTable<Dropdown>& f);

protected:
    virtual void Set(int value, bool sendCallback);
    void OnSelectItem(Toggle* toggle);

private:
    GameObject* CreateBlocker(Canvas* rootCanvas);
    void CloseList();

    Ref<RectTransform> m_Template;
    Ref<Text> m_CaptionText;
    Ref<Image> m_CaptionImage;
    Ref<Text> m_ItemText;
    Ref<Image> m_ItemImage;
    int m_Value = 0;
    std::vector<OptionData> m_Options;

    Ref<GameObject> m_List;
    Ref<GameObject> m_Blocker;
    std::vector<Ref<Toggle>> m_Items;
};

}  // namespace Engine
