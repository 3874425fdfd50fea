// Converting the selection to a movie clip or a button, and the empty clip
// and button of the Add commands, on a document of three shapes (S1, S2,
// S3 from the bottom) in each of two key frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandsTestHost.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/SymbolContexts.h"
#include "model/MainFrameState.h"
#include "model/effect/Effect.h"
#include "model/effect/EffectFactory.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "shapedialogs.h"

namespace fs = std::filesystem;
using namespace editing;

namespace {

std::string NameOf(const ShapeByFrame& record)
{
    std::string name;
    record.GetShape()->GetName(name);
    return name;
}

CRect BoundsOf(const ShapeByFrame& record)
{
    CRect r;
    record.GetBoundingRect(r, CPoint(0, 0), 1.0f);
    return r;
}

std::vector<ShapeByFrame*> RecordsOf(const CVKeyFrame& frame)
{
    std::vector<ShapeByFrame*> out;
    for (ShapeByFrame* r : frame.CurrentShapes())
        if (r)
            out.push_back(r);
    return out;
}

class SymbolConversionTest : public ::testing::Test {
protected:
    SymbolConversionTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Data = fs::temp_directory_path() / ("symbol-conversion-" + std::to_string(::getpid()));
        fs::create_directories(m_Data);
        ::setenv("XDG_DATA_HOME", m_Data.c_str(), 1);
        m_Doc.m_ComponentsLoaded = 1;
        platform::SetSystemClipboardText("");
        EXPECT_TRUE(m_Doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "window" / "steps.zev"));
        for (int k = 0; k < 2; ++k)
            Frame(k).DeselectAll(1);
    }
    ~SymbolConversionTest() override
    {
        SetDocumentHost(m_Previous);
        std::error_code ec;
        fs::remove_all(m_Data, ec);
    }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }
    CVKeyFrame& Frame(int k) { return *Main().m_KeyFrames.GetAt(k); }
    std::vector<ShapeByFrame*> Records(int k) { return RecordsOf(Frame(k)); }
    ShapeByFrame* Named(int k, const std::string& name)
    {
        for (ShapeByFrame* r : Records(k))
            if (NameOf(*r) == name)
                return r;
        return nullptr;
    }
    std::vector<std::string> Names(int k)
    {
        std::vector<std::string> out;
        for (ShapeByFrame* r : Records(k))
            out.push_back(NameOf(*r));
        return out;
    }
    // The instances of `symbol` in key frame k.
    std::vector<ShapeByFrame*> Instances(int k, const CShapeParent* symbol)
    {
        std::vector<ShapeByFrame*> out;
        for (ShapeByFrame* r : Records(k))
            if (r->GetShape() == symbol)
                out.push_back(r);
        return out;
    }

    platform::ScopedMessageRecorder m_Messages;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    fs::path m_Data;
    CommandsTestHost m_Host{m_Doc};
    CEditCommands m_Commands{m_Host};
    CSymbolContexts m_Contexts{m_Host};
};

