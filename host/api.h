#pragma once

/// Marks what the platform library exports.
#if !defined(_WIN32)
#define QOR_API __attribute__((visibility("default")))
#elif defined(drevanox_platform_EXPORTS)
#define QOR_API __declspec(dllexport)
#else
#define QOR_API __declspec(dllimport)
#endif
