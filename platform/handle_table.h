#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// Owns objects under positive numbers. A number is given out again once its object has been taken.
template <class T>
class HandleTable {
public:
    int Add(std::unique_ptr<T> object) {
        if (m_free.empty()) {
            m_slots.push_back(std::move(object));
            // Room for every number now, so that closing, which destructors do, never allocates.
            m_free.reserve(m_slots.capacity());
            return static_cast<int>(m_slots.size());
        }
        const int handle = m_free.back();
        m_free.pop_back();
        m_slots[handle - 1] = std::move(object);
        return handle;
    }

    /// Both give null for a number that is not in use.
    T* Find(int handle) const {
        return handle > 0 && static_cast<std::size_t>(handle) <= m_slots.size() ? m_slots[handle - 1].get() : nullptr;
    }
    std::unique_ptr<T> Take(int handle) {
        if (Find(handle) == nullptr) return nullptr;
        m_free.push_back(handle);
        return std::move(m_slots[handle - 1]);
    }

private:
    std::vector<std::unique_ptr<T>> m_slots;
    std::vector<int> m_free;
};

}  // namespace platform
