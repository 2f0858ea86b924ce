#include "access/archive/block_chain.h"

#include <algorithm>

namespace {

constexpr std::size_t kFirstBlockSize = 500;

// The address sanitizer sees an overrun only at the end of a block, so there each request gets its own.
#ifndef __has_feature
#define __has_feature(feature) 0  // NOLINT(bugprone-reserved-identifier)
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
constexpr bool kSharesBlocks = false;
#else
constexpr bool kSharesBlocks = true;
#endif

}  // namespace

void BlockChain::AddBlock(std::size_t need) {
    const std::size_t usual = std::min(std::max(2 * m_capacity, kFirstBlockSize), m_blockSize);
    const std::size_t capacity = kSharesBlocks ? std::max(need, usual) : need;
    m_current = m_blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(capacity)).get();
    m_capacity = capacity;
    m_used = 0;
}

void BlockChain::Rewind() {
    if (m_blocks.size() > 1) m_blocks.erase(m_blocks.begin(), m_blocks.end() - 1);
    m_used = 0;
}

void BlockChain::Clear() {
    *this = BlockChain(m_blockSize);
}
