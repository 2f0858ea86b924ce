#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "access/archive/block_chain.h"
#include "access/archive/object.h"

namespace fakemfc {

/// The one owner of the objects that archives create.
///
/// A document may refer to an object from many places, also in cycles, so no slot and no collection owns what it
/// points to, and no destructor follows such a pointer. All objects end together with their pool, which a restore
/// keeps until it is over.
class CObjectPool {
public:
    template <class T>
    T* Adopt(std::unique_ptr<T> object) {
        T* const adopted = object.get();
        m_objects.push_back(std::move(object));
        return adopted;
    }

    template <class T, class... Arguments>
    T* Create(Arguments&&... arguments) {
        return Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// For the arrays of the objects. A model has several for each face, too many to allocate one by one.
    BlockChain& GetArrayRoom() { return m_arrayRoom; }

private:
    static constexpr std::size_t kArrayBlockSize = 65536;

    BlockChain m_arrayRoom{kArrayBlockSize};
    std::vector<std::unique_ptr<CObject>> m_objects;
};

}  // namespace fakemfc
