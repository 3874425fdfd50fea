// The HTML5 galleries without a display, as a user clicks them: the motion
// scripts of the program's folder put on a shape only at OK and kept
// through a save and reopen, the refusal beside a fade, the preview that
// leaves the shape's own scripts, the examples page; a slide's transition
// chosen through the HTML5 "Slide" dialog and given back on Cancel; the
// slide show's skins of its own kind; and the Effects and component
// commands of the HTML5 styles that open them.
#include "AppTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/dialogs/Html5Galleries.h"
#include "app/dialogs/SlideContentHtml5.h"
#include "effects/bychar/ByCharAS.h"
#include "componentskins.h"
#include "contexthelp.h"
#include "effects/LibrarySets.h"
#include "html5galleries.h"
#include "model/effect/ComponentSkin.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/SelectionProperties.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "slidecontent.h"
#include "platform/PngFile.h"
#include "platform/process/Process.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

namespace html5_galleries_test {

using namespace platform;
namespace fs = std::filesystem;

// Clicks through the four HTML5 galleries, the slide dialog and the commands that lead to them,
// run modally with scripted steps. A gallery reads its entries from files in the program's folder,
// shows the chosen entry's parameters in m_paramList and writes the choice to a shape, a slide or
// a slide show at OK. ScopedHome and the second fixture replace the skins folder so that its
// contents are known. A choice is made in one step and its effect read in a later one; pointers
// into the document have to be looked up again once another document opens.
constexpr UINT kMotionScriptCommand = 731;
constexpr UINT kTextMotionScriptCommand = 33119;
constexpr UINT kComponentSkinCommand = 6087;
constexpr UINT kSlideShowContentCommand = 6006;
constexpr int kWebBrowserTemplate = 4395;

// PELLWICK_HOME pointed elsewhere for one test.
class ScopedHome {
public:
    explicit ScopedHome(const fs::path& home)
    {
        const char* before = std::getenv("PELLWICK_HOME");
        m_Had = before != nullptr;
        // Copied before setenv, after which the text getenv pointed to may be gone.
        m_Kept = before ? before : "";
        setenv("PELLWICK_HOME", home.c_str(), 1);
    }
    // A variable that was not set is removed again rather than set to an empty text, which
    // std::getenv would report as present.
    ~ScopedHome()
    {
        if (m_Had)
            setenv("PELLWICK_HOME", m_Kept.c_str(), 1);
        else
            unsetenv("PELLWICK_HOME");
    }

private:
    bool m_Had = false;
    std::string m_Kept;
};

class Html5GalleriesTest : public AppTest {
protected:
    // 6196 is one of the HTML5 styles, so the effect and skin commands sent through RunCommand
    // lead to the HTML5 galleries. It is stored before the frame opens the document.
    Html5GalleriesTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 6196);
        OpenStepsInMainFrame(doc, frame);
        // Both pointers belong to the document. A test that opens another file must fetch them
        // again or leave them alone.
        record = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front();
        shape = record->GetShape();
    }
    ~Html5GalleriesTest() override { app.SetMainFrame(nullptr); }

    // Compares the whole text and gives the first row that matches, or -1 when the gallery has no
    // such row; tests use the -1 to show that an entry is absent.
    static int RowOf(HWND d, const std::string& text)
    {
        const std::vector<std::string> rows = GetListItems(GetDlgItem(d, IDC_H5G_LIST));
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == text)
                return static_cast<int>(i);
        return -1;
    }
    // Sends no notification of its own, so callers put what depends on the choice, the OK click
    // included, into a later step. When the row is missing the ASSERT ends this function alone;
    // the calling step goes on.
    static void Choose(HWND d, const std::string& text)
    {
        ASSERT_NE(RowOf(d, text), -1) << text;
        SelectListItem(GetDlgItem(d, IDC_H5G_LIST), RowOf(d, text));
    }
    static int Chosen(HWND d) { return GetListSelection(GetDlgItem(d, IDC_H5G_LIST)); }
    // For tests whose sole dialog is the gallery. The expectation goes in before DoModal, which
    // returns when a step has clicked OK or Cancel. Tests that meet a message or a second dialog
    // add their own expectations and call Finish themselves.
    void Run(ui::CDialog& dialog, std::vector<DialogDriver::Script> steps)
    {
        driver.ExpectDialog(IDD_HTML5_GALLERY, std::move(steps));
        dialog.DoModal();
        Finish();
    }
    void Finish()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }
    // Gives null unless the shape has exactly one motion script and that one is of the HTML5 kind;
    // the dynamic_cast turns a per-character script into null.
    const CMotionScriptHtml5Parameters* Script() const
    {
        return shape->GetMotionScriptEffectCount() == 1
                   ? dynamic_cast<const CMotionScriptHtml5Parameters*>(shape->GetMotionScriptEffectAt(0))
                   : nullptr;
    }
    // The old selection is cleared first, so `target` is the single selected record of key frame
    // 0. The state is then brought up to date, because the commands that follow work on the
    // selection.
    void SelectOnly(ShapeByFrame* target)
    {
        for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
            r->Deselect();
        target->Select();
        frame.State().UpdateSelectionKind();
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    ShapeByFrame* record = nullptr;
    CShapeParent* shape = nullptr;
};

