#pragma once
// CObject and run-time classes: type tests by class record and creation by
// class record, as the game's views, dialogs and documents are created.
#include "platform/win/Types.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* m_pBaseClass;

  // nullptr when the class is not creatable.
  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
  // A class registered under that name (IMPLEMENT_ macros register), or nullptr.
  static CRuntimeClass* FromName(const char* name);
};

// Registers a class for FromName; used by the IMPLEMENT_ macros.
bool AfxRegisterRuntimeClass(CRuntimeClass* cls);

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* cls) const;
  static CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(name) (&name::class##name)

#define DECLARE_DYNAMIC(name) \
 public:                      \
  static CRuntimeClass class##name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name) \
  DECLARE_DYNAMIC(name)         \
  static CObject* CreateObject();

#define TAVO_IMPLEMENT_RUNTIMECLASS(name, base, create)                                         \
  CRuntimeClass name::class##name = {#name, static_cast<int>(sizeof(name)), 0xFFFF, create,     \
                                     RUNTIME_CLASS(base)};                                      \
  CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }                  \
  [[maybe_unused]] static const bool tavo_registered_##name = AfxRegisterRuntimeClass(RUNTIME_CLASS(name));

#define IMPLEMENT_DYNAMIC(name, base) TAVO_IMPLEMENT_RUNTIMECLASS(name, base, nullptr)

#define IMPLEMENT_DYNCREATE(name, base)                  \
  CObject* name::CreateObject() { return new name; }     \
  TAVO_IMPLEMENT_RUNTIMECLASS(name, base, name::CreateObject)

// Down-cast that answers nullptr when the object is not of the class.
inline CObject* AfxDynamicDownCast(const CRuntimeClass* cls, CObject* p) {
  return (p && p->IsKindOf(cls)) ? p : nullptr;
}
#define DYNAMIC_DOWNCAST(cls, p) static_cast<cls*>(AfxDynamicDownCast(RUNTIME_CLASS(cls), (p)))
#define STATIC_DOWNCAST(cls, p) static_cast<cls*>(p)
