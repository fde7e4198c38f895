#!/usr/bin/env python3
"""Lists the windows that show something later than the input acting on it.

A window that refills, repaints or re-reads what it shows on a timer, an
idle pass, a posted message or the next step of a task lets an input arrive
in between: a click straight after a scroll acts on a row that does not show
yet what it acts on. The command dialogs (the classes below CMainCommandDlg)
gather their refreshes for the next tick of their update timer, and deliver
whatever is pending before any click, key or wheel is taken (told as it
comes, so what they redraw is presented first; their PreTranslateMessage
for one taken while an earlier input waited); every other place that
defers work is found here, over the whole source, and must stand in KNOWN
with what its deferred work does and why no input acts on it before it is
done:

- a definition of OnTimer, OnIdle or another idle step (OnIdleStep,
  OnIdleAnimate), inline in a class or out of it, and each hook a class below
  it fills that the handler calls (a subclass's OnTick under its timer),
  whatever its name: a subclass's `IsStillBusy` or `GetHelpText` is work of
  its own (only a question of the handler's own class is read as a read);
- a PostMessage or PostThreadMessage call, in any spelling (::, ->, .);
- a SetTimer call that names a callback of its own (its fourth argument),
  whose work then runs outside any OnTimer;
- a RequestUpdate call outside a class below CMainCommandDlg, where no
  input guard delivers it;
- in a task's input handler (its OnNotify, OnCommand or OnParam, where the
  notices of the screens the game's tasks drive arrive), each statement that
  writes a member of the task (its state, a flag, an answer kept, a notice
  held) or switches it at its next step (SetNext and its kin), and each call
  of a helper of its own that does; and each such statement in the helper.
  A member is written directly, through `this->` or a pointer to the task
  (named `self`, or bound to `this` in the body), through a reference or a
  pointer bound to it there (`auto& s = m_state`), by a macro whose text
  writes one, or by `std::exchange` / `std::swap`; a helper is called by its
  bare name, through `this->`, or qualified by its class. Not read: a member
  handed by reference to any other function, a pointer to the task that
  comes in as a parameter under another name, a call through a pointer to
  member;
- each change mark of the information windows left for the next idle pass
  (MarkChanged, or MarkTypeChanged / SetInfoChanged without their refresh at
  once, with no refresh of the same keeper after it), and each call of a
  function that passes its own figures on to one.

Each is named by its file, the function or class it stands in, its kind and
the one thing it is (the call or statement as written, or the digest of a
handler's body). Exit status 1 when one is not in KNOWN, when an entry of
KNOWN names nothing found (the code moved or a handler's body changed: the
entry goes with it), or when an entry names two places (two of one text in
one branch: a `// deferred: NAME` marker at each tells them apart)."""
import collections
import hashlib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cppscan  # noqa: E402
from call_modes import arguments  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["app", "commands", "duel", "editor", "engine", "events", "lurnsnd", "mainmap", "missions", "startup",
           "tools", "turn", "ui", "unlurn", "war", "wiring", "world"]

# The reasons several places share.
_STARTUP_PAGE = ("the page answered disables itself as it sends the notice (CStartupDlg::Answer, the load page's "
                 "OnSlot and OnCancel) and the step ignores any notice but in its waiting state: nothing acts on "
                 "the page until the next step has taken the answer and switched the page")
_INFO_CLICK = ("a click in an information window opens or fills the window of what it names, filled at the next "
               "idle pass; every window acts on the object it was given (its own target), never on the focus, so"
               " a click before the fill acts on what that window shows")
_DOC_SHOW = ("the focus of its type changes now and its windows follow at the next idle pass (in the same pass"
             " when the caller is a task's step: the document refreshes the marks right after the tree's "
             "step); each window acts on the object it was given, what it shows, never on the focus")
_WAR_QUIT = ("the menu's quit, asked in the click; the step ends the war. A notice after it is refused (the "
             "panel waits in its own state only), one before it is overruled by the quit the player confirmed")

