/*
 * Defines the vocabulary in which dialogs and controls talk to each other. A dialog creates a
 * window by class name, picks its behaviour with style bits and drives it with messages whose
 * parameters point to the records declared here. The control answers through WM_COMMAND codes, or
 * through WM_NOTIFY records that begin with an NMHDR, and asks its parent for colours and owner
 * drawing. Names and values follow the Win32 ones, so several numbers mean different things for
 * different controls and have to be read together with the control they belong to. RegisterClasses
 * has to run before windows of these classes can be created.
 */
#pragma once
// The standard controls: buttons, statics, edits, list and combo boxes,
// scroll bars, list views, tab controls, tree views, tooltips and image
// lists, as window classes of our window system with the messages, records
// and notifications dialogs speak to them. Text is Big5 bytes throughout.
#include <cstdint>

#include "platform/gdi/Gdi.h"
#include "platform/win/Window.h"

// ---------------------------------------------------------------- class names
#define WC_BUTTON "Button"
// The class names are macros rather than constants, so they remain string literals and can be
// joined with neighbouring literals. RegisterClasses binds each of them to its window procedure.
#define WC_STATIC "Static"
#define WC_EDIT "Edit"
#define WC_LISTBOX "ListBox"
#define WC_COMBOBOX "ComboBox"
#define WC_SCROLLBAR "ScrollBar"
#define WC_LISTVIEW "SysListView32"
#define WC_TABCONTROL "SysTabControl32"
#define WC_TREEVIEW "SysTreeView32"
#define TOOLTIPS_CLASS "tooltips_class32"

// ---------------------------------------------------------------- system colours
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
// The 3D names are second names for the button colours, with the same index, so GetSysColor and
// GetSysColorBrush treat both alike.
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
COLORREF GetSysColor(int index);
// A lasting solid brush of a system colour (never deleted by the caller).
HBRUSH GetSysColorBrush(int index);

// ---------------------------------------------------------------- common messages
constexpr UINT WM_DRAWITEM = 0x002B;
// Sent by MeasureItemHeight with a MEASUREITEMSTRUCT; the parent answers by changing the record,
// not through the return value.
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
// Relies on the seven colour messages being consecutive, from 0x0132 to 0x0138. A message added
// outside that run would not be recognised.
constexpr bool IsCtlColorMessage(UINT msg) { return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC; }
// The MFC kinds of OnCtlColor (WM_CTLCOLOR* − WM_CTLCOLORMSGBOX).
constexpr UINT CTLCOLOR_MSGBOX = 0;
// Each value is the distance of its message from WM_CTLCOLORMSGBOX: WM_CTLCOLOREDIT is 0x0133 -
// 0x0132 = 1, and WM_CTLCOLORSTATIC is 0x0138 - 0x0132 = 6. The two lists must keep the same
// order.
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// Owner draw.
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODT_TAB = 101;
constexpr UINT ODT_LISTVIEW = 102;
constexpr UINT ODA_DRAWENTIRE = 1;
// SendDrawItem reports ODA_DRAWENTIRE whatever has changed, so a parent drawing for it should take
// selection and focus from itemState, not from the action.
constexpr UINT ODA_SELECT = 2;
constexpr UINT ODA_FOCUS = 4;
// State bits combine: an item both selected and focused has 0x0001 | 0x0010 = 0x0011, so test
// single bits instead of comparing the whole value.
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_DEFAULT = 0x0020;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

// Describes one item to draw. SendDrawItem builds it on its stack, so the pointer in the message
// is good only until the parent returns. That function also saves and restores the DC around the
// message, which undoes fonts, colours and clipping the parent leaves set.
struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem;
  ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Carries a height question to the parent and its answer back in the same record.
