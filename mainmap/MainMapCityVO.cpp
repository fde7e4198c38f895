/*
 * Turns a city's values, its owner and the season into image ids, and builds the visual object for
 * each layer of the town. MakeMainMapVO creates an object and binds its city; Place then loads the
 * picture through Refresh, which asks the layer's GetPictureId for an id and makes a sprite from
 * it. A picture is chosen only at that moment, so a later change of city, values or season shows
 * only after another Refresh.
 */
#include "mainmap/MainMapCityVO.h"

#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

// Creation by class info needs default constructors, so variant, gate and officer are set as
// fields afterwards.
IMPLEMENT_DYNCREATE(CMainMapVO, CVisualObject)
IMPLEMENT_DYNCREATE(CMainMapPictureVO, CMainMapVO)
IMPLEMENT_DYNCREATE(CMainMapTahataVO, CMainMapPictureVO)
IMPLEMENT_DYNCREATE(CMainMapKyuudenVO, CMainMapPictureVO)
IMPLEMENT_DYNCREATE(CMainMapJuukyoVO, CMainMapPictureVO)
IMPLEMENT_DYNCREATE(CMainMapJuukyo2VO, CMainMapPictureVO)
IMPLEMENT_DYNCREATE(CMainMapShoutenVO, CMainMapPictureVO)
IMPLEMENT_DYNCREATE(CMainMapMonVO, CMainMapPictureVO)
IMPLEMENT_DYNCREATE(CMainMapRouVO, CMainMapPictureVO)
IMPLEMENT_DYNCREATE(CMainMapSeasonVO, CMainMapPictureVO)
IMPLEMENT_DYNCREATE(CMainMapPanoramaVO, CMainMapPictureVO)

const int MainMapClimateZones[18] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 2, 2, 1, 2, 2, 2, 2};

namespace {

// A real image id, not -1: Refresh keeps the old picture when it gets none, so an empty layer must
// return this to clear it.
constexpr int kBlank = 656;
// By city id: 0 for no panorama, 1 or 2 for one of the season's two pictures.
constexpr int kPanorama[54] = {2, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0,
                               0, 0, 0, 0, 2, 0, 0, 0, 1, 1, 2, 2, 0, 2, 1, 1, 0, 1, 1, 2, 2, 2, 2, 2, 0, 2, 2};

// The mask keeps the result in 0-3; without a valid record it is 0.
int Season() {
  CTavoDoc* doc = GetActiveTavoDoc();
  CGameData* data = doc ? doc->GetGameData() : nullptr;
  CGameRecord* r = data ? data->GetGameRecord() : nullptr;
  return IsValidGameRecord(r) ? r->GetSeason() & 3 : 0;
}

// Turns -1 into 0 so that the result can index the tables.
int Zone(const CToshi* c) {
  const int z = GetToshiClimateZone(c);
  return z < 0 ? 0 : z;
}

// An unowned city is refused first, even if it still names a force.
bool IsRulerSeat(const CToshi* c) {
  CKunshu* owner = c->GetKunshu();
  if (!IsValidKunshu(owner) || c->IsUnowned()) return false;
  CBushou* ruler = owner->GetRuler();
  return IsValidBushou(ruler) && ruler->GetToshi() == c;
}

}  // namespace

int GetDevelopmentBand(int value) { return value <= 300 ? 0 : value <= 600 ? 1 : 2; }

int GetToshiClimateZone(const CToshi* city) {
  if (!IsValidToshi(city)) return -1;
  const CShuu* shuu = city->GetShuu();
  if (!IsValidShuu(shuu)) return -1;
  const int i = shuu->GetId();
  return i >= 0 && i < 18 ? MainMapClimateZones[i] : -1;
}

// The city must be set before this, since Refresh chooses the picture from it.
void CMainMapVO::Place(int x, int y, int depth) {
  Refresh();
  SetToshi(m_city);
  SetPosition(x, y);
  SetZ(depth);
  SetFlags(0x80000001);
}

// Key 8 carries the city's id; the picture itself is not reloaded here.
void CMainMapVO::SetToshi(CToshi* city) {
  m_city = city;
  SetKey(8, IsValidToshi(city) ? city->GetId() : -1);
}

// The old image is released only once a new one is in hand.
void CMainMapVO::Refresh() {
  CDIB* picture = GetPicture();
  if (!picture) return;
  if (CDIB* old = DetachImage()) old->Release();
  SetImage(picture);
}

CDIB* CMainMapPictureVO::GetPicture() {
  const int id = GetPictureId();
  return id < 0 ? nullptr : CreateImageSprite(id, true, kOwnPalette);
}