TEST_F(Html5GalleriesTest, AMotionScriptReachesTheShapeAtOkKeepsItsValuesThroughSaveAndReopenAndNoEffectRemovesIt)
{
    {
        // The block destroys the dialog before the checks after it, one of which needs it gone:
        // the document's index of scripts has to be empty by then.
        CMotionScriptsHtml5 dialog(*shape, &frame, &frame, doc, &app, &frame);
        Run(dialog, {[&](HWND d) {
                         EXPECT_EQ(GetWindowText(d), "Html5 Motion Script Effects");
                         EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_H5G_LIST)),
                                   (std::vector<std::string>{"No effect", "Drift", "Pulse"}));
                         EXPECT_EQ(Chosen(d), 0) << "a shape without a script: No effect";
                         EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_H5G_PREVIEW)));
                         EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_H5G_PREVIEW_ALL)));
                         Choose(d, "Pulse");
                     },
                     [&](HWND d) {
                         EXPECT_EQ(dialog.m_paramList.GetItemCount(), 4) << "Pulse's four parameters";
                         EXPECT_EQ(shape->GetMotionScriptEffectCount(), 0) << "nothing changes before OK";
                         ClickButton(GetDlgItem(d, IDCANCEL));
                     }});
    }
    EXPECT_EQ(shape->GetMotionScriptEffectCount(), 0) << "Cancel leaves the shape as it was";
    EXPECT_EQ(doc.GetMotionScriptHtml5ParametersCount(), 0) << "the index goes with the dialog";

    {
        CMotionScriptsHtml5 dialog(*shape, &frame, &frame, doc, &app, &frame);
        Run(dialog, {[&](HWND d) { Choose(d, "Pulse"); }, [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    ASSERT_NE(Script(), nullptr);
    EXPECT_EQ(Script()->GetDefinitionId(), "pw-msh-pulse");
    EXPECT_TRUE(doc.IsModified());

    // A value of the shape's own script, not the file's default, shows
    // when the gallery opens again on a reopened document.
    auto* own = const_cast<CMotionScriptHtml5Parameters*>(Script());
    std::string period;
    // The pair has to exist under its code name before it is given a new value: a hit shows that
    // 2500 replaces a stored value.
    ASSERT_TRUE(own->FindValueByName("#period", period)) << "the stored pairs are the definition's code names";
    own->SetValueByName("#period", 2500);
    const fs::path saved = scratch.Path() / "pulse.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    // The reopened document has new objects, so `shape` is looked up again. `record` and `own`
    // still point to the old ones and are not used after this.
    shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
    ASSERT_NE(Script(), nullptr) << "saved and reopened";
    {
        CMotionScriptsHtml5 dialog(*shape, &frame, &frame, doc, &app, &frame);
        Run(dialog, {[&](HWND d) {
                         EXPECT_EQ(Chosen(d), RowOf(d, "Pulse"));
                         std::string shown;
                         // Key 1 is the row that holds the period. It shows 2500 from the shape's
                         // script, which proves that the gallery laid the stored values over the
                         // entry read from its file.
                         dialog.m_paramList.GetValueStringByKey(1, shown);
                         EXPECT_EQ(shown, "2500");
                         Choose(d, "No effect");
                     },
                     [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    EXPECT_EQ(shape->GetMotionScriptEffectCount(), 0) << "No effect and OK remove it";
}

// A per-character script is no HTML5 one: "No effect" is chosen; the close
// box keeps it, OK removes it without calling the document changed.
TEST_F(Html5GalleriesTest, APerCharacterScriptShowsNoEffectTheCloseBoxKeepsItAndOkRemovesItUnmodified)
{
    // Kept to compare identity after the close box. The shape owns the script, and OK with No
    // effect deletes it, so the pointer is not used after the second dialog.
    auto* byChar = new CByCharAS;
    shape->AddMotionScriptEffect(byChar);
    doc.SetModifiedFlag(0);
    {
        CMotionScriptsHtml5 dialog(*shape, &frame, &frame, doc, &app, &frame);
        driver.ExpectDialog(IDD_HTML5_GALLERY, [&](HWND d) {
            EXPECT_EQ(Chosen(d), 0) << "No effect";
            EXPECT_EQ(dialog.m_paramList.GetItemCount(), 0);
            SendMessage(d, WM_CLOSE, 0, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        Finish();
    }
    ASSERT_EQ(shape->GetMotionScriptEffectCount(), 1);
    EXPECT_EQ(shape->GetMotionScriptEffectAt(0), byChar) << "the close box changes nothing";
    {
        CMotionScriptsHtml5 dialog(*shape, &frame, &frame, doc, &app, &frame);
        Run(dialog, {[&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    EXPECT_EQ(shape->GetMotionScriptEffectCount(), 0) << "OK with No effect deletes the per-character script";
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Html5GalleriesTest, BesideAFadeEveryEntryIsRefusedAndThePreviousRowStays)
{
    // A transition on the shape is what makes the gallery refuse: choosing Drift brings up the
    // message, the list returns to row 0 and m_pSelected stays null. OK then has nothing to add,
    // so the shape ends with its one transition and no script.
    shape->AddTransition(new CZoomIn);
    CMotionScriptsHtml5 dialog(*shape, &frame, &frame, doc, &app, &frame);
    driver.ExpectDialog(IDD_HTML5_GALLERY, std::vector<DialogDriver::Script>{
                                               [&](HWND d) { Choose(d, "Drift"); },
                                               [&](HWND d) {
                                                   EXPECT_EQ(Chosen(d), 0);
                                                   EXPECT_EQ(dialog.m_pSelected, nullptr);
                                                   ClickButton(GetDlgItem(d, IDOK));
                                               }});
    driver.ExpectMessage("Motion scripts cannot be used with regular fade, size, rotate, or spin effects.", IDOK);
    dialog.DoModal();
    Finish();
    EXPECT_EQ(shape->GetMotionScriptEffectCount(), 0);
    EXPECT_EQ(shape->GetTransitionCount(), 1);
}

TEST_F(Html5GalleriesTest, PreviewOpensThePageInTheBrowserAndGivesTheShapeItsOwnScriptsBack)
{
    // Given the id of the gallery's Drift entry, by which the list finds its row. The pointer is
    // kept so that the test can tell the same object from an equal copy after the preview.
    auto* first = new CMotionScriptHtml5Parameters("Drift");
    first->SetDefinitionId("pw-msh-drift");
    shape->AddMotionScriptEffect(first);
    // Made before the dialog runs, so that it records the page the preview hands to the browser.
    platform::ShellOpenRecorder opened;
    CMotionScriptsHtml5 dialog(*shape, &frame, &frame, doc, &app, &frame);
    Run(dialog, {[&](HWND d) {
                     EXPECT_EQ(Chosen(d), RowOf(d, "Drift")) << "the shape's script by its id";
                     Choose(d, "Pulse");
                 },
                 [&](HWND d) { ClickButton(GetDlgItem(d, IDC_H5G_PREVIEW)); },
                 [&](HWND d) {
                     ASSERT_EQ(shape->GetMotionScriptEffectCount(), 1);
                     EXPECT_EQ(shape->GetMotionScriptEffectAt(0), first) << "the same object, back in its place";
                     ClickButton(GetDlgItem(d, IDCANCEL));
                 }});
    // The page counts as shown once although nBrowser is 0, the value that keeps the examples page
    // inside the program: the preview switches the setting for its own use and restores it.
    EXPECT_EQ(dialog.m_nPreviews, 1);
    ASSERT_EQ(opened.opened.size(), 1u) << "the user's browser, whatever nBrowser says";
    EXPECT_NE(opened.opened[0].back().find("~test.html"), std::string::npos) << opened.opened[0].back();
    EXPECT_EQ(app.Settings().nBrowser, 0) << "put back after the preview";
    EXPECT_EQ(shape->GetMotionScriptEffectAt(0), first);
}

TEST_F(Html5GalleriesTest, ExamplesNamesAMissingPageAndOpensAPresentOneInTheProgramsBrowser)
{
    // Points the program at a folder that has no motion script examples. The click then brings two
    // messages, the first naming the file, and both are registered before DoModal opens the
    // gallery.
    app.m_ProgramFolder = Stored(scratch.Path());
    {
        CMotionScriptsHtml5 dialog(*shape, &frame, &frame, doc, &app, &frame);
        driver.ExpectDialog(IDD_HTML5_GALLERY, std::vector<DialogDriver::Script>{
                                                   [&](HWND d) { ClickButton(GetDlgItem(d, IDC_H5G_EXAMPLES)); },
                                                   [&](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); }});
        driver.ExpectMessage("Rotated Blocks.html: No such file or directory", IDOK);
        driver.ExpectMessage("Could not create the file", IDOK);
        dialog.DoModal();
        Finish();
        EXPECT_NE(dialog.m_strExamplesPage.find("\\Motion Scripts Html5 Examples\\Rotated Blocks.html"),
                  std::string::npos)
            << dialog.m_strExamplesPage;
    }
    fs::create_directories(scratch.Path() / "Transitions Html5 Examples");
    // The temporary stream closes at the end of the statement, so the page is on disk before the
    // dialog looks for it.
    std::ofstream(scratch.Path() / "Transitions Html5 Examples" / "Attract.html") << "<html></html>\n";
    CSlidePage slide;
    CTransitionsHtml5 dialog(slide, &frame, &frame, doc, &app, &frame);
    driver.ExpectDialog(IDD_HTML5_GALLERY, std::vector<DialogDriver::Script>{
                                               [&](HWND d) {
                                                   EXPECT_EQ(GetWindowText(d), "Slide Transition");
                                                   EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_H5G_PREVIEW)));
                                                   ClickButton(GetDlgItem(d, IDC_H5G_EXAMPLES));
                                               },
                                               [&](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); }});
    // The page opens in a second modal dialog on top of the gallery, whose next step runs once
    // this one is closed. Control 1024 is its web view.
    driver.ExpectDialog(kWebBrowserTemplate, [](HWND d) {
        EXPECT_NE(WebViewGetUrl(GetDlgItem(d, 1024)).find("Transitions Html5 Examples/Attract.html"), std::string::npos)
            << WebViewGetUrl(GetDlgItem(d, 1024));
        SendMessage(d, WM_CLOSE, 0, 0);
    });
    dialog.DoModal();
    Finish();
    EXPECT_EQ(slide.GetHtml5Transition(), nullptr);

    // With the user's browser chosen, the page goes to it and no dialog opens.
    app.Settings().nBrowser = 1;
    platform::ShellOpenRecorder opened;
    CTransitionsHtml5 again(slide, &frame, &frame, doc, &app, &frame);
    Run(again, {[&](HWND d) { ClickButton(GetDlgItem(d, IDC_H5G_EXAMPLES)); },
                [&](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); }});
    ASSERT_EQ(opened.opened.size(), 1u);
    EXPECT_NE(opened.opened[0].back().find("Transitions Html5 Examples/Attract.html"), std::string::npos)
        << opened.opened[0].back();
}

TEST_F(Html5GalleriesTest, ASlidesTransitionChosenInTheSlideDialogIsGivenBackOnCancelAndKeptOnOk)
{
    CShapeSlideShow show("SlideShow1");
    show.AddSlidePage(std::make_unique<CSlidePage>());
    CSlidePage& slide = *show.m_Slides[0];
    slide.SetImageFile("a.png");
    slide.SetSlideDuration(4);
    // Runs the slide dialog once and closes it with `answer`. Its first step clicks the browse
    // button, which opens the gallery on top; the gallery's two steps choose Cross Fade and press
    // OK, and then the slide dialog's second step sees the new title. Gives back the result and
    // the duration typed, read from the dialog's field.
    const auto chooseCrossFade = [&](int answer) {
        driver.ExpectDialog(IDD_SLIDE_CONTENT_HTML5,
                            std::vector<DialogDriver::Script>{
                                [&](HWND d) {
                                    EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SCH_IMAGE)), "a.png");
                                    EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SCH_TRANSITION)), "");
                                    ClickButton(GetDlgItem(d, IDC_SCH_TRANSITION_BROWSE));
                                },
                                [&, answer](HWND d) {
                                    EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SCH_TRANSITION)), "Cross Fade");
                                    // The gallery writes to the slide itself and not to a copy, so
                                    // the slide dialog has to undo the change on Cancel.
                                    ASSERT_NE(slide.GetHtml5Transition(), nullptr) << "changed in place";
                                    SetWindowText(GetDlgItem(d, IDC_SCH_DURATION), "7");
                                    ClickButton(GetDlgItem(d, answer));
                                }});
        driver.ExpectDialog(IDD_HTML5_GALLERY, std::vector<DialogDriver::Script>{
                                                   [&](HWND d) {
                                                       EXPECT_EQ(Chosen(d), 0);
                                                       Choose(d, "Cross Fade");
                                                   },
                                                   [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
        CSlideContentHtml5 dialog(&show, slide, doc, &app, &frame);
        // Image and duration travel through the dialog's fields, which the caller fills, while the
        // transition is changed on the slide.
        dialog.m_sImageFile = slide.GetImageFile();
        dialog.m_sDuration = "4";
        const int result = dialog.DoModal();
        Finish();
        return std::make_pair(result, dialog.m_sDuration);
    };
    // The Cancel round comes first, because the OK round again expects an empty transition text
    // and row 0 in the gallery.
    EXPECT_EQ(chooseCrossFade(IDCANCEL).first, IDCANCEL);
    EXPECT_EQ(slide.GetHtml5Transition(), nullptr) << "Cancel: the slide had none and has none";

    const auto [result, duration] = chooseCrossFade(IDOK);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(duration, "7");
    ASSERT_NE(slide.GetHtml5Transition(), nullptr);
    EXPECT_EQ(SlideTransitionTitle(slide), "Cross Fade");
    const std::unique_ptr<CMotionScriptParameters> set = TransitionSetOfSlide(slide);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetDefinitionId(), "pw-th5-crossfade");
    EXPECT_EQ(set->GetNameValueCount(), 2) << "its two parameters' values go with it";
}

// A committed row is read back into the entry and arms the one-second
// refresh, which only stops itself; Enter ends the edit and keeps the
// dialog open; OK gives the slide the edited values.
TEST_F(Html5GalleriesTest, AnEditedValueArmsTheRefreshAndReachesTheSlideAtOk)
{
    // Replaces real time for the dialog's timer and lives longer than the dialog, so the
    // one-second refresh expires when a step advances it by 1000.
    platform::VirtualClock clock;
    CSlidePage slide;
    CTransitionsHtml5 dialog(slide, &frame, &frame, doc, &app, &frame);
    Run(dialog, {[&](HWND) { EXPECT_EQ(dialog.m_nPreviewTimer, 0u) << "none while nothing changed"; },
                 [&](HWND d) { Choose(d, "Cross Fade"); },
                 [&](HWND) {
                     EXPECT_NE(dialog.m_nPreviewTimer, 0u) << "a choice arms the refresh";
                     clock.Advance(1000);
                 },
                 [&](HWND d) {
                     EXPECT_EQ(dialog.m_nPreviewTimer, 0u) << "expired and stopped";
                     ASSERT_EQ(dialog.m_paramList.GetItemCount(), 2);
                     dialog.m_paramList.GetItem(0)->SetValueText("1500");  // the duration
                     // The test plays the grid's part: row 0 is named as the last edited and the
                     // command below reports it, which arms the timer a second time.
                     dialog.m_paramList.m_nLastRow = 0;
                     SendMessage(d, WM_COMMAND, 760, 0);
                     EXPECT_NE(dialog.m_nPreviewTimer, 0u) << "the change arms it again";
                     // The command of the default button, which is what Enter sends to a dialog;
                     // the next step shows that it did not close it.
                     SendMessage(d, WM_COMMAND, IDC_H5G_DEFAULT, 0);
                 },
                 [&](HWND d) {
                     EXPECT_TRUE(IsWindowVisible(d)) << "Enter keeps the dialog open";
                     ClickButton(GetDlgItem(d, IDOK));
                 }});
    const std::unique_ptr<CMotionScriptParameters> set = TransitionSetOfSlide(slide);
    ASSERT_NE(set, nullptr);
    std::string duration;
    ASSERT_TRUE(set->FindValueByName("#duration", duration));
    EXPECT_EQ(duration, "1500");
}

// Skins of two kinds; the slide show's own kind lists only its two.
class Html5SkinsTest : public Html5GalleriesTest {
protected:
    // Builds a program folder in which everything is a link to the real one except the skins, made
    // here. By now the base fixture has already opened its document with the real folder, and the
    // members below have switched PELLWICK_HOME.
    Html5SkinsTest()
    {
        // The program's folder as it is, with skin folders of the test's own.
        const auto mirror = [](const fs::path& from, const fs::path& to, const char* except) {
            // Makes `to` a real folder and links each entry of `from` into it except the named
            // one. Called for the program, Bin and Html5 in turn, it leaves a gap at Skins that is
            // filled below without writing into the program's own folder.
            fs::create_directories(to);
            for (const fs::directory_entry& entry : fs::directory_iterator(from))
                if (entry.path().filename() != except)
                    fs::create_symlink(entry.path(), to / entry.path().filename());
        };
        if (!program.empty()) {
            mirror(program, home, "Bin");
            mirror(program / "Bin", home / "Bin", "Html5");
            mirror(program / "Bin" / "Html5", home / "Bin" / "Html5", "Skins");
        }
        const fs::path skins = home / "Bin" / "Html5" / "Skins";
        fs::create_directories(skins / "SlideShow");
        fs::create_directories(skins / "MediaPlayer");
        // The file name has a space and the id has none, so the tests can tell which of them is
        // shown and which is stored.
        for (const auto& [file, id] : {std::pair{"VCR Controls", "VCRControls"}, std::pair{"Blue Bar", "BlueBar"}})
            std::ofstream(skins / "SlideShow" / (std::string(file) + ".xml"))
                << "<skin id=\"" << id << "\">\n<parameters>\n"
                << "<parameter title=\"Button colour\" type=\"HexColor\" default=\"#336699\">#colour</parameter>\n"
                << "</parameters>\n<code>\n##.colour = \"#colour\";\n</code>\n</skin>\n";
        std::ofstream(skins / "MediaPlayer" / "Chrome.xml") << "<skin id=\"Chrome\">\n</skin>\n";
    }
    // The order of these three matters: `program` reads the variable before `scoped` changes it,
    // and `scoped` needs `home`. They are destroyed in reverse, so the old value returns before
    // the base fixture closes down.
    fs::path program = std::getenv("PELLWICK_HOME") ? std::getenv("PELLWICK_HOME") : "";
    fs::path home = scratch.Path() / "home";
    ScopedHome scoped{home};
};

// A slide show of the user's movie whose slide got a transition and whose
// player a skin, each from its gallery, keeps both through a save and a
// reopen.
TEST_F(Html5SkinsTest, ASlidesTransitionAndTheShowsSkinFromTheGalleriesAreKeptThroughSaveAndReopen)
{
    // A search rather than a kept pointer, since the reopened document has other objects. Null
    // means that key frame 0 has no slide show.
    const auto findShow = [&] {
        for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
            if (auto* show = dynamic_cast<CShapeSlideShow*>(r->GetShape()))
                return show;
        return static_cast<CShapeSlideShow*>(nullptr);
    };
    ASSERT_TRUE(frame.OpenDocumentFile(
        (fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/every-component.zev").string()));
    CShapeSlideShow* show = findShow();
    ASSERT_NE(show, nullptr);
    ASSERT_NE(show->GetHtml5Skin(), nullptr) << "the reader gave it the default skin";
    ASSERT_FALSE(show->m_Slides.empty());
    ASSERT_NE(show->m_Slides[0]->GetHtml5Transition(), nullptr);
    EXPECT_EQ(SlideTransitionTitle(*show->m_Slides[0]), "Fade") << "a transition no gallery file has";
    {
        CTransitionsHtml5 dialog(*show->m_Slides[0], &frame, &frame, doc, &app, &frame);
        Run(dialog, {[&](HWND d) {
                         EXPECT_EQ(Chosen(d), 0) << "an id no file has: No effect";
                         Choose(d, "Cross Fade");
                     },
                     [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    {
        CSkinsHtml5 dialog(*show, &frame, &frame, doc, &app, &frame);
        Run(dialog, {[&](HWND d) {
                         // The skin the reader gave has the id VCRControls and is matched by it;
                         // the row shows the file's name with the space.
                         EXPECT_EQ(Chosen(d), RowOf(d, "VCR Controls"));
                         Choose(d, "Blue Bar");
                     },
                     [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    const fs::path saved = scratch.Path() / "shows.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    show = findShow();
    ASSERT_NE(show, nullptr);
    ASSERT_NE(show->GetHtml5Skin(), nullptr);
    // The document stores the id from inside the skin file and not the name in the list; the
    // transition below keeps both.
    EXPECT_EQ(*show->GetHtml5Skin()->Record().Find("$id$"), "BlueBar");
    const std::unique_ptr<CMotionScriptParameters> transition = TransitionSetOfSlide(*show->m_Slides[0]);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->GetDefinitionId(), "pw-th5-crossfade");
    EXPECT_EQ(transition->GetDefinitionName(), "Cross Fade");
}

TEST_F(Html5SkinsTest, ASlideShowWithoutSkinTakesTheDefaultOneAndOkStoresTheChosenSkinOfItsKind)
{
    // This show is not part of the document. Opening the gallery attaches the default skin before
    // anything is chosen, which is why the skin outlives the Cancel.
    CShapeSlideShow show("SlideShow1");
    {
        CSkinsHtml5 dialog(show, &frame, &frame, doc, &app, &frame);
        Run(dialog, {[&](HWND d) {
                         EXPECT_EQ(GetWindowText(d), "Component Skin");
                         EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_H5G_LIST)),
                                   (std::vector<std::string>{"Blue Bar", "VCR Controls"}))
                             << "no No effect row, no skin of another kind";
                         EXPECT_EQ(Chosen(d), RowOf(d, "VCR Controls")) << "the default skin just attached";
                         EXPECT_EQ(dialog.m_paramList.GetItemCount(), 1);
                         ClickButton(GetDlgItem(d, IDCANCEL));
                     }});
    }
    ASSERT_NE(show.GetHtml5Skin(), nullptr) << "the default stays after Cancel";
    EXPECT_EQ(*show.GetHtml5Skin()->Record().Find("$id$"), "VCRControls");

    {
        CSkinsHtml5 dialog(show, &frame, &frame, doc, &app, &frame);
        Run(dialog, {[&](HWND d) { Choose(d, "Blue Bar"); }, [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    }
    const CHeldEffect* skin = show.GetHtml5Skin();
    ASSERT_NE(skin, nullptr);
    // The record runs from the kind, the id and the listed name to the parameter's code name and
    // its default value, here #colour with #336699.
    EXPECT_EQ(skin->Record().Values(),
              (std::vector<std::string>{"SlideShow", "BlueBar", "Blue Bar", "1", "#colour", "#336699"}));
    EXPECT_EQ(doc.GetComponentSkinHtml5ParametersCount(), 0) << "the index goes with the dialog";
}

// Help shows each gallery's own page and leaves the gallery open.
TEST_F(Html5SkinsTest, TheHelpButtonShowsEachGallerysOwnPage)
{
    CShapeSlideShow show("SlideShow1");
    CSlidePage slide;
    using Make = std::function<std::unique_ptr<CHtml5GalleryDlg>()>;
    const std::vector<std::pair<Make, int>> galleries{
        {[&] { return std::make_unique<CMotionScriptsHtml5>(*shape, &frame, &frame, doc, &app, &frame); }, 6201},
        {[&] { return std::make_unique<CMotionScriptsHtml5Text>(*shape, &frame, &frame, doc, &app, &frame); }, 6201},
        {[&] { return std::make_unique<CTransitionsHtml5>(slide, &frame, &frame, doc, &app, &frame); }, 166},
        {[&] { return std::make_unique<CSkinsHtml5>(show, &frame, &frame, doc, &app, &frame); }, 21141}};
    for (const auto& [make, page] : galleries) {
        // Reset each round: the first two galleries share page 6201, so a value left over would
        // hide a help button that did nothing.
        app.lastHelpId = 0;
        const std::unique_ptr<CHtml5GalleryDlg> dialog = make();
        driver.ExpectDialog(IDD_HTML5_GALLERY, std::vector<DialogDriver::Script>{
                                                   [&](HWND d) { ClickButton(GetDlgItem(d, IDC_H5G_HELP)); },
                                                   [&](HWND d) {
                                                       EXPECT_TRUE(IsWindowVisible(d)) << "the gallery stays open";
                                                       ClickButton(GetDlgItem(d, IDCANCEL));
                                                   }});
        driver.ExpectDialog(IDD_CONTEXT_HELP, [](HWND help) { SendMessage(help, WM_CLOSE, 0, 0); });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
        Finish();
        EXPECT_EQ(app.lastHelpId, page);
    }
}

TEST_F(Html5SkinsTest, AnEmptyKindFolderListsNothingAndOkRemovesTheSkin)
{
    CShapeSlideShow show("SlideShow1");
    // Takes away the folder the fixture made, so the list has neither skins nor a No effect row.
    // With nothing chosen, OK clears the skin the show came with.
    fs::remove_all(home / "Bin" / "Html5" / "Skins" / "SlideShow");
    // The qualified name calls CHeldEffect's own Clone whatever the derived class does, and the
    // copy passes into the ownership of the show.
    show.SetHtml5Skin(std::unique_ptr<CHeldEffect>(
        static_cast<CHeldEffect*>(CComponentSkinHtml5Parameters("VCR Controls", "SlideShow").CHeldEffect::Clone())));
    CSkinsHtml5 dialog(show, &frame, &frame, doc, &app, &frame);
    Run(dialog, {[&](HWND d) {
                     EXPECT_TRUE(GetListItems(GetDlgItem(d, IDC_H5G_LIST)).empty());
                     ClickButton(GetDlgItem(d, IDOK));
                 }});
    EXPECT_EQ(show.GetHtml5Skin(), nullptr);
}

TEST_F(Html5GalleriesTest, HashHexColourTextsReadAndWrittenRedFirstInCapitals)
{
    // 255, 128 and 10 become FF, 80 and 0A: red comes first in the text although it is the low
    // byte of the colour value, and 10 keeps its leading zero.
    EXPECT_EQ(HashHexColorText(ui::RGB(255, 128, 10)), "#FF800A");
    EXPECT_EQ(ColorOfHashHexText("#336699"), ui::RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(ColorOfHashHexText("#"), ui::RGB(0, 0, 0)) << "a short text gives black";
}

TEST_F(Html5GalleriesTest, TheEffectsCommandsOfTheHtml5StylesOpenTheGalleryForPicturesAndRefuseOtherShapes)
{
    // The opened document's first shape is neither a picture nor a text, so both commands are
    // refused. One message is registered ahead of each command, and no gallery is expected.
    SelectOnly(record);
    driver.ExpectMessage("For Html5 export, motion scripts can only be applied to images or text.", IDOK);
    frame.RunCommand(kMotionScriptCommand);
    driver.ExpectMessage("For Html5 export, motion scripts can only be applied to images or text.", IDOK);
    frame.RunCommand(kTextMotionScriptCommand);
    Finish();

    ASSERT_TRUE(frame.OpenDocumentFile(
        (fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/picture-fill.zev").string()));
    ShapeByFrame* picture = nullptr;
    for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (r->GetShape() && r->GetShape()->HasFillBitmap())
            picture = r;
    ASSERT_NE(picture, nullptr);
    SelectOnly(picture);
    // Both commands open the same gallery for a picture. The first round puts Drift on it and the
    // second Pulse, so the single script found afterwards has to be Pulse.
    for (const UINT command : {kMotionScriptCommand, kTextMotionScriptCommand}) {
        driver.ExpectDialog(IDD_HTML5_GALLERY, std::vector<DialogDriver::Script>{
                                                   [&](HWND d) {
                                                       EXPECT_EQ(RowOf(d, "Letter Drop"), -1)
                                                           << "a picture: the motion scripts, not the text ones";
                                                       Choose(d, command == kMotionScriptCommand ? "Drift" : "Pulse");
                                                   },
                                                   [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
        frame.RunCommand(command);
        Finish();
    }
    ASSERT_EQ(picture->GetShape()->GetMotionScriptEffectCount(), 1);
    const auto* chosen = dynamic_cast<const CMotionScriptHtml5Parameters*>(picture->GetShape()->GetMotionScriptEffectAt(0));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetDefinitionId(), "pw-msh-pulse") << "the second choice replaced the first";
}

TEST_F(Html5GalleriesTest, TheSkinCommandOfTheHtml5StylesOpensTheSkinGalleryOfTheSelectedSlideShow)
{
    // The reader gives the show the program's own player controls.
    ASSERT_TRUE(frame.OpenDocumentFile(
        (fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/every-component.zev").string()));
    ShapeByFrame* placed = nullptr;
    for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (dynamic_cast<CShapeSlideShow*>(r->GetShape()))
            placed = r;
    ASSERT_NE(placed, nullptr);
    SelectOnly(placed);
    const CHeldEffect* skin = static_cast<CShapeSlideShow*>(placed->GetShape())->GetHtml5Skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(*skin->Record().Find("$id$"), "VCRControls");
    // This fixture keeps the program's own folder, so the one row is VCRControls without a space,
    // unlike the skins written by the other fixture.
    driver.ExpectDialog(IDD_HTML5_GALLERY, [&](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Component Skin");
        EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_H5G_LIST)), (std::vector<std::string>{"VCRControls"}));
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    frame.RunCommand(kComponentSkinCommand);
    Finish();

    // The gallery has skins for the slide show alone: a script-3 push button
    // chooses from the program's own skins, which these styles had not read.
    ShapeByFrame* button = nullptr;
    for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (dynamic_cast<CShapePushButton*>(r->GetShape()))
            button = r;
    ASSERT_NE(button, nullptr);
    // Version 2 marks the button as a script-3 component, which sends the same command to the skin
    // picker instead of the HTML5 gallery.
    static_cast<CShapeComponent*>(button->GetShape())->SetComponentVersion(2);
    SelectOnly(button);
    driver.ExpectDialog(IDD_SKIN_PICKER, [&](HWND d) {
        EXPECT_EQ(GetWindowText(d), "AS3 Component Skins for LabelButton");
        EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_SKP_LIST)), (std::vector<std::string>{"Azure", "Slate"}));
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    frame.RunCommand(kComponentSkinCommand);
    Finish();
    // Its row names the skin it has.
    static_cast<CShapeComponent*>(button->GetShape())->SetSkinName("Slate");
    CSelectionProperties p;
    button->AddToSelectionProperties(p);
    EXPECT_EQ(p.m_sSkin, "Slate");
}

// Slide Show Content in an HTML5 style: a slide is edited in the HTML5
// "Slide" dialog, and the placed show takes its last picture's size, with
// one notice when the pictures differ.
TEST_F(Html5SkinsTest, TheContentCommandEditsSlidesInTheHtml5FormAndSizesTheShowToItsLastPicture)
{
    // The document names its pictures relative to its own folder, so it is copied to a place where
    // the test can write pictures of known sizes beside it.
    const fs::path folder = scratch.Path() / "doc";
    fs::create_directories(folder / "pics");
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/every-component.zev", folder / "shows.zev");
    // The media player's file and the slider's picture too: a missing one is
    // asked for as the document opens.
    fs::copy(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/media", folder / "media");
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/pics/slide.jpg", folder / "pics" / "slide.jpg");
    for (const auto& [name, width, height] : {std::tuple{"one.png", 64, 48}, std::tuple{"two.png", 40, 30}}) {
        // One packed 32-bit value per pixel, with the row length passed last, equal to the width
        // because the rows have no padding.
        std::vector<std::uint32_t> pixels(static_cast<size_t>(width * height), 0x40A0E0);
        ASSERT_TRUE(WritePngFile(folder / "pics" / name, width, height, pixels.data(), width));
    }
    ASSERT_TRUE(frame.OpenDocumentFile((folder / "shows.zev").string()));
    // The placed show: a change's undo step gives the frame a copy of it.
    const auto shown = [this] {
        // Called again after each command, because the record found before it may no longer be the
        // one in the frame. `show` is kept, as the edited slide is read through it.
        ShapeByFrame* placed = nullptr;
        for (ShapeByFrame* r : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
            if (dynamic_cast<CShapeSlideShow*>(r->GetShape()))
                placed = r;
        return placed;
    };
    ShapeByFrame* placed = shown();
    ASSERT_NE(placed, nullptr);
    auto* show = static_cast<CShapeSlideShow*>(placed->GetShape());
    SelectOnly(placed);

    // The edit click opens the slide dialog on top of this one; the second step, OK, runs after
    // that dialog has closed. The slide edited is the first, without a row being chosen.
    driver.ExpectDialog(IDD_SLIDE_SHOW_CONTENT, std::vector<DialogDriver::Script>{
                                                    [&](HWND d) { ClickButton(GetDlgItem(d, IDC_SSC_EDIT)); },
                                                    [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    driver.ExpectDialog(IDD_SLIDE_CONTENT_HTML5, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SCH_IMAGE)), "pics\\one.png");
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SCH_DURATION)), "4");
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SCH_TRANSITION)), "Fade");
        SetWindowText(GetDlgItem(d, IDC_SCH_DURATION), "6");
        ClickButton(GetDlgItem(d, IDOK));
    });
    frame.RunCommand(kSlideShowContentCommand);
    Finish();
    EXPECT_EQ(show->m_Slides[0]->GetSlideDuration(), 6);
    placed = shown();
    // This is the size of one.png, 64 by 48, the last picture the show has so far.
    EXPECT_EQ(placed->GetBoxWidth(), 64.0f);
    EXPECT_EQ(placed->GetBoxHeight(), 48.0f);

    auto second = std::make_unique<CSlidePage>();
    second->SetImageFile("pics\\two.png");
    show->AddSlidePage(std::move(second));
    // Nothing is edited this time: OK alone compares 64 by 48 with 40 by 30, brings the notice and
    // sizes the box to two.png, the last slide.
    driver.ExpectDialog(IDD_SLIDE_SHOW_CONTENT, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
    driver.ExpectMessage("At least one of the slides in the slide show has a different width/height than the rest.",
                         IDOK);
    frame.RunCommand(kSlideShowContentCommand);
    Finish();
    placed = shown();
    EXPECT_EQ(placed->GetBoxWidth(), 40.0f) << "the last slide's size";
    EXPECT_EQ(placed->GetBoxHeight(), 30.0f);
}

}  // namespace html5_galleries_test
