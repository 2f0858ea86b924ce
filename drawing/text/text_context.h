#pragma once

#include <cstddef>

#include "access/host_link.h"

struct uoDisplayFont_c;

/// The sizes of a font item, in metres.
struct FontMetrics {
    /// Negative when it comes from a size code.
    double height = 0.0;
    double characterSize = 0.0;
    /// From one baseline to the next.
    double lineStep = 0.0;
};

/// What the texts of one renderer share: the host, and the document version that decides how font items are read.
class CSLDTextContext {
public:
    CSLDTextContext(long version, unsigned handle, qorx* host);

    const HostLink& GetHost() const { return m_host; }

    /// All zero for a null `font`.
    FontMetrics GetFontMetrics(const uoDisplayFont_c* font) const;
    /// The same with the line step of a block of `lineCount` lines (at least 1) whose height the document states.
    FontMetrics GetFontMetrics(const uoDisplayFont_c* font, std::size_t lineCount, double blockHeight) const;

private:
    long m_version;
    HostLink m_host;
};
