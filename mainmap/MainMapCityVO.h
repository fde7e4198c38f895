#pragma once
// The town pictures of the main map: one layer each (fields, palace,
// residences, shops, gates, tower, season, panorama) bound to the shown
// city, choosing its picture from the city's values and the season.
#include "engine/VisualObject.h"

class CBushou;
class CToshi;

// 0 up to 300, 1 up to 600, 2 above.
int GetDevelopmentBand(int value);
// The climate zone (0-2) of the city's province, -1 for none.
int GetToshiClimateZone(const CToshi* city);
extern const int MainMapClimateZones[18];

class CMainMapVO : public CVisualObject {
  DECLARE_DYNCREATE(CMainMapVO)
 public:
  CMainMapVO() = default;
  // A new picture for the layer, or null.
  virtual CDIB* GetPicture() { return nullptr; }
  virtual int GetPictureId() { return -1; }
  void Place(int x, int y, int depth);
  void SetToshi(CToshi* city);
  void Refresh();

 protected:
  CToshi* m_city = nullptr;
};

// Pictures by image id; -1: none.
class CMainMapPictureVO : public CMainMapVO {
  DECLARE_DYNCREATE(CMainMapPictureVO)
 public:
  CDIB* GetPicture() override;
};

#define TAVO_MAINMAP_LAYER(Name)        \
  class Name : public CMainMapPictureVO { \
    DECLARE_DYNCREATE(Name)             \
   public:                              \
    int GetPictureId() override;        \
  };
TAVO_MAINMAP_LAYER(CMainMapTahataVO)
TAVO_MAINMAP_LAYER(CMainMapJuukyo2VO)
TAVO_MAINMAP_LAYER(CMainMapShoutenVO)
TAVO_MAINMAP_LAYER(CMainMapRouVO)
TAVO_MAINMAP_LAYER(CMainMapSeasonVO)
TAVO_MAINMAP_LAYER(CMainMapPanoramaVO)
#undef TAVO_MAINMAP_LAYER

class CMainMapKyuudenVO : public CMainMapPictureVO {
  DECLARE_DYNCREATE(CMainMapKyuudenVO)
 public:
  int GetPictureId() override;
  int m_variant = 0;
};
class CMainMapJuukyoVO : public CMainMapPictureVO {
  DECLARE_DYNCREATE(CMainMapJuukyoVO)
 public:
  int GetPictureId() override;
  CBushou* m_officer = nullptr;
};
class CMainMapMonVO : public CMainMapPictureVO {
  DECLARE_DYNCREATE(CMainMapMonVO)
 public:
  int GetPictureId() override;
  int m_gate = 0;
};

// The layer of the main map view's town (0 fields .. 11 panorama) with its
// argument (palace variant, gate number), bound to the city.
CMainMapVO* MakeMainMapVO(int layer, int arg, CToshi* city, CBushou* officer);
