#include "platform/temporary_names.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace platform {
namespace {

constexpr std::wstring_view kPrefix = L"drevanox-";
constexpr std::wstring_view kDigits = L"0123456789abcdef";
constexpr std::size_t kDigitsPerWord = 8;
constexpr std::size_t kDigitCount = 4 * kDigitsPerWord;

std::uint32_t RandomWord() {
    // Kept, because setting a device up costs far more than asking it.
    static std::random_device device;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return device();
}

}  // namespace

std::wstring MakeTemporaryName() {
    std::wstring name(kPrefix);
    std::size_t word = 0;
    for (std::size_t i = 0; i < kDigitCount; ++i) {
        word = i % kDigitsPerWord == 0 ? RandomWord() : word / kDigits.size();
        name += kDigits[word % kDigits.size()];
    }
    return name;
}

bool HasTemporaryName(std::wstring_view path) {
    const std::wstring_view name = path.substr(path.find_last_of(L"/\\") + 1);
    const std::wstring_view stem = name.substr(0, name.find(L'.'));
    return stem.size() == kPrefix.size() + kDigitCount && stem.starts_with(kPrefix) &&
           stem.find_first_not_of(kDigits, kPrefix.size()) == std::wstring_view::npos;
}

}  // namespace platform
