#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace support {

/// The entries of the corpus's expected.json, by file name.
inline nlohmann::json ReadExpectedReports(const std::filesystem::path& corpus) {
    return nlohmann::json::parse(std::ifstream(corpus / "expected.json"));
}

/// Compares a report with an entry of expected.json. A key that the entry lacks is not compared, lengths agree within
/// a micrometre, and the report may hold more texts than the entry; everything else is equal.
class ReportComparison {
public:
    ReportComparison(const nlohmann::json& report, const nlohmann::json& expected) { Compare(report, expected, ""); }

    /// One line each; none when the report agrees.
    const std::vector<std::string>& Differences() const { return m_differences; }

private:
    static constexpr double kLengthTolerance = 1e-6;

    static std::string Stripped(const std::string& text) {
        constexpr const char* kBlanks = " \t\r\n";
        const std::size_t first = text.find_first_not_of(kBlanks);
        return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    }

    static bool Agree(const nlohmann::json& actual, const nlohmann::json& expected) {
        if (!expected.is_number_float() || !actual.is_number()) return actual == expected;
        return std::abs(actual.get<double>() - expected.get<double>()) <= kLengthTolerance;
    }

    void Compare(const nlohmann::json& actual, const nlohmann::json& expected, const std::string& where) {
        if (expected.is_object()) {
            for (const auto& member : expected.items()) {
                const bool present = actual.contains(member.key());
                Compare(present ? actual[member.key()] : nlohmann::json(), member.value(), where + "/" + member.key());
            }
        } else if (expected.is_array() && where.ends_with("/texts")) {
            CompareTexts(actual, expected, where);
        } else if (expected.is_array() && actual.is_array() && actual.size() == expected.size()) {
            for (std::size_t index = 0; index < expected.size(); ++index) {
                Compare(actual[index], expected[index], where + "/" + std::to_string(index));
            }
        } else if (!Agree(actual, expected)) {
            m_differences.push_back(where + " is " + actual.dump() + ", not " + expected.dump());
        }
    }

    void CompareTexts(const nlohmann::json& actual, const nlohmann::json& expected, const std::string& where) {
        std::set<std::string> texts;
        for (const nlohmann::json& text : actual) texts.insert(Stripped(text.get<std::string>()));
        for (const nlohmann::json& text : expected) {
            if (!texts.contains(Stripped(text.get<std::string>())))
                m_differences.push_back(where + " lacks " + text.dump());
        }
    }

    std::vector<std::string> m_differences;
};

}  // namespace support
