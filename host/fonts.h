#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "host/api.h"

namespace mek {

class Font;

/// The base of what a caller asks of a substitute font.
class QOR_API FontOptions {
public:
    virtual ~FontOptions();

    /// True for options of the same class.
    virtual bool Compare(const FontOptions& other) const;
    /// The base has no fields to transfer; both give whether the stream is good.
    virtual bool Save(std::ostream& stream) const;
    virtual bool Restore(std::istream& stream);
    virtual std::unique_ptr<FontOptions> Clone() const = 0;

protected:
    FontOptions() = default;
    FontOptions(const FontOptions&) = default;
    FontOptions& operator=(const FontOptions&) = default;
};

struct SubstituteInfo {
    /// May be empty.
    boost::shared_ptr<Font> defaultFont;
    bool flag = false;
    int heightType = 0;
};

/// The weight of a font that is not bold.
inline constexpr std::int32_t kNormalFontWeight = 400;

/// What `FontSource::FindFont` is asked for besides a name. The meaning of the values is the host's.
struct FontRequest {
    std::int32_t weight;
    std::int32_t characterSet;
    std::uint8_t italic;
    std::int32_t reserved[4];
};

struct FontSearchFlags {
    std::uint8_t first;
    std::int32_t second;
    std::uint8_t third;
};

// The host implements these three. Whatever gives a font gives an empty pointer when it has none.

class QOR_API Font {
public:
    virtual ~Font();

    /// The id that `QORX_GetTextExtentById` and PMI texts take.
    virtual unsigned long GetID() const = 0;
    /// The font that the host draws in place of `font`.
    virtual boost::shared_ptr<Font> GetSubstitute(const boost::shared_ptr<Font>& font, const FontOptions& options,
                                                  const SubstituteInfo& info) = 0;
};

class QOR_API FontManager {
public:
    virtual ~FontManager();

    virtual boost::shared_ptr<Font> GetDefaultFont() = 0;
};

class QOR_API FontSource {
public:
    virtual ~FontSource();

    virtual boost::shared_ptr<Font> FindFont(const std::wstring& name, const std::wstring& fullName,
                                             const FontRequest& request, const FontSearchFlags& flags) = 0;
};

}  // namespace mek
