/*
 * Draws the views of one page of a drawing and then the models they show. Read goes through the
 * views of all sheets, draws the selected ones of the page and remembers each view of that page
 * with its index in the whole drawing. SendViewRecords and BuildModels work from that list, so
 * Read has to run first. BuildModels also needs the complete view arrays, which older drawings
 * supply only after their views.
 */
#include "restore/sheet_views.h"

#include <string>
#include <utility>

#include "model/restore_state.h"
#include "model/view_bucket.h"
#include "model/visual_properties.h"
#include "parts/assembly_tessellation.h"
#include "parts/part_tessellation.h"
#include "restore/document_archive.h"
#include "restore/stored_view.h"

namespace {

/// Null for a view without a bucket. From version 3946 a bucket comes in two halves: its first display list stands
/// here, and the rest in the view arrays.
uiViewBucket_c* ReadBucket(fakemfc::CArchive& archive, const ViewArrays& arrays, std::uint32_t view) {
    if (VersionOf(archive) < 3946) return archive.ClaimObject<uiViewBucket_c>();
    if (!archive.GetFlag()) return nullptr;
    uiViewBucket_c* bucket = view < arrays.buckets.size() ? arrays.buckets[view] : nullptr;
    // The list has to be read even when the arrays hold no bucket for this view, so it goes into a
    // new one.
    if (bucket == nullptr) bucket = archive.GetPool().Create<uiViewBucket_c>();
    bucket->bucket.firstList.Serialize(archive);
    return bucket;
}

// Repeats the first corner to close the outline. A box from (0, 0) to (4, 2) gives (0, 0), (4, 0),
// (4, 2), (0, 2), (0, 0).
std::vector<CQorPoint> OutlineOf(const CQorRange& box) {
    return {box.min, {box.max.x, box.min.y, 0.0}, box.max, {box.min.x, box.max.y, 0.0}, box.min};
}

}  // namespace

void SheetViews::Read(fakemfc::CArchive& archive, std::uint32_t viewCount, const ViewArrays& arrays) {
    m_viewCount = viewCount;
    for (std::uint32_t index = 0; index < viewCount; ++index) {
        const uiViewBucket_c* const bucket = ReadBucket(archive, arrays, index);
        StoredView stored;
        archive >> stored;
        RequireComplete(archive);
        // Stored sheets count from 0 and pages from 1. The sum is made in 64 bits, so the largest
        // stored index cannot overflow. Views of other sheets have been read by now, which the
        // archive needs to reach the next one.
        if (std::int64_t{stored.sheetIndex} + 1 != m_page) continue;

        const std::int32_t wanted = RestoreOptions().viewIndex;
        // The wanted index counts the views of this page only. If views 2 and 3 of the drawing are
        // on the page, index 1 selects view 3.
        const bool selected = wanted == CSLDOptions::kAllViews || wanted == std::ssize(m_views);
        if (selected) Draw(stored, bucket, archive);
        // Views that are not selected are kept too, because the host gets a record of them.
        // Drawing comes before this line, which moves the view away.
        m_views.push_back({index, selected, std::move(stored.view)});
    }
}

void SheetViews::Draw(const StoredView& stored, const uiViewBucket_c* bucket, fakemfc::CArchive& archive) {
    if (bucket != nullptr) {
        m_builder.RenderDisplayItems(m_host.handle, m_host.host, &bucket->bucket.firstList, m_lineFonts);
        m_builder.RenderDisplayItems(m_host.handle, m_host.host, &bucket->bucket.secondList, m_lineFonts);
    }
    // Set for a view without a bucket as well, as is the outline; only the edges need one.
    m_builder.SetComponentProperties(stored.componentProperties);
    if (RestoreOptions().drawViewOutlines) m_builder.DrawOutline(OutlineOf(stored.rectangle));
    if (bucket == nullptr) return;

    const moArchiveHelper_c version(&archive);
    const auto drawEdges = [&](const uiViewBucket_c* edges) {
        if (!edges->ShowsEdges()) return;
        m_builder.BuildViewEdges(m_host.handle, m_host.host, edges, stored.view.viewType, stored.edgeMode,
                                 stored.transform, stored.placement, m_lineFonts, &version);
    };
    // The view's own edges come first, then those of its sub-buckets, all with the same placement
    // and edge mode.
    drawEdges(bucket);
    for (const uiViewBucket_c* subBucket : bucket->subBuckets) drawEdges(subBucket);
}

void SheetViews::SendViewRecords() const {
    std::vector<SViewRecord> records;
    records.reserve(m_viewCount);
    for (const auto& [index, selected, view] : m_views) {
        // The name counts within the page, from "View 0", while the index is that of the whole
        // drawing.
        records.push_back({static_cast<std::int32_t>(index), L"View " + std::to_wstring(records.size()), view.range,
                           view.transform.GetMatrix()});
    }
    // Fills up with default records to the number of views in the drawing: two views on the page
    // out of five give five records, the last three of them empty.
    records.resize(m_viewCount);
    m_host.Call(&qorx::QORX_SetViews, &records);
}

void SheetViews::BuildModels(ViewArrays& arrays) {
    const std::vector<std::int32_t>& modelIndices = arrays.modelIndices;
    // A view beyond the end of the list shows no model, just like one with a negative index.
    const auto modelOf = [&](std::uint32_t view) { return view < modelIndices.size() ? modelIndices[view] : -1; };
    std::vector<std::vector<SDrawingView>> viewsByModel(arrays.models.size());
    // Views that show a model, before the one at `next`.
    std::size_t modelViews = 0;
    std::uint32_t next = 0;
    for (auto& [index, selected, view] : m_views) {
        // The names have one entry for each view with a model, on whatever sheet. With model
        // indices 0, -1, 2, the third view has one such view before it and takes the second entry.
        // The remembered indices rise, so the count simply carries on from view to view.
        for (; next < index; ++next) modelViews += modelOf(next) >= 0;
        const std::int32_t model = modelOf(index);
        if (model < 0) continue;
        if (modelViews < arrays.names.size()) view.names = arrays.names[modelViews];
        // Copies the view, so its names must be in place by now.
        if (selected && model < std::ssize(viewsByModel)) viewsByModel[model].push_back(view);
    }
    for (std::size_t model = 0; model < viewsByModel.size(); ++model) {
        if (!viewsByModel[model].empty()) BuildModel(arrays.models[model], viewsByModel[model]);
    }
    // Covers the models that no selected view shows, and comes after the building, which uses the
    // properties.
    for (ReferencedModel& model : arrays.models) ReleaseVisualProperties(model.visualProperties);
}

void SheetViews::BuildModel(const ReferencedModel& model, const std::vector<SDrawingView>& views) {
    const auto [handle, host] = m_host;
    const std::int32_t mode = RestoreOptions().modelViewMode;
    // A model is a part or an assembly; should it hold both, the part is shown.
    if (mode == CSLDOptions::kModelsAsOverlays) {
        if (model.part != nullptr) {
            m_builder.BuildPartViews(handle, host, views, model.part, model.visualProperties);
        } else if (model.assembly != nullptr) {
            m_builder.BuildAssemblyViews(handle, host, views, model.assembly, model.visualProperties);
        }
    } else if (mode == CSLDOptions::kModelsProjected) {
        for (const SDrawingView& view : views) {
            if (model.part != nullptr) {
                model.part->Build2D(handle, host, view.transform, view.position);
            } else if (model.assembly != nullptr) {
                model.assembly->Build2D(handle, host, view.transform, view.position);
            }
        }
    }
}
