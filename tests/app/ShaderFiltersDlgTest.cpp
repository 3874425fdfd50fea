// The shader filter dialog without a display: its own title on the shared
// template, the eleven kinds its pop-up adds, OK keeping the working list
// (saved and read back with the document), Cancel giving back what the
// object had, and the preview built with the program's filter classes or,
// when they are missing, a page that says why.
#include "AppTestSupport.h"

#include <fstream>
#include <sstream>

#include "app/dialogs/FilterEffectsV10Dlg.h"
#include "effectdialogs.h"
#include "effects/ShaderFilters.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"

namespace {

using namespace platform;

// Opens a document in a main window and hands the tests the first shape of its first key frame
// with an empty filter list. frame is declared after doc and so is destroyed before it.
class ShaderFiltersDlgTest : public AppTest {
protected:
    ShaderFiltersDlgTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 33096);
        CopyProgramFile("Bin/convolution_matrices.txt");
        OpenStepsInMainFrame(doc, frame);
        shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
        // Whatever filters the opened file carried are removed, so the names seen later come from
        // the test and the dialog alone.
        shape->DeleteFilterEffectsV10();
    }
    // frame is destroyed just after this body, so the app has to let go of it first.
    ~ShaderFiltersDlgTest() override { app.SetMainFrame(nullptr); }

    // The display names in list order, which lets a test compare content and order in one step.
    static std::vector<std::string> Names(const CShapeParent& s)
    {
        std::vector<std::string> names;
        for (int i = 0; i < s.GetFilterEffectV10Count(); ++i)
            names.push_back(s.GetFilterEffectV10At(i)->GetDisplayName());
        return names;
    }
    static void Command(HWND d, UINT id) { SendMessage(d, WM_COMMAND, id, 0); }
    // The steps are registered before DoModal, which returns only when one of them closes the
    // dialog, so the last step of a caller has to send OK or Cancel. Each driver failure is
    // reported without ending the test.
    void Run(CFilterEffectsV10Dlg& dialog, std::vector<DialogDriver::Script> steps)
    {
        driver.ExpectDialog(IDD_FILTER_EFFECTS, std::move(steps));
        dialog.DoModal();
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    // What the preview shows once a filter of that kind is added to the
    // movie clip of the window walks' moving-clip.zev (the document moved to
    // player 10, as the command does): the file the web view was sent to,
    // its text and whether a preview movie was built for it.
    struct ShownPreview {
        std::string page, text;
        bool built = false;
    };
    ShownPreview PreviewAfterAdding(UINT kind)
    {
        EXPECT_TRUE(frame.OpenDocumentFile(
            (std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/moving-clip.zev").string()));
        // The version is set directly on the member, so the document has to be told by the call
        // that follows.
        doc.m_SwfVersion = 10;
        doc.OnSwfVersionChanged();
        // The clip is fetched anew, because the member shape was taken from the document opened in
        // the constructor.
        CShapeParent& clip = *doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
        CFilterEffectsV10Dlg dialog(clip, &frame, &frame, &doc, 0, &frame);
        ShownPreview shown;
        int before = 0;
        Run(dialog, {[&](HWND d) {
                         // The dialog may have built a preview while opening, so the count is
                         // noted before the filter is added and only a rise counts as built.
                         before = dialog.m_nPreviewBuilds;
                         Command(d, kind);
                     },
                     [&](HWND d) {
                         // The page is read one step after the command and before Cancel, while
                         // the dialog is still open. Reading in binary leaves the line ends as
                         // they are in the file.
                         shown.page = dialog.m_strPreviewPage;
                         std::ifstream in(shown.page, std::ios::binary);
                         shown.text.assign(std::istreambuf_iterator<char>(in), {});
                         shown.built = dialog.m_nPreviewBuilds > before;
                         Command(d, IDCANCEL);
                     }});
        return shown;
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    // Belongs to the document; the fixture never deletes it.
    CShapeParent* shape = nullptr;
};

TEST_F(ShaderFiltersDlgTest, EveryKindOfThePopUpIsAddedWithItsDefaults)
{
    CFilterEffectsV10Dlg dialog(*shape, &frame, &frame, &doc, 0, &frame);
    std::vector<std::string> expected;
    Run(dialog, {[&](HWND d) {
                     EXPECT_EQ(GetWindowText(d), "Flash 10 Filter Effects");
                     // Each command appends its filter, so the last entry is the one just added.
                     // The names are collected here and compared with the object's own list in the
                     // next step.
                     for (const CFilterEffectsV10Dlg::Kind& kind : CFilterEffectsV10Dlg::Kinds()) {
                         Command(d, kind.command);
                         const CMotionScriptEffect* added = dialog.GetEffectAt(dialog.GetEffectCount() - 1);
                         ASSERT_TRUE(added) << kind.text;
                         EXPECT_TRUE(added->IsFilterEffectV10()) << kind.text;
                         expected.push_back(added->GetDisplayName());
                         EXPECT_EQ(dialog.m_nCurSel, dialog.GetEffectCount() - 1) << "the added filter is chosen";
                         EXPECT_GT(dialog.m_paramList.GetItemCount(), 0) << kind.text << " shows its rows";
                     }
                 },
                 [&](HWND d) {
                     EXPECT_EQ(Names(*shape), expected) << "previewed on the object";
                     Command(d, IDCANCEL);
                 }});
    EXPECT_EQ(expected.size(), 11u);
    EXPECT_EQ(expected.front(), "ChromaKey");
    // The filters had been put on the object for the preview, so Cancel has to take all eleven off
    // again and leave the document unmodified.
    EXPECT_TRUE(Names(*shape).empty()) << "Cancel gives back the empty list";
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ShaderFiltersDlgTest, OkKeepsTheEditedListThroughSaveAndOpen)
{
    shape->AddFilterEffectV10(new CDesaturationFilter);
    // Cleared after the filter is added, so that the flag checked after OK can come only from the
    // dialog.
    doc.SetModifiedFlag(0);
    CFilterEffectsV10Dlg dialog(*shape, &frame, &frame, &doc, 0, &frame);
    Run(dialog, {[&](HWND d) {
                     Command(d, 6167);  // Posterize
                     CFilterEffectParmListV10& grid = dialog.m_paramList;
                     ASSERT_EQ(grid.GetItemCount(), 3);
                     grid.GetItem(2)->SetValueText("12");
                     // The text is put into the row without a click, so the row is also named here
                     // before command 836 is sent. The 12 then arrives in m_nBlueLevels.
                     grid.m_nLastRow = 2;
                     Command(d, 836);
                     // Posterize was added behind Desaturation and is the chosen one, so one step
                     // up puts it first.
                     Command(d, IDC_FILTER_UP);
                 },
                 [&](HWND d) { Command(d, IDOK); }});
    ASSERT_EQ(Names(*shape), (std::vector<std::string>{"Posterize", "Desaturation"}));
    // The cast relies on the name check just above, which ends the test if another filter stands
    // first.
    EXPECT_EQ(static_cast<CPosterizeFilter*>(shape->GetFilterEffectV10At(0))->m_nBlueLevels, 12);
    EXPECT_TRUE(doc.IsModified());

    std::ostringstream saved;
    // The document goes through a string and into a second document, so what is compared next was
    // really written and read.
    ASSERT_EQ(doc.WriteDocumentText(saved, nullptr), 1);
    CZevDoc reopened;
    ASSERT_EQ(reopened.OpenDocumentText(saved.str()), 1);
    const CShapeParent* again = reopened.GetMovie()->GetKeyFrame(0)->CurrentShapes().front()->GetShape();
    ASSERT_EQ(Names(*again), (std::vector<std::string>{"Posterize", "Desaturation"}));
    std::string statement;
    again->GetFilterEffectV10At(0)->WriteScriptConstruct(statement);
    // The two 8s are the untouched defaults of the first rows; only the third number was edited.
    EXPECT_EQ(statement, "filter = new PosterizeFilter(8, 8, 12); \r\n");
}

TEST_F(ShaderFiltersDlgTest, ThePreviewCompilesTheProgramsFilterClasses)
{
    // 6165 is the desaturation filter, as the class named in the next test's message shows.
    const ShownPreview shown = PreviewAfterAdding(6165);
    EXPECT_TRUE(shown.built) << shown.text;
    EXPECT_NE(shown.text.find("<title>SWF preview</title>"), std::string::npos) << shown.text;
}

TEST_F(ShaderFiltersDlgTest, APreviewThatCannotBeMadeSaysWhyInItsPlace)
{
    // A class folder without the filter classes.
    app.m_BuiltInClassPath = Stored(scratch.Path());
    const ShownPreview shown = PreviewAfterAdding(6165);
    EXPECT_FALSE(shown.built);
    EXPECT_NE(shown.text.find("<title>SWF preview failed: "), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("zq.filters.DesaturationFilter is not in the class folders"), std::string::npos)
        << shown.text;
}

}  // namespace
