#pragma once

#include <cstdint>
#include <string>
#include <vector>

class moVisualProperties_c;
class uiViewBucket_c;
class uoTempAssemblySHDDataArray_c;
class uoTempPartTessData_c;

/// A model that a drawing carries for its shaded views: a part or an assembly.
struct ReferencedModel {
    uoTempPartTessData_c* part = nullptr;
    uoTempAssemblySHDDataArray_c* assembly = nullptr;
    /// May be null.
    moVisualProperties_c* visualProperties = nullptr;
};

/// What a drawing stores beside its views. The first three lists go by view, but need not have an entry for each.
struct ViewArrays {
    /// Entries may be null.
    std::vector<uiViewBucket_c*> buckets;
    /// Of the components hidden in each view that shows a model: entry k is the k-th such view's, whatever views
    /// without a model lie between.
    std::vector<std::vector<std::wstring>> names;
    /// Into `models`, or any other value for a view without one.
    std::vector<std::int32_t> modelIndices;
    std::vector<ReferencedModel> models;
};
