#pragma once
// The parts of the game's services and the services they hold. A subsystem
// gathers what it calls across a library layer in its part: a struct of
// Service<I> members named after the subsystem (CWarServices), with its
// name for the messages (kPartName). Each part has one slot, found by its
// type; WireGame (wiring/) puts the part there, and code reaches it through
// ServicePart<Part>(), which ends the program naming a part nobody placed.
// It sits in the platform, the lowest library with a part.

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

// The slot of a part: null until a part is placed in it.
template <class Part>
Part*& ServicePartSlot() {
  static Part* slot = nullptr;
  return slot;
}

// Puts the part in its slot (null: takes it out). The caller keeps the part.
template <class Part>
void PlaceServicePart(Part* part) {
  ServicePartSlot<Part>() = part;
}

// Ends the program, saying on standard error which part of the services
// was never wired.
[[noreturn]] void MissingServicePart(const char* part);

// The part as placed; a run that never placed it ends here, named.
template <class Part>
Part& ServicePart() {
  Part* part = ServicePartSlot<Part>();
  if (!part) MissingServicePart(Part::kPartName);
  return *part;
}