TEST_F(SymbolConversionTest, AMovieClipTakesTheSelectionOfEveryFrameCentredOnItsOrigin)
{
    // S1 in the first frame, S3 in the second.
    Named(0, "S1")->Select();
    Named(1, "S3")->Select();
    const CRect a = BoundsOf(*Named(0, "S1"));
    const CRect b = BoundsOf(*Named(1, "S3"));
    // The centre of the selection's rectangle over both frames.
    CRect sa, sb;
    ASSERT_TRUE(Frame(0).GetSelectionBounds(sa, CPoint(0, 0), 1.0f));
    ASSERT_TRUE(Frame(1).GetSelectionBounds(sb, CPoint(0, 0), 1.0f));
    const int cx = (std::min(sa.left, sb.left) + std::max(sa.right, sb.right)) / 2;
    const int cy = (std::min(sa.top, sb.top) + std::max(sa.bottom, sb.bottom)) / 2;

    ASSERT_TRUE(m_Contexts.CanConvert());
    CShapeParent* clip = m_Contexts.ConvertSelectionToMovieClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsSprite());
    EXPECT_EQ(m_Host.m_Created, (std::vector<CShapeParent*>{clip})) << "offered to the library as a new one is";
    EXPECT_FALSE(clip->IsButton());
    EXPECT_EQ(NameOf(*Instances(0, clip).at(0)).substr(0, 2), "mc");
    // The clip lies above every other definition.
    for (int i = 0; i < Main().GetShapeParentCount(); ++i) {
        if (Main().GetShapeParent(i) != clip) {
            EXPECT_LT(Main().GetShapeParent(i)->GetLevel(), clip->GetLevel());
        }
    }

    // Each frame: the selected object gave way to one selected instance at
    // the centre; the others stayed.
    EXPECT_EQ(Names(0), (std::vector<std::string>{"S2", "S3", NameOf(*Instances(0, clip).at(0))}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"S1", "S2", NameOf(*Instances(1, clip).at(0))}));
    for (int k = 0; k < 2; ++k) {
        const auto placed = Instances(k, clip);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0]->GetXTranslate(), static_cast<float>(cx));
        EXPECT_EQ(placed[0]->GetYTranslate(), static_cast<float>(cy));
    }
    // Selected and editable: the next command takes the instance.
    EXPECT_TRUE(Instances(0, clip)[0]->IsSelectedAndEditable());
    EXPECT_EQ(m_Contexts.SelectedMovieClip(), clip);

    // Its timeline: one key frame per frame that held a selection, the
    // objects moved by the negated centre.
    CZevMovie* inner = clip->GetMovie();
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->GetKeyFrameCount(), 2);
    const auto first = RecordsOf(*inner->GetKeyFrame(0));
    const auto second = RecordsOf(*inner->GetKeyFrame(1));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // (Pixel bounds round towards zero, so a negative side may lie one
    // or two pixels off.)
    const CRect inside = BoundsOf(*first[0]);
    EXPECT_NEAR(inside.left, a.left - cx, 2);
    EXPECT_NEAR(inside.top, a.top - cy, 2);
    EXPECT_NEAR(inside.right, a.right - cx, 2);
    EXPECT_NEAR(BoundsOf(*second[0]).bottom, b.bottom - cy, 2);
    // New definitions, not the stage's.
    EXPECT_NE(first[0]->GetShape(), Named(1, "S1")->GetShape());
    EXPECT_TRUE(m_Doc.IsModified());

    // One step over both frames takes the objects back.
    m_Commands.Undo();
    EXPECT_EQ(Names(0), (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"S1", "S2", "S3"}));

    // Again, then a copy pasted beside the instance shows the same timeline.
    clip = m_Contexts.ConvertSelectionToMovieClip();
    ASSERT_NE(clip, nullptr);
    Frame(1).DeselectAll(1);
    m_Commands.CopyObjects();
    {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_MOVIE_CLIP_COPY, [](platform::HWND dialog) {
            platform::ClickButton(platform::GetDlgItem(dialog, platform::IDOK));
        });
        ASSERT_TRUE(m_Commands.PasteObjects(false)) << m_Messages.LastText();
        EXPECT_TRUE(driver.Failures().empty());
        platform::ResetWindowLayer();
    }
    ASSERT_EQ(Records(0).size(), 4u);
    EXPECT_NE(Records(0).back()->GetShape(), clip);
    EXPECT_EQ(Records(0).back()->GetShape()->GetMovie(), clip->GetMovie());
}

