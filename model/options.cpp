/*
 * Defines the special members out of line and appends groups in call order, keeping repeated names
 * or ids.
 */
#include "model/options.h"

CSLDOptions::CSLDOptions() = default;
CSLDOptions::CSLDOptions(const CSLDOptions& other) = default;
CSLDOptions& CSLDOptions::operator=(const CSLDOptions& other) = default;
CSLDOptions::~CSLDOptions() = default;

void CSLDOptions::AddGroup(const mek::BasicString<wchar_t>& name, long id) {
    groups.push_back({name, id});
}