// MeasureItemHeight fills in the type, the id and a default height, and reads only itemHeight
// afterwards.
struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  ULONG_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Notification codes of WM_NOTIFY shared by the common controls.
constexpr UINT NM_FIRST = 0;
// Notification codes are negative numbers stored unsigned: -2 becomes 0xFFFFFFFE. The cast gives
// them the type of NMHDR::code, so comparisons need no sign conversion. Each control family counts
// down from its own base, such as -100 for list views and -400 for tree views, which keeps the
// codes apart.
constexpr UINT NM_CLICK = static_cast<UINT>(-2);
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
constexpr UINT NM_RCLICK = static_cast<UINT>(-5);
constexpr UINT NM_SETFOCUS = static_cast<UINT>(-7);
constexpr UINT NM_KILLFOCUS = static_cast<UINT>(-8);
using LPNMHDR = NMHDR*;

// ---------------------------------------------------------------- buttons
constexpr DWORD BS_CHECKBOX = 0x2;
// The button types are numbers, not flags. BS_AUTOCHECKBOX (3) contains the bit of BS_CHECKBOX
// (2), so mask the style with BS_TYPEMASK and compare the result.
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_3STATE = 0x5;
constexpr DWORD BS_AUTO3STATE = 0x6;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_TYPEMASK = 0xF;
// From here on the values are true flags above the type's four bits and can be added to a type.
constexpr DWORD BS_LEFTTEXT = 0x20;
constexpr DWORD BS_PUSHLIKE = 0x1000;
constexpr DWORD BS_NOTIFY = 0x4000;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;
// Pushed and focus are bits beside the check state in the low two bits: a checked button with the
// focus reads 1 | 8 = 9. Mask with 3 before comparing against the BST_CHECKED family.
constexpr int BST_PUSHED = 4;
constexpr int BST_FOCUS = 8;
constexpr int BN_DOUBLECLICKED = 5;
constexpr int BN_DBLCLK = BN_DOUBLECLICKED;

// ---------------------------------------------------------------- statics
constexpr DWORD SS_LEFT = 0x0;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;
constexpr DWORD SS_ICON = 0x3;
constexpr DWORD SS_BLACKRECT = 0x4;
constexpr DWORD SS_LEFTNOWORDWRAP = 0xC;
constexpr DWORD SS_OWNERDRAW = 0xD;
constexpr DWORD SS_BITMAP = 0xE;
// The low five bits hold one type number. SS_BITMAP (0xE) includes the bit of SS_RIGHT (0x2), so
// testing bits without this mask would confuse the two.
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr DWORD SS_NOPREFIX = 0x80;
constexpr DWORD SS_NOTIFY = 0x100;
constexpr DWORD SS_CENTERIMAGE = 0x200;
constexpr int STN_CLICKED = 0;
// WM_COMMAND codes overlap between kinds: 1 is STN_DBLCLK, LBN_SELCHANGE and CBN_SELCHANGE. A
// parent has to know which control sent the code before reading it.
constexpr int STN_DBLCLK = 1;

// ---------------------------------------------------------------- edits
constexpr DWORD ES_LEFT = 0x0;
// Alignment takes the two lowest bits, and ES_LEFT is 0, so left alignment shows as the absence of
// the other two and cannot be tested with a bitwise and.
constexpr DWORD ES_CENTER = 0x1;
constexpr DWORD ES_RIGHT = 0x2;
constexpr DWORD ES_MULTILINE = 0x4;
constexpr DWORD ES_PASSWORD = 0x20;
constexpr DWORD ES_AUTOVSCROLL = 0x40;
constexpr DWORD ES_AUTOHSCROLL = 0x80;
constexpr DWORD ES_READONLY = 0x800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_LINESCROLL = 0x00B6;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_LINEINDEX = 0x00BB;
constexpr UINT EM_LINEFROMCHAR = 0x00C9;
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
// Just another name for EM_LIMITTEXT; handling both in one switch would repeat a case label.
constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int EN_UPDATE = 0x0400;
constexpr int EN_MAXTEXT = 0x0501;

