/*
 * Gathers the navigation links of a drawing and hands them to the host in a single call. The list
 * starts with the document itself, followed by the sheets in page order and then the external
 * references that have a usable path. Repeated references draw on `m_reuse`, the builder's budget
 * that the sketch pictures also use.
 */
#include <string>

#include "access/host_link.h"
#include "drawing/builder.h"
#include "model/definition.h"
#include "model/restore_state.h"

namespace {

constexpr int kLinkKind = 1;
constexpr int kDocumentLevel = 0;
constexpr std::uint8_t kDocumentMark = 1;
constexpr int kEntryLevel = 1;
constexpr std::uint8_t kEntryMark = 2;

SLinkRecord DocumentLink() {
    std::wstring name;
    QORwsplitpath(g_strDocName.c_str(), nullptr, nullptr, &name, nullptr);
    return {kLinkKind, name, kDocumentLevel, kDocumentMark, {}};
}

// Pages count from 1. An unnamed second sheet is labelled "Sheet2" and targets "PAGE=2"; a name
// changes the label, not the target.
SLinkRecord SheetLink(const std::wstring& name, std::size_t page) {
    const std::wstring number = std::to_wstring(page);
    return {kLinkKind, name.empty() ? L"Sheet" + number : name, kEntryLevel, kEntryMark,
            L"PAGE=" + number + L"\nFIT=BOTH"};
}

SLinkRecord ReferenceLink(const std::wstring& path) {
    // Without a separator `find_last_of` gives `npos`, and adding 1 wraps it to 0, so the whole
    // path becomes the label.
    return {kLinkKind, path.substr(path.find_last_of(L"/\\") + 1), kEntryLevel, kEntryMark, L"DOC=" + path};
}

/// Null for a reference that gets no link.
const std::wstring* LinkedPath(const moExtObject_c* reference) {
    // The result points into the model. Its address also identifies the path to the reuse budget,
    // so returning a copy would make repeats look new.
    const moObjFileDef_c* const file = reference != nullptr ? reference->fileDefinition : nullptr;
    if (file == nullptr || file->flagWord == 0 || file->firstName == nullptr) return nullptr;
    const std::wstring& path = file->firstName->text.Text();
    return path.empty() ? nullptr : &path;
}

}  // namespace

int CSLDDisplayListBuilder::BuildSheetLinks(unsigned handle, qorx* host,
                                            const std::vector<mek::BasicString<wchar_t>>& sheetNames) {
    std::vector<SLinkRecord> links{DocumentLink()};
    for (std::size_t i = 0; i < sheetNames.size(); ++i) links.push_back(SheetLink(sheetNames[i], i + 1));

    // The references are optional: without a readable definition the document and sheet links are
    // still sent.
    if (m_definitionReadOk && m_definition != nullptr && m_definition->externalObjects != nullptr) {
        for (const moExtObject_c* reference : m_definition->externalObjects->objects) {
            const std::wstring* const path = LinkedPath(reference);
            // The label and the target each hold a copy of the path.
            if (path == nullptr || !m_reuse.Admit(path, 2 * sizeof(wchar_t) * std::uint64_t{path->size()})) continue;
            links.push_back(ReferenceLink(*path));
        }
    }
    HostLink{handle, host}.Call(&qorx::QORX_SetNavigationLinks, &links);
    return 1;
}
