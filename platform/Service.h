#pragma once
// A service a part of the game's services must be given (world/Services.h
// tells the pattern). It sits in the platform, the lowest library with a part.

// Built only from a reference, never null.
template <class Interface>
class Service {
 public:
  // Not explicit: a part is written as {.siegeScreen = GameSiegeScreen()}.
  Service(Interface& service) : m_service(&service) {}
  Interface* operator->() const { return m_service; }
  Interface& operator*() const { return *m_service; }
  Interface* Get() const { return m_service; }

 private:
  Interface* m_service;
};
