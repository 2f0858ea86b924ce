/*
 * Constructors that copy their arguments into two kinds of link record.
 */
#include "host/drawing_records.h"

namespace {

// The kinds for which a link descriptor keeps the caller's range.
bool HasRange(int linkKind) {
    return linkKind == 0 || linkKind == 1;
}

}  // namespace

SLinkRecord::SLinkRecord(int linkKind, const std::wstring& linkLabel, int linkLevel, std::uint8_t linkMark,
                         const std::wstring& linkTarget)
    : kind(linkKind), level(linkLevel), mark(linkMark), label(linkLabel), target(linkTarget) {}

// A null range, or one given for another kind, is replaced by `CQorRange::Empty()`, so `range` is
// set in either case.
CSLDLinkDescriptor::CSLDLinkDescriptor(int linkKind, std::int32_t entity, const std::wstring& linkTarget,
                                       const std::wstring& linkLabel, const CQorRange* linkRange)
    : kind(linkKind),
      entityId(entity),
      range(linkRange != nullptr && HasRange(linkKind) ? *linkRange : CQorRange::Empty()),
      label(linkLabel),
      target(linkTarget) {}
