#pragma once

#include <cstdint>
#include <vector>

#include "access/export.h"
#include "host/basic_string.h"
#include "model/component_data.h"
#include "parts/part_tessellation.h"

/// How a document shows a component. Any other value leaves that to the assembly.
enum displayModeType : std::int32_t {
    kDisplayWireFrame = 0,
    kDisplayHiddenLinesVisible = 1,
    kDisplayHiddenLinesRemoved = 2,
    kDisplayShaded = 3,
};

/// Gives the value of `JORB_ATTRIB_DISPLAY_MODE`. False for a mode that has none; `hostMode` is then the wire frame.
DREVANOX_API bool ConvertDispModeSW2QOR(displayModeType mode, bool withEdges, unsigned int& hostMode);

/// One component of an assembly, with the part that it shows.
class uoTempAssemblySHDData_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    virtual bool IsSubAssembly() const { return false; }

    /// The operations of the part, under the component's placement and then `transform`.
    void Build2D(unsigned handle, qorx* host, const CQorTransform& transform, const CQorPoint& offset) const;
    void BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer, const CQorTransform& transform) const;
    void BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer, const CQorTransform& transform) const;

    moViewerComponentData_c component;
    /// May be null, and is shared by all components that show the part.
    uoTempPartTessData_c* part = nullptr;

private:
    CQorTransform Placed(const CQorTransform& transform) const;

    AppearanceList m_appearances;
};

/// The record of a sub-assembly. Its components are elements of the top assembly's array themselves.
class uoTempSubAssemblySHDData_c : public uoTempAssemblySHDData_c {
public:
    DECLARE_ARCHIVE_CLASS();
    bool IsSubAssembly() const override { return true; }
};

/// The shaded tessellation of an assembly: an array of the components of all its levels. Like a part's, it can be built
/// any number of times while the pool of the archive that read it lives.
class DREVANOX_API uoTempAssemblySHDDataArray_c : public suObArray {
public:
    DECLARE_ARCHIVE_CLASS();

    uoTempAssemblySHDDataArray_c();
    /// A copy shares the components.
    uoTempAssemblySHDDataArray_c(const uoTempAssemblySHDDataArray_c& other);
    uoTempAssemblySHDDataArray_c& operator=(const uoTempAssemblySHDDataArray_c& other);
    ~uoTempAssemblySHDDataArray_c() override;

    void Serialize(fakemfc::CArchive& archive) override;

    /// The elements that are not null, sub-assembly records included.
    std::vector<uoTempAssemblySHDData_c*> GetComponents() const;

    /// Builds every part once and gives every component a node. `documentProperties` colour the components that have
    /// no colour of their own or of their part, and those named in `hiddenNames` are invisible; both may be null.
    void Build(CSLD3DMeshRenderer* renderer, const moVisualProperties_c* documentProperties,
               const std::vector<mek::BasicString<wchar_t>>* hiddenNames, bool skipNegativeLevel) const;

    /// As for a part. These take every component, also hidden ones, with its placement whatever the options say.
    void Build2D(unsigned handle, qorx* host, const CQorTransform& transform, const CQorPoint& offset) const;
    void BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer, const CQorTransform& transform) const;
    void BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer, const CQorTransform& transform) const;

    /// Takes the explicit visual properties away from the faces; `taken` holds each of them once, and nothing else.
    void getVisPropsForDelete(suObArray& taken);
    /// Releases the explicit visual properties of the faces.
    void cleanUpFaceVizProps();
    /// Drops the components and their parts.
    void cleanUpPartTessellationData();
};