# (file, where, kind, what): what the deferred work does, and why no input
# acts on it before it is done. `what` is the one thing the entry excuses: the
# call or statement as written (spaces made one; with the branch it stands in
# when its function has two of the text, or the name of its `// deferred:`
# marker), or for a handler and the hooks it runs, "body" and a digest of the
# code read (the handler with the helpers of its own class it calls): a body
# changed is read again, and its entry renewed with the digest the check prints.
KNOWN = {
    ("app/DocCommands.cpp", "CTavoDoc::FocusInfoWindow", "info mark",
     "m_infoWindows->MarkChanged(typeCode)"):
        _DOC_SHOW,
    ("app/DocCommands.cpp", "CTavoDoc::ShowGameRecordInfo", "info mark",
     "FocusInfoWindow(TYPE_GAMERECORD, record, windowClass)"):
        _DOC_SHOW,
    ("app/DocCommands.cpp", "CTavoDoc::ShowWarButaiInfo", "info mark",
     "FocusInfoWindow(11, war, windowClass)"):
        _DOC_SHOW,
    ("app/DocCommands.cpp", "CTavoDoc::ShowInfoWindowFor", "info mark",
     "FocusInfoWindow(12, unit, windowClass)"):
        _DOC_SHOW,
    ("app/DocCommands.cpp", "CTavoDoc::ShowWarSakuryakuInfo", "info mark",
     "FocusInfoWindow(13, stratagem, windowClass)"):
        _DOC_SHOW,
    ("app/DocCommands.cpp", "CTavoDoc::ShowIkkiBushouInfo", "info mark",
     "FocusInfoWindow(14, duellist, windowClass)"):
        _DOC_SHOW,
    ("app/GameView.cpp", "CGameView::StopMovie", "post",
     "PostMessage(kDeleteRetiredMovie, 0, 0)"):
        "a finished movie is deleted after its own notice returns: nothing shown, nothing acted on",
    ("app/LogoView.cpp", "CLogoView::OnTimer", "timer",
     "body e56a5405"):
        "the logo's frames: no input but the one that skips it",
    ("app/MovieCtrl.cpp", "CMovieCtrl::OnTimer", "timer",
     "body 70255b16"):
        "a movie's frames: no input acts on a frame",
    ("app/TavoApp.cpp", "PumpMessagesFor", "callback timer",
     "SetTimer(nullptr, 0, ms, &NoTimerWork)"):
        "only wakes the wait of a pause: no work of its own",
    ("app/TavoApp.cpp", "CTavoApp::PreTranslateMessage", "post",
     "m_pMainWnd->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0)"):
        "F1 asks for the help window: it shows nothing that an input acts on",
    ("app/TavoApp.cpp", "CTavoApp::OnIdle", "idle",
     "body 87d99224"):
        ("runs the document's idle step and the view's (below), flushes the settings and the finished "
         "sounds; the heartbeat paces them"),
    ("app/TavoDoc.cpp", "CTavoDoc::OnIdleStep", "idle",
     "body 79faba5d"):
        ("steps the task tree, then renews the main view's objects of each type whose focus changed and "
         "refreshes the marked information windows in the same call; the loop paints and presents what they "
         "changed before it takes the next input, so an input is read against the picture the step left on "
         "the screen; the marks an input leaves are listed at their places"),
    ("app/TavoDoc.cpp", "CTavoDoc::SetTurnBushou", "post",
     "view->PostMessage(WM_COMMAND, 1920, 0)"):
        ("1920 rebuilds the function panel when the turn leaves the player. A button of the old panel "
         "pressed before goes to the task now running, the computer officer's, which takes no player "
         "command; its city markers and its page switch act on the view alone"),
    ("app/TavoDoc.cpp", "CTavoDoc::SetFocusToshi", "post",
     "view->PostMessage(WM_COMMAND, 1900, 0)"):
        ("1900 rebuilds the town of the new focus city once the requests have rested "
         "(CMainMapView::OnIdle); the command panel names the new city at once wherever the player moves "
         "the focus (CMainMapView::FocusCity), and a person of the old town clicked before speaks of his "
         "own town (TownPeople's SpeechContext)"),
    ("app/TavoDoc.cpp", "CTavoDoc::SetInfoFocus", "info mark",
     "FocusInfoWindow(typeCode, object, windowClass)"):
        _DOC_SHOW,
    ("app/TavoDoc.cpp", "CTavoDoc::ShowBushouInfo", "info mark",
     "SetInfoFocus(1, bushou, windowClass)"):
        _DOC_SHOW,
    ("app/TavoDoc.cpp", "CTavoDoc::ShowItemInfo", "info mark",
     "SetInfoFocus(4, item, windowClass)"):
        _DOC_SHOW,
    ("app/TavoDoc.cpp", "CTavoDoc::ShowKunshuInfo", "info mark",
     "SetInfoFocus(3, kunshu, windowClass)"):
        _DOC_SHOW,
    ("app/TavoDoc.cpp", "CTavoDoc::ShowToshiInfo", "info mark",
     "SetInfoFocus(8, toshi, windowClass)"):
        _DOC_SHOW,
    ("app/TavoDoc.cpp", "CTavoDoc::ShowSoubiInfo", "info mark",
     "SetInfoFocus(15, soubi, windowClass)"):
        _DOC_SHOW,
    ("app/TavoView.cpp", "CTavoView::OnIdle", "idle",
     "body 80dbbc27"):
        ("steps the edge scroll and the view's animations, and tells the task tree when animations end "
         "(0x8005, which no player notice uses). A scroll step moves the view, the menus with it "
         "(OnScrolled), composes it and invalidates it; the loop paints and presents it before it takes the "
         "next input, so a click is read against the view the screen shows"),
    ("app/TavoView.cpp", "CTavoVOMenuView::OnScrolled", "idle work",
     "body dbb3708f"):
        ("the panels move with a scroll step so that they stay where they stand on the screen: a click "
         "finds them there"),
    ("duel/IkkiProcess.cpp", "CIkkiSakusenProcess::OnNotify", "task state",
     "m_answered = true"):
        ("the duel's strategy window's button: the answer waits for the step that hides the window. The "
         "window is opened and filled in one pass of the tree (the document refreshes the step's marks at "
         "once), so it names the duellist before any click; a second click before the step replaces the "
         "answer with the one pressed last, and no step has acted on the first"),
    ("duel/IkkiProcess.cpp", "CIkkiSakusenProcess::OnNotify", "task state",
     "m_answer = static_cast<int>(value)"):
        ("the duel's strategy window's button: the answer waits for the step that hides the window. The "
         "window is opened and filled in one pass of the tree (the document refreshes the step's marks at "
         "once), so it names the duellist before any click; a second click before the step replaces the "
         "answer with the one pressed last, and no step has acted on the first"),
    ("duel/IkkiProcess.cpp", "CIkkiSakusenProcess::Run", "info mark",
     "doc->ShowIkkiBushouInfo(m_duelist, kWindowClass)"):
        "made in the step: the document refreshes it right after the tree's step, before any input",
    ("editor/EditStepTasks.h", "CEditStepTask::OnNotify", "task state",
     "m_kept = *reinterpret_cast<const Record*>(a)"):
        _STARTUP_PAGE,
    ("editor/EditStepTasks.h", "CEditStepTask::OnNotify", "task state",
     "m_state = kStartChooser"):
        _STARTUP_PAGE,
    ("editor/EditStepTasks.h", "CEditStepTask::OnNotify", "task state",
     "m_result = code == 0 ? 12 : 13"):
        _STARTUP_PAGE,
    ("editor/EditStepTasks.h", "CEditStepTask::OnNotify", "task state",
     "m_state = 2"):
        _STARTUP_PAGE,
    ("editor/NewItemDlgs.cpp", "CNewItemPictureDlg::OnInitDialog", "post",
     "PostMessage(WM_COMMAND, MAKEWPARAM(kCancel, BN_CLICKED), 0)"):
        "a chooser with nothing to choose closes itself once it stands: no row to act on",
    ("events/ContestWindows.cpp", "CRankingDlg::OnTick", "timer work",
     "body 9f37b71c"):
        ("the ranking's next balloon once the one on show has had its time: a click only cuts the wait "
         "short"),
    ("events/ContestWindows.cpp", "CPoetryContestDlg::OnTimer", "timer",
     "body 7902991c"):
        "the contest's columns rise by themselves: no input acts on them",
    ("mainmap/MainMapView.cpp", "DeliverPanelCommandToView", "post",
     "view->PostMessage(WM_COMMAND, static_cast<WPARAM>(id), 0)"):
        ("a panel's button reaches the view after the click's own handling; its id names what it acts on "
         "(1400 + a city, the look, the function page), not a row"),
    ("mainmap/MainMapView.cpp", "CMainMapView::ShowCityInfo", "info mark",
     "doc->ShowToshiInfo(city, nullptr)"):
        ("called by the month's refresh, a step of the tree: the document refreshes it right after the "
         "step"),
    ("mainmap/MainMapView.cpp", "CMainMapView::ShowCityInfo", "info mark",
     "doc->ShowGameRecordInfo(data->GetGameRecord(), nullptr)"):
        ("called by the month's refresh, a step of the tree: the document refreshes it right after the "
         "step"),
    ("mainmap/MainMapView.cpp", "CMainMapView::RebuildTown", "info mark",
     "doc->ShowToshiInfo(shown, nullptr)"):
        _DOC_SHOW,
    ("mainmap/MainMapView.cpp", "CMainMapView::RebuildTown", "info mark",
     "doc->ShowKunshuInfo(shown->GetKunshu(), nullptr)"):
        _DOC_SHOW,
    ("mainmap/MainMapView.cpp", "CMainMapView::OnIdle", "idle",
     "body 51ef057f"):
        ("rebuilds the town for the focus city once its requests have rested 400 ms (quick steps through "
         "the cities rebuild once, for the last): till then the command panel already names the new city "
         "(FocusCity) and a person of the old town speaks of his own; the right clicks' turn end is asked "
         "after its delay, which tells a double click from two"),
    ("mainmap/MainMapView.cpp", "CMainMapView::OnTimer", "timer",
     "body eb8c601e"):
        "wakes the idle pass above: nothing of its own",
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "task state",
     "SetNext(command, 1)"):
        ("a command chosen (or the rest, a save, a load): the switch comes at the next step, and until it "
         "every other command is refused (the strategy takes one only while it waits for the player)"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "task state",
     "m_rememberedCity = GetBushou()->GetToshi()"):
        ("a command chosen (or the rest, a save, a load): the switch comes at the next step, and until it "
         "every other command is refused (the strategy takes one only while it waits for the player)"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "task state",
     "m_state = kCommandDone"):
        ("a command chosen (or the rest, a save, a load): the switch comes at the next step, and until it "
         "every other command is refused (the strategy takes one only while it waits for the player)"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "task state",
     "m_state = 0"):
        ("a command chosen (or the rest, a save, a load): the switch comes at the next step, and until it "
         "every other command is refused (the strategy takes one only while it waits for the player)"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "info mark",
     "doc->ShowBushouInfo(NoneBushou(), \"CAllBushouListInfoDlg\")"):
        _DOC_SHOW,
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "info mark",
     "doc->ShowKunshuInfo(NoneKunshu(), \"CAllKunshuListInfoDlg\")"):
        _DOC_SHOW,
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "info mark",
     "doc->ShowToshiInfo(NoneToshi(), \"CAllToshiListInfoDlg\")"):
        _DOC_SHOW,
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "info mark",
     "doc->ShowBushouInfo(GetBushou(), \"CMiddleMapInformationDlg\")"):
        _DOC_SHOW,
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "info mark",
     "doc->ShowKunshuInfo(IsValidToshi(city) ? city->GetKunshu() : NoneKunshu(), \"CKunshuInfoDlg\")"):
        _DOC_SHOW,
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "info mark",
     "doc->ShowToshiInfo(doc->GetFocusToshi(), \"CToshiInfoDlg\")"):
        _DOC_SHOW,
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "info mark",
     "doc->ShowBushouInfo(GetBushou(), \"CBushouInfoDlg\")"):
        _DOC_SHOW,
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "task state",
     "MakeFileTask(id)"):
        ("a command chosen (or the rest, a save, a load): the switch comes at the next step, and until it "
         "every other command is refused (the strategy takes one only while it waits for the player)"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnParam", "task state",
     "SetNext(task, 1)"):
        ("a command chosen (or the rest, a save, a load): the switch comes at the next step, and until it "
         "every other command is refused (the strategy takes one only while it waits for the player)"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::OnNotify", "task state",
     "m_state = 0"):
        ("the turn officer was handed to the computer: the strategy ends at its next step and takes no "
         "command meanwhile"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::MakeFileTask", "task state",
     "m_state = kSaveDone"):
        ("asked in the click, then the switch at the next step; the strategy takes no other command until "
         "it"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::MakeFileTask", "task state",
     "m_state = kLoadDone"):
        ("asked in the click, then the switch at the next step; the strategy takes no other command until "
         "it"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::MakeFileTask", "task state",
     "m_state = kQuitToStartup"):
        ("asked in the click, then the switch at the next step; the strategy takes no other command until "
         "it"),
    ("mainmap/PlayerStrategy.cpp", "CPlayerStrategy::AfterCommand", "info mark",
     "doc->GetInfoWindows().MarkChanged(26)"):
        "made in the step after a command: the document refreshes it right after the tree's step",
    ("startup/StartupController.cpp", "CStartupController::PostExit", "post",
     "frame->PostMessage(WM_COMMAND, ID_APP_EXIT, 0)"):
        "asks the frame to close: nothing shown",
    ("startup/StartupSteps.cpp", "CMenuStep::OnNotify", "task state",
     "m_result = 12 + code"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CMenuStep::OnNotify", "task state",
     "m_state = atOnce ? 2 : kStartMenuExit"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CScenarioChoiceStep::OnNotify", "task state",
     "Answer(12)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CScenarioChoiceStep::OnNotify", "task state",
     "Answer(13)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CStartupCityStep::OnNotify", "task state",
     "(*m_cities)[0] = (a >= 0 && a < 54) ? static_cast<int>(a) : 54"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CStartupCityStep::OnNotify", "task state",
     "Answer(12)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CStartupCityStep::OnNotify", "task state",
     "Answer(11)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CNewGameSettingsStep::OnNotify", "task state",
     "Answer(12)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CNewGameSettingsStep::OnNotify", "task state",
     "Answer(13)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CStartupLoadStep::OnNotify", "task state",
     "*m_slot = static_cast<int>(a)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CStartupLoadStep::OnNotify", "task state",
     "Answer(12)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CStartupLoadStep::OnNotify", "task state",
     "*m_slot = -1"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CStartupLoadStep::OnNotify", "task state",
     "Answer(13)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CCollectionPageStep::OnNotify", "task state",
     "m_state = 2"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CRulerChoiceStep::OnNotify", "task state",
     "m_result = 12"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CRulerChoiceStep::OnNotify", "task state",
     "(*m_players)[0] = -1"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CRulerChoiceStep::OnNotify", "task state",
     "m_state = 2 (in case 0)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CRulerChoiceStep::OnNotify", "task state",
     "m_result = 13"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CRulerChoiceStep::OnNotify", "task state",
     "(*m_players)[0] = static_cast<int>(a)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CRulerChoiceStep::OnNotify", "task state",
     "m_state = 2 (in case 1)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CRulerChoiceStep::OnNotify", "task state",
     "m_state = kLoadScenario"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CChooserStep::OnNotify", "task state",
     "*m_answer = static_cast<int>(a)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CChooserStep::OnNotify", "task state",
     "Answer(code == 0 ? 12 : 13)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEditorStep::OnNotify", "task state",
     "m_index = 0"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEditorStep::OnNotify", "task state",
     "m_state = m_modified ? kWriting : 2"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEditorStep::OnNotify", "task state",
     "m_state = 2"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEditorStep::OnNotify", "task state",
     "m_code = code"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEditorStep::OnNotify", "task state",
     "m_value = a"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEditorStep::OnNotify", "task state",
     "m_state = kEditing"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEventReplayStep::OnNotify", "task state",
     "m_event = static_cast<int>(a)"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEventReplayStep::OnNotify", "task state",
     "m_state = kReplayPlay"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.cpp", "CEventReplayStep::OnNotify", "task state",
     "m_state = 2"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.h", "CSimpleStartupStep::Answer", "task state",
     "m_result = result"):
        _STARTUP_PAGE,
    ("startup/StartupSteps.h", "CSimpleStartupStep::Answer", "task state",
     "m_state = 2"):
        _STARTUP_PAGE,
    ("startup/StartupView.cpp", "StartupRightClickExits", "post",
     "frame->PostMessage(WM_COMMAND, ID_APP_EXIT, 0)"):
        "asks the frame to close: nothing shown",
    ("startup/StartupView.cpp", "CStartupView::OnIdle", "idle",
     "body 397b7f45"):
        ("the base view's idle step (CTavoView::OnIdle, above), then the page's animation: pictures "
         "only"),
    ("startup/StartupView.h", "CStartupDlg::OnIdleAnimate", "idle",
     "body 64b1eabb"):
        "a page with no animation: nothing",
    ("startup/TitleMenuDlg.h", "CStartupMenuDlg::OnIdleAnimate", "idle",
     "body 69c74a60"):
        "the title's animations: pictures only",
    ("startup/TitleView.cpp", "CTitleView::OnTimer", "timer",
     "body 94e35343"):
        "the title's frames: no input acts on a frame",
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CSenjutsuCampaignProcess::ClearFocus", "info mark",
     "doc->FocusInfoWindow(TYPE_BUSHOU, NoneBushou(), nullptr)"):
        ("made in a step as the campaign's battle begins: the document refreshes it right after the tree's"
         " step"),
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CSenjutsuCampaignProcess::ClearFocus", "info mark",
     "doc->FocusInfoWindow(TYPE_KUNSHU, NoneKunshu(), nullptr)"):
        ("made in a step as the campaign's battle begins: the document refreshes it right after the tree's"
         " step"),
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CSenjutsuCampaignProcess::ClearFocus", "info mark",
     "doc->FocusInfoWindow(TYPE_TOSHI, NoneToshi(), nullptr)"):
        ("made in a step as the campaign's battle begins: the document refreshes it right after the tree's"
         " step"),
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CSenjutsuSakusenProcess::OnCommand", "task state",
     "m_state = kQuitToStartup"):
        _WAR_QUIT,
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CSenjutsuSakusenProcess::OnParam", "task state",
     "m_state = kQuitToStartup"):
        _WAR_QUIT,
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CCampaignChoiceStep::OnNotify", "task state",
     "Answer(12)"):
        ("the campaign page disables itself as it answers (CStartupDlg::Answer) and acts only while "
         "enabled: the officer chooser's scenario is loaded by the next step, which enables the page again"),
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CCampaignChoiceStep::OnNotify", "task state",
     "Answer(11)"):
        ("the campaign page disables itself as it answers (CStartupDlg::Answer) and acts only while "
         "enabled: the officer chooser's scenario is loaded by the next step, which enables the page again"),
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CCampaignChoiceStep::OnNotify", "task state",
     "m_scenario = static_cast<int>(a)"):
        ("the campaign page disables itself as it answers (CStartupDlg::Answer) and acts only while "
         "enabled: the officer chooser's scenario is loaded by the next step, which enables the page again"),
    ("startup/senjutsu/SenjutsuCampaign.cpp", "CCampaignChoiceStep::OnNotify", "task state",
     "m_state = kLoadOfficerScenario"):
        ("the campaign page disables itself as it answers (CStartupDlg::Answer) and acts only while "
         "enabled: the officer chooser's scenario is loaded by the next step, which enables the page again"),
    ("ui/BalloonDlg.cpp", "CBalloonDlg::OnTimer", "timer",
     "body b3f1e9ba"):
        ("takes the mouse at its first tick, so that a click anywhere closes the balloon; it "
         "is modal, so a click before that tick reaches no other window"),
    ("ui/BushouDetailDlg.cpp", "CBushouDetailBase::OpenSubWindow", "info mark",
     "keeper->MarkChanged(type)"):
        ("the officer sheet's button opens the window of his items or biography, filled at the next idle "
         "pass (at once under a modal dialog); the window acts on the object it was given, what it shows"),
    ("ui/BushouDetailDlg.cpp", "CWarBushouDetailDlg::OnTimer", "timer",
     "body e9076894"):
        "the countdown that closes the sheet: a click closes it the same way",
    ("ui/BushouInfoDlg.cpp", "CBushouInfoDlg::OnCmdMsg", "info mark",
     "ShowInfo(TYPE_ITEM, items.GetHead(), \"CItemInfoDlg\")"):
        _INFO_CLICK,
    ("ui/BushouInfoDlg.cpp", "CBushouInfoDlg::OnCmdMsg", "info mark",
     "ShowInfo(TYPE_BUSHOU, m_bushou, \"CBushouItemListInfoDlg\")"):
        _INFO_CLICK,
    ("ui/BushouListDlg.cpp", "CBushouListDlg::OpenClickedInfo", "info mark",
     "RequestListInfo(TYPE_BUSHOU, chosen.GetHead(), \"CBushouInfoDlg\")"):
        _INFO_CLICK,
    ("ui/BushouListDlg.h", "CAllBushouListInfoDlg::OnListClick", "info mark",
     "OpenClickedInfo()"):
        _INFO_CLICK,
    ("ui/BushouListDlg.h", "CKunshuBushouListInfoDlg::OnListClick", "info mark",
     "OpenClickedInfo()"):
        _INFO_CLICK,
    ("ui/BushouListDlg.h", "CToshiBushouListInfoDlg::OnListClick", "info mark",
     "OpenClickedInfo()"):
        _INFO_CLICK,
    ("ui/CommandBushouListDlg.cpp", "CCommandBushouListDlg::OnTimer", "timer",
     "body bea60e27"):
        "the caption's cost follows the choice; OK judges the choice as it stands, not by the tick",
    ("ui/CommandDlg.cpp", "CMainCommandDlg::OnInitDialog", "callback timer",
     "SetTimer(m_hWnd, m_updateTimerId, 100, &CALLBACK_UpdateTimer)"):
        "the command dialogs' update tick: what it delivers is delivered before any input",
    ("ui/CustomSlider.cpp", "CCustomSlider::OnTimer", "timer",
     "body 108e5839"):
        "a held arrow repeats on the slider's own position: it steps what the slider shows",
    ("ui/EntityListDlg.h", "CEntityListDlg::OpenClickedInfo", "info mark",
     "RequestListInfo(typeCode, chosen.GetHead(), windowClass)"):
        _INFO_CLICK,
    ("ui/EntityListDlg.h", "CBushouItemListInfoDlg::OnListClick", "info mark",
     "OpenClickedInfo(TYPE_ITEM, \"CItemInfoDlg\")"):
        _INFO_CLICK,
    ("ui/EntityListDlg.h", "CAllKunshuListInfoDlg::OnListClick", "info mark",
     "OpenClickedInfo(TYPE_KUNSHU, \"CKunshuInfoDlg\")"):
        _INFO_CLICK,
    ("ui/EntityListDlg.h", "CAllToshiListInfoDlg::OnListClick", "info mark",
     "OpenClickedInfo(TYPE_TOSHI, \"CToshiInfoDlg\")"):
        _INFO_CLICK,
    ("ui/EntityListDlg.h", "CKunshuSoubiListInfoDlg::OnListClick", "info mark",
     "OpenClickedInfo(TYPE_SOUBI, \"CSoubiInfoDlg\")"):
        _INFO_CLICK,
    ("ui/GameDlg.cpp", "CTavoDlg::OnTimer", "timer",
     "body a225b1ca"):
        "the help line under the pointer: read, not acted on",
    ("ui/InfoDlg.cpp", "CInfoDlg::ShowInfo", "info mark",
     "manager->ShowInfo(type, object, CRuntimeClass::FromName(windowClass))"):
        _INFO_CLICK,
    ("ui/InfoDlg.cpp", "CInfoDlg::ShowInfo", "info mark",
     "RequestListInfo(type, object, windowClass)"):
        _INFO_CLICK,
    ("ui/InfoWindowManager.cpp", "CInfoWindowManager::ShowInfo", "info mark",
     "MarkTypeChanged(type, FALSE)"):
        ("sets the focus and opens the window, filled at the next idle pass (at once while a modal dialog "
         "runs); every window acts on the object it was given, what it shows"),
    ("ui/ListDlgBase.cpp", "CDocumentInfoRequests::RequestInfo", "info mark",
     "doc->ShowBushouInfo(static_cast<CBushou*>(object), windowClass)"):
        _DOC_SHOW,
    ("ui/ListDlgBase.cpp", "CDocumentInfoRequests::RequestInfo", "info mark",
     "doc->ShowItemInfo(static_cast<CItem*>(object), windowClass)"):
        _DOC_SHOW,
    ("ui/ListDlgBase.cpp", "CDocumentInfoRequests::RequestInfo", "info mark",
     "doc->ShowKunshuInfo(static_cast<CKunshu*>(object), windowClass)"):
        _DOC_SHOW,
    ("ui/ListDlgBase.cpp", "CDocumentInfoRequests::RequestInfo", "info mark",
     "doc->ShowToshiInfo(static_cast<CToshi*>(object), windowClass)"):
        _DOC_SHOW,
    ("ui/ListDlgBase.cpp", "CDocumentInfoRequests::RequestInfo", "info mark",
     "doc->ShowSoubiInfo(static_cast<CSoubi*>(object), windowClass)"):
        _DOC_SHOW,
    ("ui/ListDlgBase.cpp", "CDocumentInfoRequests::RequestInfo", "info mark",
     "doc->ShowInfoWindowFor(object, windowClass)"):
        _DOC_SHOW,
    ("ui/ListDlgBase.cpp", "RequestListInfo", "info mark",
     "UiServices().infoRequests->RequestInfo(typeCode, object, windowClass)"):
        _DOC_SHOW,
    ("ui/MapSelectDlg.cpp", "CKunshuSelectDlg::OnTimer", "timer",
     "body 2116acfc"):
        "the flag waves: a picture only",
    ("ui/MiddleMapCtrl.cpp", "CMiddleMapCtrl::OnTimer", "timer",
     "body ae7a79b4"):
        "the map's blink: a picture only",
    ("ui/MiddleMapCtrl.cpp", "CMiddleMapInformationCtrl::OnBlinkStep", "timer work",
     "body b0e1382d"):
        "the information map's blink, its war marks: a picture only",
    ("ui/MiddleMapInfoDlg.cpp", "CMiddleMapInformationDlg::OnNotify", "info mark",
     "ShowInfo(TYPE_TOSHI, city, \"CToshiInfoDlg\")"):
        _INFO_CLICK,
    ("ui/MiddleMapInfoDlg.cpp", "CMiddleMapInformationDlg::OnNotify", "info mark",
     "ShowInfo(TYPE_KUNSHU, force, \"CKunshuInfoDlg\")"):
        _INFO_CLICK,
    ("ui/PlaceInfoDlg.cpp", "CToshiInfoDlg::OnCmdMsg", "info mark",
     "ShowInfo(TYPE_TOSHI, m_toshi, \"CToshiBushouListInfoDlg\")"):
        _INFO_CLICK,
    ("ui/PlaceInfoDlg.cpp", "CKunshuInfoDlg::OnCmdMsg", "info mark",
     "ShowInfo(TYPE_KUNSHU, m_kunshu, name)"):
        _INFO_CLICK,
    ("ui/PlaceInfoDlg.h", "CKunshuToshiListInfoDlg::OnListClick", "info mark",
     "OpenClickedInfo(TYPE_TOSHI, \"CToshiInfoDlg\")"):
        _INFO_CLICK,
    ("ui/TheaterDlg.cpp", "CTheaterDlg::OnTimer", "timer",
     "body da461fc1"):
        "a scene's steps: no input acts on them but to skip",
    ("ui/VOCtrlDlg.cpp", "CVOCtrlDlg::OnTimer", "timer",
     "body 63986e55"):
        "a message's phases and sound: a click only pages it",
    ("ui/VOCtrlDlg.cpp", "CPictureDlg::OnTick", "timer work",
     "body 8aa7800c"):
        "the picture's animation: a click only closes it",
    ("ui/WarButaiInfoDlg.cpp", "CWarButaiInfoDlg::OnCmdMsg", "info mark",
     "ShowInfo(TYPE_ITEM, items.GetHead(), \"CItemInfoDlg\")"):
        _INFO_CLICK,
    ("ui/WarStatusDlg.cpp", "CWarStatusDlg::OnTimer", "timer",
     "body 920f0ca4"):
        "a report's pages: a click only pages it",
    ("war/WarSakuryakuPrepareDlg.cpp", "CWarSakuryakuPrepareDlg::OnTimer", "timer",
     "body 02dd1eee"):
        "clears the lists' check marks after a click; Add and Remove read the selection, not the marks",
    ("war/field/FieldStratagemList.h", "CWarYasenSelect::OnNotify", "task state",
     "m_pick = kPicked"):
        ("a target cell or the select panel's cancel: taken only while the pick waits, so a second click "
         "before the step is refused; the unit's target is set at once and the step acts on it"),
    ("war/field/FieldStratagemList.h", "CWarYasenSelect::OnNotify", "task state",
     "m_pick = 2"):
        ("a target cell or the select panel's cancel: taken only while the pick waits, so a second click "
         "before the step is refused; the unit's target is set at once and the step acts on it"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenIninCommand::OnNotify", "task state",
     "m_held.Hold(code, a, b)"):
        ("a click or 結束 that comes while an ally's toggle waits for its step is held, and taken in order "
         "once the step has run (CHeldNotices): no notice replaces a state before its step"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenIninCommand::OnNotify", "task state",
     "TakeNotice(code, a, b)"):
        ("taken only while the command waits for a pick (the others are held); what it sets is listed at "
         "TakeNotice"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenIninCommand::TakeNotice", "task state",
     "m_chosen = war->GetButaiAt(x, y)"):
        "the ally clicked, toggled by the step; a click or 結束 before that step is held until it has run",
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenIninCommand::TakeNotice", "task state",
     "m_state = kToggleAlly"):
        "the ally clicked, toggled by the step; a click or 結束 before that step is held until it has run",
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenIninCommand::TakeNotice", "task state",
     "m_state = m_mode == 0 && !m_changed ? kTellNothingState : 2"):
        ("結束: the panels close at once; the step says when nothing was entrusted and ends the command, "
         "which takes no notice in that state"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::OnNotify", "task state",
     "m_held.Hold(code, a, b)"):
        ("a click or 取消 that comes while a pick waits for its step is held, and taken in order once the "
         "step has run (CHeldNotices): no notice replaces a state before its step"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::OnNotify", "task state",
     "TakeNotice(code, a, b)"):
        ("taken only while the command waits for a unit or a cell (the others are held); what it sets is "
         "listed at TakeNotice"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::TakeNotice", "task state",
     "m_state = kClose"):
        "取消: the step closes the command, which takes no notice in that state",
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::TakeNotice", "task state",
     "m_cell.Set(x, y) (in if (m_state == kPickUnit))"):
        ("the unit or cell picked for an order, answered by the step; a click or 取消 before that step is "
         "held until it has run"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::TakeNotice", "task state",
     "m_chosen = war->GetButaiAt(x, y)"):
        ("the unit or cell picked for an order, answered by the step; a click or 取消 before that step is "
         "held until it has run"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::TakeNotice", "task state",
     "m_state = kUnitPicked"):
        ("the unit or cell picked for an order, answered by the step; a click or 取消 before that step is "
         "held until it has run"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::TakeNotice", "task state",
     "m_state = kGiveOrder"):
        ("the unit or cell picked for an order, answered by the step; a click or 取消 before that step is "
         "held until it has run"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::TakeNotice", "task state",
     "m_cell.Set(x, y) (in else)"):
        ("the unit or cell picked for an order, answered by the step; a click or 取消 before that step is "
         "held until it has run"),
    ("war/field/WarYasenOrderCommands.cpp", "CWarYasenShijiCommand::TakeNotice", "task state",
     "m_state = kCellPicked"):
        ("the unit or cell picked for an order, answered by the step; a click or 取消 before that step is "
         "held until it has run"),
    ("war/field/YasenPlayerTurn.cpp", "CWarYasenButaiProcess::OnNotify", "task state",
     "LeftClick(static_cast<int>(a), static_cast<int>(b))"):
        ("a click on the field while the unit waits for it: the target is set at once and the step walks, "
         "attacks or opens the palette; any notice before that step is refused (taken only while the unit "
         "waits)"),
    ("war/field/YasenPlayerTurn.cpp", "CWarYasenButaiProcess::OnNotify", "task state",
     "RightClick()"):
        ("a click on the field while the unit waits for it: the target is set at once and the step walks, "
         "attacks or opens the palette; any notice before that step is refused (taken only while the unit "
         "waits)"),
    ("war/field/YasenPlayerTurn.cpp", "CWarYasenButaiProcess::LeftClick", "task state",
     "m_state = kOpenPalette"):
        ("a click on the field while the unit waits for it: the target is set at once and the step walks, "
         "attacks or opens the palette; any notice before that step is refused (taken only while the unit "
         "waits)"),
    ("war/field/YasenPlayerTurn.cpp", "CWarYasenButaiProcess::LeftClick", "task state",
     "m_state = kAttack"):
        ("a click on the field while the unit waits for it: the target is set at once and the step walks, "
         "attacks or opens the palette; any notice before that step is refused (taken only while the unit "
         "waits)"),
    ("war/field/YasenPlayerTurn.cpp", "CWarYasenButaiProcess::LeftClick", "task state",
     "m_state = kWalk"):
        ("a click on the field while the unit waits for it: the target is set at once and the step walks, "
         "attacks or opens the palette; any notice before that step is refused (taken only while the unit "
         "waits)"),
    ("war/field/YasenPlayerTurn.cpp", "CWarYasenButaiProcess::RightClick", "task state",
     "m_state = kOpenPalette"):
        "the right button opens the palette at the step; any notice before it is refused",
    ("war/field/YasenPlayerTurn.cpp", "CWarYasenButaiProcess::OnCommand", "task state",
     "m_state = kQuitState"):
        _WAR_QUIT,
    ("war/field/YasenPlayerTurn.cpp", "CWarYasenButaiProcess::OnParam", "task state",
     "OnCommand(id, 0, 0)"):
        _WAR_QUIT,
    ("war/fieldview/FieldInfoLists.cpp", "CWarButaiListInfoDlg::OnListClick", "info mark",
     "RequestListInfo(TYPE_WARBUTAI, chosen.GetHead(), \"CWarButaiInfoDlg\")"):
        _INFO_CLICK,
    ("war/fieldview/WarYasenView.cpp", "CWarYasenView::OnIdle", "idle",
     "body e2b622bc"):
        "the base view's idle step, nothing more",
    ("war/fieldview/WarYasenView.cpp", "CWarYasenView::OnScrolled", "idle work",
     "body 536933f2"):
        ("the map moved under the pointer: the hover panels go and the cell under the pointer is shown "
         "again at once"),
    ("war/fieldview/WarYasenView.cpp", "CWarYasenView::UpdateView", "info mark",
     "doc->ShowWarButaiInfo(war, nullptr)"):
        ("the view's objects bound to the war (the figures of its information items) are made again at the"
         " next idle pass: figures only, no input acts on them"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenPlayerPhase::OnNotify", "task state",
     "m_held.Hold(code, a, b)"):
        ("a notice that comes while an earlier one's step is still to run is held, and taken in order once"
         " that step has run: no notice replaces a state before its step"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenPlayerPhase::OnNotify", "task state",
     "TakeNotice(code, a, b)"):
        ("taken only in a state that waits for the player, with no step to run (the others are held); what"
         " it sets is listed at TakeNotice"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenPlayerPhase::OnParam", "task state",
     "m_state = QuitState()"):
        _WAR_QUIT,
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenAttackerPhase::TakeNotice", "task state",
     "m_state = kUnitSelected"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenAttackerPhase::TakeNotice", "task state",
     "m_state = kFirstPlan + code - kNoticeAttackPlan0"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenAttackerPhase::TakeNotice", "task state",
     "m_state = kStrategies"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenAttackerPhase::TakeNotice", "task state",
     "m_state = kEnd"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kUnitSelected"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_chosen.Set(x, y) (in if (LaidTrapAt(x, y)))"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kRemoveTrap"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     ("m_chosen.Set(x, y) (in if (kind >= 0 && kind <= 4 && cell->CanLayTrap(kind) && "
      "war->GetDefenderBudget() >= CWarSakuryaku::GetSakuryakuCost(kind)))")):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kLayTrap"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kPlaceChosenCell"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kIntercept + code - kNoticeIntercept"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kTrapMode"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kAwaitTrapCell (in case kNoticeTrapKind0 + 4)"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kAwaitTrapCell (in case kNoticeTrapRemoval)"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = code == kNoticeTrapLost ? kTrapLost : kLeaveTraps"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kStrategies"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/SakusenPlayerPhases.cpp", "CWarSakusenDefenderPhase::TakeNotice", "task state",
     "m_state = kEnd"):
        ("the operations panel's or the map's notice, taken only while the phase waits for the player (a "
         "notice that comes before this state's step is held until it has run, "
         "CWarSakusenPlayerPhase::OnNotify)"),
    ("war/operations/view/WarSakusenView.cpp", "CWarSakusenView::Refresh", "info mark",
     "doc->FocusInfoWindow(TYPE_WARMANAGER, GetWarManager(), nullptr)"):
        ("the view's objects bound to the war (the figures of its information items) are made again at the"
         " next idle pass: figures only, no input acts on them"),
    ("war/road/WarAftermathProcess.cpp", "ShowCityAsItStands", "info mark",
     "doc->ShowToshiInfo(city, nullptr)"):
        "made in the aftermath's steps: the document refreshes it right after the tree's step",
    ("war/road/WarSequenceProcess.cpp", "CWarSequenceProcess::ResetWarFocus", "info mark",
     "tavo->FocusInfoWindow(TYPE_WARMANAGER, NoneWarManager(), nullptr)"):
        "made as the war begins or ends, in a step: the document refreshes it right after the tree's step",
    ("war/road/WarSequenceProcess.cpp", "CWarSequenceProcess::ResetWarFocus", "info mark",
     "tavo->FocusInfoWindow(TYPE_WARBUTAI, NoneWarButai(), nullptr)"):
        "made as the war begins or ends, in a step: the document refreshes it right after the tree's step",
    ("war/road/WarSequenceProcess.cpp", "CWarSequenceProcess::ResetWarFocus", "info mark",
     "tavo->FocusInfoWindow(TYPE_WARSAKURYAKU, NoneWarSakuryaku(), nullptr)"):
        "made as the war begins or ends, in a step: the document refreshes it right after the tree's step",
    ("war/siege/SiegeButaiTurn.cpp", "CWarKoujousenButaiProcess::OnNotify", "task state",
     "m_state = kAttacker[code]"):
        ("the unit panel's button: the panel disables itself at the press and waits until a panel opens "
         "again, and the process takes a notice only while it waits for one"),
    ("war/siege/SiegeButaiTurn.cpp", "CWarKoujousenButaiProcess::OnNotify", "task state",
     "m_state = kDefender[code]"):
        ("the unit panel's button: the panel disables itself at the press and waits until a panel opens "
         "again, and the process takes a notice only while it waits for one"),
    ("war/siege/SiegeButaiTurn.cpp", "CWarKoujousenButaiProcess::OnCommand", "task state",
     "m_state = kQuitToStartup"):
        _WAR_QUIT,
    ("war/siege/SiegeProcess.cpp", "CWarKoujousenOrderProcess::OnNotify", "task state",
     "m_state = next"):
        ("the order panel's button: the panel disables itself at the press and waits until a panel opens "
         "again, and the process takes a notice only while it waits for one"),
    ("war/siege/SiegeProcess.cpp", "CWarKoujousenOrderProcess::OnCommand", "task state",
     "m_state = kQuitToStartup"):
        _WAR_QUIT,
    ("ui/MiddleMapCtrl.cpp", "CMiddleMapInformationCtrl::GetBlinkDuration", "timer work",
     "body 3aa1d8e3"):
        "how long the information map's blink shows or hides its war marks: a picture only",
    ("ui/VOCtrlDlg.cpp", "CPictureDlg::IsStillBusy", "timer work",
     "body 875f0370"):
        ("asked once the message's last phase has had its time: the picture stops its sound and lets the "
         "window close at that tick; a click closes it the same way (its OnCancel stops the sound too)"),
}

