// The CSS animation list and the letter effects of a text without a
// display: what a delete leaves chosen, that a motion script refuses every
// added animation, that Cancel gives back what the object had even after
// the list was applied in between, and which parts of a letter effect OK
// writes back.
#include "AppTestSupport.h"

#include "app/dialogs/CssEffectsDlg.h"
#include "app/dialogs/TextillateDlg.h"
#include "cssdialogs.h"
#include "effects/CssSets.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"

namespace {

using namespace platform;

// Fixture for both dialogs: one document open in a main frame, and the first shape of its first
// key frame stripped of every CSS and letter effect, so each test starts from empty lists and adds
// just what it needs.
class CssDialogsTest : public AppTest {
protected:
    CssDialogsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
        shape->DeleteCssEffects();
        shape->DeleteTextillateEffects();
    }
    // The body runs before the members are destroyed, so the application lets go of the frame
    // while that frame still exists.
    ~CssDialogsTest() override { app.SetMainFrame(nullptr); }

    // Reads the names off the object itself, not off the dialog's list box, so a test can tell
    // what has been written to the object while the dialog is still open.
    std::vector<std::string> ShapeAnimations() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < shape->GetCssEffectCount(); ++i)
            names.push_back(shape->GetCssEffectAt(i)->GetDisplayName());
        return names;
    }
    // Puts effects on the object in the order given, without any dialog. The effects are handed
    // over as plain pointers and never deleted here.
    void Give(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            shape->AddCssEffect(new CCSSEffectParameters(name, "animate.min.css"));
    }
    static void Command(HWND d, UINT id) { SendMessage(d, WM_COMMAND, id, 0); }
    static bool Enabled(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)); }
    static void Choose(HWND d, int row)
    {
        const HWND list = GetDlgItem(d, IDC_CSS_LIST);
        SelectListItem(list, row);
        // Sends the notification as a list box would: control id in the low word, LBN_SELCHANGE in
        // the high word, and the list's handle as the other parameter.
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_CSS_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    }
    // The scripts are queued first because DoModal does not return until the dialog has closed.
    // One of the steps therefore has to send IDOK or IDCANCEL. What the driver noted along the way
    // turns into test failures only afterwards.
    void Run(ui::CDialog& dialog, UINT templateId, std::vector<DialogDriver::Script> steps)
    {
        driver.ExpectDialog(templateId, std::move(steps));
        dialog.DoModal();
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    // Points into the document's first key frame, so it is valid only as long as doc keeps that
    // shape.
    CShapeParent* shape = nullptr;
};

TEST_F(CssDialogsTest, AnEmptyListOffersOnlyAddAndADeleteChoosesTheFirstLeft)
{
    {
        CCSSEffects dialog(*shape, &frame, &frame, &doc, 0, &frame);
        Run(dialog, IDD_CSS_EFFECTS, {[&](HWND d) {
                // -1 is the value for no row chosen, and without a chosen effect the parameter
                // grid has no rows either.
                EXPECT_EQ(dialog.m_nCurSel, -1);
                EXPECT_EQ(dialog.m_paramList.GetItemCount(), 0);
                for (int id : {IDC_CSS_DELETE, IDC_CSS_UP, IDC_CSS_DOWN})
                    EXPECT_FALSE(Enabled(d, id)) << id;
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_CSS_PREVIEW_ALL)));
                // The button is hidden, but a WM_COMMAND sent straight to the dialog is still
                // handled. The setting is checked before the dialog closes, so it is written at
                // once and does not wait for OK.
                Command(d, IDC_CSS_PREVIEW_ALL);
                EXPECT_EQ(app.Settings().bPreviewEntireMovie, 1) << "the switch is kept for the next chooser";
                Command(d, IDCANCEL);
            }});
    }
    Give({"bounce", "fadeIn", "zoomOut"});
    CCSSEffects dialog(*shape, &frame, &frame, &doc, 0, &frame);
    Run(dialog, IDD_CSS_EFFECTS, {[&](HWND d) {
                                      EXPECT_GT(dialog.m_paramList.GetItemCount(), 0) << "the first one's rows";
                                      // Row 2 is the last of the three, which is why Down must be
                                      // disabled in the next step, and why the delete leaves rows
                                      // 0 and 1 to choose from.
                                      Choose(d, 2);
                                  },
                                  [&](HWND d) {
                                      EXPECT_FALSE(Enabled(d, IDC_CSS_DOWN));
                                      Command(d, IDC_CSS_DELETE);
                                  },
                                  [&](HWND d) {
                                      // With bounce and fadeIn left, the row above the deleted one
                                      // would be 1; the dialog goes to 0.
                                      EXPECT_EQ(dialog.m_nCurSel, 0) << "the first, not the one above";
                                      EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_CSS_LIST)), 0);
                                      // The object has already lost zoomOut here, with the dialog
                                      // still open. Cancel therefore cannot get by with writing
                                      // nothing: it has to put the earlier list back.
                                      EXPECT_EQ(ShapeAnimations(), (std::vector<std::string>{"bounce", "fadeIn"}))
                                          << "the list as it stands is on the object";
                                      Command(d, IDCANCEL);
                                  }});
    EXPECT_EQ(ShapeAnimations(), (std::vector<std::string>{"bounce", "fadeIn", "zoomOut"})) << "Cancel gives them back";
}

