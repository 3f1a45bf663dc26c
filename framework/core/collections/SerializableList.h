// A list that copies itself into a stored list ("_elements") before a store
// and back after a load. It is itself the live list.
#pragma once

#include <vector>

#include "engine/content/FieldTable.h"

namespace Tamsel::Types {

template <typename TElement>
class SerializableList : public std::vector<TElement> {
public:
    using std::vector<TElement>::vector;

    /// Before a store: the stored list becomes the live one.
    void OnBeforeSerialize() { _elements.assign(this->begin(), this->end()); }
    /// After a load: the live list becomes the stored one.
    void OnAfterDeserialize() { this->assign(_elements.begin(), _elements.end()); }

    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("_elements", &SerializableList::_elements);
    }

private:
    std::vector<TElement> _elements;  // the stored form
};

}  // namespace Tamsel::Types
