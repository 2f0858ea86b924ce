#pragma once

#include <vector>

#include "access/archive/archive.h"
#include "access/archive/collections.h"
#include "access/export.h"

/// An array of objects, which may be null. They belong to the pool of the archive that read them, so a copy shares them
/// and neither may be used after that pool has ended.
class DREVANOX_API suObArray : public fakemfc::CObArray {
public:
    DECLARE_ARCHIVE_CLASS();

    suObArray();
    suObArray(const suObArray& other);
    suObArray& operator=(const suObArray& other);
    ~suObArray() override;

    /// The index of `object`, which is appended when it is not there yet. Searches the whole array.
    int AddUnique(fakemfc::CObject* object);
    /// Drops every element; the objects themselves end with their pool.
    void DeleteAll();

    /// Reads a flag and, when that is set, an array that the archive's pool owns. Otherwise `*array` becomes null.
    static void ReadOptional(fakemfc::CArchive& archive, suObArray** array);

protected:
    /// Appends the stored elements, with null for one that is no `T` or that already has its place in the document.
    template <class T>
    void ClaimElements(fakemfc::CArchive& archive) {
        for (auto count = archive.ReadCount(fakemfc::CArchive::kTagSize); count > 0; --count) {
            Add(archive.ClaimObject<T>());
        }
    }

    /// The elements that are not null, of an array that holds nothing but `T`.
    template <class T>
    std::vector<T*> Elements() const {
        std::vector<T*> elements;
        elements.reserve(GetSize());
        for (fakemfc::CObject* const object : *this) {
            if (object != nullptr) elements.push_back(static_cast<T*>(object));
        }
        return elements;
    }
};
