/*
 * Gives the control tests a parent window that records what its children send it. HostProc turns
 * commands, notifications, draw, measure and scroll messages into Events and appends them to the
 * one log that Log() returns. Tests read that log and also set the switches in it that steer the
 * parent's replies. Events and switches outlast the windows, so a count covers whatever was logged
 * since the last clearing.
 */
#include "tests/platform/CtrlTestSupport.h"

#include <string>

namespace ctrltest {

HostLog& Log() {
  static HostLog log;
  return log;
}

namespace {

LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Event e;
  e.msg = msg;
  switch (msg) {
    case WM_COMMAND:
      e.id = LOWORD(wp);
      e.code = HIWORD(wp);
      Log().events.push_back(e);
      return 0;
    case WM_NOTIFY: {
      auto* hdr = reinterpret_cast<NMHDR*>(lp);
      e.id = static_cast<int>(hdr->idFrom);
      e.code = static_cast<int>(hdr->code);
      // NM_CLICK and NM_DBLCLK come from other controls too, whose data need not be an NMLISTVIEW,
      // so the item fields are read only once the sender's class name proves it a list view.
      if (hdr->code == LVN_ITEMCHANGED || hdr->code == LVN_COLUMNCLICK || hdr->code == LVN_BEGINDRAG ||
          hdr->code == NM_CLICK || hdr->code == NM_DBLCLK) {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(lp);
        char cls[32] = {};
        GetClassName(hdr->hwndFrom, cls, sizeof cls);
        if (std::string(cls) == WC_LISTVIEW) {
          e.item = nm->iItem;
          e.sub = nm->iSubItem;
          e.state = nm->uNewState;
          e.param = nm->lParam;
        }
      }
      if (hdr->code == TVN_SELCHANGED || hdr->code == TVN_ITEMEXPANDED || hdr->code == TVN_BEGINDRAG) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(lp);
        e.param = nm->itemNew.lParam;
        e.state = nm->itemNew.state;
      }
      // Logged before the step below, whose messages may re-enter this procedure, so the key stays
      // ahead of whatever they cause.
      Log().events.push_back(e);
      if (hdr->code == TCN_KEYDOWN && Log().stepTabOnKey) {
        const WORD vk = reinterpret_cast<NMTCKEYDOWN*>(lp)->wVKey;
        // With three tabs and tab 2 selected, Right gives 3, which fails the count test, so no
        // step is taken. Keys other than the two arrows also get -1 here but are dropped by the
        // next test.
        const int to = static_cast<int>(SendMessage(hdr->hwndFrom, TCM_GETCURSEL, 0, 0)) + (vk == VK_RIGHT ? 1 : -1);
        if ((vk == VK_RIGHT || vk == VK_LEFT) && to >= 0 &&
            to < static_cast<int>(SendMessage(hdr->hwndFrom, TCM_GETITEMCOUNT, 0, 0))) {
          SendMessage(hdr->hwndFrom, TCM_SETCURSEL, static_cast<WPARAM>(to), 0);
          SendMessage(hdr->hwndFrom, TCM_SETCURFOCUS, static_cast<WPARAM>(to), 0);
        }
      }
      return hdr->code == TCN_SELCHANGING && Log().refuseTabChange ? TRUE : 0;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
      e.id = static_cast<int>(dis->CtlID);
      e.item = static_cast<int>(dis->itemID);
      e.state = dis->itemState;
      e.rect = dis->rcItem;
      e.param = static_cast<LPARAM>(dis->itemData);
      e.code = static_cast<int>(dis->CtlType);
      Log().events.push_back(e);
      FillSolidRect(dis->hDC, &dis->rcItem, (dis->itemState & ODS_SELECTED) ? RGB(255, 255, 0) : RGB(0, 0, 255));
      return TRUE;
    }
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      e.id = static_cast<int>(mis->CtlID);
      e.code = static_cast<int>(mis->CtlType);
      Log().events.push_back(e);
      // Zero leaves the height the control proposed.
      if (Log().measureHeight) mis->itemHeight = Log().measureHeight;
      return TRUE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      e.id = GetDlgCtrlID(reinterpret_cast<HWND>(lp));
      e.code = LOWORD(wp);
      // The cast keeps the sign of a thumb position: 0xFFFF is logged as -1, not 65535.
      e.sub = static_cast<short>(HIWORD(wp));
      Log().events.push_back(e);
      return 0;
    case WM_CTLCOLORSTATIC:
      if (Log().staticBrush) {
        SetTextColor(reinterpret_cast<HDC>(wp), RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(Log().staticBrush);
      }
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT rc;
      GetClientRect(hwnd, &rc);
      FillSolidRect(dc, &rc, GetSysColor(COLOR_BTNFACE));
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace

HWND MakeHost(int x, int y, int cx, int cy, DWORD style) {
  WNDCLASS wc;
  // The class is registered once per process; later hosts find it and skip this.
  if (!GetClassInfo(nullptr, "CtrlHost", &wc)) {
    wc = WNDCLASS{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = "CtrlHost";
    RegisterClass(&wc);
  }
  return CreateWindowEx(0, "CtrlHost", "", style, x, y, cx, cy, nullptr, nullptr, nullptr, nullptr);
}

HWND MakeControl(HWND host, const char* cls, const char* text, DWORD style, int x, int y, int cx, int cy, int id) {
  // For a child window the menu argument carries the control id, which HostProc gets back with its
  // messages.
  return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, host,
                        reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
}

}  // namespace ctrltest