# The help line's texts, asked for the control under the pointer at each
# tick of the help line (CTavoDlg::OnTimer): each hook a dialog fills, and the
# hooks it asks in turn, reads its own figures into the text and acts on
# nothing. (file, where, its digest.)
_HELP_TEXT = "the help line's text for the control under the pointer, asked at its tick: read, not acted on"
_HELP_TEXT_HOOKS = [
    ("commands/player/AppointCommandDlg.cpp", "CAppointListDlg::GetControlHelpText", "body cdae686a"),
    ("commands/player/AppointCommandDlg.cpp", "CBosshuuCommandDlg::GetControlHelpText", "body 719237d4"),
    ("commands/player/AppointCommandDlg.cpp", "CGunshiCommandDlg::GetControlHelpText", "body a241c2ce"),
    ("commands/player/AppointCommandDlg.cpp", "CItemCommandDlg::GetControlHelpText", "body 10fd756f"),
    ("commands/player/AppointCommandDlg.cpp", "CJuyoCommandDlg::GetControlHelpText", "body e0ed6bd4"),
    ("commands/player/AppointCommandDlg.cpp", "CShougunCommandDlg::GetControlHelpText", "body 565e0a60"),
    ("commands/player/AppointCommandDlg.cpp", "CTaishuCommandDlg::GetControlHelpText", "body 10f31ba0"),
    ("commands/player/ChouheiCommand.cpp", "CChouheiDlg::GetControlHelpText", "body 93b023f7"),
    ("commands/player/CouncilDlg.cpp", "CHyoujouCommandDlg::GetControlHelpText", "body 7609def6"),
    ("commands/player/CourtCommand.cpp", "CChouteiDlg::GetControlHelpText", "body e9893e15"),
    ("commands/player/DiplomacyCommandDlg.cpp", "CDiplomacyDlg::GetControlHelpText", "body 9d6dc8d8"),
    ("commands/player/DomesticCommandDlg.cpp", "CDomesticCommandDlg::GetControlHelpText", "body a3465e7a"),
    ("commands/player/InteractionCommands.cpp", "CInteractionDlg::GetControlHelpText", "body 19cfc775"),
    ("commands/player/InteractionCommands.cpp", "CPatrolDlg::GetControlHelpText", "body c9d58cef"),
    ("commands/player/ItemTradeDlg.cpp", "CBuyItemDlg::GetControlHelpText", "body ab9731b4"),
    ("commands/player/ItemTradeDlg.cpp", "CItemTradeDlg::GetControlHelpText", "body a4fbcc8c"),
    ("commands/player/ItemTradeDlg.cpp", "CSellItemDlg::GetControlHelpText", "body c02ba01f"),
    ("commands/player/KunrenCommand.cpp", "CKunrenDlg::GetControlHelpText", "body e2baa637"),
    ("commands/player/MarketCommandDlg.cpp", "CMarketBuyDlg::GetControlHelpText", "body fc58733a"),
    ("commands/player/MarketCommandDlg.cpp", "CMarketSellDlg::GetControlHelpText", "body 3f794d1d"),
    ("commands/player/PersonalDialogs.cpp", "CEnzouDlg::GetControlHelpText", "body 56b5cdf9"),
    ("commands/player/PersonalDialogs.cpp", "CSuisenDlg::GetControlHelpText", "body 28005c99"),
    ("commands/player/PersonalDialogs.cpp", "CTanbouDlg::GetControlHelpText", "body ee51ab85"),
    ("commands/player/PersonalDialogs.cpp", "CTanrenDlg::GetControlHelpText", "body 269a7155"),
    ("commands/player/PersonalDialogs.h", "CRyoushutsuDlg::GetDialogHelpId", "body 8929b879"),
    ("commands/player/PersonalDialogs.h", "CRyoushutsuDlg::GetSliderHelpId", "body 4cdc6dd9"),
    ("commands/player/PersonnelDialogs.cpp", "CIdouDlg::GetControlHelpText", "body 6218cab4"),
    ("commands/player/PersonnelDialogs.cpp", "CRokuyouDlg::GetControlHelpText", "body 87560219"),
    ("commands/player/PersonnelDialogs.cpp", "CRurouDlg::GetControlHelpText", "body a9c5f9e3"),
    ("commands/player/PersonnelDialogs.cpp", "CShoushuuDlg::GetControlHelpText", "body 75107406"),
    ("commands/player/PersonnelDialogs.cpp", "CSousakuDlg::GetControlHelpText", "body 063d574b"),
    ("commands/player/PersonnelDialogs.cpp", "CYusouDlg::GetControlHelpText", "body 2ffc4a00"),
    ("commands/player/ProductionCommand.cpp", "CSeisanDlg::GetControlHelpText", "body 506fa45a"),
    ("commands/player/ServiceCommands.cpp", "CFollowerDlg::GetControlHelpText", "body 2c01c084"),
    ("commands/player/ServiceCommands.cpp", "CGeyaDlg::MakeHelp", "body 17341de0"),
    ("commands/player/ServiceCommands.cpp", "CHanpanDlg::MakeHelp", "body a36ea654"),
    ("commands/player/ServiceCommands.cpp", "CHanpenDlg::GetControlHelpText", "body ec805d08"),
    ("commands/player/ServiceCommands.cpp", "CServiceTextDlg::GetControlHelpText", "body d94982d7"),
    ("commands/player/ServiceCommands.cpp", "CShikanDlg::MakeHelp", "body 17427eb0"),
    ("commands/player/StratagemCommands.cpp", "CStratagemDlg::GetControlHelpText", "body ae4da45e"),
    ("editor/BushouEditDlg.cpp", "CEditBushouDlg::GetHelpMessage", "body 5be91d62"),
    ("editor/EditSubDlgs.cpp", "CEditChoiceDlg::GetHelpMessage", "body 888b48aa"),
    ("editor/EditSubDlgs.cpp", "CEditFlagsDlg::GetHelpMessage", "body 28d3ac37"),
    ("editor/EditSubDlgs.cpp", "CKaoSelectDlg::GetHelpMessage", "body 91b0e847"),
    ("missions/ChronologyDlg.cpp", "CChronologyDlg::GetControlHelpText", "body 0e96ecb9"),
    ("missions/MissionDlg.cpp", "CBushouMissionDlg::GetControlHelpText", "body 0417e330"),
    ("ui/BushouDetailDlg.cpp", "CBushouDetailBase::GetHelpMessage", "body f87533c2"),
    ("ui/BushouDetailDlg.cpp", "CBushouDetailDlg::GetHelpMessage", "body efa4dcfc"),
    ("ui/BushouDetailDlg.cpp", "CWarBushouDetailDlg::GetHelpMessage", "body 3a9c3d0c"),
    ("ui/BushouInfoDlg.cpp", "CBushouHeikaItemInfoDlg::GetHelpMessage", "body 8bf0cfb1"),
    ("ui/BushouInfoDlg.cpp", "CBushouInfoDlg::GetHelpMessage", "body 1db1c6a3"),
    ("ui/BushouInfoDlg.cpp", "CBushouSkillInfoDlg::GetHelpMessage", "body c63260b9"),
    ("ui/ButaiCommandDlg.cpp", "CButaiCommandDlg::GetControlHelpText", "body 699626a7"),
    ("ui/ButaiCommandDlg.cpp", "CExpeditionCommandDlg::GetControlHelpText", "body 16934c96"),
    ("ui/ButaiCommandDlg.cpp", "CExpeditionSupportDlg::GetControlHelpText", "body c91d886a"),
    ("ui/ButaiCommandDlg.cpp", "CMainArmyDlg::GetControlHelpText", "body 93530902"),
    ("ui/ButaiCommandDlg.h", "CAlliedArmyDlg::GetMaxUnits", "body 4bed94f7"),
    ("ui/ButaiCommandDlg.h", "CAlliedArmyDlg::GetRow", "body c6b658a1"),
    ("ui/ButaiCommandDlg.h", "CAlliedArmyDlg::GetRowCount", "body 81fd194f"),
    ("ui/ButaiCommandDlg.h", "CMainArmyDlg::GetMaxUnits", "body ae1296e9"),
    ("ui/ButaiCommandDlg.h", "CMainArmyDlg::GetRow", "body 8914de0e"),
    ("ui/ButaiCommandDlg.h", "CMainArmyDlg::GetRowCount", "body 53e3b79e"),
    ("ui/CommandDlg.cpp", "CCityCommandDlg::GetControlHelpText", "body fccef822"),
    ("ui/CommandDlg.cpp", "CMainCommandDlg::GetControlHelpText", "body 0edef935"),
    ("ui/InfoDlg.cpp", "CInfoDlg::GetControlHelpText", "body edaa4d6c"),
    ("ui/MapSelectDlg.cpp", "CMapSelectDlgBase::GetControlHelpText", "body e117e2d9"),
    ("ui/MiddleMapInfoDlg.cpp", "CMiddleMapInformationDlg::GetControlHelpText", "body e44ab49f"),
    ("ui/MiddleMapInfoDlg.cpp", "CMiddleMapInformationDlg::GetHelpMessage", "body 55824783"),
    ("ui/PlaceInfoDlg.cpp", "CKunshuInfoDlg::GetHelpMessage", "body 8a86347f"),
    ("ui/PlaceInfoDlg.cpp", "CToshiInfoDlg::GetHelpMessage", "body d4b1b68e"),
    ("ui/SettingsDlg.cpp", "CSettingsDlg::GetControlHelpText", "body 0825a277"),
    ("ui/SettingsDlg.cpp", "CVersionDlg::GetControlHelpText", "body cdfd2bb1"),
    ("ui/SlotDlg.cpp", "CSlotDlg::GetControlHelpText", "body 5624c3b7"),
    ("ui/TextInputDlg.cpp", "CTextInputDlg::GetControlHelpText", "body 1fe0e5db"),
    ("ui/ThingInfoDlg.cpp", "CItemInfoDlg::GetControlHelpText", "body 3da05a8f"),
    ("ui/ToshiEditDlg.cpp", "CToshiEditDlg::GetHelpMessage", "body e45bd535"),
    ("ui/WarButaiInfoDlg.cpp", "CWarButaiInfoDlg::GetHelpMessage", "body 9d46878b"),
    ("war/WarCommandDlgs.cpp", "CWarButtonCommandDlg::GetControlHelpText", "body a93a30bb"),
    ("war/WarCommandDlgs.cpp", "CWarSakuryakuDlg::GetControlHelpText", "body 5426871a"),
    ("war/WarKoujousenOrderDlg.cpp", "CWarKoujousenOrderDlg::GetControlHelpText", "body b14846b9"),
    ("war/WarSakuryakuPrepareDlg.cpp", "CWarSakuryakuPrepareDlg::GetControlHelpText", "body febad289"),
    ("war/operations/view/SakusenPanels.cpp", "CWarSakusenCommandPanelBase::GetControlHelpText", "body 5666b26e"),
    ("war/operations/view/SakusenPanels.cpp", "CWarSakusenRadioDlg::GetControlHelpText", "body 2dd55587"),
    ("war/operations/view/SakusenPanels.cpp", "CWarSakusenTrapDlg::GetControlHelpText", "body 84ba12c6"),
    ("war/siegeview/SiegePanels.cpp", "CWarKoujousenPanelDlg::GetControlHelpText", "body c488fd9e"),
]
KNOWN.update({(f, where, "timer work", digest): _HELP_TEXT for f, where, digest in _HELP_TEXT_HOOKS})

