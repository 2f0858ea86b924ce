#pragma once

#include <span>

#include "access/stream_extraction.h"

/// The bytes of a transmit header or the bitmap header; none for the other types.
std::span<const unsigned char> DumpHeaderBytes(EDumpHeaderType header);
