/*
 * Sets up one restore and takes it down again: it finds the document's kind and version, reads the
 * definition and the embedded objects, and creates the renderer for a model or a sheet.
 * `SetVersions` has to come first, since the summary properties and the 2D renderer use what it
 * stored. The drawing calls here do nothing while there is no 2D renderer, and `EndRestore` makes
 * the builder ready for the next document.
 */
#include "drawing/builder.h"

#include <cstdio>

#include "access/archive/archive.h"
#include "access/file_properties.h"
#include "access/no_throw.h"
#include "drawing/renderer_2d.h"
#include "model/definition.h"
#include "model/ole_items.h"
#include "parts/mesh_renderer.h"

namespace {

// The header grew with the versions, and the whole of it is skipped: 36 bytes from 4400 on, 32 for
// version 3000, 28 for 1200 and 16 for 900.
std::size_t DefinitionHeaderSize(long version) {
    if (version >= 4400) return 36;
    if (version >= 1500) return 32;
    return version >= 1008 ? 28 : 16;
}

}  // namespace

CSLDDisplayListBuilder::CSLDDisplayListBuilder() = default;
CSLDDisplayListBuilder::~CSLDDisplayListBuilder() = default;

void CSLDDisplayListBuilder::SetVersions(const mek::BasicString<wchar_t>& file) {
    CSWFileValidator validator(file);
    validator.Validate();
    const TempFile converted(std::move(validator.GetSolidWorks2015DocFile()));
    m_kind = validator.GetFileType();
    // The second version number is the fallback for when the first is not positive.
    m_version = validator.GetdlVersion() > 0 ? validator.GetdlVersion() : validator.GetmoVersion();
}

// The mesh renderer holds a pointer to `m_properties`, so it goes before they are cleared. The
// kind, the version, the view transform and the overlay counter are kept.
void CSLDDisplayListBuilder::EndRestore() {
    m_identities.RevokeAll();
    m_renderer.reset();
    m_meshRenderer.reset();
    m_oleItems.clear();
    m_componentProperties.clear();
    m_definition = nullptr;
    m_definitionReadOk = false;
    m_properties.clear();
    m_reuse = {};
}

bool CSLDDisplayListBuilder::ReadDefinition(unsigned /*handle*/, qorx* /*host*/, fakemfc::CArchive& archive,
                                            long version) {
    archive.Skip<std::uint8_t>(DefinitionHeaderSize(version));
    // The version and the error mark are global, so both must be set afresh before `ReadEntity`,
    // or an earlier document's values would still stand.
    g_EntityVersion = static_cast<std::uint32_t>(version);
    ClearEntityReadError();
    m_definition = nullptr;
    m_definitionReadOk = FalseIfThrown([&] { return ReadEntity(archive, m_definition); });
    return m_definitionReadOk;
}

bool CSLDDisplayListBuilder::ReadOleItemList(fakemfc::CArchive& archive) {
    m_oleItems.clear();
    for (auto count = archive.ReadDWordCount(fakemfc::CArchive::kTagSize); count > 0; --count) {
        const COleItem* const item = archive.ClaimObject<COleItem>();
        // A null object is dropped, while a hidden one or a `CEditBomItem` keeps its entry with
        // the flag clear.
        if (item != nullptr) m_oleItems.push_back({item, item->shown && !dynamic_cast<const CEditBomItem*>(item)});
    }
    return true;
}

void CSLDDisplayListBuilder::ReadSummaryProperties(const wchar_t* extractedFile) {
    if (m_kind != eSWFileDrawing) CSolidWorksFileProperties(extractedFile).GetProperties(m_properties, m_version);
}

void CSLDDisplayListBuilder::Create3DRenderer(unsigned handle, qorx* host) {
    const HostLink link{handle, host};
    const bool buildTopology = link.Call(&qorx::QORX_GetOptionBool, "Options", "MESHBUILDTOPOLOGY", 1, 0) != 0;
    // Destroys the old renderer before the new one is constructed; the assignment alone would let
    // both exist for a moment on the same host.
    m_meshRenderer.reset();
    m_meshRenderer = std::make_unique<CSLD3DMeshRenderer>(handle, host, buildTopology, true, &m_properties);
}

void CSLDDisplayListBuilder::Create2DRenderer(unsigned handle, qorx* host, int page) {
    m_renderer.reset();
    m_renderer = std::make_unique<CSLD2DRenderer>(handle, host, m_version);
    m_page = page;
}

void CSLDDisplayListBuilder::BuildLayerTable(const uiLayerMgr_c* layers) {
    if (m_renderer && layers != nullptr) m_renderer->BuildLayerTable(layers);
}

void CSLDDisplayListBuilder::DrawOutline(const std::vector<CQorPoint>& points) {
    if (!m_renderer) return;
    m_renderer->ResetLayer();
    m_renderer->DrawOutline(points);
}

std::string CSLDDisplayListBuilder::NextOverlayName() {
    // Room for two numbers of up to eight hex digits, the prefix and the terminator. Four digits
    // are the least width: counter 18 on page 2 gives `0x00120002`.
    char name[sizeof "0xffffffffffffffff"];
    std::snprintf(name, sizeof name, "0x%04x%04x", m_overlayCounter++, static_cast<unsigned>(m_page));
    return name;
}
