/*
 * Reads how components are drawn: a holder names the components and points to a property, which
 * holds line fonts and display attributes. The number of fonts comes from a version table, the
 * other fields from version gates. All reads are sequential, so a wrong count or gate shifts
 * everything behind it.
 */
#include "model/component_property.h"

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

namespace {

// From version `since` on, a property stores kept + dropped fonts; the dropped ones have no slot
// in lineFonts.
struct StoredFonts {
    unsigned since;
    std::size_t kept;
    std::size_t dropped = 0;
};

/// How many line fonts a component property stores, newest version first.
constexpr std::array<StoredFonts, 12> kStoredFonts{{{7000, 27, 3},
                                                    {6000, 26, 4},
                                                    {4819, 26},
                                                    {4788, 25},
                                                    {3932, 24},
                                                    {3890, 23},
                                                    {2020, 15},
                                                    {1902, 14},
                                                    {1298, 13},
                                                    {922, 11},
                                                    {709, 10},
                                                    {0, 9}}};

StoredFonts StoredFontsOf(unsigned long version) {
    // The first match wins, which is why the table must stay in descending order. Version 4000
    // fails 7000, 6000, 4819 and 4788, then matches 3932 and gets 24 fonts.
    for (const StoredFonts& stored : kStoredFonts) {
        if (version >= stored.since) return stored;
    }
    // Not reached while the last row starts at 0, which matches any version.
    return kStoredFonts.back();
}

}  // namespace

REGISTER_ARCHIVE_CLASS(moComponentProperty);
REGISTER_ARCHIVE_CLASS(moComponentPropertyHolder);

void moLineAttr::Read(fakemfc::CArchive& archive) {
    archive >> colour >> style;
    if (VersionOf(archive) >= 4100) {
        archive >> format;
    } else {
        archive >> widthCode;
    }
}

void moDisplayAttr::Read(fakemfc::CArchive& archive) {
    archive >> layer >> overrides;
    if (VersionOf(archive) >= 1095) visible = archive.Get<std::uint8_t>();
    archive >> line;
}

void moComponentProperty::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    const StoredFonts stored = StoredFontsOf(version);
    // No row may keep more than the 27 elements of lineFonts. Slots beyond the kept count are left
    // as they were.
    for (std::size_t i = 0; i < stored.kept; ++i) lineFonts[i].Serialize(archive);
    // Read into a temporary just to move past them: version 7000 stores 27 + 3 = 30 fonts, and
    // version 6000 stores 26 + 4 = 30.
    for (std::size_t i = 0; i < stored.dropped; ++i) uiLFConfig_c().Serialize(archive);
    if (version >= 1171) archive >> displayAttributes;
    if (version >= 1303) archive.Skip<std::uint8_t>();
    if (version >= 5244) archive >> since5244;
}

void moComponentPropertyHolder::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    // Versions before 2606 store only the name, 2606 to 2710 only the component, and later ones
    // both.
    if (version >= 2606) archive >> component;
    if (version < 2606 || version >= 2711) archive >> name;
    archive >> property;
    if (version >= 2139) {
        ids.Serialize(archive);
    } else if (const auto id = archive.Get<std::int32_t>(); id > -1) {
        // Older versions store a single id instead of a list; a negative one means none and leaves
        // the list empty.
        ids.values.push_back(id);
    }
    if (version >= 4152) archive >> since4152;
}
