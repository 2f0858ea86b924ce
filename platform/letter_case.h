#pragma once

namespace platform {

/// The counterpart of `QorToLower`.
wchar_t ToUpper(wchar_t unit);

}  // namespace platform