TEST_F(SymbolConversionTest, AButtonTakesTheCurrentFramesSelectionAndReplacesItEverywhere)
{
    Named(0, "S2")->Select();
    // Selected in the other frame only: not part of a button conversion.
    Named(1, "S3")->Select();
    const CRect box = BoundsOf(*Named(0, "S2"));
    CRect selected;
    ASSERT_TRUE(Frame(0).GetSelectionBounds(selected, CPoint(0, 0), 1.0f));
    const int cx = (selected.left + selected.right) / 2, cy = (selected.top + selected.bottom) / 2;

    CShapeParent* button = m_Contexts.ConvertSelectionToButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsButton());
    EXPECT_EQ(m_Host.m_Created, (std::vector<CShapeParent*>{button})) << "offered to the library as a new one is";
    EXPECT_EQ(NameOf(*Instances(0, button).at(0)).substr(0, 3), "btn");
    // S2's definition gave way in both frames; S3 stayed in the second.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Named(k, "S2"), nullptr) << k;
        EXPECT_NE(Named(k, "S3"), nullptr) << k;
        const auto placed = Instances(k, button);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_TRUE(placed[0]->IsButton());
        EXPECT_EQ(placed[0]->GetXTranslate(), static_cast<float>(cx));
        EXPECT_EQ(placed[0]->GetYTranslate(), static_cast<float>(cy));
    }
    // Up, Over and Down; the last two empty, none tweening.
    CZevMovie* states = button->GetMovie();
    ASSERT_EQ(states->GetKeyFrameCount(), 3);
    EXPECT_EQ(RecordsOf(*states->GetKeyFrame(0)).size(), 1u);
    EXPECT_TRUE(RecordsOf(*states->GetKeyFrame(1)).empty());
    EXPECT_TRUE(RecordsOf(*states->GetKeyFrame(2)).empty());
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(states->GetKeyFrame(s)->GetTweens(), 0) << s;
    EXPECT_NEAR(BoundsOf(*RecordsOf(*states->GetKeyFrame(0))[0]).left, box.left - cx, 2);
    EXPECT_TRUE(button->GetMovieHolder()->m_IsStateTimeline);

    // A button cannot hold a button: refused with a message, nothing made.
    const int definitions = Main().GetShapeParentCount();
    EXPECT_EQ(m_Contexts.ConvertSelectionToButton(), nullptr);
    EXPECT_NE(m_Messages.LastText().find("Can't convert a button into a button"), std::string::npos);
    EXPECT_EQ(Main().GetShapeParentCount(), definitions);
    // A clip may hold one.
    EXPECT_NE(m_Contexts.ConvertSelectionToMovieClip(), nullptr);
}

// Where the stage shows the movie's red in a frame of the timeline (key
// frame k, in-between step): the left and top of the red pixels, or -1, -1.
std::pair<int, int> RedAt(const CZevDoc& doc, int k, int step)
{
    const int w = static_cast<int>(doc.m_MovieWidth), h = static_cast<int>(doc.m_MovieHeight);
    CHeadlessStageView view(w, h);
    view.Settings().movieWidth = w;
    view.Settings().movieHeight = h;
    const IntPoint stage = view.StageTopLeft();
    DrawTimelineFrame(view, *doc.GetMovie(), k, step, IntPoint{-stage.x, -stage.y}, 1.0f, FrameLook::Movie);
    int left = -1, top = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (view.GetDibSurface().GetPixel(x, y) == 0x0000FF) {
                left = left < 0 ? x : std::min(left, x);
                top = top < 0 ? y : top;
            }
    return {left, top};
}

