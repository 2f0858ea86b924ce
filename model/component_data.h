#pragma once

#include <array>
#include <cstdint>

#include "access/archive/collections.h"
#include "model/shapes.h"
#include "model/visual_properties.h"
#include "model/xform.h"

/// One component of an assembly. Fields whose meaning is not known are named after the version that brought them.
class moViewerComponentData_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    static constexpr std::int32_t kNoDisplayMode = 6;

    moViewerComponentData_c() = default;
    moViewerComponentData_c(fakemfc::CString componentName, const mgXform_c& componentPlacement,
                            const mgBox_c& componentBounds, moVisualProperties_c* properties);
    moViewerComponentData_c(const moViewerComponentData_c&) = delete;
    /// Takes the names, the placement, the bounds and a clone of the visual properties; the flags stay.
    moViewerComponentData_c& operator=(const moViewerComponentData_c& other);
    ~moViewerComponentData_c() override;

    void Serialize(fakemfc::CArchive& archive) override;

    /// The path from the top assembly down, such as "Sub-1@Top/Part-2@Sub".
    fakemfc::CString GetName() const { return name; }
    fakemfc::CString GetConfigurationName() const { return configurationName; }
    fakemfc::CString GetModelName() const { return modelName; }

    fakemfc::CString name;
    /// In the top assembly.
    mgXform_c placement;
    mgBox_c bounds;
    /// May be null.
    moVisualProperties_c* visualProperties = nullptr;
    fakemfc::CString configurationName;
    std::int32_t state = 0;
    fakemfc::CUIntArray ids;
    std::int32_t kind = 101;
    fakemfc::CString label;
    fakemfc::CString modelName;
    std::int32_t since1897 = 0;
    std::int32_t displayMode = kNoDisplayMode;
    std::int32_t displayModeFlag = 0;
    std::int32_t displayModeExtra = 1;
    double since2971 = 0.0;
    std::int32_t visible = 1;
    std::int32_t visibleAsRead = 1;
    std::array<std::int32_t, 2> since3551{};
    std::array<std::int32_t, 2> since3555{};
    std::int32_t since4221 = 0;
    std::int32_t since4316 = 0;
    /// Negative for a component that is left out of the assembly.
    std::int32_t level = 0;
    std::int32_t since4820 = 0;
    std::array<fakemfc::CString, 3> since4804;
    std::int32_t since4841 = 0;
    std::int32_t since4817 = 0;
    std::int32_t since6132 = 0;
    std::int32_t since6134 = 0;
    std::int32_t since6206 = 0;

private:
    void ReadLaterFields(fakemfc::CArchive& archive);
};
