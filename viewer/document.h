#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "access/file_validator.h"
#include "viewer/files.h"

namespace viewer {

class Host;

/// A file that has been recognised, as far as that goes, and is ready to be restored.
class Document {
public:
    /// Takes any path, also one that leads nowhere.
    explicit Document(std::filesystem::path path);

    ESolidWorksFileType Kind() const { return m_validator.GetFileType(); }
    long ModelVersion() const { return m_validator.GetmoVersion(); }
    long DisplayListVersion() const { return m_validator.GetdlVersion(); }

    /// The compound file to restore: for a 2015+ document, the temporary one that it was converted to.
    const std::wstring& File() const { return m_file; }
    /// What the user calls the document.
    std::wstring Name() const;

    /// Dumps every stream into `folder`, which `host` names to the library, each file named after the document. False
    /// when a dump could not be put there.
    bool Dump(Host& host, const std::filesystem::path& folder) const;
    /// Why a restore gave `result`, in a user's words.
    std::string Explain(int result) const;

private:
    void NameDumpsAfterDocument(const std::filesystem::path& folder) const;
    std::vector<std::wstring> StreamNames() const;
    bool HasDisplayLists() const;
    bool LooksLikeADocument() const;

    std::filesystem::path m_path;
    std::wstring m_file;
    CSWFileValidator m_validator;
    /// Removed with the document.
    std::optional<HandedFile> m_converted;
};

}  // namespace viewer