TEST_F(SymbolConversionTest, AnObjectMovingBetweenKeyFramesKeepsItsInBetweensAsAClip)
{
    // One square, moved right between its two key frames; a click selects
    // it in the first alone.
    ASSERT_TRUE(m_Doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "window" / "moving-square.zev"));
    std::vector<std::pair<int, int>> before;
    for (int step = 0; step <= Frame(0).GetTweens(); ++step)
        before.push_back(RedAt(m_Doc, 0, step));
    before.push_back(RedAt(m_Doc, 1, 0));
    ASSERT_GT(before.back().first, before.front().first + 100);
    Records(0).at(0)->Select();

    CShapeParent* clip = m_Contexts.ConvertSelectionToMovieClip();
    ASSERT_NE(clip, nullptr);
    // The clip takes the square's place in both key frames, where it stood.
    ASSERT_EQ(Instances(0, clip).size(), 1u);
    ASSERT_EQ(Instances(1, clip).size(), 1u);
    EXPECT_EQ(Records(1).size(), 1u);
    EXPECT_NEAR(Instances(1, clip)[0]->GetXTranslate() - Instances(0, clip)[0]->GetXTranslate(), 200.0f, 0.5f);
    EXPECT_FALSE(Instances(1, clip)[0]->IsSelected());
    // Every frame between shows it on the way, as the square was.
    std::vector<std::pair<int, int>> after;
    for (int step = 0; step <= Frame(0).GetTweens(); ++step)
        after.push_back(RedAt(m_Doc, 0, step));
    after.push_back(RedAt(m_Doc, 1, 0));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].first, before[i].first, 2) << "frame " << i + 1;
        EXPECT_NEAR(after[i].second, before[i].second, 2) << "frame " << i + 1;
    }
    // One step takes the square back in both key frames.
    m_Commands.Undo();
    EXPECT_TRUE(Instances(0, clip).empty());
    EXPECT_TRUE(Instances(1, clip).empty());
    EXPECT_EQ(RedAt(m_Doc, 1, 0), before.back());
}

TEST_F(SymbolConversionTest, RefusalsChangeNothing)
{
    // Nothing selected.
    EXPECT_FALSE(m_Contexts.CanConvert());
    EXPECT_EQ(m_Contexts.ConvertSelectionToMovieClip(), nullptr);
    EXPECT_EQ(m_Contexts.ConvertSelectionToButton(), nullptr);

    // A member of a group selected on its own.
    for (ShapeByFrame* r : Records(0))
        r->Select();
    m_Commands.Group();
    ShapeByFrame* group = Records(0).at(0);
    ASSERT_TRUE(group->IsGroup());
    group->Deselect();
    group->GetChildAt(0)->Select();
    const int definitions = Main().GetShapeParentCount();
    EXPECT_EQ(m_Contexts.ConvertSelectionToButton(), nullptr);
    EXPECT_NE(m_Messages.LastText().find("the selection is inside a group"), std::string::npos);
    EXPECT_EQ(Main().GetShapeParentCount(), definitions);
    EXPECT_EQ(Records(0).size(), 1u);
}

// A button state takes no effects: those of a selected group itself go too,
// not only its members', and the message says so.
TEST_F(SymbolConversionTest, AButtonLeavesNoEffectOnAGroupItTakes)
{
    for (ShapeByFrame* r : Records(0))
        r->Select();
    m_Commands.Group();
    ShapeByFrame* group = Records(0).at(0);
    ASSERT_TRUE(group->IsGroup());
    CEffect* fade = CreateEffectForTag("$fai$");
    ASSERT_NE(fade, nullptr);
    group->GetShape()->AddTransition(fade);
    m_Messages.shown.clear();
    CShapeParent* button = m_Contexts.ConvertSelectionToButton();
    ASSERT_NE(button, nullptr);
    EXPECT_NE(m_Messages.LastText().find("Effects are being removed"), std::string::npos);
    const auto up = RecordsOf(*button->GetMovie()->GetKeyFrame(0));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_TRUE(up[0]->IsGroup());
    EXPECT_EQ(up[0]->GetShape()->GetTransitionCount(), 0);
}