_HANDLER_DEF = re.compile(r"\b(OnTimer|OnIdle|OnIdleStep|OnIdleAnimate)$")
_POST = re.compile(r"\bPost(?:Thread)?Message\s*\(")
_SET_TIMER = re.compile(r"\bSetTimer\s*\(")
_REQUEST = re.compile(r"\bRequestUpdate\s*\(")
# A task's inputs: the notices, commands and values sent down its chain.
_TASK_INPUTS = {"OnNotify", "OnCommand", "OnParam"}
# A task's own state, and the calls that switch it at its next step.
# Whatever member it writes (its state, a flag or an answer kept, a notice
# held in a list: any call on a member but a question) waits for a later step
# to be acted on.
_QUERIES = r"(?!(?:Get|Is|Can|Has)[A-Z])(?!(?:size|empty|begin|end|cbegin|cend|find|count|contains|at|front|back|c_str|data)\b)"


def _writes(member, arrow=False):
    """A statement that writes `member` (a pattern), read through the task
    itself (`this->`, or a pointer to it named in `_SELF`): an assignment, an
    increment, a call on it but a question, or a swap or `std::exchange` of
    it; with `arrow`, through its `->` too (an alias that points)."""
    own = r"(?:(?:this|%s)\s*->\s*)?" % _SELF
    step = r"(?:\.|->)" if arrow else r"\."
    return re.compile(r"(?<![\w.>:])" + own + r"(?:\(\s*\*\s*|\*\s*)?" + member + r"(?:\s*\))?"
                      r"(?:\s*\[[^;\]]*\]|\s*" + step + r"\s*\w+\b(?!\s*\())*\s*"
                      r"(?:(?:<<|>>|[-+*/%|&^])?=(?!=)|\+\+|--)"
                      r"|(?:\+\+|--)\s*" + own + r"\*?\s*" + member + r"\b"
                      r"|(?<![\w.>:])" + own + member + r"\s*" + step + r"\s*" + _QUERIES + r"\w+\s*\("
                      r"|\b(?:std\s*::\s*)?(?:exchange|swap)\s*\(\s*" + own + r"&?\s*" + member + r"\b")


