#pragma once

#include <cstdint>
#include <vector>

#include "access/export.h"
#include "host/basic_string.h"
#include "host/geometry.h"

/// A part, or one component of an assembly.
struct CSLDOptionEntry {
    /// "model::configuration"; empty for a part.
    mek::BasicString<wchar_t> name;
    CQorTransform transform;
    /// The component's path; empty for a part.
    mek::BasicString<wchar_t> secondName;
    /// 0x00BBGGRR.
    std::uint32_t colour = 0;
    double transparency = 0.0;
};

/// A named node, with the id that the host gave it.
struct CSLDOptionGroup {
    mek::BasicString<wchar_t> name;
    long id = 0;
};

/// Steers a restore, and collects what it finds besides what goes to the host's operations.
class DREVANOX_API CSLDOptions {
public:
    /// What becomes of the drawing views that show a model. Any other value leaves them out.
    enum ModelViewMode : std::int32_t { kModelsAsOverlays = 1, kModelsProjected = 4 };
    enum : std::int32_t { kAllViews = -1 };

    CSLDOptions();
    CSLDOptions(const CSLDOptions& other);
    CSLDOptions& operator=(const CSLDOptions& other);
    virtual ~CSLDOptions();

    void AddGroup(const mek::BasicString<wchar_t>& name, long id);

    /// Draws the rectangle of every view, and a frame around every embedded object.
    bool drawViewOutlines = false;
    std::int32_t modelViewMode = kModelsAsOverlays;
    /// From 0 among the sheet's views. One view comes without the sheet's own graphics and embedded objects.
    std::int32_t viewIndex = kAllViews;
    /// The host's own; the library does not look at it.
    CQorTransform transform;
    bool buildTessellation = true;
    /// When clear, components come without their placement, and the root node is not named or attached.
    bool placeComponents = true;
    bool doNotAttachNodes = false;
    bool buildAnnotations = false;

    // A restore appends to these and never clears them.
    std::vector<CSLDOptionEntry> entries;
    std::vector<CSLDOptionGroup> groups;
};
