#pragma once

#include <cstdint>
#include <vector>

#include "access/archive/archive_strings.h"
#include "access/archive/object_pool.h"
#include "drawing/builder.h"
#include "model/options.h"
#include "restore/view_arrays.h"

/// Walks a document's streams and drives the builder: the worker behind `CSLDDisplayList`, which says what the
/// arguments and results mean. Unlike that class, it lets exceptions out.
class CDispListsDoc {
public:
    virtual ~CDispListsDoc() = default;

    int Restore(unsigned handle, qorx* host, const fakemfc::CString& file, const fakemfc::CString& name, int scanOnly,
                std::vector<CQorRange>* sheetRanges, int* activeSheet, int page, int* sheetCount, long& version,
                int want3D, CSLDOptions* options);
    bool Check(unsigned handle, qorx* host, const fakemfc::CString& file, CQorTransform& view);

private:
    class RestoreScope;

    /// Empties the process-wide state of a restore.
    static void ResetCaches();

    bool ReadOleItems(unsigned handle, qorx* host, const fakemfc::CString& path, long version);
    /// Both tell whether the document holds tessellation. With `check` set they stop there and call no host.
    bool ReadPart(unsigned handle, qorx* host, fakemfc::CArchive& archive, int check);
    bool ReadAssembly(unsigned handle, qorx* host, fakemfc::CArchive& archive, int check);
    void ReadDrawing(unsigned handle, qorx* host, fakemfc::CArchive& archive, int scanOnly,
                     std::vector<CQorRange>* sheetRanges, int* activeSheet, int page, int* sheetCount);
    void ReadViewArrays(fakemfc::CArchive& archive, std::uint32_t viewCount);
    /// From the stream of their own that newer drawings keep them in.
    void ReadViewArrayStream(std::uint32_t viewCount);

    CSLDDisplayListBuilder m_builder;
    ViewArrays m_viewArrays;
    /// Every object that the running restore has read.
    fakemfc::CObjectPool m_objects;
};