# A pointer to the task itself: `self` (a callback's or a lambda's name for
# it, taken on its word), or a name bound to `this` in the body.
_SELF = "self"
_BOUND_TO_THIS = re.compile(r"\b(\w+)\s*(?:=|\{)\s*(?:(?:static|reinterpret)_cast\s*<[^<>;]*>\s*\(\s*)?this\b(?!\s*->)")
# A reference or a pointer bound to a member: `auto& s = m_state`,
# `int* p = &this->m_slot`.
_ALIAS = re.compile(r"[&*]\s*(\w+)\s*(?:=|\{)\s*&?\s*(?:this\s*->\s*)?m_\w+\b(?!\s*(?:\.|->|\())")
_MACRO = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)((?:\([^)\n]*\))?)((?:[^\n\\]|\\[\s\S])*)", re.M)
# Whatever member it writes (its state, a flag or an answer kept, a notice
# held in a list: any call on a member but a question) waits for a later step
# to be acted on.
_STATE_WRITE = _writes(r"m_\w+")
_SWITCHES = {"SetNext", "ReplaceChain", "SetRequest", "PostRequest"}
# An information window's change marks, refreshed at the next idle pass; the
# last two say by their second argument whether they refresh at once.
_MARKS = {"MarkChanged", "MarkTypeChanged", "SetInfoChanged"}
_AT_ONCE = {"TRUE", "true", "1"}
_REFRESHES = {"Refresh", "Update", "RefreshWindow", "ClearChanges"}
_CALL = re.compile(r"(?<![\w~])(\w+)\s*\(")
# A call of a function by its bare name, through this, or qualified by a
# class (`CBase::Helper(`, `this->CBase::Helper(`).
_OWN_CALL = re.compile(r"(?<![\w.>:~])(?:this\s*->\s*)?(?:(?P<q>\w+)\s*::\s*)?(?P<name>\w+)\s*\(")
_KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept",
             "static_cast", "dynamic_cast", "const_cast", "reinterpret_cast", "alignas", "static_assert", "co_await"}
