#pragma once

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"
#include "tests/support/archive_writer.h"
#include "tests/support/files.h"

/// An archive on what a writer holds, with the writer's version registered for it.
class WrittenArchive {
public:
    explicit WrittenArchive(const support::ArchiveWriter& writer)
        : m_archive(m_sandbox.Write("stream", writer.Data()).c_str()), m_record(&m_archive, writer.Version()) {}

    fakemfc::CArchive& operator*() { return m_archive; }
    fakemfc::CArchive* operator->() { return &m_archive; }

    /// Everything has been read, and nothing more.
    bool IsAtEnd() const { return m_archive.GetRemaining() == 0 && !m_archive.HasReadPastEnd(); }

private:
    support::Sandbox m_sandbox;
    fakemfc::CArchive m_archive;
    moArchiveRecord m_record;
};
