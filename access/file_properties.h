#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "access/export.h"
#include "host/attributes.h"

class CParser;

namespace ole {

/// A count of 100-ns intervals since 1601-01-01 UTC.
struct FILETIME {
    std::uint32_t dwLowDateTime = 0;
    std::uint32_t dwHighDateTime = 0;
};

}  // namespace ole

/// Reads a document's custom properties from its extracted "DocumentSummaryInformation" stream.
class DREVANOX_API CSolidWorksFileProperties {
public:
    /// `path` is not copied and must outlive the object.
    explicit CSolidWorksFileProperties(const wchar_t* path);

    /// Appends each property's name and its display text, a `std::string`, in the order of their identifiers. True when
    /// `properties` then holds any. A damaged set, or a document version below 3008, gives false and appends nothing.
    /// Never throws.
    bool GetProperties(QorProperties& properties, long version);

private:
    bool AppendProperties(QorProperties& properties) const;
    /// Reads a type and a value of that type. Gives the type, or -1 for one that is not understood.
    static long ReadProperty(boost::any& value, CParser& reader);
    /// Seconds since 1970-01-01 UTC, rounded down. `remainder` may be null; it receives the rest in units of 100 ns.
    static std::int64_t FileTimeToUnixTime(const ole::FILETIME* time, unsigned long* remainder);
    /// Empty for a value that cannot be shown.
    static std::string DisplayText(long type, const boost::any& value);

    const wchar_t* m_path;
};