# A name given a deferral at its place, where two of the same text stand in
# one function: `// deferred: NAME` at the end of its line or alone on the line above.
_MARKER = re.compile(r"//\s*deferred:\s*(\S.*?)\s*$")


def sources(root):
    for folder in FOLDERS:
        for d, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".h", ".hpp", ".cpp", ".cc", ".inc")):
                    yield os.path.join(d, f)


_NAME = re.compile(r"((?:\w+(?:\s*<[^<>;{}()]*>)?\s*::\s*)*~?\w+)\s*\(")


class Func:
    """A function's definition: its name (Class::name, or the free
    function's), its class, its header and its body's span."""

    def __init__(self, rel, name, klass, header, start, end):
        self.rel, self.name, self.klass, self.header, self.start, self.end = rel, name, klass, header, start, end
        self.short = name.split("::")[-1]


def _classify(header, klass):
    """('class', name), ('func', name) or ('other',) for the code before a `{`."""
    h = header.strip()
    # A macro's use standing before the definition (IMPLEMENT_DYNAMIC(...)).
    h = re.sub(r"^(?:[A-Z_][A-Z0-9_]*\s*\([^()]*\)\s*\n\s*)+", "", h)
    h = re.sub(r"^\s*template\s*<[^{};]*?>\s*", "", h)
    if not h or re.match(r"(namespace\b|extern\s)", h) or re.search(r"=\s*$", h):
        return ("other",)
    c = re.search(r"\b(?:class|struct|union)\s+(\w+)", h)
    if c and "(" not in h.split(c.group(0))[0]:
        return ("class", c.group(1))
    name = next((n.group(1) for n in _NAME.finditer(h) if n.group(1) not in _KEYWORDS), None)
    if not name:
        return ("other",)
    name = re.sub(r"\s+", "", re.sub(r"<[^<>;{}()]*>", "", name)).lstrip(":")
    return ("func", "%s::%s" % (klass, name) if klass and "::" not in name else name)


