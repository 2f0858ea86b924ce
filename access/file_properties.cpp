#include "access/file_properties.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

#include "access/archive/parser.h"
#include "access/no_throw.h"
#include "host/conversions.h"

namespace {

constexpr long kFirstVersionWithProperties = 3008;

/// Where the stream's header gives the offset of its second section, which holds the custom properties.
constexpr long kSectionOffsetPosition = 64;
constexpr long kFieldSize = 4;
/// An identifier, a length and an empty name.
constexpr long kFirstDictionaryEntrySize = 9;

constexpr long kDictionaryId = 0;
constexpr long kFirstCustomId = 2;
constexpr long kIdMask = 0xFFFF;
/// Marks the source that a linked property takes its value from.
constexpr long kLinkSourceBit = 0x01000000;

constexpr long kNoType = -1;
constexpr long kIntegerType = 3;
constexpr long kRealType = 5;
constexpr long kBooleanType = 11;
constexpr long kTextType = 30;
constexpr long kTimeType = 64;
constexpr long kBooleanTrue = 0xFFFF;

constexpr std::string_view kPlaceholders[] = {" - none -", " - NONE -"};

constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
/// The end of the year 3000, where the calendar of the Windows runtime ends.
constexpr std::int64_t kLatestTime = 32'535'215'999;
constexpr int kCalendarBaseYear = 1900;

struct SSolidWorksFileProperty {
    std::string name;
    /// In the file; nothing when the section has no value of this name.
    std::optional<long> position;
};

using PropertyMap = std::map<long, SSolidWorksFileProperty>;

/// Reads the names in the section of custom properties, and finds their values.
class SectionReader {
public:
    explicit SectionReader(CParser& reader) : m_reader(reader), m_countLimit(reader.GetFileSize() / kFieldSize) {}

    /// Nothing when the section is damaged.
    std::optional<PropertyMap> Read() {
        if (!ReadPositions() || !ReadDictionary()) return std::nullopt;
        for (const auto& [id, position] : m_positions) {
            if (id < 0 || (id & kIdMask) < kFirstCustomId || (id & kLinkSourceBit) != 0) continue;
            const auto named = m_properties.find(id & kIdMask);
            if (named != m_properties.end()) named->second.position = position;
        }
        return std::move(m_properties);
    }

private:
    /// Reads an offset from `origin`. One that leads out of the file gives its end, where everything reads as zeros.
    long ReadPosition(long origin) {
        const std::int64_t position = std::int64_t{origin} + m_reader.ReadLong();
        const long end = m_reader.GetFileSize();
        return position >= 0 && position < end ? static_cast<long>(position) : end;
    }

    bool ReadPositions() {
        m_reader.Seek(kSectionOffsetPosition, kQorSeekSet);
        const long section = ReadPosition(0);
        m_reader.Seek(section, kQorSeekSet);
        m_reader.Skip(kFieldSize);  // the section's size
        const long count = m_reader.ReadLong();
        if (count <= 1 || count >= m_countLimit) return false;
        for (long i = 0; i < count; ++i) {
            const long id = m_reader.ReadLong();
            if (!m_positions.emplace(id, ReadPosition(section)).second) return false;
        }
        return m_positions.contains(kDictionaryId);
    }

    bool ReadDictionary() {
        m_reader.Seek(m_positions.at(kDictionaryId), kQorSeekSet);
        const long entries = m_reader.ReadLong();
        if (entries <= 1 || entries - 1 > std::ssize(m_positions)) return false;
        m_reader.Skip(kFirstDictionaryEntrySize);
        for (long i = 1; i < entries; ++i) {
            const long id = m_reader.ReadLong();
            const long length = m_reader.ReadLong();
            if (id <= 0 || length <= 0 || length >= m_countLimit) return false;
            std::string& name = m_properties[id].name;
            m_reader.ReadString(name, static_cast<int>(length));
            if (name.empty()) return false;
        }
        return true;
    }

