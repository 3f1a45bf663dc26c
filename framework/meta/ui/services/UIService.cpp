/*
 * Holds two lists of plain pointers, one of elements and one of reservations keyed by id, and
 * passes show and hide calls on to the elements. It owns neither kind of object, so whatever is
 * registered must be removed before it is destroyed. Elements are told apart by pointer when
 * removed and by id when looked up; reservations go by id throughout. Null arguments to the
 * single-item calls throw.
 */
#include "framework/meta/ui/services/UIService.h"

#include <algorithm>

#include "framework/core/Exceptions.h"

namespace Tamsel::UI {

namespace {

// Folds only the letters A to Z, so "Shop" equals "SHOP" while other characters must match
// exactly. The sizes are compared first because std::equal reads as many characters of b as a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

UIService::~UIService() = default;

void UIService::Add(IUIElement* element) {
    if (element == nullptr) throw ArgumentNullException("element");
    _elements.push_back(element);
}

void UIService::Remove(IUIElement* element) {
    if (element == nullptr) throw ArgumentNullException("element");
    // Takes out one registration, the earliest; an element added twice stays registered once. An
    // unknown element is ignored.
    if (const auto found = std::find(_elements.begin(), _elements.end(), element); found != _elements.end())
        _elements.erase(found);
}

void UIService::Add(IScreenSpaceReservation* reservation) {
    if (reservation == nullptr) throw ArgumentNullException("reservation");
    // The id is copied here and serves as the key from now on. Remove and RefreshOccupiedSpace ask
    // the reservation again, so its id must not change while it is registered.
    std::string id = reservation->ID();
    const bool taken = std::any_of(_screenSpaceReservations.begin(), _screenSpaceReservations.end(),
                                   [&](const auto& entry) { return EqualsIgnoringCase(entry.first, id); });
    if (taken) throw ArgumentException("An item with the same key has already been added. Key: " + id);
    _screenSpaceReservations.emplace_back(std::move(id), reservation);
}

void UIService::Remove(IScreenSpaceReservation* reservation) {
    if (reservation == nullptr) throw ArgumentNullException("reservation");
    const std::string id = reservation->ID();
    // Matches the id and not the pointer: a different reservation with an equal id also removes
    // the stored entry.
    std::erase_if(_screenSpaceReservations, [&](const auto& entry) { return EqualsIgnoringCase(entry.first, id); });
}

bool UIService::RefreshOccupiedSpace(IScreenSpaceReservation* reservation) {
    if (reservation == nullptr) throw ArgumentNullException("reservation");
    const std::string id = reservation->ID();
    for (auto& entry : _screenSpaceReservations) {
        if (!EqualsIgnoringCase(entry.first, id)) continue;
        // Only the pointer changes; the entry keeps its place and the spelling of its key.
        entry.second = reservation;
        return true;
    }
    return false;
}

IUIElement* UIService::Get(std::string_view id) const {
    // Element ids are not checked for duplicates on adding, so the earliest registered match wins.
    for (IUIElement* element : _elements)
        if (EqualsIgnoringCase(element->ID(), id)) return element;
    return nullptr;
}

std::vector<IUIElement*> UIService::GetAllRegisteredElements() const { return _elements; }

std::vector<IScreenSpaceReservation*> UIService::GetScreenSpaceReservations() const {
    std::vector<IScreenSpaceReservation*> result;
    result.reserve(_screenSpaceReservations.size());
    for (const auto& entry : _screenSpaceReservations) result.push_back(entry.second);
    return result;
}

void UIService::Show(IUIElement* element) {
    if (element == nullptr) throw ArgumentNullException("element");
    element->Show();
}

void UIService::Hide(IUIElement* element) {
    if (element == nullptr) throw ArgumentNullException("element");
    element->Hide();
}

// A null in the list throws when it is reached, leaving the elements before it already shown.
void UIService::Show(const std::vector<IUIElement*>& elements) {
    for (IUIElement* element : elements) Show(element);
}

void UIService::Hide(const std::vector<IUIElement*>& elements) {
    for (IUIElement* element : elements) Hide(element);
}

// A copy is walked: showing or hiding an element may add or remove elements.
void UIService::ShowAll() {
    for (IUIElement* element : GetAllRegisteredElements()) element->Show();
}

void UIService::HideAll() {
    for (IUIElement* element : GetAllRegisteredElements()) element->Hide();
}

void UIService::HideAllExcept(const std::vector<IUIElement*>& exceptions) {
    std::vector<IUIElement*> hidden;
    for (IUIElement* element : GetAllRegisteredElements()) {
        if (std::find(exceptions.begin(), exceptions.end(), element) != exceptions.end()) continue;
        // An element registered twice is hidden once here, whereas HideAll calls it once per
        // registration.
        if (std::find(hidden.begin(), hidden.end(), element) != hidden.end()) continue;
        hidden.push_back(element);
        element->Hide();
    }
}

// Forgets the pointers without hiding or destroying the objects behind them.
void UIService::Dispose() {
    _elements.clear();
    _screenSpaceReservations.clear();
}

}  // namespace Tamsel::UI
