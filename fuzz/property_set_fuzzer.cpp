// The input is a document's summary stream.

#include "access/file_properties.h"
#include "access/string_conversion.h"
#include "fuzz/harness.h"

void fuzz::Run(Input input) {
    constexpr long kVersion = 9000;
    const std::wstring path = WriteInput(input);
    QorProperties properties;
    const bool found = CSolidWorksFileProperties(path.c_str()).GetProperties(properties, kVersion);
    // False with no properties is a normal result for a damaged stream; only a disagreement
    // between the two ends the process.
    Require(found == !properties.empty(), "the result says whether there are properties");
    for (const auto& [name, value] : properties) {
        // The pointer form of `any_cast` gives null for another type instead of throwing, so a
        // wrong type reaches `Require`.
        const auto* const text = boost::any_cast<std::string>(&value);
        Require(text != nullptr, "a value is text");
        Require(!string2wstring(name).empty() && !string2wstring(*text).empty(), "names and values convert");
    }
}
