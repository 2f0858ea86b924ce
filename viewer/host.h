#pragma once

#include <optional>
#include <string>

#include "host/qorx.h"
#include "viewer/model.h"
#include "viewer/sheet_recorder.h"

namespace viewer {

class Typesetter;

/// One document of the host: where the library's calls with one handle end up.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// The table to give the library, the same for every handle.
    static qorx* Operations();
    unsigned Handle() const { return m_handle; }

    Model model;
    /// Must be set while a sheet is restored.
    std::optional<SheetRecorder> recorder;
    /// Must be set while the library lays out text.
    Typesetter* typesetter = nullptr;
    /// Empty: no dump.
    std::wstring dumpFolder;

private:
    unsigned m_handle;
};

}  // namespace viewer
