#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "access/container.h"
#include "access/export.h"
#include "host/basic_string.h"

class CQorOleStorage;

enum ESolidWorksFileType : std::int32_t {
    eSWFileUnknown = 0,
    eSWFilePart = 1,
    eSWFileAssembly = 2,
    eSWFileRouteAssembly = 3,
    eSWFileDrawing = 4,
};

/// Finds a document's kind and versions. Construct it, call `Validate`, then ask.
class DREVANOX_API CSWFileValidator {
public:
    explicit CSWFileValidator(const mek::BasicString<wchar_t>& path);
    CSWFileValidator(const CSWFileValidator& other);
    CSWFileValidator& operator=(const CSWFileValidator& other);
    /// Leaves the converted file where it is.
    virtual ~CSWFileValidator();

    /// Opens the document, converting whatever is no compound file. False when it cannot be opened or its definition
    /// names no class. True does not say that the kind is known: test `GetFileType`. Never throws.
    bool Validate();
    /// Converts a 2015+ container into a temporary compound file. Once the file could be opened, later calls only
    /// repeat the result. Never throws.
    bool Validate2015(mek::BasicString<wchar_t> path);

    ESolidWorksFileType GetFileType() const;
    /// The model version and the display-list version; 0 when the document states none.
    long GetmoVersion() const;
    long GetdlVersion() const;
    /// The converted file, or empty when none was made. Read the document from it, and delete it afterwards, whatever
    /// `Validate` gave: a foreign file converts to an empty compound file.
    mek::BasicString<wchar_t>& GetSolidWorks2015DocFile();

private:
    void ReadVersions(const CQorOleStorage& storage);
    bool ReadFileType(CQorOleStorage& storage);

    mek::BasicString<wchar_t> m_path;
    ESolidWorksFileType m_fileType = eSWFileUnknown;
    long m_modelVersion = 0;
    long m_displayListVersion = 0;
    SSolidWorks2015Container m_container;
    mek::BasicString<wchar_t> m_convertedFile;
    bool m_conversionSucceeded = false;
};

/// The first of `names` that contains `key` and none of `excluded`; empty when there is none.
std::wstring FindStreamName(const std::vector<std::wstring>& names, const std::wstring& key,
                            const std::vector<std::wstring>& excluded);
