#pragma once
// Root of every entity of the world, of the game-data container and of every
// task: it carries only the type code and the root validity test. It sits in
// the engine so that the message layer's parameter objects share it with the
// world's entities: one type code and one validity test serve both.

class CTypedObject {
 public:
  virtual ~CTypedObject() = default;
  // Entity kinds answer their own code; tasks and the container keep -2.
  virtual int GetTypeCode() const { return -2; }
  // -1 is the code under which the root test fails.
  virtual bool IsValid() const { return GetTypeCode() != -1; }
};