def functions(rel, text):
    """Every function defined in a source, with the class each stands in."""
    out, stack, last = [], [], 0
    for m in re.finditer(r"[{};]", text):
        c = m.group()
        if c == "{":
            if any(e[0] == "func" for e in stack):
                stack.append(("other",))
            else:
                header = "\n".join(x for x in text[last:m.start()].split("\n") if not x.lstrip().startswith("#"))
                klass = next((e[1] for e in reversed(stack) if e[0] == "class"), None)
                kind = _classify(header, klass)
                stack.append(kind + ((header, m.end(), klass) if kind[0] == "func" else ()))
        elif c == "}" and stack:
            e = stack.pop()
            if e[0] == "func":
                name = e[1]
                klass = name.rsplit("::", 1)[0] if "::" in name else e[4]
                out.append(Func(rel, name, klass, e[2], e[3], m.start()))
        last = m.end()
    return out


def enclosing(funcs, text, pos):
    """The function (Class::name, or the free function's name) or the class
    the position stands in, else <file>."""
    for f in funcs:
        if f.start <= pos <= f.end:
            return f.name
    best = None
    for c in re.finditer(r"\b(?:class|struct)\s+(\w+)[^;{}()]*\{", text[:pos]):
        depth = text[c.end():pos].count("{") - text[c.end():pos].count("}")
        if depth >= 0:
            best = c.group(1)
    return best or "<file>"


