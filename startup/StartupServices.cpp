#include "startup/StartupServices.h"

CStartupServices& StartupServices() {
  CStartupServices* startup = Services().startup;
  if (!startup) MissingServicePart("startup services");
  return *startup;
}

CStartupCampaign& NoStartupCampaign() {
  class CNone final : public CStartupCampaign {
   public:
    CTask* Make(CTask*) override { return nullptr; }
  };
  static CNone campaign;
  return campaign;
}

CStartupServices HeadlessStartupServices() { return {.campaign = NoStartupCampaign()}; }
