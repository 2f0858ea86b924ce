#pragma once

/// Marks what the platform library exports. The constants of an exported class are enumerators, because MinGW looks for
/// a `static constexpr` member in the DLL, which does not have it.
#if !defined(_WIN32)
#define QOR_API __attribute__((visibility("default")))
#elif defined(drevanox_platform_EXPORTS)
#define QOR_API __declspec(dllexport)
#else
#define QOR_API __declspec(dllimport)
#endif
