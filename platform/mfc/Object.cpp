/*
 * Type tests walk the chain of base class records, and creation by name searches a registry that
 * the IMPLEMENT_ macros fill during static initialisation.
 */
#include "platform/mfc/Object.h"

#include <cstring>
#include <vector>

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return TRUE;
  return FALSE;
}

namespace {
// A function-local static exists from its first use, so classes in other source files can register
// whatever order their static initialisers run in.
std::vector<CRuntimeClass*>& Registry() {
  static std::vector<CRuntimeClass*> classes;
  return classes;
}
}  // namespace

bool AfxRegisterRuntimeClass(CRuntimeClass* cls) {
  Registry().push_back(cls);
  return true;
}

CRuntimeClass* CRuntimeClass::FromName(const char* name) {
  if (!name) return nullptr;
  // CObject is never registered by a macro, so its name is answered here.
  if (std::strcmp(name, "CObject") == 0) return &CObject::classCObject;
  for (CRuntimeClass* c : Registry())
    if (std::strcmp(c->m_lpszClassName, name) == 0) return c;
  return nullptr;
}
