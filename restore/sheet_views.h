#pragma once

#include <cstdint>
#include <vector>

#include "access/host_link.h"
#include "drawing/builder.h"
#include "restore/view_arrays.h"

struct StoredView;

/// Reads all the views of a drawing and builds those of one sheet.
class SheetViews {
public:
    /// `page` counts from 1; `lineFonts` may be null.
    SheetViews(CSLDDisplayListBuilder& builder, HostLink host, int page, const uiLineFontMgr_c* lineFonts)
        : m_builder(builder), m_host(host), m_page(page), m_lineFonts(lineFonts) {}

    /// Draws the display lists and the edges of the selected views as it goes.
    void Read(fakemfc::CArchive& archive, std::uint32_t viewCount, const ViewArrays& arrays);
    /// One record for each view of the drawing: those of this sheet, then blank ones.
    void SendViewRecords() const;
    /// Shows the referenced models in the selected views, as the options' model-view mode says.
    void BuildModels(ViewArrays& arrays);

private:
    struct SheetView {
        /// Among all views of the drawing.
        std::uint32_t index;
        bool selected;
        SDrawingView view;
    };

    void Draw(const StoredView& stored, const uiViewBucket_c* bucket, fakemfc::CArchive& archive);
    void BuildModel(const ReferencedModel& model, const std::vector<SDrawingView>& views);

    CSLDDisplayListBuilder& m_builder;
    HostLink m_host;
    int m_page;
    const uiLineFontMgr_c* m_lineFonts;
    std::uint32_t m_viewCount = 0;
    std::vector<SheetView> m_views;
};
