/*
 * Keeps the process-wide map from class names to factories, and gives objects a base whose
 * `Serialize` takes nothing from the stream unless a class overrides it.
 */
#include "access/archive/object.h"

namespace fakemfc {

CObjectRegister::CObjectRegister(const char* className, Factory factory) {
    Register(className, factory);
}

void CObjectRegister::Register(const char* className, Factory factory) {
    GetRegistry()[className] = factory;
}

CObjectRegister::Registry& CObjectRegister::GetRegistry() {
    static auto* const registry = new Registry;
    return *registry;
}

REGISTER_ARCHIVE_CLASS(CObject);

CObject::~CObject() = default;

void CObject::Serialize(CArchive& /*archive*/) {}

void CObject::Dump(CDumpContext& /*context*/) const {}

}  // namespace fakemfc
