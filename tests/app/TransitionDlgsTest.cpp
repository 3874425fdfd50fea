// Effects > Fade/Size... without a display: the boxes show the object's
// transitions, the size kinds that exclude each other are refused, a new
// transition asks for its key frames and lengthens the object's life where
// it needs more, and Cancel gives back the transitions it had.
#include "AppTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "app/dialogs/TransitionDlgs.h"
#include "effectdialogs.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"

namespace {

using namespace platform;

class TransitionDlgsTest : public AppTest {
protected:
    TransitionDlgsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("nSkillLevel", 33096);
        OpenStepsInMainFrame(doc, frame);
        shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
        shape->DeleteTransitions();
    }
    ~TransitionDlgsTest() override { app.SetMainFrame(nullptr); }

    std::vector<std::string> Transitions() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < shape->GetTransitionCount(); ++i)
            names.push_back(shape->GetTransitionAt(i)->GetTitle());
        return names;
    }
    static void Click(HWND d, int id) { ClickButton(GetDlgItem(d, id)); }
    static bool Checked(HWND d, int id) { return SendMessage(GetDlgItem(d, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // The frames dialog of a new transition: its frame count typed, OK or Cancel.
    void ExpectFrames(const char* frames, int button)
    {
        driver.ExpectDialog(IDD_FADE_IN, [frames, button](HWND d) {
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES))) << "a new one offers to add frames";
            SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), frames);
            ClickButton(GetDlgItem(d, button));
        });
    }
    void Finish()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    CShapeParent* shape = nullptr;
};

TEST_F(TransitionDlgsTest, TheBoxesShowTheTransitionsAndOnlyTheirEditButtonsAreOffered)
{
    shape->AddTransition(new CFadeIn);
    shape->AddTransition(new CShrink);
    CFadeSizeTransitionsDlg dialog(*shape, &doc, &frame.State(), &frame);
    driver.ExpectDialog(IDD_FADE_SIZE, [&](HWND d) {
        const int checks[] = {IDC_FS_FADE_IN, IDC_FS_GROW, IDC_FS_ZOOM_IN, IDC_FS_FADE_OUT, IDC_FS_SHRINK,
                              IDC_FS_ZOOM_OUT};
        const int edits[] = {IDC_FS_EDIT_FADE_IN, IDC_FS_EDIT_GROW,   IDC_FS_EDIT_ZOOM_IN,
                             IDC_FS_EDIT_FADE_OUT, IDC_FS_EDIT_SHRINK, IDC_FS_EDIT_ZOOM_OUT};
        const bool on[] = {true, false, false, false, true, false};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Checked(d, checks[i]), on[i]) << checks[i];
            EXPECT_EQ(dialog.m_bFlags[i] != 0, on[i]) << checks[i];
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(d, edits[i])), on[i]) << edits[i];
        }
        Click(d, IDCANCEL);
    });
    dialog.DoModal();
    Finish();
}

