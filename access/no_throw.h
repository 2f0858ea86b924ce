#pragma once

/// The result of `operation`, or false when it throws: no exception, not even lack of memory, may reach the host.
template <class Operation>
bool FalseIfThrown(const Operation& operation) noexcept {
    try {
        return operation();
    } catch (...) {
        return false;
    }
}