TEST_F(SymbolConversionTest, AddCommandsOpenAnEmptySymbolPlacedOnTheStage)
{
    CShapeParent* clip = m_Contexts.AddMovieClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(&m_Doc.CurrentMovie(), clip->GetMovie());
    EXPECT_EQ(m_Contexts.Context().kind, CEditingContext::MovieClip);
    EXPECT_EQ(clip->GetMovie()->GetKeyFrameCount(), 1);
    ASSERT_TRUE(m_Contexts.Leave());
    const auto placed = Instances(0, clip);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->GetXTranslate(), 304.5f);
    EXPECT_EQ(placed[0]->GetYTranslate(), 203.0f);

    CShapeParent* button = m_Contexts.AddButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(m_Contexts.Context().kind, CEditingContext::ButtonStates);
    EXPECT_EQ(m_Contexts.Context().buttonState, 0);
    EXPECT_EQ(button->GetMovie()->GetKeyFrameCount(), 3);
    // No button inside a button's states.
    EXPECT_EQ(m_Contexts.AddButton(), nullptr);
    ASSERT_TRUE(m_Contexts.Leave());
    EXPECT_EQ(Instances(0, button).size(), 1u);

    // The audit trail names where each symbol was added, then the new symbol.
    const CAuditTrail& trail = m_Doc.m_AuditTrail;
    std::vector<std::string> added;
    for (int i = 0; i < trail.GetCount(); ++i)
        if (std::string text; trail.GetAction(i, text) && (text.rfind("Adding", 0) == 0 || text.rfind("New ", 0) == 0))
            added.push_back(text);
    const std::vector<std::string> expected = {"Adding new sprite inside main movie", "New Sprite",
                                               "Adding new button inside main movie", "New Button"};
    EXPECT_EQ(added, expected);
    // Each new symbol, once entered, is offered to the library.
    EXPECT_EQ(m_Host.m_Created, (std::vector<CShapeParent*>{clip, button}));
}

TEST_F(SymbolConversionTest, ALibraryTimelineIsPlacedInTheMainMovieOrAButtonsUpState)
{
    CShapeParent* clip = m_Contexts.AddMovieClip();
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(m_Contexts.Leave());
    CZevMovie& library = *clip->GetMovie();
    const auto lastAudit = [this] {
        std::string text;
        m_Doc.m_AuditTrail.GetAction(m_Doc.m_AuditTrail.GetCount() - 1, text);
        return text;
    };
    CShapeParent* placed = m_Contexts.AddLibraryClipInstance(library, false);
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(Instances(0, placed).size(), 1u);
    EXPECT_EQ(lastAudit(), "Adding sprite from library inside main movie");
    // The registration point goes where a new clip's does.
    EXPECT_FLOAT_EQ(Instances(0, placed)[0]->GetXTranslate(), 304.5f);
    EXPECT_FLOAT_EQ(Instances(0, placed)[0]->GetYTranslate(), 203.0f);

    // Inside another clip's timeline: at its origin.
    CShapeParent* host = m_Contexts.AddMovieClip();
    ASSERT_NE(host, nullptr);
    CShapeParent* nested = m_Contexts.AddLibraryClipInstance(library, false);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(lastAudit(), "Adding sprite from library inside sprite");
    const std::vector<ShapeByFrame*> inHost = RecordsOf(*host->GetMovie()->m_KeyFrames.GetAt(0));
    ASSERT_EQ(inHost.size(), 1u);
    EXPECT_EQ(inHost[0]->GetShape(), nested);
    EXPECT_FLOAT_EQ(inHost[0]->GetXTranslate(), 0.0f);
    EXPECT_FLOAT_EQ(inHost[0]->GetYTranslate(), 0.0f);
    ASSERT_TRUE(m_Contexts.Leave());

    // While the Over state is shown the instance still goes to the Up state.
    CShapeParent* button = m_Contexts.AddButton();
    ASSERT_NE(button, nullptr);
    m_Contexts.m_AskEmptyState = [](int, bool, bool, int& source) {
        source = -1;
        return true;
    };
    m_Contexts.ShowButtonState(1);
    CShapeParent* inState = m_Contexts.AddLibraryClipInstance(library, false);
    ASSERT_NE(inState, nullptr);
    EXPECT_EQ(lastAudit(), "Adding sprite from library inside button state");
    CZevMovie& states = *button->GetMovie();
    const auto holds = [&](int k) {
        for (ShapeByFrame* r : RecordsOf(*states.m_KeyFrames.GetAt(k)))
            if (r->GetShape() == inState)
                return true;
        return false;
    };
    EXPECT_TRUE(holds(0));
    EXPECT_FALSE(holds(1));
    // A library timeline is already there: only the new clip and button were offered.
    EXPECT_EQ(m_Host.m_Created, (std::vector<CShapeParent*>{clip, host, button}));
}

