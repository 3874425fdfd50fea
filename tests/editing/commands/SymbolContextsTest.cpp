// Entering a movie clip's timeline and leaving it: the stage edits the
// clip's own frames, the edit buffer follows with the offset between the
// timelines, and the context the bar shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "CommandsTestHost.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/SymbolContexts.h"
#include "model/MainFrameState.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;
using namespace editing;

namespace {

// A main movie whose first key frame shows a movie clip with a timeline of
// its own.
class SymbolContextsTest : public ::testing::Test {
protected:
    SymbolContextsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        platform::SetSystemClipboardText("");
        EXPECT_TRUE(m_Doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev"));
        for (ShapeByFrame* r : Main().m_KeyFrames.GetAt(0)->CurrentShapes())
            if (r && r->IsSprite() && r->GetShape()->GetMovieHolder())
                (r->IsButton() ? m_Button : m_Clip) = r;
    }
    ~SymbolContextsTest() override { SetDocumentHost(m_Previous); }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }
    int Count(const CZevMovie& movie, int frame)
    {
        int n = 0;
        for (ShapeByFrame* r : movie.m_KeyFrames.GetAt(frame)->CurrentShapes())
            n += r != nullptr;
        return n;
    }
    // Copies the main movie's drawn object (not a symbol) and leaves nothing
    // selected; null when there is none.
    ShapeByFrame* CopyTheDrawnObject()
    {
        ShapeByFrame* drawn = nullptr;
        for (ShapeByFrame* r : Main().m_KeyFrames.GetAt(0)->CurrentShapes())
            if (r && !r->IsSprite())
                drawn = r;
        if (!drawn)
            return nullptr;
        Main().m_KeyFrames.GetAt(0)->DeselectAll(1);
        drawn->Select();
        m_Commands.CopyObjects();
        Main().m_KeyFrames.GetAt(0)->DeselectAll(1);
        return drawn;
    }

    platform::ScopedMessageRecorder m_Messages;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    CommandsTestHost m_Host{m_Doc};
    CEditCommands m_Commands{m_Host};
    CSymbolContexts m_Contexts{m_Host};
    ShapeByFrame* m_Clip = nullptr;
    ShapeByFrame* m_Button = nullptr;
};

TEST_F(SymbolContextsTest, EnteringAClipEditsItsOwnTimelineAndLeavingReturns)
{
    ASSERT_NE(m_Clip, nullptr);
    CZevMovie* clipMovie = m_Clip->GetShape()->GetMovie();
    ASSERT_NE(clipMovie, nullptr);
    Main().m_KeyFrames.GetAt(0)->DeselectAll(1);
    m_Clip->Select();
    ASSERT_EQ(m_Contexts.SelectedMovieClip(), m_Clip->GetShape());
    std::string clipName;
    m_Clip->GetShape()->GetName(clipName);

    // A copy made in the main movie goes along, 304 left and 203 up.
    ShapeByFrame* other = CopyTheDrawnObject();
    ASSERT_NE(other, nullptr);
    CRect before;
    other->GetBoundingRect(before, CPoint(0, 0), 1.0f);
    m_Clip->Select();
    ASSERT_TRUE(m_Contexts.EnterMovieClipFrames(m_Clip->GetShape(), -1));
    EXPECT_EQ(&m_Doc.CurrentMovie(), clipMovie);
    const CEditingContext inside = m_Contexts.Context();
    EXPECT_EQ(inside.kind, CEditingContext::MovieClip);
    EXPECT_EQ(inside.path, (std::vector<std::string>{"Main movie", clipName}));
    EXPECT_EQ(m_Host.EditingState().m_CurrentFrame, 0);

    // A paste in there lands in the clip's timeline, which every instance shows.
    const int clipRecords = Count(*clipMovie, 0);
    ASSERT_EQ(clipMovie->GetBufferShapeCount(), 1);
    CRect carried;
    clipMovie->GetBufferShape(0)->GetBoundingRect(carried, CPoint(0, 0), 1.0f);
    EXPECT_EQ(carried.left, before.left - 304);
    EXPECT_EQ(carried.top, before.top - 203);
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    EXPECT_EQ(Count(*clipMovie, 0), clipRecords + 1);

    ASSERT_TRUE(m_Contexts.Leave());
    EXPECT_EQ(&m_Doc.CurrentMovie(), &Main());
    EXPECT_EQ(m_Contexts.Context().kind, CEditingContext::MainMovie);
    EXPECT_EQ(m_Contexts.Context().path, (std::vector<std::string>{"Main movie"}));
    EXPECT_EQ(m_Clip->GetShape()->GetMovie(), clipMovie);
    EXPECT_EQ(Count(*clipMovie, 0), clipRecords + 1);
    // Nothing above the main movie to leave to.
    EXPECT_FALSE(m_Contexts.Leave());
}

