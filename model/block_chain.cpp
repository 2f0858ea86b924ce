/*
 * Manages the blocks of a growing arena: new blocks are appended as the current one runs out, and
 * rewinding reuses the newest.
 */
#include "model/block_chain.h"

#include <algorithm>

namespace {

constexpr std::size_t kFirstBlockSize = 500;

}  // namespace

void BlockChain::AddBlock(std::size_t need) {
    // While needs are small, a capacity of 500 is followed by 1000, then 2000. m_blockSize caps
    // the doubling, but a larger need overrides the cap.
    const std::size_t capacity = std::max(need, std::min(std::max(2 * m_capacity, kFirstBlockSize), m_blockSize));
    m_current = m_blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(capacity)).get();
    m_capacity = capacity;
    m_used = 0;
}

void BlockChain::Rewind() {
    // The newest block is the one m_current and m_capacity describe. Erasing moves only its owning
    // pointer, so m_current stays valid.
    if (m_blocks.size() > 1) m_blocks.erase(m_blocks.begin(), m_blocks.end() - 1);
    m_used = 0;
}

void BlockChain::Clear() {
    *this = BlockChain(m_blockSize);
}