// Each season takes five ids from 586: two here, two for the panorama, one for the season layer.
// Season 2 with development 700 gives 586 + 10 + 1 = 597.
int CMainMapTahataVO::GetPictureId() {
  if (!IsValidToshi(m_city)) return kBlank;
  const int band = GetDevelopmentBand(m_city->GetDevelopment());
  if (band == 0) return kBlank;
  return 586 + 5 * Season() + (band == 2 ? 1 : 0);
}

// Zone 1, ruler's seat, variant set: 667 + 1 = 668.
int CMainMapKyuudenVO::GetPictureId() {
  if (!IsValidToshi(m_city)) return kBlank;
  static constexpr int kIds[3][3] = {{635, 652, 644}, {658, 667, 663}, {672, 681, 677}};
  const int kind = m_city->IsUnowned() ? 0 : IsRulerSeat(m_city) ? 1 : 2;
  return kIds[Zone(m_city)][kind] + (m_variant ? 1 : 0);
}

// The officer's status decides only while he is in this city; otherwise the city's ownership does.
int CMainMapJuukyoVO::GetPictureId() {
  if (!IsValidToshi(m_city)) return kBlank;
  static constexpr int kSeat[3] = {651, 666, 680}, kFree[3] = {634, 657, 671}, kOther[3] = {643, 662, 676};
  const int z = Zone(m_city);
  if (IsValidBushou(m_officer) && m_officer->GetToshi() == m_city) {
    const int status = m_officer->GetStatus();
    return status == 0 ? kSeat[z] : status == 4 ? kFree[z] : kOther[z];
  }
  if (IsRulerSeat(m_city)) return kSeat[z];
  if (m_city->IsUnowned()) return kFree[z];
  return kOther[z];
}

int CMainMapJuukyo2VO::GetPictureId() {
  if (!IsValidToshi(m_city)) return kBlank;
  const int p = m_city->GetPopulation();
  return p <= 300000 ? kBlank : p <= 600000 ? 639 : 647;
}

// Zone 2 with commerce 450 (band 1) gives 679.
int CMainMapShoutenVO::GetPictureId() {
  if (!IsValidToshi(m_city)) return kBlank;
  static constexpr int kIds[3][3] = {{638, 646, 655}, {661, 665, 670}, {675, 679, 684}};
  return kIds[Zone(m_city)][GetDevelopmentBand(m_city->GetCommerce())];
}

// The gate is checked because it indexes the table unaltered.
int CMainMapMonVO::GetPictureId() {
  if (!IsValidToshi(m_city) || m_gate < 0 || m_gate > 2) return kBlank;
  static constexpr int kIds[3][3] = {{631, 632, 633}, {640, 641, 642}, {648, 649, 650}};
  return kIds[GetDevelopmentBand(m_city->GetDefence())][m_gate];
}

int CMainMapRouVO::GetPictureId() {
  if (!IsValidToshi(m_city)) return kBlank;
  static constexpr int kIds[3][2] = {{637, 654}, {660, 669}, {674, 683}};
  return kIds[Zone(m_city)][m_city->GetDefence() > 600 ? 1 : 0];
}

int CMainMapSeasonVO::GetPictureId() {
  const int s = Season();
  // Zone 2 replaces 605 by 606 in season 3.
  if (s == 3 && GetToshiClimateZone(m_city) == 2) return 606;
  return 590 + 5 * s;
}

int CMainMapPanoramaVO::GetPictureId() {
  if (!IsValidToshi(m_city)) return kBlank;
  const int i = m_city->GetId();
  const int kind = i >= 0 && i < 54 ? kPanorama[i] : 0;
  if (kind == 0) return kBlank;
  // Season 1, kind 2: 588 + 5 + 1 = 594.
  return 588 + 5 * Season() + (kind - 1);
}

// The object comes back without a picture until Place or Refresh; an unknown layer gives null.
CMainMapVO* MakeMainMapVO(int layer, int arg, CToshi* city, CBushou* officer) {
  CMainMapVO* o = nullptr;
  switch (layer) {
    case 0:
      o = new CMainMapTahataVO;
      break;
    case 1:
    case 2: {
      auto* k = new CMainMapKyuudenVO;
      k->m_variant = arg ? 1 : 0;
      o = k;
      break;
    }
    case 3: {
      auto* j = new CMainMapJuukyoVO;
      j->m_officer = officer;
      o = j;
      break;
    }
    case 4:
      o = new CMainMapJuukyo2VO;
      break;
    case 5:
      o = new CMainMapShoutenVO;
      break;
    case 6:
    case 7:
    case 8: {
      auto* m = new CMainMapMonVO;
      m->m_gate = arg;
      o = m;
      break;
    }
    case 9:
      o = new CMainMapRouVO;
      break;
    case 10:
      o = new CMainMapSeasonVO;
      break;
    case 11:
      o = new CMainMapPanoramaVO;
      break;
    default:
      return nullptr;
  }
  o->SetToshi(city);
  return o;
}