// ---------------------------------------------------------------- list boxes
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
// The low digit is LBS_NOTIFY | LBS_SORT; the 0x00A00000 part is WS_BORDER (0x00800000) and
// WS_VSCROLL (0x00200000) in their Win32 values. Choosing it therefore also sorts the items.
constexpr DWORD LBS_STANDARD = 0x00A00003;
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
constexpr UINT LB_ITEMFROMPOINT = 0x01A9;
constexpr int LB_OKAY = 0;
// Index 0 is a valid item, so success has to be tested against LB_ERR and not against zero. The
// same holds for CB_ERR.
constexpr int LB_ERR = -1;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int LBN_SELCANCEL = 3;
constexpr int LBN_SETFOCUS = 4;
constexpr int LBN_KILLFOCUS = 5;

// ---------------------------------------------------------------- combo boxes
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
// Shares its bit with LBS_OWNERDRAWFIXED, but most other styles differ between the two kinds:
// sorting is 0x0100 here and 0x0002 for a list box.
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_SETFOCUS = 3;
constexpr int CBN_KILLFOCUS = 4;
constexpr int CBN_DROPDOWN = 7;
constexpr int CBN_CLOSEUP = 8;
constexpr int CBN_SELENDOK = 9;
constexpr int CBN_SELENDCANCEL = 10;

// ---------------------------------------------------------------- scroll bars
constexpr DWORD SBS_HORZ = 0x0;
constexpr DWORD SBS_VERT = 0x1;
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_LINEUP = 0;
// The horizontal names repeat the vertical numbers, so one switch such as VScroll::Apply covers
// both directions.
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
// With the two thumb codes the high word of wParam carries the position; VScroll::Apply reads it
// as a signed 16-bit value.
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
// Marks the end of a scroll and asks for no movement; VScroll::Apply has no case for it and
// returns the top row unchanged.
constexpr int SB_ENDSCROLL = 8;
// The scroll a navigation key asks of what it scrolls, or -1 for any other
// key; the arrow keys across the bar count only where `across` is set.
int ScrollCodeForKey(UINT key, bool across);
constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_GETRANGE = 0x00E3;
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;
constexpr UINT SIF_RANGE = 0x1;
constexpr UINT SIF_PAGE = 0x2;
constexpr UINT SIF_POS = 0x4;
constexpr UINT SIF_DISABLENOSCROLL = 0x8;
constexpr UINT SIF_TRACKPOS = 0x10;
// Covers the value fields only, 1 | 2 | 4 | 16 = 0x17. SIF_DISABLENOSCROLL (8) is an option rather
// than a field and has to be added separately.
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
// The range, page and position of a scroll bar, in whatever unit the owner counts; VScroll uses
// rows. nMin and nMax are both positions that belong to the range, so n rows starting at 0 end at
// n - 1.
struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  // Names the fields that take part in a call. It starts at 0, which selects none, so it has to be
  // set before the record is used.
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;
// Scroll bar controls only (SB_CTL); windows have no scroll bars of their own.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);

// ---------------------------------------------------------------- image lists
struct IMAGELIST;
using HIMAGELIST = IMAGELIST*;
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
// The colour flags are the bit depth itself, 0x18 being 24, and combine with ILC_MASK: a masked
// 24-bit list is 0x19.
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
// Cannot collide with a real colour: RGB leaves the top byte zero, so even white is only
// 0x00FFFFFF.
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// Cuts a bitmap into images of the list's width; returns the first new index or −1.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// The same with every pixel of colour `mask` transparent.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
BOOL ImageList_Remove(HIMAGELIST list, int index);  // −1 removes all
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
// Cuts the bitmap resource `id` into images `cx` wide; pixels of `mask` are
// transparent (CLR_NONE: none). Null when there is no such bitmap.
HIMAGELIST ImageList_LoadBitmap(HINSTANCE instance, LPCSTR id, int cx, int grow, COLORREF mask);

// ---------------------------------------------------------------- bitmap resources
// A bitmap built into the program: rows of `width` letters, each letter an
// index into the palette ('0'..'9', 'a'..'z').
struct BitmapResource {
  // The number that MAKEINTRESOURCE wraps when the bitmap is asked for by name.
  int id;
  int width;
  int height;
  // One string for each of the `height` rows, each holding `width` letters; these sizes are stated
  // separately and have to agree with the strings.
  const char* const* rows;
  const COLORREF* palette;
  // Digits stand for entries 0 to 9 and letters for 10 to 35, so 'c' is entry 12 and a palette can
  // use at most 36 colours. Each letter in the rows must stay below this size.
  int paletteSize;
};
// Makes the bitmaps known to LoadBitmap (the table stays the caller's).
void RegisterBitmapResources(const BitmapResource* table, int count);
void ClearBitmapResources();
// A new bitmap of a registered resource id (MAKEINTRESOURCE), or null.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);

