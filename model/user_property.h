#pragma once

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "access/archive/archive_strings.h"
#include "access/archive/object.h"

struct moUserPropertyValue {
    void Read(fakemfc::CArchive& archive);

    /// 0 a float, 1 an int, 2 a string; any other type has the value 0.
    std::int32_t type = 0;
    std::variant<std::int32_t, float, fakemfc::CString> value;
};

/// The typed values that a user can attach to a material or a light.
class moUserProperty_c : public fakemfc::CObject {
public:
    using Values = std::vector<moUserPropertyValue>;

    void ReadValues(fakemfc::CArchive& archive);
    void AddValue(moUserPropertyValue value) { m_values.push_back(std::move(value)); }
    void ClearValues() { m_values.clear(); }
    const Values& GetValues() const { return m_values; }
    void SetValues(Values values) { m_values = std::move(values); }

private:
    Values m_values;
};
