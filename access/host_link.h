#pragma once

#include <type_traits>
#include <utility>

#include "host/qorx.h"

/// The host's document handle and its table of operations, which is not owned and may be null or incomplete.
struct HostLink {
    unsigned handle = 0;
    qorx* host = nullptr;

    template <class Operation>
    bool Has(Operation qorx::*operation) const {
        return host != nullptr && host->*operation != nullptr;
    }

    /// Calls the operation with the handle in front. One that the host lacks gives zero.
    template <class Result, class... Parameters>
    Result Call(Result (*qorx::*operation)(unsigned, Parameters...),
                std::type_identity_t<Parameters>... arguments) const {
        if (!Has(operation)) return Result();
        return (host->*operation)(handle, std::forward<Parameters>(arguments)...);
    }
};