// ---------------------------------------------------------------- list views
constexpr UINT LVM_FIRST = 0x1000;
// Messages are offsets from a base per control family: 0x1000 for list views, 0x1100 for tree
// views and 0x1300 for tab controls. The highest list view offset here is 67, well short of the
// next base.
constexpr UINT LVM_SETBKCOLOR = LVM_FIRST + 1;
constexpr UINT LVM_GETIMAGELIST = LVM_FIRST + 2;
constexpr UINT LVM_SETIMAGELIST = LVM_FIRST + 3;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_GETITEM = LVM_FIRST + 5;
constexpr UINT LVM_SETITEM = LVM_FIRST + 6;
constexpr UINT LVM_INSERTITEM = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_FINDITEM = LVM_FIRST + 13;
constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_SCROLL = LVM_FIRST + 20;
constexpr UINT LVM_REDRAWITEMS = LVM_FIRST + 21;
constexpr UINT LVM_GETCOLUMN = LVM_FIRST + 25;
constexpr UINT LVM_SETCOLUMN = LVM_FIRST + 26;
constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 27;
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_SETTEXTCOLOR = LVM_FIRST + 36;
constexpr UINT LVM_SETTEXTBKCOLOR = LVM_FIRST + 38;
constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 45;
constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 46;
constexpr UINT LVM_SETITEMCOUNT = LVM_FIRST + 47;
constexpr UINT LVM_SORTITEMS = LVM_FIRST + 48;
constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr UINT LVM_GETSELECTIONMARK = LVM_FIRST + 66;
constexpr UINT LVM_SETSELECTIONMARK = LVM_FIRST + 67;
constexpr DWORD LVS_ICON = 0x0000;
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SMALLICON = 0x0002;
constexpr DWORD LVS_LIST = 0x0003;
// The view is a two-bit number and LVS_ICON is 0. LVS_LIST (3) has the bits of both LVS_REPORT and
// LVS_SMALLICON, so compare the masked value.
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;
constexpr UINT LVIF_TEXT = 0x1;
constexpr UINT LVIF_IMAGE = 0x2;
constexpr UINT LVIF_PARAM = 0x4;
constexpr UINT LVIF_STATE = 0x8;
constexpr UINT LVIS_FOCUSED = 0x1;
constexpr UINT LVIS_SELECTED = 0x2;
constexpr UINT LVIS_CUT = 0x4;
constexpr UINT LVIS_DROPHILITED = 0x8;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
// Moves an image number into the four bits of LVIS_STATEIMAGEMASK: 2 becomes 0x2000. Numbers 1 to
// 15 fit; 16 would give 0x10000, outside the mask.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }
constexpr UINT LVNI_ALL = 0x0;
constexpr UINT LVNI_FOCUSED = 0x1;
constexpr UINT LVNI_SELECTED = 0x2;
constexpr UINT LVNI_ABOVE = 0x100;
constexpr UINT LVNI_BELOW = 0x200;
constexpr int LVCF_FMT = 0x1;
// Column records have their own mask bits: 0x4 means text here but the lParam field in an LVITEM,
// so LVCF and LVIF values must not be mixed.
constexpr int LVCF_WIDTH = 0x2;
constexpr int LVCF_TEXT = 0x4;
constexpr int LVCF_SUBITEM = 0x8;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr UINT LVIR_BOUNDS = 0;
constexpr UINT LVIR_ICON = 1;
constexpr UINT LVIR_LABEL = 2;
constexpr UINT LVHT_NOWHERE = 0x1;
constexpr UINT LVHT_ONITEMICON = 0x2;
constexpr UINT LVHT_ONITEMLABEL = 0x4;
constexpr UINT LVHT_ONITEMSTATEICON = 0x8;
constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
// The same bit as LVHT_ONITEMSTATEICON, and so also part of LVHT_ONITEM. The flags alone cannot
// separate a hit above the items from one on a state icon; look at iItem as well.
constexpr UINT LVHT_ABOVE = 0x8;
constexpr UINT LVHT_BELOW = 0x10;
constexpr UINT LVFI_PARAM = 0x1;
constexpr UINT LVFI_STRING = 0x2;
constexpr UINT LVN_FIRST = static_cast<UINT>(-100);
// List view codes count down from -100, so LVN_ITEMCHANGED is -101 and LVN_GETDISPINFO is -150.
// The subtraction is unsigned, where wrapping is well defined.
constexpr UINT LVN_ITEMCHANGING = LVN_FIRST - 0;
constexpr UINT LVN_ITEMCHANGED = LVN_FIRST - 1;
constexpr UINT LVN_INSERTITEM = LVN_FIRST - 2;
constexpr UINT LVN_DELETEITEM = LVN_FIRST - 3;
constexpr UINT LVN_DELETEALLITEMS = LVN_FIRST - 4;
constexpr UINT LVN_COLUMNCLICK = LVN_FIRST - 8;
constexpr UINT LVN_BEGINDRAG = LVN_FIRST - 9;
constexpr UINT LVN_KEYDOWN = LVN_FIRST - 55;
constexpr UINT LVN_GETDISPINFO = LVN_FIRST - 50;
constexpr UINT LVM_GETORIGIN = LVM_FIRST + 41;
constexpr DWORD LVS_NOSCROLL = 0x2000;
// The header of a report list view.
constexpr UINT HDN_FIRST = static_cast<UINT>(-300);
constexpr UINT HDN_ITEMCLICK = HDN_FIRST - 2;
// A marker address to compare against, never to read from: test a text pointer for it before using
// the pointer as a string. It is a const variable because a reinterpret_cast cannot appear in a
// constexpr initialiser.
inline LPSTR const LPSTR_TEXTCALLBACK = reinterpret_cast<LPSTR>(-1);

