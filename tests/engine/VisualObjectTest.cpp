// Visual objects report every visible change to their owner; lists keep
// them in depth order and answer hit tests and searches.
#include <gtest/gtest.h>

#include <vector>

#include "engine/VisualObject.h"
#include "tests/support/VisualTestUtil.h"

namespace {
using namespace votest;

std::vector<int> Depths(CVisualObjectList& list) {
  std::vector<int> out;
  for (POSITION p = list.GetHeadPosition(); p;) out.push_back(list.GetNext(p)->GetZ());
  return out;
}

TEST(VisualObject, ReportsMovesDepthsAndPictures) {
  CRecordingNotify owner;
  CVisualObject o;
  o.SetOwner(&owner, 77);
  o.SetPosition(0, 0);    // same place: nothing
  o.SetPosition(10, 20);  // no image: two empty rectangles
  ASSERT_EQ(owner.reports.size(), 1u);
  EXPECT_EQ(owner.reports[0].code, kVOMoved);
  EXPECT_EQ(owner.reports[0].ownerKey, 77);
  EXPECT_EQ(owner.reports[0].rect, CRect(0, 0, 0, 0));
  EXPECT_EQ(owner.reports[0].newRect, CRect(10, 20, 10, 20));

  o.SetImage(Solid(8, 6, RGB(255, 0, 0)));
  EXPECT_EQ(owner.reports.back().code, kVOPictureChanged);
  EXPECT_EQ(owner.reports.back().rect, CRect(10, 20, 18, 26));
  EXPECT_EQ(o.GetPhase(), CVisualObject::kNoPhase);

  owner.reports.clear();
  o.SetZ(0);  // unchanged depth
  EXPECT_TRUE(owner.reports.empty());
  o.SetZ(-1);  // hidden objects still report
  ASSERT_EQ(owner.reports.size(), 1u);
  EXPECT_EQ(owner.reports[0].code, kVODepthChanged);

  CDIB* image = o.DetachImage();
  EXPECT_EQ(owner.reports.back().rect, CRect(10, 20, 18, 26));  // reported while still set
  EXPECT_EQ(o.GetImage(), nullptr);
  image->Release();

  // Without an owner nothing is reported; keys and flags never report.
  CVisualObject quiet;
  quiet.SetKey(3, 4);
  int second = 0;
  EXPECT_EQ(quiet.GetKey(&second), 3);
  EXPECT_EQ(second, 4);
}

TEST(VisualObject, ReplacingTheImageReleasesTheOldOne) {
  CVisualObject o;
  CDIB* a = Solid(2, 2, 0);
  a->AddRef();  // ours, to watch it
  o.SetImage(a);
  EXPECT_EQ(a->GetRefCount(), 2);
  o.SetImage(a);  // the same image keeps its one reference
  EXPECT_EQ(a->GetRefCount(), 2);
  o.SetImage(Solid(3, 3, 0));
  EXPECT_EQ(a->GetRefCount(), 1);
  o.SetImage(nullptr);  // refused: the picture stays
  EXPECT_NE(o.GetImage(), nullptr);
  a->Release();
}

TEST(VisualObject, PhasesStepWrapAndReportOnlyForPhasedImages) {
  CRecordingNotify owner;
  CVisualObject o;
  o.SetOwner(&owner, 0);
  CPhasedSprite* s = Phased(4, 4, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)});
  o.SetImage(s);
  EXPECT_EQ(o.GetPhase(), 0);
  o.SetPhase(3);
  owner.reports.clear();
  o.SetPhase(-1);  // 3 of 4 wraps to 0
  EXPECT_EQ(o.GetPhase(), 0);
  EXPECT_EQ(s->GetPhase(), 0);
  ASSERT_EQ(owner.reports.size(), 1u);  // same rectangle: one report
  EXPECT_EQ(owner.reports[0].code, kVOPictureChanged);

  CVisualObject plain;
  plain.SetOwner(&owner, 0);
  plain.SetImage(Solid(4, 4, 0));
  owner.reports.clear();
  plain.SetPhase(5);  // stored, but an image without phases shows nothing new
  EXPECT_EQ(plain.GetPhase(), 5);
  EXPECT_TRUE(owner.reports.empty());

  CVisualObject none;
  none.SetPhase(2);  // without an image nothing happens
  EXPECT_EQ(none.GetPhase(), CVisualObject::kNoPhase);
}

TEST(VisualObject, DrawsItsOwnPhaseClippedAndMovedToTheOrigin) {
  CDIB* target = Solid(10, 10, 0);
  CPhasedSprite* s = Phased(4, 4, {RGB(255, 0, 0), RGB(0, 255, 0)});
  s->AddRef();
  CVisualObject a, b;
  a.SetImage(s);
  s->AddRef();
  b.SetImage(s);  // one picture shared by two objects
  b.SetPhase(1);
  a.SetPosition(100, 100);
  b.SetPosition(104, 100);
  const RECT origin{100, 100, 110, 110};
  const RECT clip{101, 100, 106, 110};
  a.Draw(target, &clip, &origin);
  b.Draw(target, &clip, &origin);
  EXPECT_EQ(PixelAt(target, 0, 0), 0);  // left of the clip
  EXPECT_EQ(PixelAt(target, 1, 0), To555(RGB(255, 0, 0)));
  EXPECT_EQ(PixelAt(target, 4, 3), To555(RGB(0, 255, 0)));
  EXPECT_EQ(PixelAt(target, 6, 0), 0);  // right of the clip
  b.SetZ(-1);
  target->Fill(0);
  b.Draw(target, nullptr, &origin);  // hidden: not drawn
  EXPECT_EQ(PixelAt(target, 4, 0), 0);
  s->Release();
  target->Release();
}

