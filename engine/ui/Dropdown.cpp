/*
 * Keeps the index of the chosen option, mirrors that option in the caption, and builds the popup
 * list by cloning a template object. Show copies the template, finds the item inside the copy,
 * clones that item once per option and puts a blocker behind the list. A toggled item goes through
 * OnSelectItem to setValue and then Hide, while a tap on the blocker goes to Hide alone. m_List
 * decides whether the dropdown counts as open, and m_Items is kept in option order so that an
 * item's position is its value.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <optional>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

namespace {

/// The child indices that lead from `root` down to `object`; none when it
/// is not below (or at) `root`.
std::optional<std::vector<int>> PathBelow(const Transform* root, const Transform* object) {
    // Walks up from the object and records sibling indices deepest first, hence the reversal at
    // the root. For the third child of the root's first child it collects 2, then 0, and returns
    // {0, 2}. The root itself gives an empty path, which Follow resolves to its starting object; a
    // null object gives none.
    std::vector<int> path;
    for (const Transform* t = object; t != nullptr; t = t->parent()) {
        if (t == root) {
            std::reverse(path.begin(), path.end());
            return path;
        }
        path.push_back(t->GetSiblingIndex());
    }
    return std::nullopt;
}

/// The object at a path below `root`, or null.
Transform* Follow(Transform* root, const std::vector<int>& path) {
    Transform* t = root;
    for (int index : path) {
        // A copy with fewer children than the path expects gives null instead of an index out of
        // range.
        if (t == nullptr || index >= t->childCount()) return nullptr;
        t = t->GetChild(index);
    }
    return t;
}

/// The counterpart in `copy` (of `original`) of a component below `original`.
template <typename T>
T* Counterpart(const Transform* original, Transform* copy, const Component* component) {
    // References set on the template point into the template, not into its copy, so the component
    // is found again by its position. Null comes back when the component is unset, lies outside
    // `original`, or has no match in the copy.
    if (component == nullptr) return nullptr;
    const auto path = PathBelow(original, component->transform());
    if (!path) return nullptr;
    Transform* t = Follow(copy, *path);
    return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

RectTransform* Dropdown::templateRect() const { return m_Template.get(); }
void Dropdown::setTemplate(RectTransform* rect) { m_Template = rect; }
Text* Dropdown::captionText() const { return m_CaptionText.get(); }
void Dropdown::setCaptionText(Text* text) {
    m_CaptionText = text;
    RefreshShownValue();
}
Image* Dropdown::captionImage() const { return m_CaptionImage.get(); }
void Dropdown::setCaptionImage(Image* image) {
    m_CaptionImage = image;
    RefreshShownValue();
}
Text* Dropdown::itemText() const { return m_ItemText.get(); }
void Dropdown::setItemText(Text* text) { m_ItemText = text; }
Image* Dropdown::itemImage() const { return m_ItemImage.get(); }
void Dropdown::setItemImage(Image* image) { m_ItemImage = image; }

void Dropdown::setOptions(std::vector<OptionData> options) {
    m_Options = std::move(options);
    // Pulls the old index into the new options without raising onValueChanged: a value of 4 with
    // three options becomes 2.
    Set(m_Value, false);
    // Set returns early when the index did not move, yet the option at that index may now have
    // another text or image, so the caption is refreshed here as well.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) m_Options.push_back(OptionData{text, nullptr});
    // The first options added to an empty dropdown make index 0 valid, so the caption may have
    // something to show now.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    // Written directly rather than through Set, so onValueChanged is not raised.
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
    // With no options the upper bound is 0, not -1, which keeps the clamp range valid and settles
    // the value at 0.
    const int last = m_Options.empty() ? 0 : static_cast<int>(m_Options.size()) - 1;
    value = std::clamp(value, 0, last);
    // An unchanged index ends here, so picking the current option again raises no event.
    if (m_Value == value) return;
    m_Value = value;
    RefreshShownValue();
    // Raised last, so handlers already see the new value and caption.
    if (sendCallback) onValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshShownValue() {
    // With no options even index 0 fails this test, and the caption is then emptied and its image
    // disabled.
    const OptionData* option = m_Value >= 0 && m_Value < static_cast<int>(m_Options.size())
                                   ? &m_Options[static_cast<std::size_t>(m_Value)]
                                   : nullptr;
    if (Text* caption = m_CaptionText.get()) caption->setText(option != nullptr ? option->text : std::string());
    if (Image* image = m_CaptionImage.get()) {
        image->setSprite(option != nullptr ? option->image : nullptr);
        image->setEnabled(option != nullptr && option->image != nullptr);
    }
}

GameObject* Dropdown::CreateBlocker(Canvas* rootCanvas) {
    GameObject* blocker = GameObject::Create("Blocker", rootCanvas->transform());
    auto* rect = blocker->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the blocker over its whole parent,
    // the root canvas.
    rect->anchorMin = Vector2::zero;
    rect->anchorMax = Vector2::one;
    rect->sizeDelta = Vector2::zero;
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    // One below the list, 29999 against 30000: over the rest of the interface, but under the items
    // so that they still get their clicks.
    canvas->sortingOrder = kListSortingOrder - 1;
    blocker->AddComponent<GraphicRaycaster>();
    // Fully transparent, but still a graphic for the raycaster to hit; without it the button would
    // get no clicks.
    blocker->AddComponent<Image>()->setColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* button = blocker->AddComponent<Button>();
    button->setTransition(Transition::None);
    button->onClick.Add(Tamsel::Delegate<void()>(this, &Dropdown::Hide));
    return blocker;
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    RectTransform* templ = m_Template.get();
    Canvas* canvas = Canvas::Of(*this);
    // The search includes inactive objects because Start switches the template off.
    Toggle* itemToggle = templ != nullptr ? templ->gameObject()->GetComponentInChildren<Toggle>(true) : nullptr;
    // The toggle must sit below the template's root. Items are cloned under the toggle's parent,
    // and for a toggle on the root that parent would lie outside the list.
    if (templ == nullptr || canvas == nullptr || itemToggle == nullptr ||
        itemToggle->gameObject() == templ->gameObject()) {
        Debug::LogError("The dropdown template is not valid: it needs a child item with a Toggle component.", this);
        return;
    }
    GameObject* list = Instantiate(templ->gameObject(), templ->transform()->parent());
    list->setName("Dropdown List");
    // From here on IsExpanded is true, and another Show returns at once.
    m_List = list;
    auto* listCanvas = list->GetOrAddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = kListSortingOrder;
    list->GetOrAddComponent<GraphicRaycaster>();

    Toggle* itemTemplate = Counterpart<Toggle>(templ->transform(), list->transform(), itemToggle);
    // The path is taken relative to the item, so a text or image that is not part of the item
    // yields null and is skipped for each option.
    Text* itemTextTemplate = Counterpart<Text>(itemToggle->transform(), itemTemplate->transform(), m_ItemText.get());
    Image* itemImageTemplate =
        Counterpart<Image>(itemToggle->transform(), itemTemplate->transform(), m_ItemImage.get());
    Transform* itemParent = itemTemplate->transform()->parent();
    // Switched on before the loop so that the clones start active; the item they are copied from
    // is hidden again after it.
    itemTemplate->gameObject()->SetActive(true);
    m_Items.clear();
    // These paths hold for each clone of the item, so they are worked out once and followed anew
    // per option.
    const auto itemPath =
        PathBelow(itemTemplate->transform(), itemTextTemplate ? itemTextTemplate->transform() : nullptr);
    const auto imagePath =
        PathBelow(itemTemplate->transform(), itemImageTemplate ? itemImageTemplate->transform() : nullptr);
    auto* itemRect = itemTemplate->GetComponent<RectTransform>();
    const float itemHeight = itemRect != nullptr ? itemRect->rect().height : 0.0f;
    for (std::size_t i = 0; i < m_Options.size(); ++i) {
        const OptionData& option = m_Options[i];
        GameObject* item = Instantiate(itemTemplate->gameObject(), itemParent);
        item->setName("Item " + std::to_string(i) + ": " + option.text);
        // Stacks the items downwards from the original's place: with a height of 20 and a y of
        // -10, item 2 lands at -10 - 40 = -50.
        if (auto* rect = item->GetComponent<RectTransform>(); rect != nullptr && itemRect != nullptr)
            rect->setAnchoredPosition(itemRect->anchoredPosition() - Vector2(0.0f, itemHeight * static_cast<float>(i)));
        auto* toggle = item->GetComponent<Toggle>();
        // Marks the current option without raising the toggle's event, since opening the list is
        // not a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        if (itemPath)
            if (Transform* t = Follow(item->transform(), *itemPath))
                if (Text* text = t->gameObject()->GetComponent<Text>()) text->setText(option.text);
        if (imagePath)
            if (Transform* t = Follow(item->transform(), *imagePath))
                if (Image* image = t->gameObject()->GetComponent<Image>()) {
                    image->setSprite(option.image);
                    image->setEnabled(option.image != nullptr);
                }
        // The handler captures a Ref, so an item destroyed in the meantime reads as null, which
        // OnSelectItem ignores.
        Ref<Toggle> handle(toggle);
        toggle->onValueChanged.Add(Tamsel::Delegate<void(bool)>(
            this, [this, handle](bool) { OnSelectItem(handle.get()); }, static_cast<std::uintptr_t>(i)));
        // Items are appended in option order; OnSelectItem relies on this to turn a position into
        // a value.
        m_Items.push_back(handle);
    }
    itemTemplate->gameObject()->SetActive(false);
    list->SetActive(true);
    m_Blocker = CreateBlocker(canvas->rootCanvas());
}

void Dropdown::CloseList() {
    for (GameObject* object : {m_List.get(), m_Blocker.get()}) {
        if (object == nullptr) continue;
        // Hidden now, freed at the end of the frame: a handler of the list may be running.
        object->SetActive(false);
        Object::Destroy(object);
    }
    // Cleared at once although the objects live until the end of the frame, so IsExpanded turns
    // false and the list can be opened again right away.
    m_List = nullptr;
    m_Blocker = nullptr;
    m_Items.clear();
}

void Dropdown::Hide() {
    CloseList();
    // Gives the selection back to the dropdown, as it may have been on an item that is now hidden.
    Select();
}

void Dropdown::OnSelectItem(Toggle* toggle) {
    if (toggle == nullptr) return;
    // Tapping the current option turns its toggle off, which still counts as choosing it. It goes
    // back on silently, so this method is not entered a second time.
    if (!toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i].get() == toggle) {
            // The value is set before Hide, because closing the list empties m_Items. Leaving the
            // loop right after it also matters, as a handler of onValueChanged may close the list
            // itself.
            setValue(static_cast<int>(i));
            break;
        }
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }
void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::Start() {
    if (RectTransform* templ = m_Template.get()) templ->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // Closes the list without Hide, which would also select a dropdown that is being disabled.
    CloseList();
    Selectable::OnDisable();
}

void Dropdown::OptionData::DescribeFields(FieldTable<OptionData>& f) {
    f.Field("m_Text", &OptionData::text);
    f.Field("m_Image", &OptionData::image);
}

// The open list, its blocker and its items are not described, as they exist only while the list is
// open.
void Dropdown::DescribeFields(FieldTable<Dropdown>& f) {
    f.Field("m_Template", &Dropdown::m_Template);
    f.Field("m_CaptionText", &Dropdown::m_CaptionText);
    f.Field("m_CaptionImage", &Dropdown::m_CaptionImage);
    f.Field("m_ItemText", &Dropdown::m_ItemText);
    f.Field("m_ItemImage", &Dropdown::m_ItemImage);
    f.Field("m_Value", &Dropdown::m_Value);
    f.Field("m_Options", &Dropdown::m_Options);
}

}  // namespace Engine