// One cell or item of a list view, used for setting and for reading. The mask says which fields
// count; it starts at 0, so a field filled in without its LVIF bit is not announced to the
// control.
struct LVITEM {
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  // Selects which bits of state are meant. With both set to LVIS_SELECTED an item is selected and
  // its focus bit left alone; with state 0 and the same mask it is deselected.
  UINT stateMask = 0;
  LPSTR pszText = nullptr;
  // When text is read, the size of the caller's buffer at pszText, counted in bytes and including
  // the terminator, so a double-byte character uses two.
  int cchTextMax = 0;
  int iImage = 0;
  LPARAM lParam = 0;
  int iIndent = 0;
};
struct LVCOLUMN {
  UINT mask = 0;
  int fmt = 0;
  int cx = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iSubItem = 0;
};
// The caller fills in pt, and the answer comes back in the other fields of the same record. iItem
// starts at -1, which is no item.
struct LVHITTESTINFO {
  POINT pt;
  UINT flags = 0;
  int iItem = -1;
  int iSubItem = 0;
};
// The flags choose what is compared: LVFI_STRING uses psz and LVFI_PARAM uses lParam.
struct LVFINDINFO {
  UINT flags = 0;
  LPCSTR psz = nullptr;
  LPARAM lParam = 0;
};
// What a list view tells its parent about an item. The header stays first so that the NMHDR
// pointer sent by Control::Notify can be cast to this type.
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  // Compare new with old to find what changed: new 0x3 and old 0x1 differ in 0x2, so the item has
  // just been selected and already had the focus.
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
};
// Extends the list view record, so a handler expecting an NMLISTVIEW can read the same pointer.
struct NMITEMACTIVATE : NMLISTVIEW {
  UINT uKeyFlags = 0;
};
// The key-down notification of list views, tab controls and tree views.
struct NMLVKEYDOWN {
  // Tab controls and tree views use this layout under other names, so hdr.code is what tells whose
  // key it was.
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};
using NMTCKEYDOWN = NMLVKEYDOWN;
using NMTVKEYDOWN = NMLVKEYDOWN;
using LPNMLISTVIEW = NMLISTVIEW*;
// LVN_GETDISPINFO: the parent fills item.pszText (cchTextMax bytes) for a
// cell stored as LPSTR_TEXTCALLBACK.
struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};
// HDN_ITEMCLICK: a click on header column iItem (iButton 0 = left).
struct NMHEADER {
  NMHDR hdr;
  int iItem = -1;
  int iButton = 0;
  void* pitem = nullptr;
};
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

