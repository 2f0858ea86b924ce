// Prints the texts on every sheet of a drawing.
#include <iostream>

#include "access/file_validator.h"
#include "access/string_conversion.h"
#include "host/file_io.h"
#include "host/qorx.h"
#include "restore/sld_display_list.h"

// Exits with 2 for a wrong number of arguments, 1 when the document or a sheet cannot be restored,
// and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::wstring path = QorPathFromNative(argv[1]);

    CSWFileValidator validator(path);
    const bool isDrawing = validator.Validate() && validator.GetFileType() == eSWFileDrawing;
    const std::wstring converted = validator.GetSolidWorks2015DocFile();

    qorx host;  // operations that stay null are not called
    // The generic parameters swallow the rest of the host's arguments, as only the text is wanted.
    host.QORX_DrawText = [](unsigned, const wchar_t*, const tagQOR_Point*, const tagQOR_Point*, const wchar_t* text,
                            auto...) { std::cout << wstring2string(text) << '\n'; };

    CSLDDisplayList document(/*handle=*/1, &host, converted.empty() ? path : converted, path);
    long version = 0;
    int sheets = 0;
    int result = kNotADocument;
    // The scan supplies the number of sheets and the version for the loop below. Without a
    // drawing, `result` keeps its initial value and the loop does not run.
    if (isDrawing) result = document.Restore(/*scanOnly=*/1, nullptr, nullptr, 0, &sheets, version, 0, nullptr);
    for (int page = 1; page <= sheets && result == kRestored; ++page) {
        result = document.Restore(/*scanOnly=*/0, nullptr, nullptr, page, nullptr, version, /*want3D=*/0, nullptr);
    }

    // The converted copy is read by the restores above, so it is deleted after the last of them.
    if (!converted.empty()) QorUnlinkW(converted.c_str());
    return result == kRestored ? 0 : 1;
}
