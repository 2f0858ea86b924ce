/*
 * Arranges the finished bodies in the host's node tree and gives the nodes their names, colours
 * and properties. `ClosePart` makes a single node, while `AddPartToAssembly` keeps the path from
 * the root to the current component in `m_openLevels` and closes or opens only what differs from
 * the next path. `QORX_EndNode` takes no id, so nodes must be ended innermost first, in step with
 * that list. `CloseAssembly` ends what is still open and finishes the root.
 */
#include <algorithm>
#include <string>

#include "access/string_conversion.h"
#include "host/file_io.h"
#include "model/restore_state.h"
#include "model/xform.h"
#include "parts/mesh_renderer.h"
#include "parts/strips.h"

namespace {

/// The file name of what the host calls the document, without folder and extension. The file that is restored may be
/// another: a 2015+ document is restored from a temporary compound file.
std::wstring DocumentFileName() {
    const mek::BasicString<wchar_t>& document = g_strDocName.empty() ? g_strDocPath : g_strDocName;
    std::wstring name;
    QORwsplitpath(document.c_str(), nullptr, nullptr, &name, nullptr);
    return name;
}

void ReportGroup(const mek::BasicString<wchar_t>& name, long node) {
    if (g_pRestoreOptions != nullptr) g_pRestoreOptions->AddGroup(name, node);
}

/// The host gets every name and value of a property with a blank behind it.
std::wstring PropertyText(const std::string& text) {
    return MultiByteToWString(text, mek::StringEncoding::kDefaultCodePage) + L' ';
}

}  // namespace

void CSLD3DMeshRenderer::ClosePart(unsigned long colour, double transparency) {
    const long node = m_host.Call(&qorx::QORX_BeginNode, 0, kQorPartNode);
    // The instances are attached while the part's node is open; the node itself is attached last,
    // once its attributes are set.
    for (const Body& body : m_finishedBodies) Attach(InstanceBody(body));
    m_host.Call(&qorx::QORX_EndNode);

    SetNativeProperties(node);
    const std::wstring name = DocumentFileName();
    SetAttribute(node, JORB_ATTRIB_NAME, name);
    ReportGroup(name, node);
    if (m_setColour) SetAttribute(node, JORB_ATTRIB_COLOUR, ToColor(colour));
    SetAttribute(node, JORB_ATTRIB_TRANSLUCENCY, 1.0 - transparency);
    Attach(node);
    // `m_finishedBodies` is left as it is, so `GetBoundingBox` still covers the part after this
    // call.
    m_body = {};
}

std::vector<long> CSLD3DMeshRenderer::AddPartToAssembly(const std::vector<mek::BasicString<wchar_t>>& componentPath,
                                                        const mek::BasicString<wchar_t>& configuration,
                                                        const mgXform_c* placement, unsigned long colour,
                                                        double transparency, bool hasDisplayMode, unsigned displayMode,
                                                        bool visible, const std::vector<long>* instances) {
    // With A, B, P open and the path A, C, Q, one level is shared: P and B are closed, then C is
    // opened as an assembly and Q as a part. An empty path closes everything and opens nothing.
    CloseLevelsFrom(CountSharedLevels(componentPath));
    // Adding 1 on the left avoids subtracting from the size of an empty path, which would wrap
    // round to a huge unsigned number.
    while (m_openLevels.size() + 1 < componentPath.size()) {
        OpenLevel(componentPath[m_openLevels.size()], kQorAssemblyNode, {});
    }
    if (!componentPath.empty()) OpenLevel(componentPath.back(), kQorPartNode, configuration);

    std::vector<long> placed;
    if (instances != nullptr) {
        placed = *instances;
    } else {
        for (const Body& body : m_finishedBodies) placed.push_back(InstanceBody(body));
    }
    // Also cleared when `instances` was given, so that the next component does not pick these
    // bodies up.
    m_finishedBodies.clear();
    CQorTransform transform;
    if (placement != nullptr) placement->GetQorTransform(transform);
    for (const long instance : placed) Attach(instance, &transform);

    if (m_openLevels.empty()) return placed;
    const long node = m_openLevels.back().node;
    if (m_setColour) {
        SetAttribute(node, JORB_ATTRIB_COLOUR, ToColor(colour));
        SetAttribute(node, JORB_ATTRIB_TRANSLUCENCY, 1.0 - transparency);
    }
    if (hasDisplayMode) SetAttribute(node, JORB_ATTRIB_DISPLAY_MODE, displayMode);
    SetAttribute(node, JORB_ATTRIB_VISIBLE, visible);
    return placed;
}

