#pragma once
// The base of the information windows: modeless skinned dialogs that the
// information-window manager creates by class and fills from the focus
// object of their target type. Each window describes its controls in one
// table (kind, place, picture), which both makes and lays them out, and its
// captions in another, drawn over the frame. A window that shows no valid
// object shows "---" or empty texts and disables its buttons.
#include <memory>
#include <vector>

#include "ui/DIBButton.h"
#include "ui/GameDlg.h"

class CBushou;
class CGameObject;
class CColorStatic;
class CValueCtrl;
class CInfoWindowManager;

// A picture that can be shown greyed (what the officer cannot use or does
// not have).
class CInfoPicture : public CDIBStatic {
 public:
  void SetGrey(bool grey);
  bool IsGrey() const { return m_grey; }
  // Loads the image unless it is the one shown.
  BOOL UseImage(int image);
  int GetImage() const { return m_image; }

 protected:
  void AdjustComposite(CDIB* canvas, const RECT& at) override;

 private:
  bool m_grey = false;
  int m_image = -1;
};

// A picture panel: a background picture with one line of light text on it.
// The panel paints both itself rather than holding them as visual objects
// with the line as an 80 x 16 text picture: nothing on it moves, and what
// the officer window writes there (a court rank of at most ten bytes, a
// general title of at most two characters and 將軍, gold in seven places, intimacy
// in three) never reaches past those 80 pixels, so the two look the same.
class CInfoPanel : public CWnd {
 public:
  void SetPanel(int background, const char* text, int x, int y);
  int GetBackground() const { return m_background; }
  const CString& GetText() const { return m_text; }
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

 private:
  int m_background = -1;
  CString m_text;
  POINT m_at{0, 0};
};

class CInfoDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CInfoDlg)
 public:
  static constexpr int kStyle = kDlgSkin | kDlgTitleBar | kDlgTitleButtons;
  static constexpr int kCloseHelp = 37001;

  // Kinds of control; an outside control is made by the window itself and
  // only laid out here.
  enum Kind : char {
    kText = 'T',
    kPicture = 'P',
    kButton = 'B',
    kRadio = 'R',
    kBar = 'V',
    kPanel = 'N',
    kOutside = 'X'
  };
  struct Control {
    int id;
    char kind;
    int x, y, cx, cy;
    int image;  // the button's or the fixed picture's image, -1 for none
  };
  struct Caption {
    int x, y;
    const char* text;  // Big5
  };

  CInfoDlg(int frameImage, int titleImage, UINT idd);
  // A window of this family with its own style and parent (the modal
  // detail and edit dialogs).
  CInfoDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent);
  ~CInfoDlg() override;

  // Refills every control from the object (null or a none object: the
  // empty window).
  virtual void SetTargetObject(CGameObject* target) = 0;
  // The message of a control's help text, -1 for none.
  virtual int GetHelpMessage(int id) { return id == IDOK ? kCloseHelp : -1; }

  const ControlLayout* GetControlLayout() override { return m_layout.data(); }
  BOOL OnInitDialog() override;
  BOOL InitControls() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  void DrawBackground(CDC* dc) override;

  // What a control shows, for the program and its tests.
  CString GetItemText(int id);
  CInfoPicture* GetPicture(int id);
  CDIBButton* GetButton(int id);
  CValueCtrl* GetBar(int id);
  CInfoPanel* GetPanel(int id);
  bool IsItemVisible(int id);
  bool IsItemEnabled(int id);

 protected:
  virtual const Control* GetControls() const = 0;
  virtual const Caption* GetCaptions() const { return nullptr; }
  // Whether a picture reports the pointer (a notifying static, which has a
  // help text and takes the clicks on it); the others let the clicks through
  // to the window, which some windows answer (the officer's face).
  virtual bool PictureNotifies(int id) const {
    (void)id;
    return false;
  }

  // A single-line text is cut on a character boundary to its width; a
  // taller one is wrapped to it.
  void SetItemText(int id, const char* text);
  // The printf form, bounded.
  void SetItemFormat(int id, const char* format, ...) __attribute__((format(printf, 3, 4)));
  void ShowItem(int id, bool show);
  void EnableItem(int id, bool enable);
  // Shows a picture with the image, or hides it for -1.
  void SetPictureImage(int id, int image);
  // The four abilities in use with what the officer's treasures add, in the
  // four texts from `firstId` on (war, intelligence, politics, charisma).
  void SetAbilityTexts(int firstId, CBushou* officer);
  // The window of the class, through the manager that keeps this window.
  void ShowInfoWindow(const char* windowClass, bool open);
  // Sets the type's focus object and opens the window of the class.
  void ShowInfo(int type, CGameObject* object, const char* windowClass);

  std::vector<ControlLayout> m_layout;

 private:
  const Control* FindControl(int id) const;
  std::vector<std::unique_ptr<CWnd>> m_items;
};

// Text helpers of the information windows (Big5).
namespace infotext {
// Cuts to at most `bytes` bytes without splitting a double-byte character.
CString CutToBytes(const char* text, int bytes);
// Breaks into lines of at most `bytes` bytes (kept line breaks included),
// where Chinese text may break.
CString WrapToBytes(const char* text, int bytes);
}  // namespace infotext

// "name style-name" of an officer's name line. Column texts share one
// buffer, so each is copied before the next is asked for.
CString FullNameAndStyle(const CGameObject* officer);

// Registers the windows' templates and makes sure their classes are known
// by name (the manager creates them from their names).
void RegisterInfoDialogs();
