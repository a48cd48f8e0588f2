/*
 * Links the registered run-time classes into one list and answers questions of type, name and
 * creation. An AFX_CLASSINIT object puts its class at the head of the list during static
 * initialisation, so FromName, and Load through it, can find a class once that constructor has
 * run. IsKindOf follows the other chain, from the object's own class up through m_pBaseClass.
 */
#include "platform/framework/Object.h"
#include "platform/framework/Archive.h"

#include <cstring>

namespace {
CRuntimeClass*& FirstClass() {
    // A function-local static is ready whichever source file's registration runs first.
    static CRuntimeClass* s_pFirstClass = nullptr;
    return s_pFirstClass;
}
}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF,
                                       nullptr,   nullptr,         nullptr};
static const AFX_CLASSINIT _init_CObject(&CObject::classCObject);

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
    pNewClass->m_pNextClass = FirstClass();
    FirstClass() = pNewClass;
}

CObject* CRuntimeClass::CreateObject() { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass)
        if (p == pBaseClass) return TRUE;
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
    for (CRuntimeClass* p = FirstClass(); p; p = p->m_pNextClass)
        if (strcmp(p->m_lpszClassName, lpszClassName) == 0) return p;
    return nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const {
    const WORD nLen = static_cast<WORD>(strlen(m_lpszClassName));
    // The flag bit is not stored: 0x80000002 is written as 2.
    ar << static_cast<WORD>(m_wSchema & ~VERSIONABLE_SCHEMA);
    ar << nLen;
    ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum) {
    // Class names are short; a longer one marks a foreign file.
    constexpr UINT kMaxName = 64;
    WORD wSchema = 0;
    WORD nLen = 0;
    char szClassName[kMaxName];
    if (ar.Read(&wSchema, sizeof wSchema) != sizeof wSchema) return nullptr;
    if (ar.Read(&nLen, sizeof nLen) != sizeof nLen) return nullptr;
    // At most 63 characters pass, which leaves room for the terminator added below; a class with a
    // longer name could be stored but not loaded.
    if (nLen >= kMaxName || ar.Read(szClassName, nLen) != nLen) return nullptr;
    szClassName[nLen] = '\0';
    CRuntimeClass* pClass = FromName(szClassName);
    // The schema is handed out only on success; after a null result the caller's variable is
    // unchanged.
    if (pClass && pwSchemaNum) *pwSchemaNum = wSchema;
    return pClass;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

void CObject::Serialize(CArchive&) {}