// The list goes from {bounce} to {bounce, tada} by the add, then to {tada, bounce} by Up, and the
// value typed afterwards belongs to tada, now in row 0.
TEST_F(CssDialogsTest, OkWritesTheRowsInTheirOrderWithTheValuesTyped)
{
    Give({"bounce"});
    // Cleared after the effect was given, so that the modified flag checked at the end can come
    // only from the dialog.
    doc.SetModifiedFlag(0);
    CCSSEffects dialog(*shape, &frame, &frame, &doc, 0, &frame);
    Run(dialog, IDD_CSS_EFFECTS, {[&](HWND d) {
                                      dialog.AddEffect(new CCSSEffectParameters("tada", "animate.min.css"));
                                      // An added effect is chosen right away, so the Up command
                                      // below moves tada and not bounce.
                                      EXPECT_EQ(dialog.m_nCurSel, 1);
                                      Command(d, IDC_CSS_UP);
                                  },
                                  [&](HWND d) {
                                      ASSERT_GT(dialog.m_paramList.GetItemCount(), 0);
                                      // The text is put into the grid's row directly, without its
                                      // edit field, so the test also names the changed row and
                                      // sends the command itself.
                                      dialog.m_paramList.GetItem(0)->SetValueText("7");  // the duration
                                      dialog.m_paramList.m_nLastRow = 0;
                                      Command(d, 760);
                                  },
                                  [&](HWND d) { Command(d, IDOK); }});
    EXPECT_EQ(ShapeAnimations(), (std::vector<std::string>{"tada", "bounce"}));
    EXPECT_TRUE(doc.IsModified());
    std::string css;
    // Effect 0 must be tada with the typed 7 written out in seconds. Finding "tada 7s" proves that
    // the value followed the effect through the move.
    shape->GetCssEffectAt(0)->WriteCssAnimation(css);
    EXPECT_NE(css.find("tada 7s"), std::string::npos) << css;
}

// The refusal must leave the dialog as it was, with no effect and no chosen row, so that OK then
// writes an empty list to the object.
TEST_F(CssDialogsTest, AMotionScriptRefusesEveryAddedAnimation)
{
    shape->AddMotionScriptEffect(new CEffect);
    CCSSEffects dialog(*shape, &frame, &frame, &doc, 0, &frame);
    // Run would queue the dialog and open it in one go. Here the refusal's message box has to be
    // queued as well before DoModal starts, because it comes up while the dialog is running.
    driver.ExpectDialog(IDD_CSS_EFFECTS, std::vector<DialogDriver::Script>{[&](HWND d) {
                                              dialog.AddEffect(new CCSSEffectParameters("tada", "animate.min.css"));
                                              EXPECT_EQ(dialog.GetEffectCount(), 0);
                                              EXPECT_EQ(dialog.m_nCurSel, -1);
                                              Command(d, IDOK);
                                          }});
    driver.ExpectMessage("Motion scripts cannot be used with regular fade, size, rotate, or spin effects.", IDOK);
    dialog.DoModal();
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(shape->GetCssEffectCount(), 0);
    shape->DeleteMotionScriptEffects();
}

