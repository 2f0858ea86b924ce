#pragma once

/// Marks what the reader library exports.
#if !defined(_WIN32)
#define DREVANOX_API __attribute__((visibility("default")))
#elif defined(DREVANOX_BUILDING)
#define DREVANOX_API __declspec(dllexport)
#else
#define DREVANOX_API __declspec(dllimport)
#endif
