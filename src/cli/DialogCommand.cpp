// One dialog of the program's resources, run by its own class: drawn into a
// PNG file (with its controls' pixel rectangles on request), or shown on the
// real display until the user ends it, then its result and controls printed.
#include "cli/DialogCommand.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <cstdio>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <tuple>
#include <typeinfo>

#include "actiondialogs.h"
#include "actions/FrameActionDialogs.h"
#include "actions/ButtonActionDialogs.h"
#include "actions/GoToFrameDlg.h"
#include "actions/ScriptEditorDlg.h"
#include "actions/Html5ActionDialogs.h"
#include "app/dialogs/SliderDialogs.h"
#include "app/dialogs/WebBrowserDlg.h"
#include "slider.h"
#include "ui/controls/CboDlg.h"
#include "ui/dialogs/CaptureDialogs.h"
#include "publish/AviProgress.h"
#include "ui/dialogs/JQueryWidgetText.h"
#include "html5actions.h"
#include "capture.h"
#include "html5export.h"
#include "scripteditor.h"
#include "webbrowser.h"
#include "editors.h"
#include "buttonactions.h"
#include "model/action/ActionDialogs.h"
#include "app/LinkNamePages.h"
#include "linknames.h"
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "model/scene/Scene.h"
#include "app/dialogs/BlendModeDlg.h"
#include "app/dialogs/DropShadowDlg.h"
#include "app/dialogs/EaseInOutDlg.h"
#include "app/dialogs/EmbedFontDlg.h"
#include "app/dialogs/TextFieldLeadingDlg.h"
#include "textleading.h"
#include "easing.h"
#include "timeline/FrameSoundPage.h"
#include "app/dialogs/ImportChooserDlg.h"
#include "app/dialogs/LibraryDialogs.h"
#include "app/dialogs/MotionPathDlg.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "ui/dialogs/ValueDialogs.h"
#include "valuedialogs.h"
#include "importchooser.h"
#include "library.h"
#include "embedfont.h"
#include "motionpath.h"
#include "dropshadow.h"
#include "app/dialogs/SpriteDialogs.h"
#include "app/dialogs/MotionScriptDlg.h"
#include "app/dialogs/MotionScriptWizards.h"
#include "app/dialogs/SpreadParmDlg.h"
#include "effectdialogs.h"
#include "model/action/ActionKinds.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "app/dialogs/TextMenuItemDlg.h"
#include "spritedialogs.h"
#include "addtext.h"
#include "editing/dialogs/AddTextDlg.h"
#include "editing/dialogs/ColorDlgs.h"
#include "contentdialogs.h"
#include "editing/dialogs/ContentDialogs.h"
#include "editing/dialogs/DrawOptionDlgs.h"
#include "editing/dialogs/SelectionOptions.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/MainFrameState.h"
#include "shapedialogs.h"
#include "colordialogs.h"
#include "itemtexts.h"
#include "menucontents.h"
#include "requiredfiles.h"
#include "simpletasks.h"
#include "app/dialogs/SimpleTasksDlg.h"
#include "publish/RequiredFilesDlg.h"
#include "app/dialogs/MenuContentsDlg.h"
#include "exportsettings.h"
#include "removedcode.h"
#include "moviesettings.h"
#include "publish/MovieSettings.h"
#include "publish/ScriptVersion.h"
#include "publish/ExportSettings.h"
#include "objectlist/ShapeTreeCtrl.h"
#include "objectlist/TreeContentsDlg.h"
#include "objectlist/ListBoxItems.h"
#include "listboxitems.h"
#include "model/effect/Parameter.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/ui/ListView.h"
#include "model/shape/component/ComponentParts.h"
#include "display/SdlDisplay.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WebView.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "cli/CommandLine.h"
#include "cli/DialogRoutes.h"
#include "cli/DialogRunner.h"
#include "cli/DialogSession.h"
#include "resource.h"
#include "ui/Paint.h"
#include "ui/Wnd.h"
#include "ui/controls/ColorAdjust.h"
#include "ui/dialogs/ImportSwfDialogs.h"
#include "ui/dialogs/InfoAskAgain.h"
#include "ui/dialogs/ShellBrowse.h"
#include "ui/dialogs/SmallDialogs.h"
#include "ui/dialogs/ViewSpriteParent.h"
#include "overlayparent.h"
#include "exportnotices.h"
#include "importdialogs.h"
#include "morphsource.h"
#include "onionskin.h"
#include "contexthelp.h"
#include "preferences.h"
#include "scenelists.h"
#include "parameterdialogs.h"
#include "removedscripts.h"
#include "classpaths.h"
#include "scripteditor.h"
#include "mainwindows.h"
#include "scenepick.h"
#include "playportion.h"
#include "preloaderchooser.h"
#include "swfstatistics.h"
#include "addmovie.h"
#include "iframecode.h"
#include "pastetopage.h"
#include "webpagewizard.h"
#include "customjavascript.h"
#include "html5webwizard.h"
#include "html5code.h"
#include "mobileapp.h"
#include "app/ClassFileCommands.h"
#include "app/dialogs/ModHistoryDlg.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "app/dialogs/PreferencesDlg.h"
#include "ui/dialogs/ContextHelpDlg.h"
#include "app/dialogs/TipDlg.h"
#include "app/dialogs/DependencyDlg.h"
#include "app/dialogs/IntroDlg.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/MorphSourceDlg.h"
#include "effects/RemovedMotionScripts.h"
#include "publish/PreloaderChooser.h"
#include "publish/ScenePick.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfStatistics.h"
#include "publish/AddMovieToPage.h"
#include "publish/IframeCode.h"
#include "publish/PasteToPage.h"
#include "publish/UploadDialogs.h"
#include "uploaddialogs.h"
#include "publish/WebPageWizard.h"
#include "publish/Html5WebWizard.h"
#include "publish/Html5Code.h"
#include "publish/MobileApp.h"
#include "actions/CustomJavascriptDlg.h"
#include "timeline/MovieOverviewDlg.h"
#include "timeline/SceneDialogs.h"
#include "timeline/ScenesDlg.h"
#include "timeline/StoryBoardDlg.h"
#include "timeline/KeyFramesDlg.h"
#include "timeline/FrameDurationDlg.h"
#include "publish/ServerSymptoms.h"
#include "serversymptoms.h"
#include "timeline/ScoreDlg.h"
#include "ui/dialogs/HttpLocalDlg.h"
#include "ui/dialogs/ImportDialogs.h"
#include "ui/dialogs/OnionSkinningDlg.h"
#include "ui/dialogs/ParameterDialogs.h"
#include "addoptions.h"
#include "filenotices.h"
#include "dependencies.h"
#include "intro.h"
#include "framedefaults.h"
#include "imageposition.h"
#include "model/movie/ZevMovie.h"
#include "eventsoverview.h"
#include "navigation.h"
#include "publish/ImagePosition.h"
#include "publish/ServerSymptoms.h"
#include "timeline/EventsOverviewDlg.h"
#include "timeline/NavigationDlg.h"
#include "timeline/FrameEvents.h"
#include "ui/ScreenPrompts.h"
#include "ui/dialogs/AddClipartOptionsDlg.h"
#include "ui/dialogs/CantFindFile.h"
#include "ui/dialogs/DialogFontScaler.h"
#include "ui/dialogs/StackedDialog.h"
#include "editing/dialogs/FillDlg.h"

