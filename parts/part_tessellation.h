#pragma once

#include <cstdint>
#include <vector>

#include "access/export.h"
#include "host/geometry.h"
#include "model/materials.h"
#include "parts/display_states.h"
#include "parts/ob_array.h"

class CSLD3DMeshRenderer;
class CSWMeshToSTL;
class CSWMeshToVRML;
class uoTempBodyTessData_c;
class moVisualProperties_c;
struct qorx;

/// The shaded tessellation of a part: an array of bodies. It can be built any number of times while the pool of the
/// archive that read it lives; for the model of a drawing's overlay, that is until the restore ends.
class DREVANOX_API uoTempPartTessData_c : public suObArray {
public:
    DECLARE_ARCHIVE_CLASS();

    uoTempPartTessData_c();
    /// A copy shares the bodies.
    uoTempPartTessData_c(const uoTempPartTessData_c& other);
    uoTempPartTessData_c& operator=(const uoTempPartTessData_c& other);
    ~uoTempPartTessData_c() override;

    void Serialize(fakemfc::CArchive& archive) override;

    /// Null elements count too.
    int getNumBodies() const;
    /// Those that are not null.
    std::vector<uoTempBodyTessData_c*> GetBodies() const;

    // Each of these may give null.
    moVisualProperties_c* getModelVizProp() const;
    moVisualProperties_c* GetActiveDisplayState() const;
    /// The explicit visual properties, or else those of the active display state.
    moVisualProperties_c* GetEffectiveVizProp() const;

    /// Builds the bodies and closes the part's node, which takes `documentProperties` (may be null) when the part has
    /// none of its own. Gives 1, or for a part without bodies 0 and sends nothing.
    int Build(CSLD3DMeshRenderer* renderer, const moVisualProperties_c* documentProperties) const;
    /// Builds the bodies only, for `CSLD3DMeshRenderer::AddPartToAssembly`.
    void Build(CSLD3DMeshRenderer* renderer) const;

    /// Draws the outline of every triangle: transformed, flattened to z = 0, then moved by `offset`.
    void Build2D(unsigned handle, qorx* host, const CQorTransform& transform, const CQorPoint& offset) const;
    void BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer, const CQorTransform& transform) const;
    /// Unless `keepColour` is set, explicit visual properties replace `colour` (0x00BBGGRR). Display states never do.
    void BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer, const CQorTransform& transform,
                   unsigned long colour, bool keepColour) const;

    /// Takes the explicit visual properties away from the faces; `taken` holds each of them once, and nothing else.
    void getVisPropsForDelete(suObArray& taken);
    /// Releases the explicit visual properties of the faces and drops the bodies.
    void cleanUpPartTessellationData();

    /// Take precedence over the display states. No document stores them; not owned.
    moVisualProperties_c* explicitProperties = nullptr;

private:
    DisplayStates<moVisualProperties_c> m_displayStates;
    AppearanceList m_appearances;
    std::int32_t m_activeState = kOnlyDisplayState;
};
