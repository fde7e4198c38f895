/*
 * Answers how a city stands to a force's territory from one row of bits per force, kept in the
 * game data and not in the cache object. A query recomputes its row only when the row is marked or
 * the caller asks for it, then reads one word. The recompute sets ownership first, then the
 * border, then tries a change of owner on each border city and compares territory sizes. After
 * owners change, MarkDirty must come before the next plain query, or the old bits are returned.
 */
#include "world/ToshiRelationCache.h"

#include <cstring>

#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {
int g_refCount = 0;
}

CToshiRelationCache::CToshiRelationCache(CGameDocLink* doc) : m_doc(doc) { AddRef(1); }
CToshiRelationCache::~CToshiRelationCache() { Release(1); }

int CToshiRelationCache::AddRef(int n) { return g_refCount += n; }

void CToshiRelationCache::Release(int n) {
  g_refCount -= n;
  if (g_refCount < 0) g_refCount = 0;
}

int CToshiRelationCache::GetRefCount() { return g_refCount; }

CGameData* CToshiRelationCache::Data() const {
  CGameDocLink* doc = m_doc ? m_doc : GetGameDoc();
  return doc ? doc->GetGameData() : nullptr;
}

int CToshiRelationCache::GetBits(const CKunshu* force, const CToshi* city, int recompute) {
  CGameData* data = Data();
  if (!data || !IsValidKunshu(force) || !IsValidToshi(city)) return 0;
  const int f = force->GetId(), c = city->GetId();
  if (f < 0 || f >= kKunshuCount || c < 0 || c >= kToshiCount) return 0;
  std::int32_t* row = data->GetRelationRow(f);
  // Word 0 of a row is its stale mark and city c sits at word 1 + c, so city 0 is read from
  // row[1].
  if (row[0] != 0 || recompute != 0) {
    RecomputeRow(*data, f, row);
    row[0] = 0;
  }
  return row[1 + c];
}

void CToshiRelationCache::MarkDirty(const CKunshu* force) {
  CGameData* data = Data();
  if (!data || !IsValidKunshu(force)) return;
  if (std::int32_t* row = data->GetRelationRow(force->GetId())) row[0] = 1;
}

void CToshiRelationCache::RecomputeRow(CGameData& data, int forceId, std::int32_t* row) const {
  std::int32_t owner[kToshiCount];
  data.GetOwnerTable(owner);
  const std::int32_t* current = data.GetToshiGroups();
  std::int32_t* bits = row + 1;
  // Plain assignment also clears the bits of the last computation; the later passes only add to
  // them.
  for (int i = 0; i < kToshiCount; ++i) bits[i] = owner[i] == forceId ? RELATION_OWN : 0;

  // The border: foreign neighbours of the force's cities, and those cities.
  for (int c = 0; c < kToshiCount; ++c) {
    if (!(bits[c] & RELATION_OWN)) continue;
    CToshi* city = data.GetToshi(c);
    bool border = false;
    for (int s = 0; s < kNeighbourSlots && city->GetNeighbourId(s) >= 0; ++s) {
      CToshi* n = city->GetNeighbour(s);
      if (!IsValidToshi(n) || (bits[n->GetId()] & RELATION_OWN)) continue;
      bits[n->GetId()] |= RELATION_ADJACENT;
      border = true;
    }
    if (border) bits[c] |= RELATION_ADJACENT;
  }

  // Each border city changes hands in thought: to the owner of its first
  // foreign neighbour when the force holds it, else to nobody new.
  std::int32_t assumed[kToshiCount];
  std::int32_t regrouped[kToshiCount];
  for (int c = 0; c < kToshiCount; ++c) {
    if (!(bits[c] & RELATION_ADJACENT)) continue;
    int v = owner[c];
    if (bits[c] & RELATION_OWN) {
      v = -1;
      CToshi* city = data.GetToshi(c);
      for (int s = 0; s < kNeighbourSlots && city->GetNeighbourId(s) >= 0; ++s) {
        CToshi* n = city->GetNeighbour(s);
        if (IsValidToshi(n) && !(bits[n->GetId()] & RELATION_OWN)) {
          v = owner[n->GetId()];
          break;
        }
      }
    }
    // Each trial starts again from the real owners, so one city's assumed change does not carry
    // into the next.
    std::memcpy(assumed, owner, sizeof assumed);
    assumed[c] = v;
    data.ComputeToshiGroups(assumed, regrouped);
    const int h = CountGroup(current, current[c]);
    const int l = CountGroup(regrouped, current[c]);
    const int m = CountGroup(regrouped, regrouped[c]);
    // The city's own departure explains a drop of 1, hence the threshold of 2: a group of 6 left
    // with 5 is no cut, left with 3 it is.
    if (h - l >= 2) bits[c] |= RELATION_CUT;
    if (m - h >= 2) bits[c] |= RELATION_LINK;
  }
}

int CToshiRelationCache::CollectCities(CToshiList& list, const std::int32_t* bits, int mask, int mode) {
  list.RemoveAll();
  if (!bits || (mode != 0 && mode != 1)) return 0;
  for (int i = 0; i < kToshiCount; ++i) {
    // With mask 3, a word of 2 matches in mode 0 but not in mode 1. Mask 0 matches no city in mode
    // 0 and all of them in mode 1.
    const bool match = mode == 0 ? (bits[i] & mask) != 0 : (bits[i] & mask) == mask;
    if (match) list.AddTail(DocToshi(i));
  }
  return list.GetCount();
}

int CToshiRelationCache::CountGroup(const std::int32_t* groups, int value) {
  int n = 0;
  for (int i = 0; groups && i < kToshiCount; ++i)
    if (groups[i] == value) ++n;
  return n;
}
