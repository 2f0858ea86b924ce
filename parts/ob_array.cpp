/*
 * Implements an array of object pointers that does not own its elements, so emptying it frees none
 * of them.
 */
#include "parts/ob_array.h"

#include <algorithm>

REGISTER_ARCHIVE_CLASS(suObArray);

suObArray::suObArray() = default;
suObArray::suObArray(const suObArray& other) = default;
suObArray& suObArray::operator=(const suObArray& other) = default;
suObArray::~suObArray() = default;

// Compares addresses, not contents. Null is treated like any other element: a second null gives
// the index of the first.
int suObArray::AddUnique(fakemfc::CObject* object) {
    const auto found = std::find(begin(), end(), object);
    return found != end() ? static_cast<int>(found - begin()) : Add(object);
}

void suObArray::DeleteAll() {
    RemoveAll();
}

void suObArray::ReadOptional(fakemfc::CArchive& archive, suObArray** array) {
    *array = archive.GetFlag() ? archive.GetPool().Create<suObArray>() : nullptr;
    if (*array != nullptr) (*array)->Serialize(archive);
}