namespace cli {

namespace {

// Accepts a plain decimal number that fills the whole text and lies in low..high, both ends
// included. `*out` is written on success alone, which the callers count on: they pass an id that
// must still be 0 when the text turns out to be a window's name.
bool ParseNumber(const std::string& text, int low, int high, int* out) {
    int value = 0;
    // from_chars skips no blanks and takes no plus sign, and it stops at the first character that
    // is no digit. So "12x" is read as 12 with `end` before the x, and the test of `end` below
    // refuses it. A number too big for an int comes back as an error in `ec`.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    *out = value;
    return true;
}

// Gives an array in the order left, top, right, bottom, so the last two are edges and not a width
// and height.
nlohmann::ordered_json Rect(const platform::RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

using Json = nlohmann::ordered_json;

// The document the dialogs about one are shown on: the session's (--doc, or
// a new one).
CZevDoc& ScratchDocument() { return DialogSession::Current()->Document(); }

// A dialog over the session's document whose OK also writes what it holds
// into the document, as the command that opens it does after OK.
template <class Base>
class WritesOnOk : public Base {
public:
    // The write step comes first and what follows goes on to the dialog's own constructor
    // unchanged, so any dialog class can be wrapped whatever it takes.
    template <class... Args>
    explicit WritesOnOk(std::function<void(Base&)> write, Args&&... args)
        : Base(std::forward<Args>(args)...), m_Write(std::move(write)) {}

protected:
    // Takes the place of the dialog's own OnOK, which is not called. The order matters: the
    // controls are read into the members first, and a refusal there keeps the dialog open with
    // nothing written. The write then sees the new values, and the dialog ends last.
    void OnOK() override {
        if (!this->UpdateData(true))
            return;
        m_Write(*this);
        this->EndDialog(platform::IDOK);
    }

private:
    // Gets the dialog as its base class, so it can read the members that UpdateData has just
    // filled.
    std::function<void(Base&)> m_Write;
};

// The events a new button action starts with (a release).
const MouseEvents& ButtonEvents() {
    // One shared object for the button dialogs made below; being static, it is still there after
    // the function that makes the dialog has returned.
    static const MouseEvents events;
    return events;
}

// The object the dialogs about one work on: the one --select named, else a
// rectangle added to the first key frame.
ShapeByFrame& ScratchRecord() {
    // Needs a current session. RunDialog and ListClasses make theirs before any dialog is made.
    DialogSession& session = *DialogSession::Current();
    // Asked on every call and not remembered, because the census selects other objects between one
    // dialog and the next.
    if (ShapeByFrame* selected = session.Selected())
        return *selected;
    // The rectangle is made once and then given out again, so several dialogs in one census work
    // on the same object instead of adding a new one each time. It belongs to the document of the
    // session that was current at the first call, which fits a run that makes a single session.
    static NSidedByFrame* record = nullptr;
    if (!record) {
        CZevDoc& doc = ScratchDocument();
        // The definition and its record in the frame are two objects. The definition joins the
        // movie first, then the record is built on it, gets its corners and joins the key frame,
        // so the frame never holds a shape without corners.
        auto* shape = new NSidedShape("Shape1", 1);
        doc.GetMovie()->AddShapeParent(shape);
        record = new NSidedByFrame(shape, 0x3060C0, 1, 0, 1);
        // The corners run round a rectangle 100 wide and 80 high, from (100, 100) to (200, 180).
        // The first pair sets the type for the list, and the plain braces after it are converted
        // to that type.
        for (auto [x, y] : {std::pair{100.0f, 100.0f}, {200.0f, 100.0f}, {200.0f, 180.0f}, {100.0f, 180.0f}})
            record->AddLineVertex(x, y, 0);
        doc.GetKeyFrame(0)->AddShape(record);
    }
    return *record;
}

// Goes through ScratchRecord, so a dialog on the definition and one on the record speak of the
// same object, also when --select chose it.
CShapeParent& ScratchDefinition() { return *ScratchRecord().GetShape(); }

// The first key frame of the empty document, for the frame events dialogs.
FrameEventsContext ScratchFrameEvents() {
    // The context holds pointers into the session's document, so it must not be used after the
    // session has gone.
    FrameEventsContext context;
    context.doc = &ScratchDocument();
    context.keyFrame = context.doc->CurrentMovie().m_KeyFrames.GetAt(0);
    context.style = kStyleHtml5KeyFrames;  // the style new settings start in
    return context;
}

// The score's services for the Key Frames list shown on its own: an empty
// document and no main window.
class StandAloneScoreHost : public CScoreHost {
public:
    CZevDoc* GetScoreDocument() override { return &ScratchDocument(); }
    CMainFrameState& GetScoreFrameState() override { return m_State; }
    void ScoreGoToFrame(int, bool) override {}
    void ScoreSelectionChanged() override {}
    void ScoreClosed() override {}
    bool TranslateScoreKey(platform::MSG*) override { return false; }

private:
    // Kept in the host and not made per call, because GetScoreFrameState hands out a reference
    // that has to stay good while the list is open.
    CMainFrameState m_State;
};

// The Scenes and Pages palettes' services on their own: an empty document;
// closing the palette ends it, the other commands their buttons post go to a
// main window there is none of.
class StandAloneScenesHost : public CScenesHost {
public:
    CZevDoc* GetScenesDocument() override { return &ScratchDocument(); }
    // The list's window handle is tested as well as the pointer, so a close command that comes
    // before the window is made, or after it has gone, does nothing. The list ends as if it were
    // cancelled. Commands other than the two close commands are dropped.
    void PostScenesCommand(unsigned command) override {
        if ((command == kCmdCloseScenesList || command == kCmdClosePagesList) && m_pList && m_pList->m_hWnd)
            m_pList->EndDialog(ui::IDCANCEL);
    }
    // The choice is kept in the document itself, so whatever asks the document for its current
    // scene afterwards sees it.
    void SceneChosen(int scene) override { ScratchDocument().m_CurrentScene = scene; }
    bool TranslateScenesKey(platform::MSG*) override { return false; }
    platform::POINT ScenesPosition() override { return m_At; }
    void SaveScenesPosition(platform::POINT at) override { m_At = at; }
    bool ScenesCommandsBlocked() override { return false; }
    bool RenameScene(int scene, const std::string& name) override
    {
        // The scene number counts from 0 and is checked against the document's count first; a
        // number outside it returns false and changes no name.
        CZevDoc& doc = ScratchDocument();
        if (scene < 0 || scene >= doc.GetSceneCount())
            return false;
        doc.GetScene(scene)->SetName(name);
        return true;
    }

    // Not owned. It is set again for each list that is made, since the host is static and outlives
    // the dialogs that it serves.
    ui::CDialog* m_pList = nullptr;

private:
    // Where the palette opens the first time; after that, the place that was last saved during
    // this run.
    platform::POINT m_At{40, 120};
};

// A dialog class of the program that, once its window is made, is brought
// to the state the program or the user brings it to (a page chosen, a list
// filled).
template <class Base>
class AfterInit : public Base {
public:
    // Takes the follow-up step first and passes the other arguments on to the dialog's own
    // constructor, as WritesOnOk does.
    template <class... Args>
    explicit AfterInit(std::function<void(Base&)> then, Args&&... args)
        : Base(std::forward<Args>(args)...), m_Then(std::move(then)) {}

protected:
    // The dialog's own start-up runs first, because the step works on controls and pages which do
    // not exist before it. The answer about the keyboard focus stays the dialog's own, whatever
    // the step did.
    bool OnInitDialog() override {
        const bool focus = Base::OnInitDialog();
        m_Then(*this);
        return focus;
    }

private:
    std::function<void(Base&)> m_Then;
};

// Stands in for the Tools palette that holds an option page: the page keeps
// Enter and Escape to itself as there; the holder's Close button ends it.
class OptionPageHolder : public TStackedDialog {
public:
    static constexpr int kTemplate = 0xFF00, kPlaceholder = 0xFF01;  // ids no resource uses
    // Passes on ids alone, because the base class is set up before the members. The template is
    // given to the platform when m_Template is made, which is still ahead of the first Create.
    explicit OptionPageHolder(int page)
        : TStackedDialog(kPlaceholder, kTemplate), m_Page(page), m_Template(kTemplate, HolderTemplate(page)) {}
    TStackedPage* CreatePage(platform::UINT id) override {
        // The pages edit the settings new shapes take: their own here.
        static CMainFrameState settings;
        if (id == IDD_DRAW_LINE_OPTIONS)
            return new editing::CDrawLineOptionDlg(settings, this);
        if (id == IDD_DRAW_SHAPE_OPTIONS)
            return new editing::CDrawShapeOptionDlg(settings, this);
        if (id == IDD_SELECTION_SCOPE_OPTIONS)
            return new editing::CSelectionOptions(settings, nullptr, this);
        // The colour lives in a static owner because the page is given a reference to it, and a
        // local would be gone as soon as this function returns. A colour that the user picks is
        // kept until the program ends and is stored nowhere.
        if (id == IDD_BONES_OPTIONS) {
            // The page keeps the bones colour in its preferences: a value of its own here.
            struct Owner : editing::CBonesColorOwner {
                platform::COLORREF GetBonesColor() const override { return color; }
                void SetBonesColor(platform::COLORREF c) override { color = c; }
                platform::COLORREF color = 0x30009F;
            };
            static Owner owner;
            return new editing::CBonesOptionsPage(owner, this);
        }
        // Reached by the blank page's own id and by any id without a class above, so the holder is
        // given a page in either case.
        return new CBlankOptions(this);
    }
    // Left empty since there is one page and no other part of the window has to follow it.
    void OnPageChanged(platform::UINT, bool) override {}

protected:
    // The page is added before it is chosen, as SetPage can only bring up a page that the holder
    // knows. This has to wait for the base class, which sets up the holder's window first.
    bool OnInitDialog() override {
        TStackedDialog::OnInitDialog();
        AddPage(static_cast<platform::UINT>(m_Page));
        SetPage(static_cast<platform::UINT>(m_Page));
        return true;
    }

private:
    // The page's size with a margin, and a Close button under it.
    static platform::DialogTemplate HolderTemplate(int page) {
        using namespace platform;
        // A page whose template cannot be loaded gets room for 100 by 100 units, so the window
        // still opens with its Close button.
        const auto pageTemplate = LoadDialogTemplate(page);
        const int cx = pageTemplate ? pageTemplate->cx : 100, cy = pageTemplate ? pageTemplate->cy : 100;
        DialogTemplate t;
        t.extended = true;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
        // The numbers are dialog units, not pixels. The width is the page and a margin of 7 on
        // both sides, and at least 64, which is the button's 50 with the same margins. The height
        // adds 35: 7 above the page, 7 below it, 14 for the button and 7 under that. A page of 100
        // by 100 gives a window of 114 by 135.
        t.cx = std::max(cx + 14, 64);
        t.cy = cy + 35;
        t.hasFont = true;
        t.pointSize = 8;
        t.weight = 400;
        t.face = "MS Shell Dlg";
        t.title = "Tools";
        // Fills one control's entry. Visible and child are added to each, so the callers name just
        // the style bits that differ.
        auto item = [](const char* cls, int id, int x, int y, int w, int h, std::uint32_t style, const char* text) {
            DialogItemTemplate i;
            i.windowClass.text = cls;
            i.id = static_cast<std::uint32_t>(id);
            i.x = x, i.y = y, i.cx = w, i.cy = h;
            i.style = style | WS_VISIBLE | WS_CHILD;
            i.title.text = text;
            return i;
        };
        // The placeholder marks where the page goes, and its id must be the one given to the base
        // class in the constructor. The button is set from the right edge: in a window 114 wide it
        // starts at 57, is 50 wide and leaves 7. Its id is the cancel id, so a click ends the
        // holder with no handler of its own.
        t.items = {item("Static", kPlaceholder, 7, 7, cx, cy, 0, ""),
                   item("Button", IDCANCEL, t.cx - 57, cy + 14, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON, "Close")};
        return t;
    }

    // The template id of the page shown, which is also the number it is added and chosen under.
    int m_Page;
    // Has to live as long as the holder, because the window is made from kTemplate only when
    // Create or DoModal runs.
    platform::ScopedDialogTemplate m_Template;
};

// The pages: dialogs the program shows only inside another.
bool IsPage(int id) {
    static const int pages[] = {IDD_FILL_COLOR_PAGE, IDD_FILL_BITMAP_PAGE, IDD_GRADIENT_PAGE, IDD_SSW_SYMPTOMS,
                                IDD_SSW_NOT_ON_SERVER, IDD_SSW_FTP_CHECKS, IDD_SSW_TOO_LARGE, IDD_REG_TEXT_PAGE,
                                IDD_FRAME_ACTIONS, IDD_FRAME_SOUND, IDD_BLANK_OPTIONS, IDD_DRAW_LINE_OPTIONS,
                                IDD_BONES_OPTIONS, IDD_DRAW_SHAPE_OPTIONS, IDD_SELECTION_SCOPE_OPTIONS,
                                IDD_VIEW_OPTIONS, IDD_SELECTION_OPTIONS, IDD_TOOLBAR_OPTIONS, IDD_WARNINGS_OPTIONS,
                                IDD_PLAYER_OPTIONS, IDD_SAVE_OPTIONS, IDD_SCRIPTING_OPTIONS, IDD_GO_TO_FRAME_OVERVIEW,
                                IDD_GO_TO_URL_OVERVIEW, IDD_WPW_ASSESS, IDD_WPW_TUTORIAL, IDD_WPW_CODE,
                                IDD_WPW_FTP_BASICS, IDD_WPW_FTP_PROGRAMS, IDD_WPW_FTP_PROCEDURES, IDD_WPW_GENERIC,
                                IDD_AUDIO_EDITORS, IDD_IMAGE_EDITORS, IDD_H5W_EDITOR, IDD_H5W_NAMES, IDD_H5W_CODE,
                                IDD_H5W_FILES};
    return std::find(std::begin(pages), std::end(pages), id) != std::end(pages);
}

// The dialog that holds a page in the program, made as the program makes it
// and showing that page once its window is made; null for a dialog that is
// no page.
std::unique_ptr<TStackedDialog> MakePageParent(int id) {
    // Most cases wrap the holder in AfterInit, as its pages can be changed only after its window
    // is made. The lambdas copy the id or radio number, because they run long after this function
    // has returned.
    switch (id) {
    case IDD_FILL_COLOR_PAGE:
    case IDD_FILL_BITMAP_PAGE:
    // Three pages share one window, and the radio button decides which is seen: the gradient page
    // needs the gradient button, the bitmap page the image button, and the plain colour page the
    // solid one.
    case IDD_GRADIENT_PAGE: {
        // The Shape Fill window on its own, its mode's radio button clicked.
        const int radio = id == IDD_GRADIENT_PAGE ? IDC_FILL_GRADIENT : id == IDD_FILL_BITMAP_PAGE ? IDC_FILL_IMAGE
                                                                                                     : IDC_FILL_SOLID;
        // A WM_COMMAND whose high word is 0 is what a button sends when it is clicked, so the
        // window changes mode through its own handler and the page and the radio handling stay in
        // one place.
        return std::make_unique<AfterInit<editing::CFillBodyDlg>>(
            [radio](editing::CFillBodyDlg& fill) { fill.SendMessage(platform::WM_COMMAND, radio, 0); },
            ui::RGB(0xCF, 0xFF, 0xFF), 0, nullptr, nullptr);
    }
    // The four pages differ in nothing but the id passed to SetPage. The wizard opens on its first
    // page and is moved on from there.
    case IDD_SSW_SYMPTOMS:
    case IDD_SSW_NOT_ON_SERVER:
    case IDD_SSW_FTP_CHECKS:
    case IDD_SSW_TOO_LARGE:
        // The page the wizard's Next leads to.
        return std::make_unique<AfterInit<publish::CServerSymptomsWizard>>(
            [id](publish::CServerSymptomsWizard& wizard) { wizard.SetPage(static_cast<platform::UINT>(id)); });
    case IDD_WPW_ASSESS:
    case IDD_WPW_TUTORIAL:
    case IDD_WPW_CODE:
    case IDD_WPW_FTP_BASICS:
    case IDD_WPW_FTP_PROGRAMS:
    case IDD_WPW_FTP_PROCEDURES:
    case IDD_WPW_GENERIC:
        // Unlike the symptoms wizard this one needs a document, which is passed on after the step
        // and reaches the wizard's constructor.
        return std::make_unique<AfterInit<publish::CAddToWebPageWizard>>(
            [id](publish::CAddToWebPageWizard& wizard) { wizard.SetPage(static_cast<platform::UINT>(id)); },
            ScratchDocument());
    case IDD_H5W_EDITOR:
    case IDD_H5W_NAMES:
    case IDD_H5W_CODE:
    case IDD_H5W_FILES:
        return std::make_unique<AfterInit<publish::CAddToWebPageHtml5Wizard>>(
            [id](publish::CAddToWebPageHtml5Wizard& wizard) { wizard.SetPage(static_cast<platform::UINT>(id)); },
            ScratchDocument());
    case IDD_REG_TEXT_PAGE: {
        // Static storage lasts beyond this return, which a local would not; the dialog is given
        // the description by name.
        static platform::LOGFONT description;
        return std::make_unique<editing::CAddTextDlg>(IDD_ADD_TEXT, InstalledFontNames(), "Text", "Arial", 400, 0,
                                                      24, 0, 0, 0, description, 0);
    }
    case IDD_GO_TO_FRAME_OVERVIEW:
    case IDD_GO_TO_URL_OVERVIEW:
        // The Button Actions Overview with that page's row of the list clicked.
        return std::make_unique<AfterInit<CNavigationDlg>>(
            [id](CNavigationDlg& dialog) { dialog.ShowRow(id == IDD_GO_TO_URL_OVERVIEW ? 1 : 0); },
            NavigationContext{&ScratchDocument(), {}});
    case IDD_FRAME_ACTIONS:
    case IDD_FRAME_SOUND: {
        // The events window can be told which page comes first before its window exists, so it
        // needs no AfterInit step. Without the call it opens in its usual state, which serves for
        // the actions page.
        auto events = std::make_unique<CFrameEvents>(ScratchFrameEvents());
        if (id == IDD_FRAME_SOUND)
            events->ShowSoundPageFirst();
        return events;
    }
    case IDD_BLANK_OPTIONS:
    case IDD_DRAW_LINE_OPTIONS:
    case IDD_DRAW_SHAPE_OPTIONS:
    case IDD_SELECTION_SCOPE_OPTIONS:
    case IDD_BONES_OPTIONS:
        return std::make_unique<OptionPageHolder>(id);
    case IDD_VIEW_OPTIONS:
    case IDD_SELECTION_OPTIONS:
    case IDD_TOOLBAR_OPTIONS:
    case IDD_WARNINGS_OPTIONS:
    case IDD_PLAYER_OPTIONS:
    case IDD_SAVE_OPTIONS:
    case IDD_SCRIPTING_OPTIONS:
    case IDD_AUDIO_EDITORS:
    case IDD_IMAGE_EDITORS:
        // File > Preferences... with that page's row of the list clicked.
        return std::make_unique<AfterInit<CPreferencesDlg>>(
            [id](CPreferencesDlg& preferences) {
                // The place of an id in this array is its row in the preferences list, so the
                // order must follow that list. The player page, for one, is the fifth entry and
                // gives row 4. The nine ids are the same as the case labels above, so the search
                // finds a row each time.
                static const int rows[] = {IDD_VIEW_OPTIONS,      IDD_SELECTION_OPTIONS, IDD_TOOLBAR_OPTIONS,
                                           IDD_WARNINGS_OPTIONS,  IDD_PLAYER_OPTIONS,    IDD_SAVE_OPTIONS,
                                           IDD_SCRIPTING_OPTIONS, IDD_AUDIO_EDITORS,     IDD_IMAGE_EDITORS};
                const auto row = std::find(std::begin(rows), std::end(rows), id) - std::begin(rows);
                const platform::HWND list = platform::GetDlgItem(preferences.m_hWnd, IDC_PREF_PAGES);
                // Setting the selection from code sends no notice to the dialog, so the list would
                // show the new row with the old page beside it. The LBN_SELCHANGE message sent
                // next is the one a real click would cause, and the dialog changes its page on
                // that.
                platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(row), 0);
                preferences.SendMessage(platform::WM_COMMAND,
                                        platform::MAKEWPARAM(IDC_PREF_PAGES, platform::LBN_SELCHANGE),
                                        reinterpret_cast<platform::LPARAM>(list));
            },
            PreferenceValues{});
    default:
        // Reached only by an id that is not a page; OpenOnItsOwn takes the null as a dialog that
        // cannot be made.
        return nullptr;
    }
}

// The program's class for a dialog, made as the program makes it; the plain
// dialog for a template no class of its own runs.
// Kept long: one case per dialog the command can show, each a line or two;
// split, the table would only be harder to search.
std::unique_ptr<ui::CDialog> MakeDialogClass(int id) {
    // Pages go first, since one made as a window of its own would lack the dialog around it that
    // it works with.
    if (IsPage(id))
        return MakePageParent(id);
    // The arguments are sample values that give each window something to show. Where a dialog is
    // handed a pointer or a reference to an object made here, that object is static, so it
    // outlives the return. Some of them are made anew on each call and others keep what an earlier
    // dialog left in them.
    switch (id) {
    case IDD_ABOUTBOX:
        return std::make_unique<CAboutDlg>();
    case IDD_DOCUMENT_CLASS:
        return std::make_unique<CDocumentClass>("");
    case IDD_DOCUMENTATION:
        return std::make_unique<CDocumentationDlg>("");
    case IDD_DOWNLOAD_IMAGEMAGICK:
        return std::make_unique<CDownloadImageMagick>();
    case IDD_EDITABLE_SWF_OPTIONS:
        return std::make_unique<CEditableSwfOptionsDlg>(0);
    case IDD_INSTALL_ORG_GIF:
        return std::make_unique<CInstallOrgGifDlg>();
    case IDD_FLASH8_COMPONENT_MORE:
        return std::make_unique<CFlash8ComponentMoreDlg>(0);
    case IDD_FLASH_VERSION:
        return std::make_unique<CFlashVersion>(8, -1);
    case IDD_EXPORT_SETTINGS: {
        // The advanced style shows every control of both pages; on a
        // document (--doc) the window holds its settings, measured as the
        // main window's command measures them, and OK writes them.
        DialogSession& session = *DialogSession::Current();
        // Measuring needs a real document, so without --doc the window starts from default
        // settings.
        publish::ExportSettings settings = session.HasDocument()
            ? publish::ReadMeasuredExportSettings(session.Document(), {})
            : publish::ExportSettings{};
        settings.interfaceStyle = 33096;
        // The wrapper writes nothing when no document was given, so OK then just ends the window
        // and no scratch document is made for the sake of the write.
        return std::make_unique<WritesOnOk<publish::CExportSettingsDlg>>(
            [&session](publish::CExportSettingsDlg& dialog) {
                if (session.HasDocument())
                    publish::ApplyExportSettings(session.Document(), dialog.m_Settings);
            },
            std::move(settings));
    }
    case IDD_HTML_SETTINGS:
        return std::make_unique<publish::CHtmlSettingsDlg>(1, 0, 0, 1, "", "graphics", 0);
    case IDD_META_DATA:
        return std::make_unique<publish::CMetaData>("Title", "Description");
    case IDD_IMAGE_COMPRESSION:
        return std::make_unique<publish::CJpeg32BitImages>(0, 90);
    case IDD_VERSION_OPTIONS:
        return std::make_unique<publish::CVersionOptions>(1);
    case IDD_MOVIE_SIZE:
        return std::make_unique<publish::CMovieSizeDlg>(550, 400);
    case IDD_MOVIE_SETTINGS_WIZARD:
        return std::make_unique<publish::CMovieSettingsWizardDlg>(468, 60, 0xFFFFFF);
    case IDD_MOVIE_DURATION:
        return std::make_unique<publish::CMovieTime>(4.0);
    case IDD_MOVIE_SPEED:
        return std::make_unique<publish::CMovieSpeedDlg>(12);
    case IDD_SCRIPT_EDITOR: {
        // A frame script of an ActionScript 1/2 movie.
        static std::string script = "stop();";
        return std::make_unique<actions::CScriptEditorDlg>(IDD_SCRIPT_EDITOR, script, false, false);
    }
    case IDD_REMOVED_AS1_CODE:
        return std::make_unique<publish::CRemovedAS1Code>("Object button:\r\nstop();");
    case IDD_COLOR_ADJUST: {
        // Shown on its own: a page of its own holds the channels the sliders write.
        static ui::CFillPageValues page;
        page.m_Text[0] = "200", page.m_Text[1] = "100", page.m_Text[2] = "50", page.m_Text[3] = "30";
        return std::make_unique<ui::CColorAdjust>(id, &page, nullptr, ui::RGB(200, 100, 50), 30, 66, 270);
    }
    case IDD_SHAPES:
        return std::make_unique<ui::CShapesDlg>(nullptr);
    case IDD_TREE_CONTENTS: {
        // A Tree component's elements of its own: Fruit with Apple and Pear, then Nuts.
        static std::unique_ptr<CTreeComponentTreeItem> root;
        root = std::make_unique<CTreeComponentTreeItem>();
        root->SetLabelAndId("Tree", "0");
        // The second value is the parent: -1 for the root, otherwise the number of a child of the
        // root. Fruit becomes child 0, Apple and Pear go under child 0, and Nuts becomes child 1.
        // A parent must therefore come before its children in the list.
        for (auto [label, under] : {std::pair{"Fruit", -1}, {"Apple", 0}, {"Pear", 0}, {"Nuts", -1}}) {
            auto element = std::make_unique<CTreeComponentTreeItem>();
            element->SetLabelAndId(label, "1");
            (under < 0 ? root.get() : root->GetChildAt(under))->AddChild(std::move(element));
        }
        auto dialog = std::make_unique<ui::CTreeContentsDlg>(root.get());
        // The dialog leaves the editing of an element to its owner. This works on copies of the
        // two texts and stores them after OK, so a cancelled edit leaves the element as it was.
        dialog->m_EditElement = [](CTreeComponentTreeItem& element, bool adding) {
            std::string label = element.GetLabel(), id = element.GetId();
            if (!CTextMenuItemDlg::EditTexts(IDD_TREE_ELEMENT_TEXT, label, id, adding))
                return false;
            element.SetLabelAndId(label, id);
            return true;
        };
        return dialog;
    }
    case IDD_LIST_BOX_ITEMS: {
        // A list box of its own with three items: Red (r), Green, Blue (b).
        static std::unique_ptr<CShapeListBox> list;
        // A new list for each dialog, for the same reason as the tree above.
        list = std::make_unique<CShapeListBox>();
        for (auto [name, value] : {std::pair{"Red", "r"}, {"Green", ""}, {"Blue", "b"}}) {
            // Each item starts as a copy of a stored layout and then gets its name and value. The
            // layout is used without a test for null, so the tag has to be one that
            // FindParameterLayout knows.
            auto item = std::make_unique<CParameter>(*FindParameterLayout("$tpn$"));
            item->m_Record.Assign("$n$", name);
            item->m_Record.Assign("$v$", value);
            list->AddParameter(std::move(item));
        }
        return std::make_unique<ui::CListBoxItems>(list.get());
    }
    case IDD_LIST_ITEM:
        return std::make_unique<ui::CListItem>("", "");
    case IDD_SPRITE_ACTIONS:
    case IDD_SPRITE_PARAMETERS: {
        // A clip of its own with one script and a number, a colour and a font
        // (which only a stored clip carries: the add menu makes none).
        static std::unique_ptr<CShapeSprite> clip;
        // Remade on each call, so both clip dialogs start from the same script and the same three
        // parameters.
        clip = std::make_unique<CShapeSprite>("Clip");
        clip->AddAction(new CSpriteActionScripting("stop();"));
        for (auto [tag, name, value] :
             {std::tuple{"$npm$", "speed", "3"}, {"$cpm$", "tint", "#4294901760"}, {"$fpm$", "face", "Verdana"}}) {
            // The tag picks the kind of parameter, here a number, a colour and a font in turn, and
            // the layout found for it decides which fields the record has.
            auto item = std::make_unique<CParameter>(*FindParameterLayout(tag));
            item->m_Record.Assign("$n$", name);
            item->m_Record.Assign("$v$", value);
            // A number without limits, as the add menu makes one.
            if (std::string_view(tag) == "$npm$") {
                // The two fields are set to empty texts and not left out, since an empty limit is
                // how a number without limits is stored.
                item->m_Record.Assign("$mn$", "");
                item->m_Record.Assign("$mx$", "");
            }
            clip->AddParameter(std::move(item));
        }
        if (id == IDD_SPRITE_ACTIONS)
            return std::make_unique<CSpriteActionsDlg>(clip.get());
        auto dialog = std::make_unique<CSpriteParameters>(clip.get());
        // The colour rows open the chooser the main window's command gives them.
        dialog->m_ChooseColor = [](std::uint32_t& colour) {
            editing::CBasicColorNoTransDlg chooser(colour, nullptr, nullptr);
            if (chooser.DoModal() != platform::IDOK)
                return false;
            colour = chooser.GetColor();
            return true;
        };
        return dialog;
    }
    case IDD_VIEW_SPRITE_PARENT:
        return std::make_unique<ui::CViewSpriteParent>(1, 50);
    case IDD_IMPORT_SWF:
        return std::make_unique<CImportSwfWarningsDlg>(1, 1, 0, 0, 0);
    case IDD_IMPORTED_SWF_FOLDER:
        return std::make_unique<CImportedSwfFolder>("");
    case IDD_IMPORTED_EMF_FOLDER:
        // The same class serves two templates; this form names the template, while the other
        // constructor takes the class's own.
        return std::make_unique<CImportedSwfFolder>(IDD_IMPORTED_EMF_FOLDER, "");
    case IDD_SWF_IMPORT_REPORT:
        return std::make_unique<CSwfImportProgressDlg>(100, nullptr);
    case IDD_SWF_OBJECT_OPTIONS:
        return std::make_unique<CSwfObjectOptions>(0, 0, 0);
    case IDD_MENU_ITEM_TEXT:
    case IDD_TREE_ELEMENT_TEXT:
        return std::make_unique<CTextMenuItemDlg>(static_cast<platform::UINT>(id), "", "");
    case IDD_MENU_CONTENTS:
    case IDD_MENU_SUBMENU: {
        // Kept between calls, so changes made to the menu in one dialog are seen by the next one
        // made in the same run.
        static CMainmenuPopup popup;
        return std::make_unique<CMenuContentsDlg>(id, &popup, 0, "submenu", "_blank");
    }
    case IDD_MULTIPAGE: {
        static CShapeScrollPane pane("ScrollPane");
        return std::make_unique<CMultiPageDlg>(&pane, nullptr);
    }
    case IDD_MULTIPAGE_OPTIONS:
        return std::make_unique<CMultiPageOptionsDlg>(6299648);
    case IDD_CONTENT_PAGE:
        return std::make_unique<CContentPageDlg>(1, "<b>Page</b>");
    case IDD_BRING_FORWARD:
        return std::make_unique<editing::CBringForward>(nullptr, 0);
    case IDD_SEND_BACKWARD:
        return std::make_unique<editing::CSendBackward>(nullptr, 0);
    case IDD_GROUP_SELECT:
        return std::make_unique<editing::CGroupSelect>(nullptr);
    case IDD_RENAME_SHAPE:
        return std::make_unique<editing::CRenameShapeDlg>(nullptr, nullptr);
    case IDD_ROTATE_FILL:
        return std::make_unique<editing::CRotateFillDlg>();
    case IDD_SCALE_FILL:
        return std::make_unique<editing::CScaleFillDlg>();
    case IDD_SCALE_ALL:
        return std::make_unique<editing::CScaleAllDlg>("Scale/Translate Movie");
    case IDD_SET_POINT_POSITION:
        return std::make_unique<editing::CSetPointPosition>(100.0f, 50.0f, 100.0f, 50.0f);
    case IDD_DEFAULT_TWEENS:
        return std::make_unique<editing::CDefaultTweensDlg>(6);
    case IDD_NUMBER_FRAMES:
        return std::make_unique<editing::CNumberFramesDlg>();
    case IDD_HTML_DIV_EDITOR:
        return std::make_unique<editing::CHtmlDivEditorDlg>("<p>Hello</p>");
    case IDD_SCROLL_BAR_SPEC:
        return std::make_unique<editing::CScrollBarSpecDlg>(CScrollSpecs{});
    case IDD_INFO_ASK_AGAIN:
        return std::make_unique<CInfoAskAgain>("Information", "Information for the user.");
    // The colour windows on their own: no document, so OK only ends them.
    case IDD_SHAPE_FILL:
    case IDD_SHAPE_FILL_SMALL_SCREEN:
        return std::make_unique<editing::CFillBodyDlg>(ui::RGB(0xCF, 0xFF, 0xFF), 0, nullptr, nullptr);
    case IDD_LINE_COLOR:
    case IDD_LINE_COLOR_SMALL_SCREEN:
        return std::make_unique<editing::CBorderColorDlg>(ui::RGB(0, 0, 0), 0, nullptr, nullptr);
    case IDD_BACKGROUND_COLOR:
    case IDD_BACKGROUND_COLOR_SMALL_SCREEN:
        return std::make_unique<editing::CBackgroundColorDlg>(ui::RGB(255, 255, 255), nullptr, nullptr);
    case IDD_DROP_SHADOW:
        return std::make_unique<CDropShadowDlg>(1, 5, 5, 192, 0, nullptr, nullptr);
    case IDD_COLOR_OPTION:
    case IDD_COLOR_OPTION_SMALL_SCREEN:
        return std::make_unique<editing::CBasicColorNoTransDlg>(ui::RGB(255, 0, 0), nullptr, nullptr);
    case IDD_PALETTE_COLOR:
    case IDD_PALETTE_COLOR_SMALL_SCREEN:
        return std::make_unique<editing::CPaletteColorDlg>(ui::RGB(0, 128, 255), 0, nullptr, nullptr, 0, nullptr);
    case IDD_LINE_THICKNESS:
        return std::make_unique<editing::CBorderThickDlg>(1);
    // The text dialogs on the installed faces, as the text tools open them.
    case IDD_ADD_TEXT:
    case IDD_DYNAMIC_TEXT_TYPE: {
        static platform::LOGFONT description;
        // One class runs both templates, and the last argument tells it whether the text is
        // dynamic.
        return std::make_unique<editing::CAddTextDlg>(id, InstalledFontNames(), "Text", "Arial", 400, 0, 24,
                                                      0, 0, 0, description, id == IDD_DYNAMIC_TEXT_TYPE ? 1 : 0);
    }
    case IDD_LABEL_TEXT:
    case IDD_LIST_BOX_TEXT:
    case IDD_SLIDE_SHOW_TEXT:
    case IDD_RICH_TEXT_COMPONENT:
    case IDD_ADD_FONT: {
        static platform::LOGFONT description;
        return std::make_unique<editing::CAddNonRichTextDlg>(id, InstalledFontNames(), "Item 1", "Arial",
                                                             400, 0, 12, 1, 0, 0, description);
    }
    // The action parameter dialogs on the values of a new action.
    case IDD_DEFINE_MOVIE:
        return std::make_unique<actions::CDefineMovieDlg>("", 1);
    case IDD_FS_COMMAND:
        return std::make_unique<actions::CFSCommandDlg>("", "");
    case IDD_LOAD_MOVIE:
        return std::make_unique<actions::CLoadMovieDlg>("", 1);
    case IDD_UNLOAD_MOVIE:
        return std::make_unique<actions::CUnloadMovieDlg>(1);
    case IDD_LOAD_VARIABLES:
        return std::make_unique<actions::CLoadVariablesDlg>("");
    case IDD_SEND_VARIABLES:
        return std::make_unique<actions::CSendVariablesDlg>("", "_self", 0);
    case IDD_SET_DYNAMIC_TEXT:
        return std::make_unique<actions::CSetDynamicTextDlg>("", "");
    case IDD_GET_URL:
        return std::make_unique<actions::CGetURLDlg>("", "");
    case IDD_GET_URL_ONLY:
        return std::make_unique<actions::CGetUrlMobileBtn>("");
    case IDD_GO_TO_FRAME:
    case IDD_GO_TO_FRAME_SCENES: {
        auto dialog = std::make_unique<actions::CGoToFrameDlg>(static_cast<platform::UINT>(id), 1, 1, 0, 0, 0);
        // Its view button shows the chosen key frame, as the action dialogs' does.
        dialog->m_ViewKeyFrame = ViewKeyFrameOfDocument;
        return dialog;
    }
    case IDD_GO_TO_KEY_FRAME:
        return std::make_unique<actions::CGoToFrameMobileBtn>(1, 1, 0);
    // A button's actions, each on a press and release.
    case IDD_BTN_MOUSE_EVENTS:
    case IDD_BTN_MOUSE_EVENTS_AS3:
        // The templates with and without AS3 in their names share a class here and in the cases
        // below, so the id has to be passed on for the right layout to load.
        return std::make_unique<actions::CBtnMouseEvents>(id, "Mouse Events", ButtonEvents());
    case IDD_BTN_TELL_TARGET:
        return std::make_unique<actions::CBtnTellTarget>("Tell Target", "", ButtonEvents());
    case IDD_BTN_EMAIL:
    case IDD_BTN_EMAIL_AS3:
        return std::make_unique<actions::CBtnEmailDlg>(id, "", "", ButtonEvents());
    case IDD_BTN_JAVASCRIPT:
    case IDD_BTN_JAVASCRIPT_AS3:
        return std::make_unique<actions::CBtnJavascriptDlg>(id, "", ButtonEvents());
    case IDD_BTN_FS_COMMAND:
    case IDD_BTN_FS_COMMAND_AS3:
        return std::make_unique<actions::CBtnFSCommandDlg>(ButtonEvents(), true, static_cast<platform::UINT>(id), "", "");
    case IDD_BTN_GET_URL:
    case IDD_BTN_GET_URL_AS3:
        return std::make_unique<actions::CBtnGetURLDlg>(ButtonEvents(), true, "", "", nullptr,
                                                        static_cast<platform::UINT>(id));
    case IDD_BTN_LOAD_MOVIE:
        return std::make_unique<actions::CBtnLoadMovieDlg>(ButtonEvents(), false, "", 1, nullptr,
                                                           static_cast<platform::UINT>(id));
    case IDD_BTN_UNLOAD_MOVIE:
        return std::make_unique<actions::CBtnUnloadMovieDlg>(ButtonEvents(), false, 1, nullptr,
                                                             static_cast<platform::UINT>(id));
    case IDD_BTN_LOAD_VARIABLES:
    case IDD_BTN_LOAD_VARIABLES_AS3:
        return std::make_unique<actions::CBtnLoadVariablesDlg>(ButtonEvents(), true, "", nullptr,
                                                               static_cast<platform::UINT>(id));
    case IDD_BTN_SEND_VARIABLES:
    case IDD_BTN_SEND_VARIABLES_AS3:
        return std::make_unique<actions::CBtnSendVariablesDlg>(ButtonEvents(), true, "", "_self", 0, nullptr,
                                                               static_cast<platform::UINT>(id));
    case IDD_BTN_SET_DYNAMIC_TEXT:
        return std::make_unique<actions::CBtnSetDynamicTextDlg>(ButtonEvents(), false, "", "", nullptr,
                                                                static_cast<platform::UINT>(id));
    case IDD_BTN_GO_TO_FRAME:
    case IDD_BTN_GO_TO_FRAME_AS3:
    case IDD_BTN_GO_TO_FRAME_SCENES:
    case IDD_BTN_GO_TO_FRAME_SCENES_AS3:
        return std::make_unique<actions::CBtnGoToFrameDlg>(ButtonEvents(), true, static_cast<platform::UINT>(id), 1, 1,
                                                           0, 0, 0);
    case IDD_EDIT_CTRL:
        return std::make_unique<CEditCtrlDlg>();
    case IDD_GET_POINT_POSITION:
        return std::make_unique<editing::CGetPointPosition>(100.0f, 50.0f);
    case IDD_HTTP_LOCAL:
        return std::make_unique<CHttpLocalDlg>();
    case IDD_IMPORT_WARNINGS:
        return std::make_unique<CImportErrorsDlg>("The file holds nothing that can be imported.");
    case IDD_IMPORT_3D:
        return std::make_unique<CImport3DDlg>();
    case IDD_IMPORT_FLV:
        return std::make_unique<CImportFlvObjectDlg>();
    case IDD_MORPH_SOURCE:
        return std::make_unique<editing::CMorphSourceDlg>(std::vector<std::string>{"Shape 1", "Shape 2"}, 0);
    case IDD_MORPHING_HINTS:
        return std::make_unique<editing::CMorphingHints>(0);
    case IDD_NO_OVER_DOWN:
        return std::make_unique<editing::CNoOverDownDlg>(true, true, "Edit Button States");
    case IDD_ONION_SKINNING:
        return std::make_unique<COnionSkinningDlg>(1, 2, 2);
    case IDD_OVERVIEW_FIND:
        return std::make_unique<CAllObjectsFindDlg>("", 1, 1, 1, 0);
    case IDD_PAGE_OPTIONS:
        return std::make_unique<CPageOptions>("a", 0);
    case IDD_PASS_PARAMETERS:
        return std::make_unique<ui::CPassParametersDlg>("");
    case IDD_REMOVED_MOTION_SCRIPTS:
        return std::make_unique<CRemovedMotionScriptDlg>(std::vector<std::string>{"Shape 1: Motion Script"});
    case IDD_RENAME_SCENE:
        return std::make_unique<CRenameScene>("Scene 1");
    case IDD_SHARED_CLASS_PATHS: {
        // The folders and orders it edits are the program's.
        CZevApp* app = DialogSession::Current()->App();
        // Used when the session runs no program of its own. It is static because the dialog holds
        // a reference to the program object while it edits, and a local one would be gone before
        // the window opens.
        static std::unique_ptr<CZevApp> own;
        if (!app) {
            own = std::make_unique<CZevApp>();
            app = own.get();
        }
        return std::make_unique<CSharedClassPathsDlg>(*app);
    }
    case IDD_SVG_OPTIONS:
        return std::make_unique<CSvgOptionsDlg>();
    case IDD_WMF_OPTIONS:
        return std::make_unique<CWmfOptions>();
    case IDD_POLYGON:
        return std::make_unique<editing::CPolygonDlg>(2);
    case IDD_STAR:
        return std::make_unique<editing::CStarDlg>(3);
    case IDD_SLIDER_VALUES:
        return std::make_unique<ui::CSliderSettingsDlg>(0, 100, 50);
    case IDD_TRANSLATE_FILL:
        return std::make_unique<editing::CTranslateFillDlg>("pixels");
    case IDD_MOD_HISTORY:
        return std::make_unique<CModHistoryDlg>(true, HistoryRows{}, [](int) {}, nullptr);
    case IDD_CONTEXT_HELP:
        return std::make_unique<CContextHelpDlg>(IDS_LOAD_MOVIE_HELP, IDD_CONTEXT_HELP);
    case IDD_SCRIPT_FONT:
        return std::make_unique<CScriptFontDlg>("Courier New", 10, 500, 0);
    case IDD_PLAYER_PATH:
        return std::make_unique<CPlayerPath>("/tmp/play");
    case IDD_PREFERENCES:
        return std::make_unique<CPreferencesDlg>(PreferenceValues{});
    case IDD_BEVEL_SETTINGS:
        return std::make_unique<ui::CBevelSettings>(45, 2);
    case IDD_LINE_STYLE:
        return std::make_unique<ui::CBorderStyleDlg>(0, 0);
    case IDD_CUSTOM_SIZE:
        return std::make_unique<ui::CCustomSize>(550, 400);
    case IDD_LINK_NAME:
        return std::make_unique<CLinkNameDlg>("");
    case IDD_LINK_NAME_TABLE:
        // The table takes the form of the document's script version.
        if (!ScratchDocument().IsAS3())
            return std::make_unique<CLinkNameTableAS1>(ScratchDocument());
        return std::make_unique<CLinkNameTableAS3>(ScratchDocument());
    case IDD_NAME_SYMBOL:
        return std::make_unique<CNameSymbolLibrary>("", false);
    case IDD_MENU_IMPORT:
        return std::make_unique<CMenuImportDlg>();
    case IDD_CLASS_DETAILS:
        return std::make_unique<CMovieClassDetailsDlg>("", "", "", 0, 0, &ScratchDocument());
    case IDD_LIBRARY_EXPORT:
        return std::make_unique<CLibraryExportDlg>(1, 0, 1);
    case IDD_EMBED_FONT:
        return std::make_unique<CEmbedFontDlg>(0, "");
    case IDD_TEXT_FIELD_LEADING:
        return std::make_unique<CTextFieldLeadingDlg>(2);
    case IDD_BLEND_MODE:
        return std::make_unique<CBlendModeDlg>(ScratchDefinition(), &ScratchDocument());
    case IDD_MOTION_PATH:
        return std::make_unique<CMotionPathDlg>(ScratchDefinition(), ScratchDocument());
    case IDD_MOTION_SCRIPT:
        return std::make_unique<CMotionScriptDlg>(IDD_MOTION_SCRIPT, &ScratchDefinition(), nullptr, nullptr,
                                                  &ScratchDocument(), 0, false);
    case IDD_MOTION_SCRIPT_TEXT: {
        static platform::LOGFONT font{};
        return std::make_unique<CMotionScriptTextDlg>(IDD_MOTION_SCRIPT_TEXT, nullptr, &ScratchDocument(), 0, "Arial",
                                                      400, 0, 24, 0, 0, 0, font, false);
    }
    case IDD_MOTION_SCRIPT_IMAGE:
        return std::make_unique<CMotionScriptImageDlg>(IDD_MOTION_SCRIPT_IMAGE, nullptr, &ScratchDocument(), 0, false);
    case IDD_SPREAD_PARM:
        return std::make_unique<CSpreadParmDlg>(false, "#100|0#100|20#100|40#100|60#100|80#100|100");
    case IDD_EASE_IN_OUT:
        return std::make_unique<CEaseInOutDlg>(ScratchRecord(), nullptr, &ScratchDocument(), true, 0);
    case IDD_FRAME_SOUND_DLG: {
        // Made on the first call and kept, so it goes on pointing at the document and key frame of
        // that moment.
        static FrameEventsContext context = ScratchFrameEvents();
        return std::make_unique<CFrameSoundDlg>(context);
    }
    case IDD_HELP_WITH_CONTINUE:
        return std::make_unique<CHelpWithContinue>(IDS_LOAD_MOVIE_HELP, IDS_LOAD_MOVIE_HELP, 100, 100);
    case IDD_TIP:
        return std::make_unique<CTipDlg>((platform::ProgramFolder() / "Bin" / "Tips.tip").string(),
                                         "Software\\Pellwick\\Tip");
    // The dialogs about a document, on an empty one.
    case IDD_ADD_SCENE:
        return std::make_unique<CAddScene>(ScratchDocument(), 0);
    case IDD_SCENE_PICK:
        return std::make_unique<CScenePick>(ScratchDocument(), 0, 0, 0);
    case IDD_STORY_BOARD:
        return std::make_unique<CStoryBoardDlg>(ScratchDocument(), 0);
    case IDD_PLAY_INTERVAL_RELATIVE:
        return std::make_unique<CPlayIntervalRelativeDlg>(ScratchDocument());
    case IDD_PRELOADER:
        return std::make_unique<publish::CPreloaderDlg>(ScratchDocument());
    case IDD_ADD_TO_GROUP:
        return std::make_unique<editing::CAddToGroupSelect>(nullptr, 0);
    case IDD_BUTTON_COPY:
    case IDD_MOVIE_CLIP_COPY:
        // One class makes copies of both kinds of symbol, and the first argument is true for a
        // button.
        return std::make_unique<editing::CMovieClipCopy>(id == IDD_BUTTON_COPY, "Symbol 1");
    case IDD_FRAME_DURATION:
        return std::make_unique<CFrameDurationDlg>(8, 0, 12u);
    case IDD_PARAMETER_NAME:
        return std::make_unique<ui::CParameterNameDlg>("Parameter", "name", "");
    case IDD_NUMBER_PARAMETER:
        return std::make_unique<ui::CParmNumericName>("Parameter", "count", "", "0", "100");
    case IDD_SERVER_SYMPTOMS:
        return std::make_unique<publish::CServerSymptomsWizard>();
    case IDD_PLAY_INTERVAL:
        return std::make_unique<CPlayIntervalDlg>(ScratchDocument());
    case IDD_PLAY_INTERVAL_SCENES:
        return std::make_unique<CPlayIntervalScenes>(ScratchDocument());
    case IDD_KEY_FRAMES:
    case IDD_KEY_FRAMES_SCENES: {
        // Both forms of the list share this host, and with it the frame state that it holds.
        static StandAloneScoreHost host;
        if (id == IDD_KEY_FRAMES_SCENES)
            return std::make_unique<CFramesScenesDlg>(host);
        return std::make_unique<CFramesDlg>(host);
    }
    case IDD_ADD_OPTIONS:
    case IDD_ADD_OPTIONS_SCENES:
        // The caption the drawing tools give it.
        return std::make_unique<CAddClipartOptionsDlg>(id, platform::LoadString(IDS_ADD_TO_MOVIE));
    case IDD_INTRO:
        return std::make_unique<CIntroDlg>(IDD_INTRO, (platform::ProgramFolder() / "intro.html").string(), 636, 222,
                                           platform::LoadString(IDS_PLAY_CAPTION));
    case IDD_INTRO_WITH_LINKS:
        return std::make_unique<CIntroWithLinksDlg>((platform::ProgramFolder() / "intro.html").string(), 636, 222,
                                                    platform::LoadString(IDS_WELCOME));
    case IDD_DEPENDENCIES:
        return std::make_unique<CDependencyDlg>(ScratchDocument());
    case IDD_CANT_FIND_FILE: {
        // The document's alternate folder and its check box: an empty document's.
        CZevDoc& doc = ScratchDocument();
        // The lambda keeps a reference to the session's document, which is there for as long as
        // the dialog is. A file chosen in the dialog is made relative to that document's path.
        return std::make_unique<CCantFindFile>(
            CMissingFileHome{doc.m_AlternateFolder, doc.m_LookInAlternateFirst,
                             [&doc](const std::string& full) { return doc.MakeRelativePath(full); }},
            "picture.png", 1, 0, "Cannot find the file picture.png.", doc.m_LookInAlternateFirst);
    }
    case IDD_NAVIGATION:
        return std::make_unique<CNavigationDlg>(NavigationContext{&ScratchDocument(), {}});
    case IDD_EVENTS_OVERVIEW: {
        static CMainFrameState state;
        EventsOverviewContext context;
        context.doc = &ScratchDocument();
        context.frame = &state;
        context.style = kStyleHtml5KeyFrames;
        return std::make_unique<CFrameSound>(std::move(context));
    }
    case IDD_FRAME_EVENTS:
        return std::make_unique<CFrameEvents>(ScratchFrameEvents());
    case IDD_FRAME_DURATION_DEFAULTS:
        // Reached by the frame duration dialog's "Default Settings..." button.
        return CFrameDurationDlg::MakeDefaultSettings(6, 0, 12u, nullptr);
    case IDD_IMAGE_POSITION: {
        CZevDoc& doc = ScratchDocument();
        return std::make_unique<CImagePosition>(
            doc, doc.m_BackgroundImagePath, 0, 1, doc.m_Quality, 0, 1,
            [] { return ui::AskFilePath(nullptr, "Import Image Graphic", std::string()); });
    }
    case IDD_SCENES:
    case IDD_PAGES: {
        static StandAloneScenesHost host;
        // The pointer is set before the refresh, so a command that the list posts while it fills
        // already finds its window. The host is static and needs no capture. The pages list can
        // use the same step because its class passes as a CScenesDlg.
        auto refresh = [](CScenesDlg& list) {
            host.m_pList = &list;
            list.Refresh();
        };
        if (id == IDD_PAGES)
            return std::make_unique<AfterInit<CPagesDlg>>(refresh, host);
        return std::make_unique<AfterInit<CScenesDlg>>(refresh, host);
    }
    case IDD_SWF_STATISTICS: {
        // Measured as the command measures it: the document exported first.
        publish::SwfMeasure measure;
        // A failed export is reported on stderr but does not stop the dialog, which then shows
        // whatever the measure holds.
        const SwfExportResult measured = publish::MeasureSwfExport(ScratchDocument(), {}, measure);
        if (!measured.ok)
            std::fprintf(stderr, "pellwick: %s\n", publish::UntoldProblem(measured).c_str());
        return std::make_unique<publish::CSwfStatisticsDlg>(ScratchDocument(), measure);
    }
    case IDD_ADD_MOVIE_TO_PAGE:
        return std::make_unique<publish::CAddMovieToHTML>(ScratchDocument());
    case IDD_IFRAME_CODE:
        return std::make_unique<publish::CIframeCode>(ScratchDocument());
    case IDD_IFRAME_CODE_HTML5:
        return std::make_unique<publish::CIframeCodeHtml5>(ScratchDocument());
    case IDD_ADD_TO_PAGE_METHODS:
        return std::make_unique<publish::CAddToPageMethods>();
    case IDD_PASTE_TO_HTML:
        return std::make_unique<publish::CPasteToHtmlDlg>(ScratchDocument());
    case IDD_EXPORT_SWF_HTML:
        return std::make_unique<publish::CExportSwfHtmlDlg>(ScratchDocument(), "");
    case IDD_HOST_SWF_FILE:
        return std::make_unique<publish::CHostSwfFile>(ScratchDocument());
    case IDD_CONFIRM_FILES:
        return std::make_unique<publish::CConfirmFiles>(ScratchDocument());
    case IDD_WEB_PAGE_WIZARD:
        return std::make_unique<publish::CAddToWebPageWizard>(ScratchDocument());
    case IDD_HTML5_CODE:
        return std::make_unique<publish::CAddHtml5Code>(ScratchDocument());
    case IDD_MOBILE_APP_DOWNLOAD:
        return std::make_unique<publish::CMobileApp1>();
    case IDD_MOBILE_APP_PACKAGE:
        return std::make_unique<publish::CMobileApp2>(ScratchDocument());
    case IDD_MOBILE_APP_PREVIEW:
        return std::make_unique<publish::CPreviewMobileApp>(ScratchDocument());
    case IDD_APP_DESCRIPTOR_FILE:
        return std::make_unique<publish::CAppDescriptorFile>(std::string());
    case IDD_APP_FILES:
        return std::make_unique<publish::CAppFiles>(std::string());
    case IDD_HTML5_WEB_WIZARD:
        return std::make_unique<publish::CAddToWebPageHtml5Wizard>(ScratchDocument());
    case IDD_REQUIRED_FILES:
        return std::make_unique<publish::CRequiredFilesDlg>(ScratchDocument());
    case IDD_SIMPLE_TASKS:
        return std::make_unique<CSimpleTasksDlg>();
    case IDD_SIMPLE_TASKS_JQUERY:
        return std::make_unique<CSimpleTasksJQuery>();
    case IDD_CUSTOM_JAVASCRIPT:
        return std::make_unique<CAddJQueryJavascript>("");
    case IDD_SWF_URL:
        return std::make_unique<publish::CSwfUrl>("Url for Swf File", "", 550, 400);
    // The small dialogs of actions and exports, on the values they start from.
    case IDD_ADD_GET_URL_BTN:
        return std::make_unique<actions::CAddGetUrlBtn>();
    case IDD_JAVASCRIPT_CODE:
        return std::make_unique<actions::CJavascriptDlg>("");
    case IDD_JQUERY_GO_TO_PAGE:
        return std::make_unique<actions::CJQueryGoToPageDlg>(0);
    case IDD_LOAD_TEXT_AREA:
        return std::make_unique<actions::CLoadTextAreaHtml5Dlg>("", "");
    case IDD_JAVASCRIPT_EDITOR: {
        static std::string script;
        return std::make_unique<actions::CJavascriptEditorDlg>(script, true, false);
    }
    case IDD_EXPORT_AVI_CAPTURE:
        return std::make_unique<CExportAVI>(IDD_EXPORT_AVI_CAPTURE, 4.0f);
    case IDD_ADD_AUDIO_TO_AVI:
        return std::make_unique<CAddAudioToAVI>();
    case IDD_AVI_PROGRESS: {
        // No captures: shown, the window closes at once.
        static const std::vector<std::string> captures;
        return std::make_unique<publish::CAVIProgress>(captures, "", 10);
    }
    case IDD_AVI_COMPRESSION:
        return std::make_unique<publish::CAviCompression>();
    case IDD_WEB_BROWSER:
        return std::make_unique<CWebBrowserDlg>("about:blank");
    case IDD_JQUERY_WIDGET_TEXT:
        return std::make_unique<CJQueryWidgetText>("Button", "Text of the Widget", false);
    case IDD_SWF_CAPTURE: {
        // A run of no pictures over an empty page: the window as the capture opens it.
        static CaptureSeries series;
        series.prefix = (std::filesystem::temp_directory_path() / "capture").string();
        series.extension = "png";
        return std::make_unique<CSwfCapture>(series, "about:blank", 320, 240, 100, 0);
    }
    case IDD_SLIDE_TRANSITION:
        return std::make_unique<CJssorTransitionDlg>("{}");
    case IDD_CELL_PICKER: {
        auto picker = std::make_unique<CCboDlgBase>();
        return picker;
    }
    case IDD_COLOR_ADJUST_NO_TRANSPARENCY: {
        static ui::CFillPageValues page;
        page.m_Text[0] = "200", page.m_Text[1] = "100", page.m_Text[2] = "50";
        return std::make_unique<ui::CColorAdjust>(id, &page, nullptr, ui::RGB(200, 100, 50), 0, 66, 270);
    }
    default:
        // A plain dialog has no behaviour beyond its template. It is also what makes "ownClass"
        // false in the layout printed by RunDialog.
        return std::make_unique<ui::CDialog>(static_cast<platform::UINT>(id));
    }
}

// The width of a control's text in the font it is drawn with ("&" marks
// left out, as they are drawn), for the layout checks.
int DrawnTextWidth(platform::HWND c) {
    std::string text = platform::GetWindowText(c);
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and takes the character after it, whatever that is. So "S&ave" is
        // measured as "Save" and "A&&B" as "A&B". A mark at the very end has nothing after it and
        // is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown.push_back(text[i]);
    }
    auto font = reinterpret_cast<platform::HFONT>(platform::SendMessage(c, platform::WM_GETFONT, 0, 0));
    if (!font)
        font = platform::GetDefaultGuiFont();
    return platform::GetTextExtent(font, shown).cx;
}

// A dialog's help button opens the help window, as in the program.
class HelpWindowHost : public ui::CUiHost {
public:
    // Modal, so the dialog that asked waits until the help is closed. The id is noted first,
    // before the window opens.
    void ShowContextHelp(int helpId) override {
        lastHelpId = helpId;
        CContextHelpDlg help(helpId, IDD_CONTEXT_HELP);
        help.DoModal();
    }
    // The script editor's library, read from the program folder as the
    // program reads it.
    std::string ChooseFromScriptLibrary(platform::HWND owner) override { return App().ChooseFromScriptLibrary(owner); }
    // The dictionary button's menu, from the program folder's language file.
    std::string ChooseFromXmlMenu(platform::HWND owner, const std::string& file, const std::string& attribute, int x,
                                  int y, platform::UINT baseId) override {
        return App().ChooseFromXmlMenu(owner, file, attribute, x, y, baseId);
    }
    // Written pages go where the user's settings send them.
    bool ShowInOwnBrowser(const std::string& page) override { return App().ShowInOwnBrowser(page); }
    // The mobile tools' runs tell how they ended, as in the program.
    bool RunAirTool(bool packager, const std::vector<std::string>& arguments, const std::string& folder) override {
        return App().RunAirTool(packager, arguments, folder);
    }
    // A change of player version asks the document, as the main window does.
    bool ConfirmExportVersionChange(int previousIndex, int newIndex) override {
        // With no session or no document there is nothing that the change could affect, so it is
        // agreed to without a question. With a document the answer is the document's, and the
        // question goes through platform::AskYesNo.
        DialogSession* session = DialogSession::Current();
        return !session || !session->HasDocument() ||
            session->Document().ConfirmExportVersionChange(previousIndex, newIndex, platform::AskYesNo) != 0;
    }

private:
    // The document's own program when a session runs one, else one read as
    // start-up reads it.
    CZevApp& App() {
        // A running program comes first, so a dialog sees the settings and state of the session it
        // belongs to. The lookup is done on each call, as the host may have been made before the
        // session started one.
        if (CZevApp* running = DialogSession::Current() ? DialogSession::Current()->App() : nullptr)
            return *running;
        // Made at the first request and then kept, so a run that never needs the program's
        // services does not read the settings.
        if (!app_) {
            app_ = std::make_unique<CZevApp>();
            app_->ReadSettingsAsStartUp();
        }
        return *app_;
    }
    // Empty until App needs it, and freed with the host.
    std::unique_ptr<CZevApp> app_;
};

// Runs a dialog made on its own; false when it cannot be made.
bool OpenOnItsOwn(int id) {
    if (id == IDD_FOLDER_BROWSER) {
        ui::BROWSEINFO info;
        info.lpszTitle = "Select Folder";
        info.ulFlags = ui::BIF_RETURNONLYFSDIRS;
        // The folder chosen is not wanted here, just the window, so the returned item is deleted
        // at once. A cancelled browse gives null, which delete accepts.
        delete ui::SHBrowseForFolder(&info);
        return true;
    }
    std::unique_ptr<ui::CDialog> dialog = MakeDialogClass(id);
    if (!dialog)
        return false;
    // A class that makes its window from another template (the layouts for
    // small screens, which the class picks by the screen) shows this one.
    if (dialog->GetTemplateId() != static_cast<platform::UINT>(id) && !IsPage(id)) {
        // Naming the template bypasses the class's choice but gives a window that is not modal, so
        // the steps that DoModal would do are done by hand below.
        if (!dialog->Create(static_cast<platform::UINT>(id)))
            return false;
        dialog->ShowWindow(platform::SW_SHOW);
        {
            // The dialog already exists when the hold is taken, so it is enabled straight after,
            // whatever the hold did to the windows open at that moment. The block ends the hold as
            // soon as the loop returns, before the window is destroyed.
            platform::ModalHold hold;
            platform::EnableWindow(dialog->m_hWnd, true);
            platform::RunModalLoop(dialog->m_hWnd);
        }
        // The window may already be gone when the loop ends, so it is destroyed only if it still
        // exists.
        if (platform::IsWindow(dialog->m_hWnd))
            dialog->DestroyWindow();
        return true;
    }
    // The result is dropped here, since the callers take theirs from the outcome that
    // RunDialogWindow returns.
    dialog->DoModal();
    return true;
}

// Whether the dialog is opened through the main window.
// The route of a dialog, leaving out one taken only on a document when
// there is none.
const DialogRoute* RouteOf(int id, bool onDocument) {
    const DialogRoute* route = FindDialogRoute(id);
    // Null covers two cases that callers treat alike: no route at all, and one that needs a
    // document when none was given. The dialog is then opened on its own from its template.
    return route && route->onDocument && !onDocument ? nullptr : route;
}

// Follows the route back through the dialogs it is reached from, and one step with a command or an
// opener anywhere on the way is enough. Say a dialog is reached from a second one that a menu
// command opens: the first step has neither, the second has the command, and the answer is true. A
// null route gives false at once. The walk ends at a step with no `from`, so routes must not lead
// back to themselves.
bool NeedsMainWindow(const DialogRoute* route) {
    for (const DialogRoute* at = route; at; at = at->from ? FindRouteOnTheWay(at->from) : nullptr)
        if (at->command || at->open)
            return true;
    return false;
}

// The JSON type keeps its keys in the order they are set, so the lines below also fix the order of
// the output.
Json OutcomeJson(int id, const DialogOutcome& outcome) {
    Json json;
    json["id"] = id;
    json["class"] = outcome.className;
    json["result"] = outcome.result;
    json["controls"] = outcome.controls;
    return json;
}

// Runs one dialog on the real screen. The order of the set-up matters: the display, then the
// resolution, then the session with or without a main window, then the services and messages, and
// the dialog last. Returns 1 when any of these steps fails or the document cannot be saved.
int ShowDialog(int id, const DialogRoute* route, int dpi, const std::string& page, DialogSession& session) {
    std::string error;
    // Without a display there is nothing to show, so this is tried first, before the session loads
    // a document.
    auto screen = display::SdlDisplay::Open(&error);
    if (!screen) {
        std::fprintf(stderr, "pellwick: %s\n", error.c_str());
        return 1;
    }
    // Set before the session starts, so a main window and the dialog are both made at the same
    // resolution. A dpi of 0 means that the option was not given, and the screen keeps its own.
    if (dpi > 0)
        platform::SetScreenDpi(dpi);
    const bool throughMainWindow = NeedsMainWindow(route);
    if (!session.Start(throughMainWindow))
        return 1;
    // Without the main window the help button's window is this command's.
    HelpWindowHost help;
    // The host in use before is remembered so that it can be put back. Through the main window
    // nothing is replaced, and `previous` stays null and unused.
    ui::CUiHost* previous = throughMainWindow ? nullptr : ui::SetUiHost(&help);
    // Puts the host back on every way out, the early return below included. It is declared after
    // `help` and so destroyed before it, which means that the user interface is never left
    // pointing at a host that has gone.
    struct Restore {
        ui::CUiHost* host;
        bool set;
        ~Restore() {
            if (set)
                ui::SetUiHost(host);
        }
    } restore{previous, !throughMainWindow};
    // The main window's commands tell and ask on the screen, as in the
    // program; so do the script editor's check, the clip parameters' rows,
    // the link-name table's refusals, the upload list's refused movie and
    // the export settings' reason and version question.
    std::optional<ui::CScreenMessageSink> messages;
    if (throughMainWindow || id == IDD_SCRIPT_EDITOR || id == IDD_SPRITE_PARAMETERS || id == IDD_LINK_NAME_TABLE ||
        id == IDD_HOST_SWF_FILE || id == IDD_EXPORT_SETTINGS)
        messages.emplace();
    // Blocks until the user has ended the dialog. OpenOnItsOwn goes along as the way to open one
    // on its own.
    const DialogOutcome outcome = RunDialogWindow(id, route, DialogRun::Show, page, OpenOnItsOwn);
    if (!outcome.opened) {
        std::fprintf(stderr, "pellwick: dialog %d did not open: %s\n", id, outcome.problem.c_str());
        return 1;
    }
    std::printf("%s\n", OutcomeJson(id, outcome).dump(2).c_str());
    // Flushed before the save, so the caller has the dialog's result even when writing the
    // document takes long or fails.
    std::fflush(stdout);
    // The save comes after the dialog, so what OK wrote into the document is in the saved file. A
    // failed save turns the exit code to 1 although the result has been printed.
    return session.Save() ? 0 : 1;
}

// What a dialog left open on its way (a colour window, a palette) goes
// before the next one is made: the colour windows closed as the main window
// closes them, the others out of sight (their owners keep them).
void CloseLeftWindows(DialogSession& session) {
    // There may be no main window, in which case there is nothing to close and only the waiting
    // messages are handled.
    if (CMainFrame* frame = session.Frame()) {
        // The windows that a command only opens when they are closed.
        frame->CloseColorAndShadowDialogs();
        frame->ClosePropertiesPanel();
        frame->CloseNumericTransform();
        frame->CloseMovieOverview();
        frame->CloseObjectList();
        frame->CloseSymbolLibrary();
        frame->CloseFloatingHelp();
        // Whatever is still visible beside the main window is hidden and not destroyed, because
        // the objects that own these windows still hold their handles.
        for (platform::HWND top : platform::GetTopLevelWindows())
            if (top != frame->m_hWnd && platform::IsWindowVisible(top))
                platform::ShowWindow(top, platform::SW_HIDE);
    }
    // Closing and hiding can leave messages waiting. They are handled now, so they do not arrive
    // in the middle of the next dialog.
    platform::PumpPostedMessages();
}

// The census of the dialogs: each given one (ID, ID=NAME,NAME to select
// those objects first, or a window's name) made as --show makes it, its
// class noted and closed at once; one line of JSON each.
int ListClasses(const std::vector<std::string>& items, DialogSessionOptions options) {
    // Read before the options are moved into the session on the next line, after which the path
    // may no longer be in them.
    const bool onDocument = !options.documentPath.empty();
    DialogSession session(std::move(options));
    // The main window is always started, because the list may mix dialogs that need it with others
    // that do not, and one session serves them all.
    if (!session.Start(true))
        return 1;
    // One host for the whole list, so the program object that it may have to make is made once at
    // most.
    HelpWindowHost help;
    int failed = 0;
    for (const std::string& item : items) {
        // Splits "ID=NAME,NAME" at the first equals sign. "120=Ball,Box" gives 120 and the names
        // "Ball,Box". With no sign the position is npos, and substr then takes the whole item as
        // the id or window name.
        const std::size_t equals = item.find('=');
        const std::string which = item.substr(0, equals);
        int id = 0;
        const DialogRoute* route = nullptr;
        // A number is tried first and a window's name after it. The id stays 0 when neither fits,
        // which the checks below report.
        if (ParseNumber(which, 1, 0xFFFF, &id)) {
            route = RouteOf(id, onDocument);
        } else if ((route = FindNamedWindow(which)) != nullptr) {
            id = route->id;
        }
        Json line;
        // An item that matched nothing is printed back as its text, so the caller can tell which
        // of its arguments the line is about.
        line["id"] = id ? Json(id) : Json(which);
        // The objects are selected before the dialog is made, as a dialog about the selection
        // reads it when it opens. A name that is not found skips the dialog, since its class would
        // be that of another selection.
        if (equals != std::string::npos && !session.Reselect(item.substr(equals + 1))) {
            line["problem"] = "the objects to select are not in the shown key frame";
        } else if (!id || (!route && !platform::FindDialogResource(id))) {
            line["problem"] = "the program has no such dialog";
        } else {
            const bool throughMainWindow = NeedsMainWindow(route);
            // The host is changed for each dialog and put back straight after it, because the next
            // one may go through the main window and needs the services that belong there.
            ui::CUiHost* previous = throughMainWindow ? nullptr : ui::SetUiHost(&help);
            const DialogOutcome outcome = RunDialogWindow(id, route, DialogRun::ClassOnly, "", OpenOnItsOwn);
            if (!throughMainWindow)
                ui::SetUiHost(previous);
            if (outcome.opened)
                line["class"] = outcome.className;
            else
                line["problem"] = outcome.problem;
            // Messages are kept apart from the class and the problem, since a dialog may open and
            // still have told the user something.
            if (!outcome.messages.empty())
                line["told"] = outcome.messages;
        }
        // Done after failures too, as a route can stop halfway with some of its windows open.
        CloseLeftWindows(session);
        // A problem is counted but does not end the run, so each item gets its line and the exit
        // code tells whether any went wrong.
        failed += line.contains("problem") ? 1 : 0;
        std::printf("%s\n", line.dump().c_str());
        // Each line is sent out at once, so the ones already done are not lost if a later dialog
        // stops the program.
        std::fflush(stdout);
    }
    std::fflush(stdout);
    return failed ? 1 : 0;
}

}  // namespace