// ---------------------------------------------------------------- tab controls
constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_SETIMAGELIST = TCM_FIRST + 3;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
constexpr UINT TCM_SETITEM = TCM_FIRST + 6;
constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
constexpr UINT TCM_HITTEST = TCM_FIRST + 13;
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
constexpr UINT TCM_SETITEMSIZE = TCM_FIRST + 41;
constexpr UINT TCM_GETCURFOCUS = TCM_FIRST + 47;
constexpr UINT TCM_SETCURFOCUS = TCM_FIRST + 48;
constexpr DWORD TCS_BUTTONS = 0x0100;
constexpr DWORD TCS_FIXEDWIDTH = 0x0400;
constexpr DWORD TCS_FOCUSONBUTTONDOWN = 0x1000;
constexpr DWORD TCS_OWNERDRAWFIXED = 0x2000;
constexpr DWORD TCS_FOCUSNEVER = 0x8000;
constexpr UINT TCIF_TEXT = 0x1;
constexpr UINT TCIF_IMAGE = 0x2;
// The param bit is 0x8 here but 0x4 in the LVIF and TVIF sets, so the flag has to come from the
// control's own family.
constexpr UINT TCIF_PARAM = 0x8;
constexpr UINT TCHT_NOWHERE = 0x1;
constexpr UINT TCHT_ONITEM = 0x6;
constexpr UINT TCN_FIRST = static_cast<UINT>(-550);
constexpr UINT TCN_KEYDOWN = TCN_FIRST - 0;
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;
struct TCITEM {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  // Starts at -1, no image, whereas the image field of an LVITEM starts at 0, which is a real
  // index.
  int iImage = -1;
  LPARAM lParam = 0;
};
// Has no field for the tab found; as in Win32, the index is the result of TCM_HITTEST itself.
struct TCHITTESTINFO {
  POINT pt;
  UINT flags = 0;
};

