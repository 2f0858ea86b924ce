#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "access/archive/archive.h"
#include "access/archive/block_chain.h"
#include "model/display_item.h"

/// A list whose nodes, each with a flat copy of its item, are carved from large blocks. Nodes never move and are never
/// removed alone.
template <class Item, class Argument>
class suDynList : public fakemfc::CObject {
public:
    static constexpr std::size_t kLargeBlocks = 50000;
    static constexpr std::size_t kSmallBlocks = 500;

    struct Node {
        Node* next;
        Node* previous;
        Item item;
    };

    explicit suDynList(std::size_t blockSize = kLargeBlocks) : m_blocks(blockSize) {}

    /// Appends the stored items.
    void Serialize(fakemfc::CArchive& archive) override {
        BlockChain scratch(kLargeBlocks);
        for (auto count = archive.ReadCount(Item::kHeaderSize); count > 0; --count) {
            Item item;
            item.Read(archive, scratch);
            AddTail(item);
            item.Release(scratch);
        }
    }

    /// A node with these links and a copy of `item`; the neighbours are the caller's to link.
    Node* AddNode(Node* previous, Node* next, const Argument& item) {
        constexpr std::size_t kNodeSize = BlockChain::Aligned(sizeof(Node));
        std::byte* const room = m_blocks.Allocate(kNodeSize + item.GetFlatSize() - sizeof(Item));
        Node* const node = new (room) Node{next, previous, {}};
        node->item.CopyFlat(item, room + kNodeSize);
        ++m_count;
        return node;
    }

    void AddTail(const Argument& item) {
        Node* const node = AddNode(m_tail, nullptr, item);
        (m_tail != nullptr ? m_tail->next : m_head) = node;
        m_tail = node;
    }

    void RemoveAll() {
        m_head = m_tail = nullptr;
        m_count = 0;
        m_blocks.Clear();
    }

    /// Null for an empty list.
    const Node* GetHead() const { return m_head; }
    std::uint32_t GetCount() const { return m_count; }

private:
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    std::uint32_t m_count = 0;
    BlockChain m_blocks;
};

using DisplayList = suDynList<uoDisplayItem_c, uoDisplayItem_c>;
