#pragma once
// A twin put in a part of the services for a while (tests/support/
// TestServices.h), for the tests of every library that has a part.
#include <type_traits>

#include "platform/Service.h"

// The twin in a part's place for the object's life.
template <class Interface>
class CUseTwin {
 public:
  CUseTwin(Service<Interface>& slot, std::type_identity_t<Interface>& twin) : m_slot(slot), m_before(slot) {
    m_slot = Service<Interface>(twin);
  }
  ~CUseTwin() { m_slot = m_before; }
  CUseTwin(const CUseTwin&) = delete;
  CUseTwin& operator=(const CUseTwin&) = delete;

 private:
  Service<Interface>& m_slot;
  Service<Interface> m_before;
};
