/*
 * Reads a counted list of typed values, each a type number and the payload which that type
 * selects, and appends them to those already held.
 */
#include "model/user_property.h"

#include "access/archive/archive.h"

namespace {

enum ValueType { kFloatValue, kIntValue, kStringValue };

}  // namespace

void moUserPropertyValue::Read(fakemfc::CArchive& archive) {
    archive >> type;
    // A type outside 0 to 2 consumes no payload.
    if (type == kFloatValue) value = archive.Get<float>();
    if (type == kIntValue) value = archive.Get<std::int32_t>();
    if (type == kStringValue) archive >> value.emplace<fakemfc::CString>();
}

void moUserProperty_c::ReadValues(fakemfc::CArchive& archive) {
    for (auto count = archive.ReadIntCount(sizeof(std::int32_t)); count > 0; --count) {
        moUserPropertyValue value;
        archive >> value;
        AddValue(std::move(value));
    }
}
