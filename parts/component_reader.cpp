#include "parts/component_reader.h"

#include <utility>

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

void ReadComponentData(fakemfc::CArchive& archive, moViewerComponentData_c& component) {
    if (VersionOf(archive) >= 931) {
        component.Serialize(archive);
        return;
    }
    fakemfc::CString name;
    mgXform_c placement;
    mgBox_c bounds;
    archive >> name;
    placement.Read(archive);
    bounds.Read(archive);
    // The assignment would clone the visual properties, for each of the components that share them.
    component = moViewerComponentData_c(std::move(name), placement, bounds, nullptr);
    component.visualProperties = ReadVisualProperties(archive);
}