TEST_F(SymbolConversionTest, AnEmptyOverOrDownStateTakesCopiesOfTheStateChosen)
{
    // The rectangle goes into a new button's up state twice.
    Records(0)[0]->Select();
    m_Commands.CopyObjects();
    CShapeParent* button = m_Contexts.AddButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    CZevMovie& states = *button->GetMovie();
    auto state = [&states](int k) { return RecordsOf(*states.m_KeyFrames.GetAt(k)); };
    ASSERT_EQ(state(0).size(), 2u);
    // A state opens with its topmost object alone selected.
    auto selection = [&](int k) {
        std::vector<bool> selected;
        for (const ShapeByFrame* record : state(k))
            selected.push_back(record->IsSelected());
        return selected;
    };
    const std::vector<bool> topmost{false, true};

    struct Asked {
        int state;
        bool over, down;
    };
    std::vector<Asked> asked;
    int answer = -2;  // Cancel
    m_Contexts.m_AskEmptyState = [&](int s, bool over, bool down, int& source) {
        asked.push_back({s, over, down});
        source = answer;
        return answer != -2;
    };
    // Cancel shows the over state, empty.
    m_Contexts.ShowButtonState(1);
    EXPECT_EQ(m_Host.EditingState().m_CurrentFrame, 1);
    EXPECT_TRUE(state(1).empty());
    // The down state copies the up state; the empty over state is not offered.
    answer = 0;
    m_Contexts.ShowButtonState(2);
    ASSERT_EQ(state(2).size(), 2u);
    EXPECT_EQ(selection(2), topmost);
    // Now the over state may copy the down state: the same objects.
    answer = 2;
    m_Contexts.ShowButtonState(1);
    ASSERT_EQ(state(1).size(), 2u);
    EXPECT_EQ(selection(1), topmost);
    // Each state's copy has a definition of its own.
    EXPECT_NE(state(1)[0]->GetShape(), state(0)[0]->GetShape());
    EXPECT_NE(state(2)[0]->GetShape(), state(0)[0]->GetShape());
    // The up state and filled states ask nothing.
    state(0)[0]->Select();
    m_Contexts.ShowButtonState(0);
    EXPECT_EQ(selection(0), topmost);
    m_Contexts.ShowButtonState(2);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].state, 1);
    EXPECT_FALSE(asked[0].over || asked[0].down);
    EXPECT_EQ(asked[1].state, 2);
    EXPECT_FALSE(asked[1].over);
    EXPECT_EQ(asked[2].state, 1);
    EXPECT_TRUE(asked[2].down);
    EXPECT_EQ(m_Host.EditingState().m_CurrentFrame, 2);
}

// Answers "Copy Movie Clip" (or "Copy Button") with `end`, after choosing
// the complete copy when `complete`; checks the clip's name in the prompt.
void AnswerCopyQuestion(platform::DialogDriver& driver, int templateId, const std::string& name, bool complete,
                        int end = platform::IDOK)
{
    driver.ExpectDialog(templateId, [=](platform::HWND dialog) {
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(dialog, IDC_COPY_PROMPT)),
                  "Do you want a complete copy of movie clip " + name + "?");
        EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(dialog, IDC_COPY_SHARE), platform::BM_GETCHECK), 1);
        if (complete)
            platform::ClickButton(platform::GetDlgItem(dialog, IDC_COPY_COMPLETE));
        platform::ClickButton(platform::GetDlgItem(dialog, end));
    });
}

