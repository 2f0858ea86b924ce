#pragma once

#include <cstdint>
#include <vector>

#include "access/archive/collections.h"
#include "model/entity.h"

// The head of a drawing's definition stream: its header, and the documents that it refers to. Any pointer here may be
// null.

/// Reads its strings and keeps none.
class su_CStringArray : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
};

/// Reads its values and keeps none.
class moStamp_c : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
};

class moLogs_c : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    std::vector<moStamp_c*> stamps;
};

class suObList : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    std::int32_t tag = 0;
    std::vector<moLogs_c*> logs;
};

/// Has two string arrays, in either the old or the new form.
class moHeader_c : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    fakemfc::CStringArray* firstOldArray = nullptr;
    fakemfc::CStringArray* secondOldArray = nullptr;
    su_CStringArray* firstArray = nullptr;
    su_CStringArray* secondArray = nullptr;
    suObList* logs = nullptr;
};

/// A string that several records can share.
class moCStringHandle_c : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    CUnicodeString text;
};

/// Names another document's file.
class moObjFileDef_c : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    /// The first name: the file's path where the document was saved.
    CUnicodeString GetName() const override;

    moCStringHandle_c* firstName = nullptr;
    moCStringHandle_c* secondName = nullptr;
    std::int32_t tag = 0;
    /// 0 for a reference that gets no link.
    std::uint16_t flagWord = 0;

private:
    bool ReadHead(fakemfc::CArchive& archive);
    bool ReadOldHead(fakemfc::CArchive& archive);
};

class moExtObject_c : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    CUnicodeString GetName() const override;
    int GetId() const override { return id; }
    int GetIndex() const override { return index; }

    moObjFileDef_c* fileDefinition = nullptr;
    /// Not in the stream.
    std::int32_t id = 0;
    std::int32_t index = 0;
};

class moExtObjectList_c : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    std::vector<moExtObject_c*> objects;
    moExtObject_c* furtherObject = nullptr;
};

class moDrawing_c : public CSolidWorksEntity {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    moHeader_c* header = nullptr;
    moExtObjectList_c* externalObjects = nullptr;
};
