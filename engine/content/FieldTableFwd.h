// The field table's name alone, for headers that only declare a type's
// DescribeFields: the table itself (engine/content/FieldTable.h) is for the
// sources that list the fields.
#pragma once

namespace Engine {

template <typename T>
class FieldTable;

}  // namespace Engine