// ---------------------------------------------------------------- tree views
struct TREEITEM;
using HTREEITEM = TREEITEM*;
// These four are markers near the top of the address space, not pointers to items, and must be
// compared before a handle is followed. TVI_ROOT serves as a parent; the other three say where
// among its children a new item goes.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(-0x10000);
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(-0xFFFF);
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(-0xFFFE);
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(-0xFFFD);
constexpr UINT TV_FIRST = 0x1100;
constexpr UINT TVM_INSERTITEM = TV_FIRST + 0;
constexpr UINT TVM_DELETEITEM = TV_FIRST + 1;
constexpr UINT TVM_EXPAND = TV_FIRST + 2;
constexpr UINT TVM_GETITEMRECT = TV_FIRST + 4;
constexpr UINT TVM_GETCOUNT = TV_FIRST + 5;
constexpr UINT TVM_GETINDENT = TV_FIRST + 6;
constexpr UINT TVM_SETINDENT = TV_FIRST + 7;
constexpr UINT TVM_GETIMAGELIST = TV_FIRST + 8;
constexpr UINT TVM_SETIMAGELIST = TV_FIRST + 9;
constexpr UINT TVM_GETNEXTITEM = TV_FIRST + 10;
constexpr UINT TVM_SELECTITEM = TV_FIRST + 11;
constexpr UINT TVM_GETITEM = TV_FIRST + 12;
constexpr UINT TVM_SETITEM = TV_FIRST + 13;
constexpr UINT TVM_GETVISIBLECOUNT = TV_FIRST + 16;
constexpr UINT TVM_HITTEST = TV_FIRST + 17;
constexpr UINT TVM_ENSUREVISIBLE = TV_FIRST + 20;
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr UINT TVGN_ROOT = 0x0;
constexpr UINT TVGN_NEXT = 0x1;
constexpr UINT TVGN_PREVIOUS = 0x2;
constexpr UINT TVGN_PARENT = 0x3;
constexpr UINT TVGN_CHILD = 0x4;
constexpr UINT TVGN_FIRSTVISIBLE = 0x5;
constexpr UINT TVGN_NEXTVISIBLE = 0x6;
constexpr UINT TVGN_PREVIOUSVISIBLE = 0x7;
constexpr UINT TVGN_DROPHILITE = 0x8;
// The caret is the selected item. The same codes serve TVM_GETNEXTITEM, to ask for an item, and
// TVM_SELECTITEM, to choose what is set.
constexpr UINT TVGN_CARET = 0x9;
constexpr UINT TVE_COLLAPSE = 0x1;
constexpr UINT TVE_EXPAND = 0x2;
// Equals TVE_COLLAPSE | TVE_EXPAND, so testing for the expand bit alone would also match a toggle.
constexpr UINT TVE_TOGGLE = 0x3;
constexpr UINT TVIF_TEXT = 0x1;
constexpr UINT TVIF_IMAGE = 0x2;
constexpr UINT TVIF_PARAM = 0x4;
constexpr UINT TVIF_STATE = 0x8;
constexpr UINT TVIF_HANDLE = 0x10;
constexpr UINT TVIF_SELECTEDIMAGE = 0x20;
constexpr UINT TVIF_CHILDREN = 0x40;
constexpr UINT TVIS_SELECTED = 0x2;
constexpr UINT TVIS_DROPHILITED = 0x8;
constexpr UINT TVIS_BOLD = 0x10;
constexpr UINT TVIS_EXPANDED = 0x20;
constexpr UINT TVHT_NOWHERE = 0x1;
constexpr UINT TVHT_ONITEMICON = 0x2;
constexpr UINT TVHT_ONITEMLABEL = 0x4;
constexpr UINT TVHT_ONITEMINDENT = 0x8;
constexpr UINT TVHT_ONITEMBUTTON = 0x10;
constexpr UINT TVHT_ONITEMRIGHT = 0x20;
constexpr UINT TVHT_ONITEMSTATEICON = 0x40;
// Comes to 0x2 | 0x4 | 0x40 = 0x46. The indent, the expand button and the space right of the label
// are left out, so a click there is on the item's row but not on the item.
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
constexpr UINT TVHT_ABOVE = 0x100;
constexpr UINT TVHT_BELOW = 0x200;
constexpr UINT TVHT_TORIGHT = 0x400;
constexpr UINT TVHT_TOLEFT = 0x800;
constexpr int TVSIL_NORMAL = 0;
constexpr UINT TVC_UNKNOWN = 0x0;
// Tells a selection handler whether the mouse or the keyboard caused the change; it arrives in
// NMTREEVIEW::action.
constexpr UINT TVC_BYMOUSE = 0x1;
constexpr UINT TVC_BYKEYBOARD = 0x2;
constexpr UINT TVN_FIRST = static_cast<UINT>(-400);
constexpr UINT TVN_SELCHANGING = TVN_FIRST - 1;
constexpr UINT TVN_SELCHANGED = TVN_FIRST - 2;
constexpr UINT TVN_ITEMEXPANDING = TVN_FIRST - 5;
constexpr UINT TVN_ITEMEXPANDED = TVN_FIRST - 6;
constexpr UINT TVN_BEGINDRAG = TVN_FIRST - 7;
constexpr UINT TVN_DELETEITEM = TVN_FIRST - 9;
constexpr UINT TVN_KEYDOWN = TVN_FIRST - 12;
// An item of a tree view. As with LVITEM, mask names the fields in use and stateMask the state
// bits, but the item is identified by a handle instead of an index.
struct TVITEM {
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  UINT state = 0;
  UINT stateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  // The image shown while the item is selected, separate from iImage and with its own mask bit,
  // TVIF_SELECTEDIMAGE.
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};
// Places a new item: hParent gives the branch, and hInsertAfter a sibling or one of the TVI
// markers.
struct TVINSERTSTRUCT {
  HTREEITEM hParent = nullptr;
  HTREEITEM hInsertAfter = nullptr;
  TVITEM item;
};
struct TVHITTESTINFO {
  POINT pt;
  UINT flags = 0;
  HTREEITEM hItem = nullptr;
};
// Holds two items because a selection change concerns both the one left and the one reached.
struct NMTREEVIEW {
  NMHDR hdr;
  UINT action = 0;
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag;
};
using LPNMTREEVIEW = NMTREEVIEW*;