TEST_F(SymbolConversionTest, PastingAClipThatShowsHereAsksWhetherToShareItsFrames)
{
    Named(0, "S1")->Select();
    CShapeParent* clip = m_Contexts.ConvertSelectionToMovieClip();
    ASSERT_NE(clip, nullptr);
    std::string name;
    clip->GetName(name);
    for (ShapeByFrame* r : Instances(0, clip))
        r->Select();
    m_Commands.CopyObjects();
    const std::size_t before = Records(0).size();
    struct Case {
        int end;
        bool complete;
        std::size_t added;
        bool ownFrames;
    };
    for (const Case c : {Case{platform::IDCANCEL, false, 0, false}, Case{platform::IDOK, false, 1, false},
                         Case{platform::IDOK, true, 1, true}}) {
        const std::size_t count = Records(0).size();
        platform::DialogDriver driver;
        AnswerCopyQuestion(driver, IDD_MOVIE_CLIP_COPY, name, c.complete, c.end);
        m_Commands.PasteObjects(false);
        EXPECT_TRUE(driver.Failures().empty()) << c.end << c.complete;
        platform::ResetWindowLayer();
        ASSERT_EQ(Records(0).size(), count + c.added);
        if (!c.added)
            continue;
        const ShapeByFrame* pasted = Records(0).back();
        EXPECT_NE(pasted->GetShape(), clip);
        EXPECT_EQ(pasted->GetShape()->GetMovie() != clip->GetMovie(), c.ownFrames) << c.complete;
    }
    EXPECT_EQ(Records(0).size(), before + 2);
}

// A buffer read back from another run is this document's only through the
// definitions just read: Complete Copy makes no timeline of its own for it.
TEST_F(SymbolConversionTest, ACarriedClipPastesAsANewDefinitionOnItsCarriedFrames)
{
    Named(0, "S1")->Select();
    CShapeParent* clip = m_Contexts.ConvertSelectionToMovieClip();
    ASSERT_NE(clip, nullptr);
    for (ShapeByFrame* r : Instances(0, clip))
        r->Select();
    m_Commands.CopyObjects();
    platform::SetSystemClipboardText("");
    CZevMovie& movie = m_Doc.CurrentMovie();
    movie.DeleteBufferObjects();
    const std::size_t before = Records(0).size();
    platform::DialogDriver driver;
    ASSERT_TRUE(m_Commands.PasteObjects(true));
    EXPECT_TRUE(driver.Failures().empty());
    ASSERT_EQ(Records(0).size(), before + 1);
    ASSERT_EQ(movie.GetBufferShapeCount(), 1);
    const CShapeParent* carried = movie.GetBufferShape(0)->GetShape();
    const CShapeParent* pasted = Records(0).back()->GetShape();
    EXPECT_NE(carried, clip);
    EXPECT_NE(pasted, carried);
    EXPECT_EQ(pasted->GetMovie(), carried->GetMovie());
    // Pasted once, the buffer is this document's: Complete Copy gets frames of its own.
    ASSERT_TRUE(m_Commands.PasteObjects(true));
    EXPECT_NE(Records(0).back()->GetShape()->GetMovie(), carried->GetMovie());
}

TEST_F(SymbolConversionTest, AClipCopiedIntoAnEmptyStateMayGetFramesOfItsOwn)
{
    Named(0, "S1")->Select();
    CShapeParent* clip = m_Contexts.ConvertSelectionToMovieClip();
    ASSERT_NE(clip, nullptr);
    std::string name;
    clip->GetName(name);
    for (ShapeByFrame* r : Instances(0, clip))
        r->Select();
    m_Commands.CopyObjects();
    CShapeParent* button = m_Contexts.AddButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    CZevMovie& states = *button->GetMovie();
    auto state = [&states](int k) { return RecordsOf(*states.m_KeyFrames.GetAt(k)); };
    ASSERT_EQ(state(0).size(), 1u);
    const CShapeParent* up = state(0)[0]->GetShape();
    up->GetName(name);
    m_Contexts.m_AskEmptyState = [](int, bool, bool, int& source) {
        source = 0;
        return true;
    };
    // Over shares the clip's frames, Down gets its own.
    for (int s : {1, 2}) {
        platform::DialogDriver driver;
        AnswerCopyQuestion(driver, IDD_MOVIE_CLIP_COPY, name, s == 2);
        m_Contexts.ShowButtonState(s);
        EXPECT_TRUE(driver.Failures().empty()) << s;
        platform::ResetWindowLayer();
        ASSERT_EQ(state(s).size(), 1u);
        EXPECT_NE(state(s)[0]->GetShape(), up);
        EXPECT_EQ(state(s)[0]->GetShape()->GetMovie() != up->GetMovie(), s == 2) << s;
    }
}


