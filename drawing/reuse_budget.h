#pragma once

#include <cstdint>
#include <unordered_set>

/// Keeps a restore's work in proportion to its document. A record of a few bytes can refer to a large object, and many
/// can refer to the same one; all such repeated uses together get a fixed number of bytes, far more than real drawings
/// need.
class ReuseBudget {
public:
    /// Takes the cost of a repeated use. False, with nothing taken, when that much is not left.
    bool Spend(std::uint64_t bytes) {
        if (bytes > m_bytesLeft) return false;
        m_bytesLeft -= bytes;
        return true;
    }

    /// The same, but the first use of an object is free. The object must outlive the budget.
    bool Admit(const void* object, std::uint64_t bytes) { return m_used.insert(object).second || Spend(bytes); }

private:
    std::uint64_t m_bytesLeft = std::uint64_t{64} << 20;
    std::unordered_set<const void*> m_used;
};