def read_bases(texts):
    """Each class's bases. A class template whose base is its own parameter
    stands below every class it is made over (`CSelect<CWarCommand>`)."""
    bases = {}
    decl = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;]*)\{")
    parameter = re.compile(r"template\s*<\s*(?:class|typename)\s+(\w+)\s*>\s*$")
    over = {}
    for s in texts.values():
        for m in decl.finditer(s):
            names = [re.sub(r"<.*", "", re.sub(r"\b(?:public|protected|private|virtual)\b", "", b)).strip()
                     for b in m.group(2).split(",")]
            names = [n for n in names if n]
            t = parameter.search(s, max(0, m.start() - 80), m.start())
            if t and t.group(1) in names:
                over[m.group(1)] = t.group(1)
                names.remove(t.group(1))
            bases.setdefault(m.group(1), []).extend(names)
    for klass in over:
        for s in texts.values():
            for m in re.finditer(r"\b%s\s*<\s*(\w+)\s*>" % klass, s):
                bases[klass].append(m.group(1))
    return bases


def below(bases, root):
    """`root` and every class below it."""
    out, grew = {root}, True
    while grew:
        grew = False
        for c, bs in bases.items():
            if c not in out and any(b in out for b in bs):
                out.add(c)
                grew = True
    return out


def _line_of(s, pos):
    return s.count("\n", 0, pos) + 1


def _normal(t):
    return re.sub(r"\s+", " ", t).strip()


def _statement(s, pos):
    """The statement from `pos` to its `;` (or a top-level `,` or `)`)."""
    depth, i = 0, pos
    while i < len(s):
        c = s[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif c in ";," and depth == 0:
            break
        i += 1
    return _normal(s[pos:i])


def _call_text(plain, code, paren):
    """A call as written, from the object it is made on to its `)`, spaces
    made one: the name at `paren` read back."""
    name = re.search(r"(\w+)\s*$", plain[:paren])
    start = _receiver(plain, name.start(1))
    qualified = re.search(r"(?<![\w:])(?:\w+\s*::\s*)+$", plain[:start])
    if qualified and start == name.start(1):
        start = qualified.start()  # a call qualified by its class
    _, end = arguments(plain, paren)
    return _normal(code[start:end])


class Tree:
    """The sources read once: their code with comments blanked (and literals
    blanked for searching), their functions, and the classes' bases."""

    def __init__(self, root):
        self.code, self.plain, self.raw, self.funcs = {}, {}, {}, {}
        for path in sources(root):
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                raw = f.read()
            self.raw[rel] = raw
            self.code[rel] = cppscan.blank_comments(raw)
            self.plain[rel] = cppscan.blank_comments(raw, blank_literals=True)
            self.funcs[rel] = functions(rel, self.plain[rel])
        self.bases = read_bases(self.plain)
        self.all_funcs = [f for fs in self.funcs.values() for f in fs]
        self.by_short = {}
        for f in self.all_funcs:
            self.by_short.setdefault(f.short, []).append(f)

    def body(self, f):
        return self.plain[f.rel][f.start:f.end]

    def ancestors(self, klass):
        out, todo = [], [klass]
        while todo:
            k = todo.pop()
            if k and k not in out:
                out.append(k)
                todo.extend(self.bases.get(k, []))
        return out

    def related(self, klass):
        """A class, those above it and those below it (a virtual call's targets)."""
        if not klass:
            return set()
        return set(self.ancestors(klass)) | below(self.bases, klass)

    def digest(self, funcs):
        text = "\n".join(sorted("%s %s" % (g.name, _normal(self.code[g.rel][g.start:g.end])) for g in funcs))
        return hashlib.sha1(text.encode("utf-8")).hexdigest()[:8]

    def marker(self, rel, line):
        lines = self.raw[rel].split("\n")
        m = _MARKER.search(lines[line - 1])
        if not m and line >= 2 and lines[line - 2].lstrip().startswith("//"):
            m = _MARKER.search(lines[line - 2])
        return m.group(1) if m else None

    def branch(self, rel, pos):
        """The innermost case label or condition whose branch holds a
        position, in its function."""
        s = self.plain[rel]
        f = next((g for g in self.funcs[rel] if g.start <= pos <= g.end), None)
        start = f.start if f else 0
        best, text = -1, "its function"
        for m in re.finditer(r"\bcase\s+([^:;{}]+?)\s*:(?!:)|\bdefault\s*:|\b(?:if|while|for)\s*\(|\belse\b",
                             s[start:pos]):
            at = start + m.start()
            if m.group(0).startswith(("case", "default")):
                between = s[at:pos]
                holds = between.count("{") >= between.count("}")
                what = "case " + _normal(self.code[rel][start + m.start(1):start + m.end(1)]) if m.group(1) \
                    else "default"
            else:
                if m.group(0) == "else":
                    head_end = start + m.end()
                    what = "else"
                else:
                    _, head_end = arguments(s, start + m.end() - 1)
                    what = _normal(self.code[rel][at:head_end])
                body = head_end
                while body < len(s) and s[body].isspace():
                    body += 1
                # A block to its brace, a lone statement to its semicolon.
                end = arguments(s, body)[1] - 1 if s[body:body + 1] == "{" else s.find(";", body)
                holds = head_end <= pos <= end
            if holds and at > best:
                best, text = at, what
        return text

    def own_calls(self, f):
        """The functions a body calls by their bare name (or through this),
        among its class, those above it and those below it."""
        related = self.related(f.klass)
        for m in _OWN_CALL.finditer(self.body(f)):
            if m.group("name") in _KEYWORDS:
                continue
            for g in self.by_short.get(m.group("name"), []):
                if g.klass and g.klass in related and m.group("q") in (None, g.klass):
                    yield m, g

    def state_writes(self, f):
        """Where a body writes its task's state: the offsets in the file of
        each statement that writes a member, directly or through a pointer to
        the task, a reference or a pointer bound to the member, or a macro
        that does."""
        s, body = self.plain[f.rel], self.body(f)
        selfs = "|".join([_SELF] + [re.escape(n) for n in _BOUND_TO_THIS.findall(body)])
        at = {f.start + m.start() for m in _writes(r"m_\w+").finditer(body)} if selfs == _SELF else {
            f.start + m.start() for m in re.compile(_writes(r"m_\w+").pattern.replace(_SELF, selfs)).finditer(body)}
        aliases = _ALIAS.findall(body)
        if aliases:
            declared = {f.start + m.start(1) for m in _ALIAS.finditer(body)}
            alias = _writes(r"(?:%s)" % "|".join(map(re.escape, aliases)), arrow=True)
            at |= {f.start + m.start() for m in alias.finditer(body)
                   if not any(d >= f.start + m.start() and d < f.start + m.end() for d in declared)}
        for name in self.state_macros():
            at |= {f.start + m.start() for m in re.finditer(r"\b%s\b" % name, body)}
        return sorted(at)

    def state_macros(self):
        """The macros whose text writes a member or switches the task."""
        if not hasattr(self, "_macros"):
            self._macros = sorted({m.group(1) for t in self.plain.values() for m in _MACRO.finditer(t)
                                   if _STATE_WRITE.search(m.group(3)) or
                                   any(c.group("name") in _SWITCHES for c in _OWN_CALL.finditer(m.group(3)))})
        return self._macros


_QUERY = re.compile(r"^(Get|Is|Can|Has)[A-Z]")


def _reach(tree, f):
    """A handler's own work: the function and the helpers of its own class
    it calls, and the hooks below its class those calls reach (a subclass's
    override of a hook the tick calls: work of its own, read on its own)."""
    own, hooks, todo = [f], [], [f]
    while todo:
        g = todo.pop()
        for _, h in tree.own_calls(g):
            # A question of its own class reads; a hook below it, whatever
            # its name, is work of its own.
            if h in own or h in hooks or _HANDLER_DEF.search(h.name) or (_QUERY.match(h.short) and
                                                                          h.klass == f.klass):
                continue
            if h.klass == f.klass:
                own.append(h)
                todo.append(h)
            elif h.klass in below(tree.bases, f.klass):
                hooks.append(h)
    return own, hooks


def _handlers(tree):
    """The timer and idle handlers, and the hooks below their classes they
    reach: (func, kind, digest of the body and its own helpers)."""
    out, done, todo = [], set(), []
    for f in tree.all_funcs:
        m = _HANDLER_DEF.search(f.name)
        if m:
            todo.append((f, "idle" if "Idle" in m.group(1) else "timer"))
    while todo:
        f, kind = todo.pop()
        if id(f) in done:
            continue
        done.add(id(f))
        own, hooks = _reach(tree, f)
        out.append((f, kind, tree.digest(own)))
        todo.extend((h, kind.split()[0] + " work") for h in hooks)
    return out


def _sets_state(tree, f, memo):
    """Whether a task's function sets its state or switches, itself or
    through its own helpers."""
    key = id(f)
    if key in memo:
        return memo[key]
    memo[key] = False
    body = tree.body(f)
    if tree.state_writes(f) or any(m.group("name") in _SWITCHES for m in _OWN_CALL.finditer(body)):
        memo[key] = True
        return True
    memo[key] = any(_sets_state(tree, g, memo) for _, g in tree.own_calls(f) if g is not f)
    return memo[key]


def _task_inputs(tree):
    """In each task's input handler, and in each helper of its own it calls
    that sets the state, every statement that sets the task's state (or
    keeps a notice) for a later step, and every call of such a helper:
    (func, line, text). A helper's statements are its own places: its
    callers' entries excuse the call, not what the helper does."""
    tasks = below(tree.bases, "CTask")
    memo, out, seen = {}, set(), set()
    todo = [f for f in tree.all_funcs if f.short in _TASK_INPUTS and f.klass in tasks and
            not (f.short == "OnNotify" and re.search(r"\(\s*WPARAM", f.header))]  # a window's notification
    while todo:
        f = todo.pop()
        if id(f) in seen:
            continue
        seen.add(id(f))
        s, body = tree.plain[f.rel], tree.body(f)
        for at in tree.state_writes(f):
            out.add((f, _line_of(s, at), _statement(tree.code[f.rel], at), at))
        for m, g in [(m, None) for m in _OWN_CALL.finditer(body) if m.group("name") in _SWITCHES] + [
                (m, g) for m, g in tree.own_calls(f) if g is not f]:
            if g is not None and not _sets_state(tree, g, memo):
                continue
            at = f.start + m.start()
            paren = f.start + m.end() - 1
            out.add((f, _line_of(s, at), _call_text(s, tree.code[f.rel], paren), at))
            if g is not None:
                todo.append(g)
    return sorted(out, key=lambda x: (x[0].rel, x[1], x[2]))


def _params(header):
    """The names of a function's parameters."""
    m = re.search(r"\((.*)\)", header, re.S)
    names = set()
    for p in (m.group(1).split(",") if m else []):
        p = p.split("=")[0].strip()
        w = re.findall(r"\w+", p)
        if len(w) >= 2:
            names.add(w[-1])
    return names


def _receiver(s, at):
    """Where the object a call at `at` is made on starts (`doc->`,
    `doc->GetInfoWindows().`): `at` for a call of its own."""
    i = at
    while True:
        j = i
        while j > 0 and s[j - 1].isspace():
            j -= 1
        if s[j - 2:j] == "->":
            j -= 2
        elif s[j - 1:j] == ".":
            j -= 1
        else:
            return i
        while j > 0 and s[j - 1].isspace():
            j -= 1
        # the operand: a name, with its call's or index's brackets
        while j > 0 and s[j - 1] in ")]":
            depth, k = 0, j - 1
            while k >= 0:
                depth += s[k] in ")]"
                depth -= s[k] in "(["
                if depth == 0:
                    break
                k -= 1
            j = k
        while j > 0 and (s[j - 1].isalnum() or s[j - 1] == "_"):
            j -= 1
        if s[j - 2:j] == "::":
            j -= 2
            while j > 0 and (s[j - 1].isalnum() or s[j - 1] == "_"):
                j -= 1
        i = j


def _refreshes(s, base, call):
    """Whether a call refreshes the marked windows at once: a refresh, or a
    mark that asks for one."""
    if call.group(1) in _REFRESHES:
        return True
    if call.group(1) in ("MarkTypeChanged", "SetInfoChanged"):
        args, _ = arguments(s, base + call.end() - 1)
        return len(args) >= 2 and args[1].strip() in _AT_ONCE
    return False


def _marks_in(tree, f, helpers):
    """The marks a function leaves for the idle pass, by their own call or
    a helper's: (func, line, text, position, the arguments)."""
    s, body = tree.plain[f.rel], tree.body(f)
    calls = list(_CALL.finditer(body))

    def who(at):
        return _normal(s[_receiver(s, at):at])

    found = []
    for i, m in enumerate(calls):
        name, at, paren = m.group(1), f.start + m.start(), f.start + m.end() - 1
        if name not in _MARKS and name not in helpers or s[at - 1:at] == "~":
            continue
        args, _ = arguments(s, paren)
        if name in ("MarkTypeChanged", "SetInfoChanged") and len(args) >= 2 and args[1].strip() in _AT_ONCE:
            continue
        # Refreshed by the same keeper further on: nothing waits.
        if any(_refreshes(s, f.start, c) and who(f.start + c.start()) == who(at) for c in calls[i + 1:]):
            continue
        found.append((f, _line_of(s, at), _call_text(s, tree.code[f.rel], paren), at, " ".join(args)))
    return found


def _info_marks(tree):
    """Every change mark of the information windows left for the next idle
    pass, made by its own call or through a function that makes one:
    (func, line, text, position)."""
    helpers, places = set(), {}
    while True:
        before = (len(places), len(helpers))
        names = re.compile(r"\b(?:%s)\s*\(" % "|".join(sorted(_MARKS | helpers)))
        for f in tree.all_funcs:
            if not names.search(tree.plain[f.rel], f.start, f.end):
                continue
            found = _marks_in(tree, f, helpers)
            for x in found:
                places[(x[0].rel, x[1], x[2])] = x[:4]
            # A function that passes its own figures on to a mark is a
            # helper: its callers leave the mark.
            if found and f.short not in _MARKS:
                params = _params(f.header)
                if any(params & set(re.findall(r"\w+", x[4])) for x in found):
                    helpers.add(f.short)
        if (len(places), len(helpers)) == before:
            return sorted(places.values(), key=lambda x: (x[0].rel, x[1], x[2]))


def find(root):
    """Every deferral: (file, where, kind, what, line). `what` is the call or
    statement as written (its spaces made one, or the name its marker gives),
    or for a handler and the work it runs, a digest of the body read."""
    tree = Tree(root)
    dialogs = below(tree.bases, "CMainCommandDlg")
    found = []

    def place(rel, where, kind, what, at):
        line = _line_of(tree.plain[rel], at)
        mark = tree.marker(rel, line)
        found.append((rel, where, kind, mark or what, line, mark is None and at))

    for f, kind, digest in _handlers(tree):
        found.append((f.rel, f.name, kind, "body " + digest, _line_of(tree.plain[f.rel], f.start), False))
    for rel, s in sorted(tree.plain.items()):
        funcs, code = tree.funcs[rel], tree.code[rel]
        for m in _POST.finditer(s):
            place(rel, enclosing(funcs, s, m.start()), "post", _call_text(s, code, m.end() - 1), m.start())
        for m in _SET_TIMER.finditer(s):
            args, _ = arguments(s, m.end() - 1)
            if len(args) >= 4 and args[3].strip() not in ("nullptr", "NULL", "0"):
                place(rel, enclosing(funcs, s, m.start()), "callback timer", _call_text(s, code, m.end() - 1),
                      m.start())
        for m in _REQUEST.finditer(s):
            if re.search(r"(::|\bvoid)\s*$", s[:m.start()]):
                continue  # its definition or declaration
            where = enclosing(funcs, s, m.start())
            if where.split("::")[0] not in dialogs:
                place(rel, where, "request outside a command dialog", _call_text(s, code, m.end() - 1), m.start())
    for f, _, text, at in _task_inputs(tree):
        place(f.rel, f.name, "task state", text, at)
    for f, _, text, at in _info_marks(tree):
        place(f.rel, f.name, "info mark", text, at)
    # Two of one text in a function are told apart by the branch each stands
    # in (the last case label or condition before it); two in one branch need
    # a marker each.
    count = collections.Counter(x[:4] for x in found)
    return [x[:3] + ("%s (in %s)" % (x[3], tree.branch(x[0], x[5])) if count[x[:4]] > 1 and x[5] is not False
                     else x[3], x[4]) for x in found]


def judge(root, known=None):
    """(instances not in KNOWN, entries of KNOWN that name nothing, entries
    that excuse more than one instance)."""
    known = KNOWN if known is None else known
    found = find(root)
    count = collections.Counter((f, w, k, t) for f, w, k, t, _ in found)
    unlisted = [x for x in found if x[:4] not in known]
    stale = sorted(k for k in known if k not in count)
    shared = sorted((k, [x[4] for x in found if x[:4] == k]) for k in known if count[k] > 1)
    return unlisted, stale, shared


def main():
    unlisted, stale, shared = judge(ROOT)
    for f, w, k, t, n in unlisted:
        print("%s:%d: %s (%s): %s: deferred work not in KNOWN" % (f, n, w, k, t))
    for f, w, k, t in stale:
        print("%s: %s (%s): %s: in KNOWN, found nowhere (the code moved or changed: read it again)" %
              (f, w, k, t))
    for (f, w, k, t), lines in shared:
        print("%s: %s (%s): %s: one entry excuses %d places (lines %s): give each its own "
              "`// deferred: NAME` and entry" % (f, w, k, t, len(lines), ", ".join(map(str, lines))))
    return 1 if unlisted or stale or shared else 0


if __name__ == "__main__":
    sys.exit(main())
