#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

/// Hands out memory from large blocks and takes it back only all at once. No destructor runs for what was put there.
class BlockChain {
public:
    static constexpr std::size_t kAlignment = 8;
    static constexpr std::size_t Aligned(std::size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }

    /// Blocks start small and double up to `blockSize`, since most lists are short; a larger request gets its own.
    explicit BlockChain(std::size_t blockSize) : m_blockSize(blockSize) {}

    std::byte* Allocate(std::size_t size) {
        size = Aligned(size);
        if (size > m_capacity - m_used) AddBlock(size);
        std::byte* const room = m_current + m_used;
        m_used += size;
        return room;
    }

    /// Room for `count` values that are not set.
    template <class T>
    std::span<T> AllocateArray(std::size_t count) {
        return {reinterpret_cast<T*>(Allocate(count * sizeof(T))), count};
    }

    /// Takes everything back, and keeps the newest block for what follows.
    void Rewind();
    void Clear();

private:
    void AddBlock(std::size_t need);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::byte* m_current = nullptr;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
    std::size_t m_blockSize;
};