// Has three modes: --class lists classes and ends in ListClasses, --show opens the dialog and ends
// in ShowDialog, and otherwise the dialog is drawn into a PNG here without a display being opened.
// Arguments that do not fit together give 2, and a failure while working gives 1. The arguments
// are all checked before any document is opened or window made.
int RunDialog(const std::vector<std::string>& args) {
    int id = 0, dpi = 0;
    std::string output;
    bool layout = false, show = false, classes = false;
    std::string page, preview;
    bool swf = false;
    DialogSessionOptions options;
    std::vector<std::string> items;
    const DialogRoute* route = nullptr;
    const std::string usage =
        "usage: pellwick dialog ID [--dpi N] -o OUT.png [--layout]\n"
        "       pellwick dialog ID|WINDOW --show [--dpi N] [--doc FILE.zev [--select NAME]... [--save OUT.zev]]\n"
        "                                        [--page FILE|URL | --preview DOC [--swf]]\n"
        "       pellwick dialog --class [--doc FILE.zev] ID[=NAME[,NAME]...]|WINDOW...\n"
        "WINDOW: the windows made without a template:";
    // Gathered from the route table and printed after the usage, so a new named window shows up
    // there by itself.
    std::string windows;
    for (const std::string& name : NamedWindows())
        windows += " " + name;
    // Each option that takes a value tests that one follows. When it stands last, no branch takes
    // it and it ends up in the final else as an unexpected argument. The value itself is taken as
    // it comes, even if it starts with a dash.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--layout") {
            layout = true;
        } else if (a == "--show") {
            show = true;
        } else if (a == "--class") {
            classes = true;
        } else if (a == "--dpi" && i + 1 < args.size()) {
            // The range check belongs to the parse, so "--dpi 20" and "--dpi abc" get the same
            // message and 0 is left to mean that no resolution was given.
            if (!ParseNumber(args[++i], 24, 960, &dpi)) {
                std::fprintf(stderr, "pellwick: --dpi takes a resolution from 24 to 960\n");
                return 2;
            }
        } else if (a == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (a == "--page" && i + 1 < args.size()) {
            page = args[++i];
        } else if (a == "--preview" && i + 1 < args.size()) {
            preview = args[++i];
        } else if (a == "--swf") {
            swf = true;
        } else if (a == "--doc" && i + 1 < args.size()) {
            options.documentPath = args[++i];
        } else if (a == "--select" && i + 1 < args.size()) {
            options.select.push_back(args[++i]);
        } else if (a == "--save" && i + 1 < args.size()) {
            // Kept in the options only; the file is written at the end of ShowDialog, after the
            // dialog has ended.
            options.savePath = args[++i];
        } else if (!a.empty() && a[0] != '-' && classes) {
            // Takes names and numbers as list items only once --class has been seen. An id that
            // stands before --class is stored in `id` instead, and the check after the loop then
            // refuses the line, so --class has to come first.
            items.push_back(a);
        } else if (id == 0 && ParseNumber(a, 1, 0xFFFF, &id)) {
        } else if (id == 0 && (route = FindNamedWindow(a)) != nullptr) {
            // A named window sets both the id and the route. An id that is already set makes a
            // second number or name an unexpected argument.
            id = route->id;
        } else {
            std::fprintf(stderr, "pellwick: unexpected argument \"%s\"\n%s%s\n", a.c_str(), usage.c_str(),
                         windows.c_str());
            return 2;
        }
    }
    if (classes) {
        // The census selects objects per item and saves nothing, so the options for a single
        // dialog are refused here and not quietly passed over.
        if (id || show || layout || !output.empty() || items.empty() || !options.select.empty() ||
            !options.savePath.empty() || !page.empty() || !preview.empty()) {
            std::fprintf(stderr, "%s%s\n", usage.c_str(), windows.c_str());
            return 2;
        }
        return ListClasses(items, std::move(options));
    }
    // Selecting and saving count as work on a document as well, so the check below refuses them,
    // like --doc, when the dialog is just drawn.
    const bool onDocument = !options.documentPath.empty() || !options.select.empty() || !options.savePath.empty();
    // `show == !output.empty()` is true when both --show and -o are given or neither is, so
    // exactly one of them has to be there. The other parts keep --layout to drawing, pages and
    // previews to showing, --page and --preview apart, --swf with a preview, and --save with a
    // document to save.
    if (id == 0 || show == !output.empty() || (show && layout) || (!show && !(page.empty() && preview.empty())) ||
        !(page.empty() || preview.empty()) || (swf && preview.empty()) || (!show && onDocument) ||
        (options.documentPath.empty() && !options.savePath.empty())) {
        std::fprintf(stderr, "%s%s\n", usage.c_str(), windows.c_str());
        return 2;
    }
    // A window given by name already has its route; a number gets one here if there is a route for
    // it that fits.
    if (!route)
        route = RouteOf(id, !options.documentPath.empty());
    // A route is enough without a template, since the named windows have none. An id with neither
    // is refused before any work is done.
    if (!route && !platform::FindDialogResource(id)) {
        std::fprintf(stderr, "pellwick: the program has no dialog %d\n", id);
        return 1;
    }
    // Text with "://" in it is taken as an address and passed on unchanged; anything else has to
    // be an existing file.
    if (!page.empty() && page.find("://") == std::string::npos) {
        // A file: its full path, as the program's own previews give theirs.
        std::error_code ec;
        // The form with an error code does not throw, so a path that cannot be read is reported as
        // a missing page.
        if (!std::filesystem::is_regular_file(page, ec)) {
            std::fprintf(stderr, "pellwick: %s: no such page\n", page.c_str());
            return 1;
        }
        page = std::filesystem::absolute(page, ec).string();
    }
    if (!preview.empty()) {
        // The document's HTML5 preview page, written as Play in Web Browser writes it.
        CZevDoc doc;
        if (!OpenDocumentInPlace(doc, preview)) {
            std::fprintf(stderr, "pellwick: %s cannot be opened\n", preview.c_str());
            return 1;
        }
        // --swf: the movie as SWF, whatever the style, played by the previews' player.
        if (swf)
            publish::PlayNextAsSwf(doc);
        // The two ways leave different things behind. The HTML5 way gives the page itself. The SWF
        // way gives a movie that still needs a page around it, and that is written next.
        publish::PlayResult played = swf ? publish::PlayInBrowser(doc, false) : publish::PlayHtml5Page(doc, false);
        if (swf && played.problem.empty() && !played.moviePath.empty()) {
            // The page is put in the movie's own folder. The movie goes into it by its full path,
            // and its size in whole pixels, so a width of 550.5 becomes 550.
            played.pagePath = (std::filesystem::path(played.moviePath).parent_path() / "~swfpreview.html").string();
            publish::WriteSwfPreviewPage(played.pagePath, std::filesystem::absolute(played.moviePath).string(),
                                         static_cast<int>(doc.GetMovieWidth()), static_cast<int>(doc.GetMovieHeight()),
                                         &played.problem);
        }
        // Catches a failure of either step, because the page writer above reports into the same
        // `problem` text. An empty path without a reason counts as a failure too.
        if (played.pagePath.empty() || !played.problem.empty()) {
            std::fprintf(stderr, "pellwick: the preview page of %s cannot be written: %s\n", preview.c_str(),
                         played.problem.c_str());
            return 1;
        }
        page = std::filesystem::absolute(played.pagePath).string();
    }
    // Made before any dialog, since the functions that supply the scratch document and object
    // reach it as the current session. In the drawing mode below it is never started.
    DialogSession session(std::move(options));
    if (show)
        return ShowDialog(id, route, dpi, page, session);
    // A picture is made from a template by its id, and the named windows have none, so they can be
    // shown only.
    if (route && route->name) {
        std::fprintf(stderr, "pellwick: the %s is made without a template: it can be shown, not drawn\n", route->name);
        return 1;
    }
    // Always set when drawing, so that the picture does not depend on the machine. The dialog is
    // made after this, because its size in pixels is worked out when the window is created.
    platform::SetScreenDpi(dpi > 0 ? dpi : 96);
    // Filled in for the JSON below, which reports the resolution that was really used and not 0.
    if (dpi == 0)
        dpi = 96;
    // The same classes as --show uses, so the picture has the contents that the class puts into
    // its controls and not the bare template.
    auto made = MakeDialogClass(id);
    // A page is made inside the dialog that holds it: the picture shows
    // that dialog, the layout the page.
    auto* holder = dynamic_cast<TStackedDialog*>(made.get());
    const bool isPage = holder && IsPage(id);
    // A page's holder is made from its own template, as the page's id would build the wrong
    // window. For others the id asked for is used, even where the class would pick a different
    // layout for the screen.
    if (!made->Create(isPage ? made->GetTemplateId() : static_cast<platform::UINT>(id))) {
        std::fprintf(stderr, "pellwick: dialog %d cannot be made from its template\n", id);
        return 1;
    }
    // Shown before the page is looked up and the picture is taken, so both find the dialog in its
    // final state.
    made->ShowWindow(platform::SW_SHOW);
    TStackedPageHelper* shownPage = isPage ? holder->FindPage(static_cast<platform::UINT>(id)) : nullptr;
    // The holder must have made the page and given it a window. Without this check the layout
    // would be read from a page that is not there.
    if (isPage && !(shownPage && shownPage->GetPage() && shownPage->GetPage()->m_hWnd)) {
        std::fprintf(stderr, "pellwick: the page %d is not shown by the dialog that holds it\n", id);
        return 1;
    }
    // From here on `dialog` is the window whose controls are listed, while `made` remains the
    // outer one that is drawn and measured. For a dialog that is no page they are the same.
    ui::CDialog& dialog = isPage ? *shownPage->GetPage() : *made;
    std::string error;
    if (!ui::WriteWindowPng(made->m_hWnd, output, &error)) {
        std::fprintf(stderr, "pellwick: %s: %s\n", output.c_str(), error.c_str());
        return 1;
    }
    // Comes after the picture, so when the PNG cannot be written no layout is printed for it.
    if (layout) {
        // The offset is from the window on the screen (a page's holder).
        platform::RECT window, client;
        // The window's rectangle is in screen coordinates, while the client rectangle starts at 0,
        // 0. That is why "client" below can use right and bottom as a size, but "window" needs
        // width and height.
        platform::GetWindowRect(made->m_hWnd, &window);
        dialog.GetClientRect(&client);
        const platform::SIZE base = platform::GetDialogWindowBaseUnits(dialog.m_hWnd);
        Json controls = Json::array();
        for (platform::HWND c : platform::GetChildren(dialog.m_hWnd)) {
            // The rectangle is relative to the dialog and not to the screen, so it does not change
            // with the window's position. Texts are turned into UTF-8 because the JSON library
            // refuses other bytes when it prints. "textWidth" beside "rect" shows whether a text
            // is cut off.
            Json control{{"id", platform::GetDlgCtrlID(c)},
                         {"class", platform::GetClassName(c)},
                         {"text", platform::ToUtf8(platform::GetWindowText(c))},
                         {"rect", Rect(platform::GetWindowRectInParent(c))},
                         {"visible", platform::IsWindowVisible(c)},
                         {"style", platform::GetStyle(c)},
                         {"textWidth", DrawnTextWidth(c)}};
            // Lists and trees also give the height of a row, which cannot be told from the
            // rectangle, and a list view gives the place of its header as well. Other controls
            // have neither key.
            const std::string cls = platform::GetClassName(c);
            if (cls == "ComboBox" || cls == "ListBox")
                control["rowHeight"] = platform::GetListRowHeight(c);
            else if (cls == "SysTreeView32")
                control["rowHeight"] = platform::TreeGetRowHeight(c);
            else if (cls == platform::WC_LISTVIEW)
                control["rowHeight"] = platform::ListViewGetRowHeight(c), control["header"] = Rect(platform::ListViewGetHeaderRect(c));
            controls.push_back(std::move(control));
        }
        Json json;
        json["id"] = id;
        // Whether a class of the program's own runs the dialog (as --show runs it).
        json["ownClass"] = typeid(dialog) != typeid(ui::CDialog);
        json["class"] = WindowClassName(dialog);
        json["dpi"] = dpi;
        // The size in pixels that dialog units are scaled by, for working back from the rectangles
        // to the numbers in the template.
        json["baseUnits"] = {base.cx, base.cy};
        json["window"] = {window.Width(), window.Height()};
        json["client"] = {client.right, client.bottom};
        // Where the client area starts within the picture. With the window at (100, 100) on the
        // screen and the client corner at (108, 130), this gives 8 and 30, to be added to a
        // control's rectangle to find it in the PNG. For a page the window is the holder, so the
        // page's own place in it is included.
        const platform::POINT origin = platform::ClientToScreen(dialog.m_hWnd, {0, 0});
        json["clientOffset"] = {origin.x - window.left, origin.y - window.top};
        json["controls"] = controls;
        std::printf("%s\n", json.dump(2).c_str());
    }
    return 0;
}

}  // namespace cli