TEST_F(SymbolContextsTest, ButtonStatesShowUpOverAndDown)
{
    ASSERT_NE(m_Button, nullptr);
    CZevMovie* states = m_Button->GetShape()->GetMovie();
    Main().m_KeyFrames.GetAt(0)->DeselectAll(1);
    m_Button->Select();
    ASSERT_EQ(m_Contexts.SelectedButton(), m_Button->GetShape());
    // The file's button holds its Up state only: Over and Down come, empty.
    ASSERT_EQ(states->m_KeyFrames.GetSize(), 1);
    const std::size_t upRecords = states->m_KeyFrames.GetAt(0)->CurrentShapes().size();
    ASSERT_TRUE(m_Contexts.EnterButtonStates(m_Button->GetShape(), 1));
    EXPECT_EQ(&m_Doc.CurrentMovie(), states);
    ASSERT_EQ(states->m_KeyFrames.GetSize(), 3);
    EXPECT_EQ(states->m_KeyFrames.GetAt(0)->CurrentShapes().size(), upRecords);
    EXPECT_TRUE(states->m_KeyFrames.GetAt(1)->CurrentShapes().empty());
    EXPECT_TRUE(states->m_KeyFrames.GetAt(2)->CurrentShapes().empty());
    CEditingContext context = m_Contexts.Context();
    EXPECT_EQ(context.kind, CEditingContext::ButtonStates);
    EXPECT_EQ(context.buttonState, 1);
    EXPECT_EQ(m_Host.EditingState().m_CurrentFrame, 1);
    EXPECT_EQ(context.path.size(), 2u);
    // No button inside a button's states.
    EXPECT_FALSE(m_Contexts.EnterButtonStates(m_Button->GetShape(), 0));
    ASSERT_TRUE(m_Contexts.Leave());
    EXPECT_EQ(&m_Doc.CurrentMovie(), &Main());

    // Saved and opened again, the button keeps its three states.
    const fs::path saved = fs::temp_directory_path() / ("button-states-" + std::to_string(::getpid()) + ".zev");
    ASSERT_EQ(m_Doc.OnSaveDocument(saved), 1);
    CZevDoc reopened;
    reopened.m_ComponentsLoaded = 1;
    SetDocumentHost(&reopened);
    ASSERT_TRUE(reopened.OnOpenDocument(saved));
    const CZevMovie* again = nullptr;
    for (ShapeByFrame* r : reopened.GetMovie()->m_KeyFrames.GetAt(0)->CurrentShapes())
        if (r && r->IsButton() && r->GetShape()->GetMovieHolder())
            again = r->GetShape()->GetMovie();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_KeyFrames.GetSize(), 3);
    EXPECT_EQ(again->m_KeyFrames.GetAt(0)->CurrentShapes().size(), upRecords);
    SetDocumentHost(&m_Doc);
    fs::remove(saved);
}

// Each step in or out, the view the stage shows afterwards: entering starts
// at the home place (a clip entered from a clip keeps the zoom), leaving
// gives back the view the timeline had, except in a button's states, which
// start afresh whichever way they are reached.
TEST_F(SymbolContextsTest, TheViewIsKeptForTheTimelineLeftAndGivenBackOnReturn)
{
    ASSERT_NE(m_Clip, nullptr);
    ASSERT_NE(m_Button, nullptr);
    const CStageViewState home;
    const CStageViewState mainView{2.0f, 40, 30, 5, 6};
    const CStageViewState clipView{3.0f, 7, 8, 0, 0};
    const CStageViewState innerView{0.5f, 1, 2, 3, 4};
    const CStageViewState stateView{4.0f, 9, 9, 9, 9};
    m_Host.m_View = mainView;
    const struct {
        const char* step;
        std::function<bool()> run;
        CStageViewState shownAfter;
        CStageViewState setAfter;
    } steps[] = {
        {"into the button", [&] { return m_Contexts.EnterButtonStates(m_Button->GetShape(), 0); }, home, stateView},
        {"back to the main movie", [&] { return m_Contexts.Leave(); }, mainView, mainView},
        {"into the clip", [&] { return m_Contexts.EnterMovieClipFrames(m_Clip->GetShape(), -1); }, home, clipView},
        {"into a new clip inside it", [&] { return m_Contexts.AddMovieClip() != nullptr; },
         CStageViewState{3.0f, 0, 0, 0, 0}, innerView},
        {"back to the clip", [&] { return m_Contexts.Leave(); }, clipView, clipView},
        {"back to the main movie again", [&] { return m_Contexts.Leave(); }, mainView, mainView},
        {"into the button again", [&] { return m_Contexts.EnterButtonStates(m_Button->GetShape(), 0); }, home,
         stateView},
        {"into a new clip in its Up state", [&] { return m_Contexts.AddMovieClip() != nullptr; }, home, innerView},
        {"back to the state", [&] { return m_Contexts.Leave(); }, home, stateView},
        {"out of the button", [&] { return m_Contexts.Leave(); }, mainView, mainView},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_TRUE(s.run());
        EXPECT_EQ(m_Host.m_View.zoom, s.shownAfter.zoom);
        EXPECT_EQ(m_Host.m_View, s.shownAfter);
        m_Host.m_View = s.setAfter;
    }
    EXPECT_EQ(&m_Doc.CurrentMovie(), &Main());
}

