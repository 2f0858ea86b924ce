/*
 * Holds what a restore needs, the handle, host and two names, beside a shared document object that
 * does the reading. Both operations pass these on and turn an exception into a return value.
 */
#include "restore/sld_display_list.h"

#include "restore/disp_lists_doc.h"

CSLDDisplayList::CSLDDisplayList(unsigned int handle, qorx* host, const mek::BasicString<wchar_t>& file,
                                 const mek::BasicString<wchar_t>& name)
    : m_handle(handle), m_host(host), m_file(file), m_name(name), m_document(std::make_shared<CDispListsDoc>()) {}

CSLDDisplayList::CSLDDisplayList(const CSLDDisplayList& other) = default;
CSLDDisplayList& CSLDDisplayList::operator=(const CSLDDisplayList& other) = default;
CSLDDisplayList::~CSLDDisplayList() = default;

int CSLDDisplayList::Restore(int scanOnly, std::vector<CQorRange>* sheetRanges, int* activeSheet, int page,
                             int* sheetCount, long& version, int want3D, CSLDOptions* options) {
    try {
        return m_document->Restore(m_handle, m_host, m_file, m_name, scanOnly, sheetRanges, activeSheet, page,
                                   sheetCount, version, want3D, options);
    } catch (...) {
        // Nothing here takes back what the host or the output pointers received before the
        // exception.
        return kRestoreFailed;
    }
}

bool CSLDDisplayList::Check(long& /*version*/, CQorTransform& view) {
    try {
        return m_document->Check(m_handle, m_host, m_file, view);
    } catch (...) {
        // The same answer as for a document without tessellation, so false alone does not tell the
        // two apart.
        return false;
    }
}
