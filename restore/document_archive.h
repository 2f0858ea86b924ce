#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"
#include "access/scoped_files.h"
#include "host/ole_storage.h"

/// An archive on an extracted stream, with the document's version registered for it. The file ends with the object.
class DocumentArchive {
public:
    DocumentArchive(TempFile file, long version, fakemfc::CObjectPool& pool)
        : m_file(std::move(file)),
          m_archive(m_file.Path().c_str(), pool),
          m_record(&m_archive, static_cast<std::uint32_t>(version)) {}

    fakemfc::CArchive& Get() { return m_archive; }

private:
    TempFile m_file;
    fakemfc::CArchive m_archive;
    moArchiveRecord m_record;
};

/// Throws `fakemfc::CArchiveException` when reading has run past the end. An empty stream just holds nothing.
inline void RequireComplete(const fakemfc::CArchive& archive) {
    if (archive.HasReadPastEnd() && !archive.IsEmpty()) throw fakemfc::CArchiveException("The stream ends early.");
}
