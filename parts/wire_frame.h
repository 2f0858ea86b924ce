#pragma once

#include "model/bucket_edge.h"
#include "model/component_data.h"
#include "parts/ob_array.h"

/// One component of an assembly as edges. Documents may hold these, but no output uses them.
class uoTempAssemblyWFRData_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    moViewerComponentData_c component;
    fakemfc::CObject* model = nullptr;
    BucketEdges edges;
};

class uoTempAssemblyWFRDataArray_c : public suObArray {
public:
    DECLARE_ARCHIVE_CLASS();
};