void CSLD3DMeshRenderer::CloseAssembly() {
    if (m_openLevels.empty()) return;
    // The root is ended separately below, because `CloseLevelsFrom` would attach it at once,
    // before it has the document's name and properties and whether or not `placeComponents` is
    // set.
    CloseLevelsFrom(1);
    const long root = m_openLevels.front().node;
    m_openLevels.clear();
    m_host.Call(&qorx::QORX_EndNode);
    if (!RestoreOptions().placeComponents) return;
    SetAttribute(root, JORB_ATTRIB_NAME, DocumentFileName());
    SetNativeProperties(root);
    Attach(root);
}

long CSLD3DMeshRenderer::InstanceBody(const Body& body) const {
    return m_host.Call(&qorx::QORX_InstanceBody, 0, body.builder, 0);
}

void CSLD3DMeshRenderer::Attach(long id, const CQorTransform* placement) const {
    if (!RestoreOptions().doNotAttachNodes) m_host.Call(&qorx::QORX_AttachNode, id, placement);
}

void CSLD3DMeshRenderer::SetAttribute(long id, const char* name, const boost::any& value) const {
    m_host.Call(&qorx::QORX_SetAttribute, id, name, value);
}

// With A, B, P open, the path A, B, Q gives 2. Both A, B, P again and the shorter A, B give 0, so
// the caller closes all levels and begins a new root.
std::size_t CSLD3DMeshRenderer::CountSharedLevels(const std::vector<mek::BasicString<wchar_t>>& componentPath) const {
    const std::size_t comparable = std::min(componentPath.size(), m_openLevels.size());
    for (std::size_t level = 0; level < comparable; ++level) {
        if (componentPath[level] != m_openLevels[level].name) return level;
    }
    // A path that never branches off from the open one starts a tree of its own.
    return 0;
}

void CSLD3DMeshRenderer::OpenLevel(const mek::BasicString<wchar_t>& name, int kind,
                                   const mek::BasicString<wchar_t>& configuration) {
    const long node = m_host.Call(&qorx::QORX_BeginNode, 0, kind);
    mek::BasicString<wchar_t> shownName = name;
    // `formatSWCompName` changes `shownName` in place, and the group is reported under that form.
    // The level keeps the unchanged `name`, since later paths are compared with it.
    SetAttribute(node, JORB_ATTRIB_NAME, formatSWCompName(shownName, configuration));
    ReportGroup(shownName, node);
    m_openLevels.push_back({name, node});
}

void CSLD3DMeshRenderer::CloseLevelsFrom(std::size_t first) {
    // The level is removed only after the loop's body, which still needs its node for `Attach`.
    for (; m_openLevels.size() > first; m_openLevels.pop_back()) {
        m_host.Call(&qorx::QORX_EndNode);
        Attach(m_openLevels.back().node);
    }
}

void CSLD3DMeshRenderer::SetNativeProperties(long id) const {
    if (m_properties == nullptr) return;
    // A host that has this function gets the properties one by one, whatever `id` is; the node
    // attribute below is set in addition, and only for a positive id.
    if (m_host.Has(&qorx::QORX_AddFileProperty)) {
        for (const auto& [name, value] : *m_properties) {
            m_host.Call(&qorx::QORX_AddFileProperty, PropertyText(name).c_str(),
                        PropertyText(boost::any_cast<const std::string&>(value)).c_str());
        }
    }
    if (id > 0) SetAttribute(id, JORB_ATTRIB_FILE_PROPERTIES, *m_properties);
}

mek::BasicString<wchar_t>& CSLD3DMeshRenderer::formatSWCompName(mek::BasicString<wchar_t>& name,
                                                                const mek::BasicString<wchar_t>& configuration) {
    // Only the last dash counts: "Top-Plate-2" becomes "Top-Plate<2>". A name without a dash gets
    // no brackets but still takes the configuration.
    if (const auto dash = name.rfind(L'-'); dash != std::wstring::npos) {
        name[dash] = L'<';
        name += L'>';
    }
    if (!configuration.empty()) name.append(L" (").append(configuration).append(L")");
    return name;
}
