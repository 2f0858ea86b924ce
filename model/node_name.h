#pragma once

#include "access/archive/archive_strings.h"
#include "access/export.h"

/// The name of a node of the document's feature tree. The tree itself is not read, so the queries know nothing.
class DREVANOX_API moNodeName_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();

    moNodeName_c();
    explicit moNodeName_c(fakemfc::CString name);
    moNodeName_c(const moNodeName_c& other);
    moNodeName_c& operator=(const moNodeName_c& other);
    ~moNodeName_c() override;

    void Serialize(fakemfc::CArchive& archive) override;

    /// Always empty, whatever name is stored.
    fakemfc::CString GetNodeName() const;
    /// Always 0.
    int GetNodeId() const;
    int GetNumSubNodes() const;

private:
    fakemfc::CString m_name;
};

/// A folder of the feature tree. It has no fields.
class moFolder_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
};
