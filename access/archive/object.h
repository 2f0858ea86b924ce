#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "access/export.h"

namespace fakemfc {

class CArchive;
class CDumpContext;
class CObject;

/// Enters a class in the process-wide registry that turns the class names of an archive into objects.
class CObjectRegister {
public:
    using Factory = CObject* (*)();
    using Registry = std::map<std::string, Factory, std::less<>>;

    CObjectRegister(const char* className, Factory factory);

    /// Replaces the factory of a name that is already there.
    static void Register(const char* className, Factory factory);
    /// Made on first use, so that static initialisers can run in any order, and never destroyed.
    static Registry& GetRegistry();
};

/// The root of every class that an archive can hold.
class DREVANOX_API CObject {
public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject();

    /// Reads the object's fields. Archives only load.
    virtual void Serialize(CArchive& archive);
    void Dump(CDumpContext& context) const;

    /// A new empty object that the caller owns.
    static CObject* CreateObject();
    static const CObjectRegister m_CObjectRegister;
};

}  // namespace fakemfc

/// In a public section of a class that archives name.
#define DECLARE_ARCHIVE_CLASS()              \
    static fakemfc::CObject* CreateObject(); \
    static const fakemfc::CObjectRegister m_CObjectRegister

/// In that class's source file: registers it under its own name.
#define REGISTER_ARCHIVE_CLASS(Class)               \
    fakemfc::CObject* Class::CreateObject() {       \
        return std::make_unique<Class>().release(); \
    }                                               \
    const fakemfc::CObjectRegister Class::m_CObjectRegister(#Class, &Class::CreateObject)