// The clip's own timeline cannot hold the clip: a copy of it stays behind,
// and the buffer is empty in there and after coming back.
TEST_F(SymbolContextsTest, ACopyOfTheClipEnteredIsNotCarriedIntoIt)
{
    ASSERT_NE(m_Clip, nullptr);
    Main().m_KeyFrames.GetAt(0)->DeselectAll(1);
    m_Clip->Select();
    m_Commands.CopyObjects();
    ASSERT_EQ(Main().GetBufferShapeCount(), 1);
    ASSERT_TRUE(m_Contexts.EnterMovieClipFrames(m_Clip->GetShape(), -1));
    EXPECT_EQ(m_Doc.CurrentMovie().GetBufferShapeCount(), 0);
    ASSERT_TRUE(m_Contexts.Leave());
    EXPECT_EQ(Main().GetBufferShapeCount(), 0);
}

// The timeline the stage comes to shows nothing selected, and the
// selection-needing commands know it.
TEST_F(SymbolContextsTest, NothingIsSelectedInTheTimelineComeTo)
{
    ASSERT_NE(m_Clip, nullptr);
    for (const bool entering : {true, false}) {
        SCOPED_TRACE(entering ? "entering" : "leaving");
        if (entering) {
            Main().m_KeyFrames.GetAt(0)->DeselectAll(1);
            m_Clip->Select();
        } else {
            m_Doc.CurrentMovie().m_KeyFrames.GetAt(0)->CurrentShapes().at(0)->Select();
        }
        m_Host.EditingState().m_bShapesSelected = 1;
        ASSERT_TRUE(entering ? m_Contexts.EnterMovieClipFrames(m_Clip->GetShape(), -1) : m_Contexts.Leave());
        EXPECT_EQ(m_Host.EditingState().m_bShapesSelected, 0);
        for (ShapeByFrame* r : m_Doc.CurrentMovie().m_KeyFrames.GetAt(0)->CurrentShapes())
            EXPECT_FALSE(r && r->IsSelected());
    }
}

TEST_F(SymbolContextsTest, NothingHappensWhilePlayingOrWithoutAClip)
{
    ASSERT_NE(m_Clip, nullptr);
    EXPECT_FALSE(m_Contexts.EnterMovieClipFrames(nullptr, -1));
    m_Host.m_Playing = true;
    EXPECT_FALSE(m_Contexts.EnterMovieClipFrames(m_Clip->GetShape(), -1));
    EXPECT_EQ(&m_Doc.CurrentMovie(), &Main());
    EXPECT_EQ(m_Host.m_Switches, 0);
}

}  // namespace

// A button's state plays no effects: an object copied from the main movie
// and pasted there comes without them; what was carried keeps them.
TEST_F(SymbolContextsTest, AnObjectPastedIntoAButtonStateComesWithoutItsEffects)
{
    ASSERT_NE(m_Button, nullptr);
    ASSERT_NE(CopyTheDrawnObject(), nullptr);
    ASSERT_TRUE(m_Contexts.EnterButtonStates(m_Button->GetShape(), 0));
    ASSERT_EQ(m_Doc.CurrentMovie().GetBufferShapeCount(), 1);
    CShapeParent& carried = *m_Doc.CurrentMovie().GetBufferShape(0)->GetShape();
    carried.AddTransition(new CFadeIn);
    carried.AddSpinRotateEffect(new CRotateEffect);
    carried.SetShadow(true);
    carried.SetBlendMode(5);
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    const ShapeByFrame* pasted = nullptr;
    for (ShapeByFrame* r : m_Doc.CurrentMovie().m_KeyFrames.GetAt(0)->CurrentShapes())
        if (r && r->IsSelected())
            pasted = r;
    ASSERT_NE(pasted, nullptr);
    const CShapeParent& d = *pasted->GetShape();
    EXPECT_NE(&d, &carried);
    EXPECT_EQ(d.GetTransitionCount() + d.GetSpinRotateEffectCount(), 0);
    EXPECT_FALSE(d.HasShadow());
    EXPECT_EQ(d.GetBlendMode(), 1);
    EXPECT_EQ(carried.GetTransitionCount() + carried.GetSpinRotateEffectCount(), 2);
    EXPECT_TRUE(carried.HasShadow());
}
