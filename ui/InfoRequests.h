#pragma once
// Where the information variants of the lists send a clicked object: the
// document's information operation of its kind, with the window class to
// open. One of the dialog framework's services (ui/UiServices.h).
class CGameObject;

class CInfoRequests {
 public:
  virtual ~CInfoRequests() = default;
  virtual void RequestInfo(int typeCode, CGameObject* object, const char* windowClass) = 0;
};

// The active game document answers (nothing without one).
CInfoRequests& DocumentInfoRequests();
