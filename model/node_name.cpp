/*
 * Serialize takes the stored name off the stream and keeps it in m_name, but the queries do not
 * consult it: they give an empty string or 0 for every node.
 */
#include "model/node_name.h"

#include <utility>

REGISTER_ARCHIVE_CLASS(moNodeName_c);
REGISTER_ARCHIVE_CLASS(moFolder_c);

moNodeName_c::moNodeName_c() = default;
moNodeName_c::moNodeName_c(fakemfc::CString name) : m_name(std::move(name)) {}
moNodeName_c::moNodeName_c(const moNodeName_c& other) = default;
moNodeName_c& moNodeName_c::operator=(const moNodeName_c& other) = default;
moNodeName_c::~moNodeName_c() = default;

void moNodeName_c::Serialize(fakemfc::CArchive& archive) {
    archive >> m_name;
}

fakemfc::CString moNodeName_c::GetNodeName() const {
    return {};
}

int moNodeName_c::GetNodeId() const {
    return 0;
}

int moNodeName_c::GetNumSubNodes() const {
    return 0;
}