// Each size kind is refused while its rival is on; fades go with anything.
TEST_F(TransitionDlgsTest, RivalSizeTransitionsAreRefused)
{
    struct Case {
        const char* what;
        CEffect* (*has)();
        int box;
        bool refused;
    } cases[] = {
        {"grow after zoom in", [] { return static_cast<CEffect*>(new CZoomIn); }, IDC_FS_GROW, true},
        {"zoom in after grow", [] { return static_cast<CEffect*>(new CExpand); }, IDC_FS_ZOOM_IN, true},
        {"shrink after zoom out", [] { return static_cast<CEffect*>(new CZoomOut); }, IDC_FS_SHRINK, true},
        {"zoom out after shrink", [] { return static_cast<CEffect*>(new CShrink); }, IDC_FS_ZOOM_OUT, true},
        {"fade in after grow", [] { return static_cast<CEffect*>(new CExpand); }, IDC_FS_FADE_IN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shape->DeleteTransitions();
        shape->AddTransition(c.has());
        CFadeSizeTransitionsDlg dialog(*shape, &doc, &frame.State(), &frame);
        driver.ExpectDialog(IDD_FADE_SIZE, [&](HWND d) {
            Click(d, c.box);
            EXPECT_EQ(Checked(d, c.box), !c.refused);
            Click(d, IDOK);
        });
        if (c.refused)
            driver.ExpectMessage("Not compatible with other size transition.", IDOK);
        else
            ExpectFrames("2", IDOK);
        dialog.DoModal();
        EXPECT_EQ(shape->GetTransitionCount(), c.refused ? 1 : 2);
        Finish();
    }
}

// A fade needing two key frames more than the object shows in: it goes on
// into the key frames after its last one, or, at the movie's end, copies of
// the last frame are added. Cancel gives back the old list; the frames stay.
TEST_F(TransitionDlgsTest, ANewTransitionLengthensTheObjectAndCancelKeepsItsOldList)
{
    struct Case {
        const char* what;
        int appended;
        bool copied;
    } cases[] = {
        {"key frames follow: the object is copied into two", 2, true},
        {"at the movie's end: two frames are inserted", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.appended; ++i)
            doc.AppendNewKeyFrame();
        const int framesBefore = doc.CurrentMovie().GetKeyFrameCount();
        shape->DeleteTransitions();
        shape->AddTransition(new CFadeOut);
        int count = 0, first = -1, last = -1;
        doc.FindShapeFrameRange(shape, count, first, last);
        ASSERT_EQ(last + 1 + c.appended, doc.CurrentMovie().GetKeyFrameCount()) << "the object ends the fixture";
        CFadeSizeTransitionsDlg dialog(*shape, &doc, &frame.State(), &frame);
        driver.ExpectDialog(IDD_FADE_SIZE, std::vector<DialogDriver::Script>{
            [&](HWND d) {
                Click(d, IDC_FS_FADE_OUT);  // off: removed at once
                EXPECT_TRUE(Transitions().empty());
                Click(d, IDC_FS_FADE_IN);
            },
            [&](HWND d) {
                EXPECT_TRUE(Checked(d, IDC_FS_FADE_IN));
                EXPECT_EQ(Transitions(), (std::vector<std::string>{"Initial Fade In"}));
                Click(d, IDC_FS_GROW);  // its frames dialog cancelled: nothing added
            },
            [&](HWND d) {
                EXPECT_FALSE(Checked(d, IDC_FS_GROW));
                EXPECT_EQ(Transitions(), (std::vector<std::string>{"Initial Fade In"}));
                Click(d, IDCANCEL);
            }});
        ExpectFrames(std::to_string(count + 1).c_str(), IDOK);
        driver.ExpectDialog(IDD_FADE_IN, [](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
        dialog.DoModal();
        Finish();
        EXPECT_EQ(Transitions(), (std::vector<std::string>{"Final Fade Out"})) << "Cancel gives back the old list";
        int after = 0;
        doc.FindShapeFrameRange(shape, after, first, last);
        EXPECT_EQ(after, count + 2);
        EXPECT_EQ(last + 1, doc.CurrentMovie().GetKeyFrameCount()) << "the object still ends the movie";
        EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), framesBefore + (c.copied ? 0 : 2));
    }
    // The frames added at the end are saved with the object in them.
    int count = 0, first = -1, last = -1;
    doc.FindShapeFrameRange(shape, count, first, last);
    const int frames = doc.CurrentMovie().GetKeyFrameCount();
    const std::filesystem::path saved = scratch.Path() / "lengthened.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), frames);
    int reopened = 0;
    for (int k = 0; k < frames; ++k)
        reopened += doc.CurrentMovie().GetKeyFrame(k)->GetShapeCount() > 0 ? 1 : 0;
    EXPECT_GE(reopened, count);
}

// An edit button asks for the key frames without offering to add any; a
// changed count gives the current frame its step of the transition again,
// an unchanged one leaves it.
TEST_F(TransitionDlgsTest, AnEditedTransitionRenumbersTheCurrentFrame)
{
    int count = 0, first = -1, last = -1;
    doc.FindShapeFrameRange(shape, count, first, last);
    ASSERT_GE(count, 2) << "the object shows in more than one key frame";
    ShapeByFrame* record = doc.CurrentMovie().GetKeyFrame(last)->FindShapeByDefinition(shape);
    ASSERT_NE(record, nullptr);
    frame.State().m_CurrentFrame = last;
    struct Case {
        const char* typed;
        int step;
    } cases[] = {{"3", count - 1}, {"2", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        shape->DeleteTransitions();
        shape->AddTransition(new CFadeIn);  // over 2 key frames
        record->m_EffectFrame = -1;
        CFadeSizeTransitionsDlg dialog(*shape, &doc, &frame.State(), &frame);
        driver.ExpectDialog(IDD_FADE_SIZE, std::vector<DialogDriver::Script>{
            [&](HWND d) { Click(d, IDC_FS_EDIT_FADE_IN); },
            [&](HWND d) { Click(d, IDOK); }});
        driver.ExpectDialog(IDD_FADE_IN, [&](HWND d) {
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES)));
            EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES)), "2");
            SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), c.typed);
            ClickButton(GetDlgItem(d, IDOK));
        });
        dialog.DoModal();
        Finish();
        EXPECT_EQ(record->m_EffectFrame, c.step);
        ASSERT_EQ(shape->GetTransitionCount(), 1);
        EXPECT_EQ(shape->GetTransitionAt(0)->GetKeyFrameCount(), std::atoi(c.typed));
    }
}

// The frames dialog refuses counts outside 1 to 999 and keeps what it takes.
TEST_F(TransitionDlgsTest, TheFramesDialogTakesOneTo999)
{
    for (const char* typed : {"0", "1000"}) {
        SCOPED_TRACE(typed);
        CFadeInDlg dialog("Initial Fade In", 2, 1, 0);
        driver.ExpectDialog(IDD_FADE_IN, std::vector<DialogDriver::Script>{
            [&](HWND d) {
                EXPECT_EQ(GetWindowText(d), "Initial Fade In");
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_TRANSITION_ADD_FRAMES)));
                SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), typed);
                ClickButton(GetDlgItem(d, IDOK));
            },
            [&](HWND d) {
                SetWindowText(GetDlgItem(d, IDC_TRANSITION_FRAMES), "150");
                ClickButton(GetDlgItem(d, IDOK));
            }});
        driver.ExpectMessage("", IDOK);  // the range message
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nFrames, 150);
        Finish();
    }
}

}  // namespace