// Which parts the text keeps after OK, and Cancel after Preview.
TEST_F(CssDialogsTest, TheLetterEffectKeepsThePartsChosenAndCancelUndoesAPreview)
{
    // Asks the object anew on each call, because Preview, OK and Cancel may change which effect it
    // holds. Null means there is none, so callers check before they look inside.
    auto first = [&]() -> CTextillateEffect* {
        return shape->GetTextillateEffectCount() ? shape->GetTextillateEffectAt<CTextillateEffect>(0) : nullptr;
    };
    // The name field belongs to the page's own window, not to the dialog, and both effect pages
    // use the same control id.
    auto name = [](TStackedPage* page) { return GetWindowText(GetDlgItem(page->m_hWnd, IDC_TX_NAME)); };
    // Nothing chosen: both effect pages say "none" and OK leaves no effect.
    {
        CTextillate dialog(*shape, &doc, &frame, &frame);
        Run(dialog, IDD_TEXTILLATE, {[&](HWND d) {
                EXPECT_EQ(name(dialog.m_pInPage), "none");
                EXPECT_EQ(name(dialog.m_pOutPage), "none");
                ASSERT_NE(dialog.m_pOptionsPage->GetOptions(), nullptr) << "the options start at their defaults";
                EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_TX_PAGES)),
                          (std::vector<std::string>{"In Effect", "Out Effect", "Options"}));
                // The help button and the effect pages' add and Del show
                // their pictures and tips.
                EXPECT_NE(SendMessage(GetDlgItem(d, IDC_TX_HELP), BM_GETIMAGE, 0, 0), 0);
                EXPECT_EQ(dialog.m_HelpTip.GetText(GetDlgItem(d, IDC_TX_HELP)), "Help");
                // The cast gives both pages one pointer type, so a single loop can check the same
                // two buttons on each.
                for (CTextillateIn* page : {dialog.m_pInPage, static_cast<CTextillateIn*>(dialog.m_pOutPage)})
                    for (const auto& [id, tip] : {std::pair{IDC_TX_ADD, "Add Action"}, {IDC_TX_DELETE, "Delete Action"}}) {
                        EXPECT_NE(SendMessage(GetDlgItem(page->m_hWnd, id), BM_GETIMAGE, 0, 0), 0) << tip;
                        EXPECT_EQ(page->m_ToolTip.GetText(GetDlgItem(page->m_hWnd, id)), tip);
                    }
                Command(d, IDOK);
            }});
        EXPECT_EQ(shape->GetTextillateEffectCount(), 0) << "the options alone make no effect";
    }
    // An in part only, with a value typed and committed by Enter.
    {
        CTextillate dialog(*shape, &doc, &frame, &frame);
        Run(dialog, IDD_TEXTILLATE, {[&](HWND d) {
                dialog.m_pInPage->ChooseEffect("fadeInLeft", "animate.min.css");
                EXPECT_EQ(name(dialog.m_pInPage), "fadeInLeft");
                Command(d, IDOK);
            }});
        ASSERT_NE(first(), nullptr);
        EXPECT_EQ(first()->GetTextillateInEffect()->GetDisplayName(), "fadeInLeft");
        EXPECT_EQ(first()->GetTextillateOutEffect(), nullptr);
        // The options come along as soon as there is an effect part to go with them. In the block
        // above, with neither part chosen, the same defaults were dropped.
        EXPECT_NE(first()->GetTextillateOptions(), nullptr);
    }
    // Preview puts the changed effect on the text; Cancel takes it back.
    // (No main window to play the page in.)
    {
        // The blocks build on each other: this dialog opens on the fadeInLeft that the previous
        // one stored with OK.
        CTextillate dialog(*shape, &doc, nullptr, &frame);
        Run(dialog, IDD_TEXTILLATE, {[&](HWND d) {
                                         EXPECT_EQ(name(dialog.m_pInPage), "fadeInLeft") << "a copy of the text's";
                                         // One part is removed and the other added, so Preview has
                                         // to carry over both kinds of change and Cancel has to
                                         // undo both.
                                         dialog.m_pInPage->OnDeleteEffect();
                                         dialog.m_pOutPage->ChooseEffect("hinge", "animate.min.css");
                                         Command(d, IDC_TX_PREVIEW);
                                     },
                                     [&](HWND d) {
                                         // A failing ASSERT leaves only this lambda, not the test,
                                         // and the Cancel below would then not be sent.
                                         ASSERT_NE(first(), nullptr);
                                         EXPECT_EQ(first()->GetTextillateInEffect(), nullptr);
                                         EXPECT_NE(first()->GetTextillateOutEffect(), nullptr);
                                         Command(d, IDCANCEL);
                                     }});
        // Cancel must bring back the in part and also drop the out part that Preview had put on.
        ASSERT_NE(first(), nullptr);
        ASSERT_NE(first()->GetTextillateInEffect(), nullptr);
        EXPECT_EQ(first()->GetTextillateInEffect()->GetDisplayName(), "fadeInLeft");
        EXPECT_EQ(first()->GetTextillateOutEffect(), nullptr);
    }
}

}  // namespace
