#pragma once

#include "model/component_data.h"

/// Reads the component data that shaded and wire-frame components begin with, in the layout of the archive's version.
void ReadComponentData(fakemfc::CArchive& archive, moViewerComponentData_c& component);
