#include "events/EventServices.h"

CEventServices& EventServices() {
  CEventServices* events = Services().events;
  if (!events) MissingServicePart("event services");
  return *events;
}
