#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "access/file_validator.h"
#include "access/scoped_files.h"
#include "drawing/overlay_identities.h"
#include "drawing/reuse_budget.h"
#include "host/attributes.h"
#include "host/basic_string.h"
#include "host/geometry.h"
#include "model/bucket_edge.h"
#include "model/display_list.h"
#include "model/drawing_view.h"

namespace fakemfc {
class CObArray;
}
class COleItem;
class CQorOleStorage;
class CSLD2DRenderer;
class CSLD3DMeshRenderer;
class moArchiveHelper_c;
class moComponentProperty;
class moDrawing_c;
class moSketchBitmap_c;
class moVisualProperties_c;
class uiLayerMgr_c;
class uiViewBucket_c;
class uoTempAssemblySHDDataArray_c;
class uoTempPartTessData_c;
struct EdgeView;
struct HostLink;
struct OverlayModel;
struct PlacedView;
struct qorx;

/// One embedded object of a drawing.
struct CSLDOleItemEntry {
    const COleItem* item = nullptr;
    /// Clear: the object gets no overlay.
    bool flag = false;
    /// Empty when nothing could be extracted, and once the host has it.
    TempFile extractedFile{};
};

/// The output side of a restore: turns what the readers find into host calls, through the renderers that it owns.
///
/// Whatever it is given of a document (lists, managers, items, tessellation) must live until `EndRestore`, as the
/// objects of the restore's pool do.
class CSLDDisplayListBuilder {
public:
    CSLDDisplayListBuilder();
    virtual ~CSLDDisplayListBuilder();

    /// Learns the document's kind and version; both are 0 for a file that is not recognised. Leaves no file behind.
    void SetVersions(const mek::BasicString<wchar_t>& file);
    ESolidWorksFileType GetDocumentKind() const { return m_kind; }
    long GetDocumentVersion() const { return m_version; }

    /// Lets go of everything that belongs to one restore: the renderers, the document's objects and properties, the
    /// overlay identities, and the extracted files that the host did not take.
    void EndRestore();

    // What the document says about itself.
    /// False when the stream could not be read cleanly; never throws.
    bool ReadDefinition(unsigned handle, qorx* host, fakemfc::CArchive& archive, long version);
    bool ReadOleItemList(fakemfc::CArchive& archive);
    void ReadSummaryProperties(const wchar_t* extractedFile);

    // Parts and assemblies.
    void Create3DRenderer(unsigned handle, qorx* host);
    CSLD3DMeshRenderer* Get3DRenderer() const { return m_meshRenderer.get(); }
    const CQorTransform& GetViewTransform() const { return m_viewTransform; }
    void SetViewTransform(const CQorTransform& transform) { m_viewTransform = transform; }
    void SetModelScale(double scale) { m_modelScale = scale; }
    /// Sends the lists as one group of PMI entities.
    bool BuildAnnotations(unsigned handle, qorx* host, const std::vector<const DisplayList*>& lists);

    // Drawings. `page` counts from 1, and `lineFonts` may be null. Items and outlines need the 2D renderer.
    void Create2DRenderer(unsigned handle, qorx* host, int page);
    void BuildLayerTable(const uiLayerMgr_c* layers);
    void RenderDisplayItems(unsigned handle, qorx* host, const DisplayList* list, const uiLineFontMgr_c* lineFonts);
    void DrawOutline(const std::vector<CQorPoint>& points);
    int BuildSheetLinks(unsigned handle, qorx* host, const std::vector<mek::BasicString<wchar_t>>& sheetNames);

    // The edges of a view.
    /// Takes the overrides for the view that is drawn next, and gives the number of holders.
    int SetComponentProperties(const fakemfc::CObArray& holders);
    void BuildViewEdges(unsigned handle, qorx* host, const uiViewBucket_c* bucket, int viewType, int edgeMode,
                        const mgXform_c& viewTransform, const mgXform_c& placement, const uiLineFontMgr_c* lineFonts,
                        const moArchiveHelper_c* archiveVersion);

    // Overlays.
    bool ExtractOleItems(CQorOleStorage& storage, unsigned handle, qorx* host, unsigned version);
    /// `itemSheets` has the sheet of each embedded object, from 0, or 0xFFFF for every sheet. The objects get a frame
    /// when the options ask for the outlines of views.
    int BuildOleItemOverlays(unsigned handle, qorx* host, const std::vector<std::uint16_t>& itemSheets, int page);
    bool BuildSketchPictureOverlays(unsigned handle, qorx* host, const std::wstring& documentPath,
                                    const std::vector<const moSketchBitmap_c*>& pictures);
    void BuildPartViews(unsigned handle, qorx* host, const std::vector<SDrawingView>& views, uoTempPartTessData_c* part,
                        moVisualProperties_c* visualProperties);
    void BuildAssemblyViews(unsigned handle, qorx* host, const std::vector<SDrawingView>& views,
                            uoTempAssemblySHDDataArray_c* assembly, moVisualProperties_c* visualProperties);

private:
    const moComponentProperty* FindComponentProperty(std::int32_t component) const;
    void BuildEdgeList(const EdgeView& view, const BucketEdges& edges, int edgeClass);

    std::string NextOverlayName();
    /// Cropped and broken views each get clipped overlays of their own; all others share one.
    void BuildModelViews(const HostLink& host, const std::vector<SDrawingView>& views, const OverlayModel& model);
    void BuildBrokenView(const HostLink& host, const SDrawingView& view, const OverlayModel& model);
    void WriteClippedOverlay(const HostLink& host, const PlacedView& view, const std::vector<CQorPoint>& outline,
                             const OverlayModel& model);
    void WriteViewOverlay(const HostLink& host, std::span<const PlacedView> views, const OverlayModel& model);

    CQorTransform m_viewTransform;
    double m_modelScale = 1.0;
    std::unique_ptr<CSLD2DRenderer> m_renderer;
    std::unique_ptr<CSLD3DMeshRenderer> m_meshRenderer;
    int m_page = 1;
    /// Counts on across restores, so that no two overlays of a document have the same name.
    unsigned m_overlayCounter = 0;
    std::vector<CSLDOleItemEntry> m_oleItems;
    ESolidWorksFileType m_kind = eSWFileUnknown;
    long m_version = 0;
    std::map<std::int32_t, const moComponentProperty*> m_componentProperties;
    const moDrawing_c* m_definition = nullptr;
    bool m_definitionReadOk = false;
    /// -1 until the embedded objects are first extracted, and 1 from then on.
    std::int32_t m_oleItemPassMark = -1;
    QorProperties m_properties;
    OverlayIdentities m_identities;
    ReuseBudget m_reuse;
    /// Kept from edge to edge, so that drawing allocates nothing.
    std::vector<CQorPoint> m_edgePoints;
};