// ---------------------------------------------------------------- tooltips
constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTS_NOPREFIX = 0x02;
// Tooltip messages start at WM_USER, a range private to each window class, so the same numbers can
// mean something else to another kind of window. Send them to tooltip windows only.
constexpr UINT TTM_ACTIVATE = WM_USER + 1;
constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;
constexpr UINT TTM_ADDTOOL = WM_USER + 4;
constexpr UINT TTM_DELTOOL = WM_USER + 5;
constexpr UINT TTM_RELAYEVENT = WM_USER + 7;
constexpr UINT TTM_GETTEXT = WM_USER + 11;
constexpr UINT TTM_UPDATETIPTEXT = WM_USER + 12;
constexpr UINT TTM_GETTOOLCOUNT = WM_USER + 13;
constexpr UINT TTM_POP = WM_USER + 28;
constexpr UINT TTF_IDISHWND = 0x01;
constexpr UINT TTF_CENTERTIP = 0x02;
constexpr UINT TTF_SUBCLASS = 0x10;
// Passed as wParam of TTM_SETDELAYTIME to say which delay is being set.
constexpr WPARAM TTDT_AUTOMATIC = 0;
constexpr WPARAM TTDT_RESHOW = 1;
constexpr WPARAM TTDT_AUTOPOP = 2;
constexpr WPARAM TTDT_INITIAL = 3;
constexpr UINT TTN_FIRST = static_cast<UINT>(-520);
constexpr UINT TTN_NEEDTEXT = TTN_FIRST - 0;
constexpr UINT TTN_SHOW = TTN_FIRST - 1;
constexpr UINT TTN_POP = TTN_FIRST - 2;
// A tool is a window or a rectangle in one that has a tip. It is recognised by hwnd and uId
// together, so later messages about it must repeat the pair it was added with.
struct TOOLINFO {
  UINT cbSize = sizeof(TOOLINFO);
  UINT uFlags = 0;
  HWND hwnd = nullptr;  // the window that gets TTN_NEEDTEXT (and holds the tool)
  UINT_PTR uId = 0;     // the tool's window with TTF_IDISHWND, else an id within hwnd
  RECT rect;            // hwnd's client coordinates, without TTF_IDISHWND
  HINSTANCE hinst = nullptr;
  LPSTR lpszText = nullptr;  // LPSTR_TEXTCALLBACK asks with TTN_NEEDTEXT
  LPARAM lParam = 0;
};
// A tip's text is at most 79 bytes (the 80-byte buffer of the notification).
struct NMTTDISPINFO {
  NMHDR hdr;
  // Starts as null. In answer to TTN_NEEDTEXT a parent can point this at text of its own, which
  // then has to outlast the notification, or write into szText.
  LPSTR lpszText = nullptr;
  char szText[80] = {};
  HINSTANCE hinst = nullptr;
  UINT uFlags = 0;
  LPARAM lParam = 0;
};
using LPNMTTDISPINFO = NMTTDISPINFO*;
using TOOLTIPTEXT = NMTTDISPINFO;

namespace tavo::controls {

// Registers the control classes with the window system (it calls this when
// it registers its own classes).
void RegisterClasses();
// What DefWindowProc answers to WM_CTLCOLOR*: the system colours on the DC
// and the matching system brush.
LRESULT DefaultCtlColor(HDC dc, UINT msg);

}  // namespace tavo::controls
