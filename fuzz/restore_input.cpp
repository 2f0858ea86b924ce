#include "fuzz/restore_input.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace fuzz {
namespace {

constexpr std::string_view kSeparator = "\n#stream ";
constexpr const char* kClassNames[RestoreInput::kKindCount] = {"moPart_c", "moAssembly_c", "moRouteAssembly_c",
                                                               "moDrawing_c"};
/// A little beyond the newest, so that few inputs are turned away for their version.
constexpr std::uint16_t kVersionCount = 9100;
constexpr std::uint8_t kFaultCount = 4;

/// Takes what precedes `end` out of `text`, and `end` too.
std::string_view TakeUntil(std::string_view& text, std::string_view end) {
    // Without `end`, `find` gives `npos` and all of `text` is taken. The sum below is then larger
    // than `text`, and the minimum empties it instead of running past its end.
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(text.size(), taken.size() + end.size()));
    return taken;
}

}  // namespace

RestoreInput RestoreInput::FromBytes(std::span<const std::uint8_t> bytes) {
    RestoreInput input;
    if (bytes.size() < sizeof(Head)) return input;
    std::memcpy(&input.head, bytes.data(), sizeof(Head));
    // Versions up to 9099 stay as they are, and 9100 becomes 0.
    input.head.version %= kVersionCount;
    input.head.kind %= kKindCount;
    input.head.fault %= kFaultCount;

    std::string_view rest(reinterpret_cast<const char*>(bytes.data()) + sizeof(Head), bytes.size() - sizeof(Head));
    // The first call drops whatever stands before the first separator.
    for (TakeUntil(rest, kSeparator); !rest.empty();) {
        std::string_view content = TakeUntil(rest, kSeparator);
        // A stream without a line break is all name and has no content.
        const std::string_view name = TakeUntil(content, "\n");
        input.streams.emplace_back(std::wstring(name.begin(), name.end()),
                                   support::Bytes(content.begin(), content.end()));
    }
    return input;
}

support::Bytes RestoreInput::ToBytes() const {
    support::Bytes bytes(sizeof head);
    std::memcpy(bytes.data(), &head, sizeof head);
    for (const auto& [name, content] : streams) {
        bytes.insert(bytes.end(), kSeparator.begin(), kSeparator.end());
        // A name keeps only the low byte of each unit, which is all that `FromBytes` can give
        // back.
        for (const wchar_t unit : name) bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back('\n');
        bytes.insert(bytes.end(), content.begin(), content.end());
    }
    return bytes;
}

support::Document RestoreInput::ToDocument() const {
    support::Document document = support::MakeDocument(kClassNames[head.kind], head.version);
    for (const auto& [name, content] : streams) {
        document.streams.emplace_back(name, name.ends_with(L"__ZLB") ? support::ZlibBlocks(content) : content);
    }
    return document;
}

}  // namespace fuzz