    CParser& m_reader;
    long m_countLimit;
    std::map<long, long> m_positions;
    PropertyMap m_properties;
};

/// Day, month and year in the host's time zone; empty outside the calendar.
std::string LocalDate(std::int64_t seconds) {
    if (seconds < 0 || seconds > kLatestTime) return {};
    std::tm date{};
#ifdef _WIN32
    if (_localtime64_s(&date, &seconds) != 0) return {};
#else
    const auto time = static_cast<std::time_t>(seconds);
    if (localtime_r(&time, &date) == nullptr) return {};
#endif
    char text[sizeof "31/12/3000"];
    QorSprintf(text, sizeof text, "%02d/%02d/%04d", date.tm_mday, date.tm_mon + 1, date.tm_year + kCalendarBaseYear);
    return text;
}

bool IsPlaceholder(std::string_view text) {
    return std::find(std::begin(kPlaceholders), std::end(kPlaceholders), text) != std::end(kPlaceholders);
}

}  // namespace

CSolidWorksFileProperties::CSolidWorksFileProperties(const wchar_t* path) : m_path(path) {}

bool CSolidWorksFileProperties::GetProperties(QorProperties& properties, long version) {
    if (m_path == nullptr || *m_path == L'\0' || version < kFirstVersionWithProperties) return false;
    return FalseIfThrown([&] { return AppendProperties(properties) && !properties.empty(); });
}

bool CSolidWorksFileProperties::AppendProperties(QorProperties& properties) const {
    CParser reader(m_path, kQorOpenRead);
    const std::optional<PropertyMap> section = SectionReader(reader).Read();
    if (!section) return false;

    QorProperties found;
    // Values that overlap could make every property as long as the file.
    long unreadBytes = reader.GetFileSize();
    for (const auto& [id, property] : *section) {
        if (!property.position) continue;
        reader.Seek(*property.position, kQorSeekSet);
        boost::any value;
        const long type = ReadProperty(value, reader);
        std::string text = DisplayText(type, value);
        if (type == kTextType) unreadBytes -= static_cast<long>(text.size());
        if (unreadBytes < 0) return false;
        if (!text.empty() && !IsPlaceholder(text)) found.emplace_back(property.name, std::move(text));
    }
    properties.insert(properties.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    return true;
}

long CSolidWorksFileProperties::ReadProperty(boost::any& value, CParser& reader) {
    const long type = reader.ReadLong();
    switch (type) {
        case kIntegerType:
            value = reader.ReadLong();
            return type;
        case kRealType:
            value = reader.ReadDouble();
            return type;
        case kBooleanType:
            value = reader.ReadLong() == kBooleanTrue;
            return type;
        case kTextType: {
            const long length = reader.ReadLong();
            if (length < 0) return kNoType;
            std::string text;
            reader.ReadString(text, static_cast<int>(length));
            value = std::move(text);
            return type;
        }
        case kTimeType: {
            ole::FILETIME time;
            time.dwLowDateTime = static_cast<std::uint32_t>(reader.ReadLong());
            time.dwHighDateTime = static_cast<std::uint32_t>(reader.ReadLong());
            value = time;
            return type;
        }
        default:
            return kNoType;
    }
}

std::int64_t CSolidWorksFileProperties::FileTimeToUnixTime(const ole::FILETIME* time, unsigned long* remainder) {
    const std::uint64_t ticks = std::uint64_t{time->dwHighDateTime} << 32 | time->dwLowDateTime;
    if (remainder != nullptr) *remainder = static_cast<unsigned long>(ticks % kTicksPerSecond);
    return static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970;
}

std::string CSolidWorksFileProperties::DisplayText(long type, const boost::any& value) {
    if (type == kNoType) return {};
    if (type == kBooleanType) return boost::any_cast<bool>(value) ? "Yes" : "No";
    if (type == kTimeType) return LocalDate(FileTimeToUnixTime(boost::any_cast<ole::FILETIME>(&value), nullptr));
    const std::string text = QorAny::ToString(value);
    return text.empty() ? " " : text;
}
