#include "host/fonts.h"

#include <istream>
#include <ostream>
#include <typeinfo>

namespace mek {

FontOptions::~FontOptions() = default;

bool FontOptions::Compare(const FontOptions& other) const {
    return typeid(*this) == typeid(other);
}

bool FontOptions::Save(std::ostream& stream) const {
    return stream.good();
}

bool FontOptions::Restore(std::istream& stream) {
    return stream.good();
}

Font::~Font() = default;

FontManager::~FontManager() = default;

FontSource::~FontSource() = default;

}  // namespace mek