TEST(VisualObjectList, KeepsDepthOrderAndBindsOwners) {
  CRecordingNotify owner;
  CVisualObjectList list;
  list.SetOwner(&owner);
  list.SetKey(5);
  auto* first = new CVisualObject;
  auto* second = new CVisualObject;
  auto* low = new CVisualObject;
  first->SetZ(5);
  second->SetZ(5);
  low->SetZ(3);
  list.Add(first);
  list.Add(second);
  list.Add(low);
  EXPECT_EQ(Depths(list), (std::vector<int>{3, 5, 5}));
  POSITION p = list.GetHeadPosition();
  list.GetNext(p);
  EXPECT_EQ(list.GetNext(p), first);
  EXPECT_EQ(list.GetNext(p), second);
  EXPECT_EQ(first->GetOwner(), &owner);
  EXPECT_EQ(first->GetOwnerKey(), 5);
  EXPECT_EQ(owner.reports.size(), 3u);  // one picture report per add

  // A depth change re-sorts through Reorder.
  low->SetZ(9);
  list.Reorder(low);
  EXPECT_EQ(list.GetTail(), low);

  // Removing without deleting unbinds; an object of another list is refused.
  CVisualObjectList other;
  auto* stranger = new CVisualObject;
  other.Add(stranger);
  EXPECT_EQ(list.Remove(stranger, false), nullptr);
  EXPECT_EQ(other.GetCount(), 1);
  EXPECT_EQ(list.Remove(second, false), second);
  EXPECT_EQ(second->GetOwner(), nullptr);
  EXPECT_EQ(second->GetOwnerKey(), 5);
  delete second;
  owner.reports.clear();
  list.RemoveAll(true);
  EXPECT_EQ(owner.reports.size(), 2u);
  EXPECT_TRUE(list.IsEmpty());
  other.RemoveAll(true);
}

TEST(VisualObjectList, HitTestsSkipHiddenAndDeepObjectsButHitTestAllDoesNot) {
  CVisualObjectList list;
  auto make = [&](int z, COLORREF c, RECT hole) {
    auto* o = new CVisualObject;
    o->SetZ(z);
    o->SetImage(SpriteWithHole(10, 10, c, hole));
    list.Add(o);
    return o;
  };
  CVisualObject* back = make(1, RGB(255, 0, 0), RECT{0, 0, 0, 0});
  CVisualObject* front = make(2, RGB(0, 255, 0), RECT{0, 0, 5, 5});  // transparent top-left
  CVisualObject* hidden = make(-1, RGB(0, 0, 255), RECT{0, 0, 0, 0});
  EXPECT_EQ(list.HitTest(7, 7, nullptr), front);
  EXPECT_EQ(list.HitTest(2, 2, nullptr), back);  // through the transparent pixels
  const int one = 1;
  EXPECT_EQ(list.HitTest(7, 7, &one), back);
  EXPECT_EQ(list.HitTest(20, 20, nullptr), nullptr);

  CObList all;
  CVisualObject earlier;
  all.AddTail(static_cast<CObject*>(&earlier));  // what was there stays last
  EXPECT_TRUE(list.HitTestAll(&all, 7, 7, nullptr));
  ASSERT_EQ(all.GetCount(), 4);
  POSITION p = all.GetHeadPosition();
  EXPECT_EQ(all.GetNext(p), hidden);  // back to front, hidden ones included
  EXPECT_EQ(all.GetNext(p), back);
  EXPECT_EQ(all.GetNext(p), front);
  list.RemoveAll(true);
}

TEST(VisualObjectList, FindsByKeyAndByFlags) {
  CVisualObjectList list;
  struct Spec {
    int k1, k2;
    DWORD flags;
  };
  const Spec specs[] = {{8, 1, 0x1}, {8, 2, 0x3}, {9, 1, 0x2}, {8, 1, 0x0}};
  std::vector<CVisualObject*> objects;
  for (const Spec& s : specs) {
    auto* o = new CVisualObject;
    o->SetKey(s.k1, s.k2);
    o->SetFlags(s.flags);
    list.Add(o);
    objects.push_back(o);
  }
  auto count = [&](auto find) {
    CObList r;
    find(r);
    return r.GetCount();
  };
  EXPECT_EQ(count([&](CObList& r) { list.FindByKey(&r, 8, 0); }), 3);  // any second key
  EXPECT_EQ(count([&](CObList& r) { list.FindByKey(&r, 8, 1); }), 2);
  EXPECT_EQ(count([&](CObList& r) { list.FindByKey(&r, 7, 0); }), 0);
  const struct {
    int mode;
    int expected;
  } modes[] = {{1, 3}, {2, 1}, {3, 1}, {4, 3}, {0, 0}, {5, 0}};
  for (const auto& m : modes)
    EXPECT_EQ(count([&](CObList& r) { list.FindByFlags(&r, 0x3, m.mode); }), m.expected) << "mode " << m.mode;
  list.RemoveAll(true);
}

}  // namespace