TEST_F(SymbolConversionTest, ObjectsThatMoveApartKeepTheirOwnPlacesInTheOtherKeyFrames)
{
    // Three objects in both key frames, each moved its own way in the second.
    ASSERT_TRUE(m_Doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "window" / "steps.zev"));
    ASSERT_EQ(Records(0).size(), 3u);
    ASSERT_EQ(Records(1).size(), 3u);
    std::vector<float> placed;
    for (ShapeByFrame* record : Records(1))
        placed.push_back(record->GetXTranslate());
    for (ShapeByFrame* record : Records(0))
        record->Select();

    CShapeParent* clip = m_Contexts.ConvertSelectionToMovieClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(Instances(0, clip).size(), 1u);
    // One moved instance would put them all where the first went.
    EXPECT_TRUE(Instances(1, clip).empty());
    ASSERT_EQ(Records(1).size(), 3u);
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(Records(1)[i]->GetXTranslate(), placed[i]);
}

TEST_F(SymbolConversionTest, TheAuditTrailNamesEachContextEnteredAndLeft)
{
    ASSERT_NE(m_Contexts.AddMovieClip(), nullptr);
    ASSERT_NE(m_Contexts.AddMovieClip(), nullptr);
    ASSERT_TRUE(m_Contexts.Leave());
    ASSERT_NE(m_Contexts.AddButton(), nullptr);
    ASSERT_NE(m_Contexts.AddMovieClip(), nullptr);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(m_Contexts.Leave());
    std::vector<std::string> moves;
    for (int i = 0; i < m_Doc.m_AuditTrail.GetCount(); ++i)
        if (std::string text; m_Doc.m_AuditTrail.GetAction(i, text) &&
                              (text.rfind("Edit ", 0) == 0 || text.rfind("Exiting", 0) == 0 || text.rfind("Out ", 0) == 0))
            moves.push_back(text);
    const std::vector<std::string> expected = {"Edit sprite frames", "Edit sprite frames - inside movie clip",
        "Exiting sprite frames to movie clip", "Out of sprite frames", "Edit button states - inside movie clip",
        "Edit sprite frames inside button", "Exiting sprite frames to button states", "Out of sprite frames",
        "Exiting button states to movie clip", "Out of button states", "Exiting sprite frames to main movie",
        "Out of sprite frames"};
    EXPECT_EQ(moves, expected);
}

TEST_F(SymbolConversionTest, ASelectionOfNoSizeConvertsToNothingAndSaysNothing)
{
    // A text with no characters (the text wizard's box emptied to a line
    // break) has a box of no size: both conversions end at once.
    auto* blank = new CShapeText("blank", "", nullptr, 24, 0);
    Main().AddShapeParent(blank);
    auto* record = new CTextByFrame;
    record->SetShape(blank);
    ASSERT_TRUE(Frame(0).AddShape(record));
    record->Select();
    CRect box;
    ASSERT_TRUE(Frame(0).GetSelectionBounds(box, CPoint(0, 0), 1.0f));
    ASSERT_TRUE(box.right <= box.left || box.bottom <= box.top) << box.left << " " << box.right;
    const int definitions = Main().GetShapeParentCount();
    EXPECT_EQ(m_Contexts.ConvertSelectionToMovieClip(), nullptr);
    EXPECT_EQ(m_Contexts.ConvertSelectionToButton(), nullptr);
    EXPECT_EQ(Main().GetShapeParentCount(), definitions);
    EXPECT_EQ(m_Messages.LastText(), "");
    EXPECT_EQ(Records(0).back(), record);
}

}  // namespace
