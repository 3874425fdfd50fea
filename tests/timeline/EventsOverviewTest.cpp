// The Actions and Sounds Overview's rows: labels and starts per key frame
// (numbered per scene when there are scenes), the duration cell, and the
// icon cells of sounds and actions; then the dialog run modally: a double
// click on an icon opens the frame's events (or the button's), the "..."
// button its duration.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "document/ZevDoc.h"
#include "eventsoverview.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/ButtonEvents.h"
#include "timeline/EventsOverview.h"
#include "timeline/EventsOverviewDlg.h"
#include "timeline/FrameEvents.h"
#include "timeline/FrameSoundPage.h"
#include "render/surface/DibSurface.h"
#include "ui/Paint.h"

using namespace platform;

namespace {

// Checks the rows that BuildEventRows and RebuildEventCodes derive from a document, then drives
// the modal overview dialog. Each test starts from the same loaded movie of four key frames. The
// dialog tests queue their scripts on a DialogDriver before DoModal, because DoModal returns only
// once a script has closed the window. Checks inside a script see the live dialog; those after
// DoModal see what it left in the document.
class EventsOverviewTest : public testing::Test {
protected:
    EventsOverviewTest()
    {
        // The document becomes the host before it is opened; the destructor takes it away again
        // while doc still exists.
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        const auto path = std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev";
        // EXPECT rather than ASSERT: an ASSERT returns from its function, which a constructor does
        // not allow.
        EXPECT_EQ(doc.OnOpenDocument(path), 1) << messages.LastText();
    }
    ~EventsOverviewTest() override
    {
        // Members are destroyed after this body, so the windows go while the document and the
        // frame state still exist.
        ResetWindowLayer();
        SetDocumentHost(nullptr);
    }

    // Puts a new sound in the movie's list and on the key frame, and returns it. The length is set
    // by hand, so that no file of that name has to be measured.
    CSwfSound* Sound(int keyFrame, float seconds, int loops = 0)
    {
        auto* sound = new CSwfSound("s.wav");
        sound->m_fDuration = seconds;
        doc.CurrentMovie().m_Sounds.Add(sound);
        doc.CurrentMovie().GetKeyFrame(keyFrame)->AddSound(sound);
        doc.CurrentMovie().GetKeyFrame(keyFrame)->SetSoundLoops(loops);
        return sound;
    }

    // Destroyed in reverse order: the document first, the recorder last, so that a message raised
    // while the document goes would still be recorded.
    ScopedMessageRecorder messages;
    CScopedMainFrameState state;
    CZevDoc doc;
};

TEST_F(EventsOverviewTest, RowsCarryLabelStartAndDuration)
{
    CZevMovie& movie = doc.CurrentMovie();
    ASSERT_EQ(movie.GetKeyFrameCount(), 4);
    doc.m_FrameRate = 4;
    // A key frame lasts its tweens plus one frame. At 4 frames per second 3, 1 and 0 tweens last
    // 1.0, 0.5 and 0.25 s, so the rows start at 0, 1.0, 1.5 and 1.75 s, the last shown rounded as
    // 1.8.
    const int tweens[] = {3, 1, 0, 6};
    for (int k = 0; k < 4; ++k)
        movie.GetKeyFrame(k)->SetTweensRaw(tweens[k]);
    movie.GetKeyFrame(1)->SetName("Intro");
    // Unit 1 shows the duration in seconds: (6 + 1) / 4 = 1.750.
    movie.GetKeyFrame(3)->SetTweenUnit(1);
    state.m_CurrentFrame = 2;
    // -1 is no row, so the 2 checked below must have been written by BuildEventRows.
    int selected = -1;
    const std::vector<EventRow> rows = BuildEventRows(doc, selected);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(selected, 2) << "the current key frame's row";
    std::vector<std::string> labels, starts, durations;
    for (const EventRow& row : rows) {
        labels.push_back(row.label);
        starts.push_back(row.start);
        durations.push_back(EventDurationText(*row.keyFrame, doc.m_FrameRate));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "Intro", "3", "4"}));
    EXPECT_EQ(starts, (std::vector<std::string>{"  0.0", "  1.0", "  1.5", "  1.8"}));
    EXPECT_EQ(durations, (std::vector<std::string>{"3 tweens", "1 tweens", "0 tweens", "1.750 sec"}));

    // Without a frame rate every start is 0.
    doc.m_FrameRate = 0;
    EXPECT_EQ(BuildEventRows(doc, selected)[3].start, "  0.0");
}

TEST_F(EventsOverviewTest, SeveralScenesNumberTheirOwnKeyFrames)
{
    doc.GetScene(0)->SetName("Intro");
    // Two scenes of two key frames share the movie's four. The second scene counts from 1 again,
    // and just the first row of a scene carries its name.
    doc.GetScene(0)->SetFrameCount(2);
    auto* second = new CScene("Main");
    second->SetFrameCount(2);
    doc.AddScene(second);
    int selected = -1;
    std::vector<std::string> labels;
    for (const EventRow& row : BuildEventRows(doc, selected))
        labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"1 [Intro]", "2", "1 [Main]", "2"}));
}

TEST_F(EventsOverviewTest, SoundsSpanTheirRowsAndActionsTakeFreeCells)
{
    CZevMovie& movie = doc.CurrentMovie();
    // The loaded movie has four key frames; the cases below need rows 0 to 5.
    while (movie.GetKeyFrameCount() < 6)
        movie.AppendNewKeyFrame();
    doc.m_FrameRate = 4;  // a row of one frame lasts 0.25 s
    // Without tweens a key frame is a single frame, so every row has the same length and a sound's
    // span can be counted in rows.
    for (int k = 0; k < 6; ++k)
        movie.GetKeyFrame(k)->SetTweensRaw(0);
    // Half a second from row 0: it still marks row 2, which starts just as it ends.
    Sound(0, 0.5f);
    // From row 1, twice a quarter: the next free column; the Stop Sounds of row 4 ends it.
    Sound(1, 0.25f, 2);
    // Ten seconds from row 3: ended by the Stop Sounds at once.
    Sound(3, 10.0f);
    movie.GetKeyFrame(4)->AddAction(new CStopSounds);
    // Eight stops after a sound: the last one takes the first cell over.
    for (int i = 0; i < 8; ++i)
        movie.GetKeyFrame(0)->AddAction(new CStopMovie);
    // Go to: back or forward by key frame index, or by the previous and next flags.
    movie.GetKeyFrame(5)->AddAction(new CGoToFrame(true, true, false, false, 2));
    // Target 5 is not below this row's own index 5, so it counts as forward, while target 2 above
    // is a jump back.
    movie.GetKeyFrame(5)->AddAction(new CGoToFrame(true, true, false, false, 5));
    // The flags outrank the index: 0 with the next flag is still a jump forward, and 9 with the
    // previous flag below still one back.
    movie.GetKeyFrame(5)->AddAction(new CGoToFrame(true, false, false, true, 0));
    movie.GetKeyFrame(5)->AddAction(new CGoToFrame(true, false, true, false, 9));
    int selected = -1;
    std::vector<EventRow> rows = BuildEventRows(doc, selected);
    // The codes are a pass of their own over finished rows, which is why the same rows can be
    // coded again after a change below.
    RebuildEventCodes(doc, rows);
    using Cells = std::array<int, EventRow::kFrameCells>;
    std::vector<Cells> cells;
    for (const EventRow& row : rows)
        cells.push_back(row.frameEvents);
    // Code 1 starts a sound and 2 carries it on; 4 is a Stop Movie, 7 a Stop Sounds, 11 a jump
    // back and 12 a jump forward. In row 3 the ten-second sound starts in column 0, free again
    // after row 2, while the sound of row 1, 2 x 0.25 s long, still marks column 1 because row 3
    // starts just as it ends.
    EXPECT_EQ(cells, (std::vector<Cells>{
                         {4, 4, 4, 4, 4, 4, 4, 4},
                         {2, 1, 0, 0, 0, 0, 0, 0},
                         {2, 2, 0, 0, 0, 0, 0, 0},
                         {1, 2, 0, 0, 0, 0, 0, 0},
                         {7, 0, 0, 0, 0, 0, 0, 0},
                         {11, 12, 12, 11, 0, 0, 0, 0},
                     }));
    // A key frame that starts a sound and stops sounds shows no sound at all:
    // neither its own nor the one from row 1 that would still cover it.
    movie.GetKeyFrame(3)->AddAction(new CStopSounds);
    // The earlier codes 1 and 2 of row 3 must be cleared, not just written over where a new icon
    // falls.
    RebuildEventCodes(doc, rows);
    EXPECT_EQ(rows[3].frameEvents, (Cells{7, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(EventsOverviewTest, DoubleClickOnAnIconOpensTheFramesEventsAndTheButtonItsDuration)
{
    CZevMovie& movie = doc.CurrentMovie();
    movie.GetKeyFrame(1)->AddAction(new CStopMovie);
    // No tweens at first, so that the 5 typed in the duration dialog is a change.
    movie.GetKeyFrame(1)->SetTweensRaw(0);
    EventsOverviewContext context;
    context.doc = &doc;
    context.frame = &state;
    // A key frame other than the one clicked, to show that the current frame is put back after the
    // row's events were open.
    state.m_CurrentFrame = 3;
    int scoreRefreshes = 0;
    context.refreshScore = [&] { ++scoreRefreshes; };
    DialogDriver driver;
    driver.ExpectDialog(IDD_EVENTS_OVERVIEW, [&](HWND dialog) {
        auto* overview = static_cast<CFrameSound*>(ui::CWnd::FromHandlePermanent(dialog));
        CEventListBox& list = overview->GetList();
        // The dialog opens with the current key frame's row selected.
        EXPECT_EQ(overview->GetSelectedRow(), 3);
        CDibSurface surface;
        ui::PaintWindow(dialog, surface);  // painting records the icons
        ASSERT_EQ(list.GetHitAreaCount(), 1) << "key frame 2's stop";
        const RECT icon = list.GetHitArea(0)->m_Rect;
        // Column 3 holds the frame's own events; the icon stands 2 pixels inside the cell.
        EXPECT_EQ(icon.left, list.GetCellRect(1, 3).left + 2);
        // Off the icon a double click opens nothing; on it the frame's events.
        list.OnDoubleClick(POINT{icon.right + 20, icon.top + 4});
        // Runs the frame events script queued below before it returns, so the checks that follow
        // see the added Play Movie.
        list.OnDoubleClick(POINT{icon.left + 4, icon.top + 4});
        EXPECT_EQ(overview->GetSelectedRow(), 1);
        EXPECT_EQ(overview->Rows()[1].frameEvents[0], 4) << "the rows follow the dialog's change";
        // Code 3 is the Play Movie, in the next free cell after the stop.
        EXPECT_EQ(overview->Rows()[1].frameEvents[1], 3);
        EXPECT_EQ(state.m_CurrentFrame, 3) << "the current frame comes back";
        // The selected row's "..." button: 5 tweens.
        ui::PaintWindow(dialog, surface);
        EXPECT_TRUE(list.DurationButtonShown());
        // The button belongs to the list, so its click is sent there and not to the dialog; the
        // duration script runs inside this call.
        SendMessage(list.m_hWnd, WM_COMMAND, MAKEWPARAM(CEventListBox::kDurationButtonId, BN_CLICKED), 0);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // The frame's events: a Play Movie added, then closed.
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND events) {
        auto* dialog = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(events));
        ASSERT_NE(dialog->GetActionsPage(), nullptr);
        dialog->GetActionsPage()->AddNewAction(new CPlayMovie);
        SendMessage(events, WM_CLOSE);
    });
    driver.ExpectDialog(IDD_FRAME_DURATION, [&](HWND duration) {
        SetWindowText(GetDlgItem(duration, IDC_FRAME_DURATION_VALUE), "5");
        SendMessage(duration, WM_COMMAND, IDOK, 0);
    });
    // None of the scripts uses the context itself, so it can be moved into the dialog after they
    // are queued.
    CFrameSound dialog(std::move(context));
    dialog.DoModal();
    // The text after the check is evaluated just when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_TRUE(dialog.Changed());
    EXPECT_EQ(movie.GetKeyFrame(1)->GetActionCount(), 2);
    EXPECT_EQ(movie.GetKeyFrame(1)->GetTweens(), 5);
    EXPECT_GE(scoreRefreshes, 1);
}

// Over an icon that a double click opens the pointer is the event cursor;
// elsewhere the arrow.
TEST_F(EventsOverviewTest, ThePointerOverAnIconIsTheEventCursor)
{
    doc.CurrentMovie().GetKeyFrame(1)->AddAction(new CStopMovie);
    EventsOverviewContext context;
    context.doc = &doc;
    context.frame = &state;
    std::vector<int> cursors;
    DialogDriver driver;
    driver.ExpectDialog(IDD_EVENTS_OVERVIEW, [&](HWND dialog) {
        CEventListBox& list = static_cast<CFrameSound*>(ui::CWnd::FromHandlePermanent(dialog))->GetList();
        CDibSurface surface;
        ui::PaintWindow(dialog, surface);
        ASSERT_EQ(list.GetHitAreaCount(), 1);
        const RECT icon = list.GetHitArea(0)->m_Rect;
        // First a point on the icon, then one 20 pixels to the right of it.
        for (const POINT at : {POINT{icon.left + 4, icon.top + 4}, POINT{icon.right + 20, icon.top + 4}}) {
            SendMessage(list.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
            // WM_SETCURSOR carries a hit code but no position, so the mouse move before it is what
            // tells the list where the pointer is.
            SendMessage(list.m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(list.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            cursors.push_back(GetCursorResourceId(GetCursor()));
        }
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    CFrameSound dialog(std::move(context));
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(cursors, (std::vector<int>{4366, 32512}));
}

TEST_F(EventsOverviewTest, DoubleClickOnAButtonsIconOpensItsActionsAndSounds)
{
    // Key frame 3's only object becomes a button with one action.
    CZevMovie& movie = doc.CurrentMovie();
    auto* button = new CShapeSymbol("B1");
    movie.AddShapeParent(button);
    ASSERT_TRUE(button->AddAction(new CBtnStopMovie));
    ASSERT_EQ(movie.GetKeyFrame(2)->CurrentShapes().size(), 1u);
    // The placed object stays where it is and shows the button from now on. The action belongs to
    // the symbol, yet its icon appears in the row of the key frame that shows it.
    movie.GetKeyFrame(2)->CurrentShapes().front()->m_Shape = button;
    EventsOverviewContext context;
    context.doc = &doc;
    context.frame = &state;
    int scoreRefreshes = 0;
    context.refreshScore = [&] { ++scoreRefreshes; };
    // -1 tells a script that never got to the second painting from the expected 0.
    int hitAreasAfter = -1;
    DialogDriver driver;
    driver.ExpectDialog(IDD_EVENTS_OVERVIEW, [&](HWND dialog) {
        auto* overview = static_cast<CFrameSound*>(ui::CWnd::FromHandlePermanent(dialog));
        CEventListBox& list = overview->GetList();
        CDibSurface surface;
        ui::PaintWindow(dialog, surface);
        ASSERT_EQ(list.GetHitAreaCount(), 1);
        // The hit area names the button, and that decides which dialog the double click opens.
        ASSERT_EQ(list.GetHitArea(0)->m_pButton, button);
        const RECT icon = list.GetHitArea(0)->m_Rect;
        EXPECT_EQ(icon.left, list.GetCellRect(2, 4).left + 2) << "in key frame 3's button column";
        // Returns after the button's script has deleted the action and closed its dialog.
        list.OnDoubleClick(POINT{icon.left + 4, icon.top + 4});
        EXPECT_EQ(overview->GetSelectedRow(), 2);
        // Hit areas are recorded by painting, so they are counted after a fresh one.
        ui::PaintWindow(dialog, surface);
        hitAreasAfter = list.GetHitAreaCount();
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // The button's dialog: its one action deleted.
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [&](HWND events) {
        EXPECT_EQ(GetWindowText(events), "Button Actions and Sounds");
        auto* dialog = static_cast<CButtonEvents*>(ui::CWnd::FromHandlePermanent(events));
        ASSERT_NE(dialog->GetActionsPage(), nullptr);
        dialog->GetActionsPage()->OnDeleteAction();
        SendMessage(events, WM_CLOSE);
    });
    CFrameSound dialog(std::move(context));
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(button->GetActionCount(), 0);
    EXPECT_EQ(hitAreasAfter, 0) << "the rows follow the button's change";
    EXPECT_TRUE(dialog.Changed());
    EXPECT_GE(scoreRefreshes, 1);
}

// "+ event", Start Sound and a double click act on the selected row's key
// frame, not the current one: each is one step Ctrl+Z in the current key
// frame takes back to the saved bytes of before, and Ctrl+Y makes again.
TEST_F(EventsOverviewTest, ARowsEventsChangedAreOneUndoStepOfTheCurrentKeyFrame)
{
    // The command id of the menu entry that adds a Stop Movie.
    constexpr unsigned kStopMovie = 32955;
    const std::string tone = (std::filesystem::path(PELLWICK_TEST_DATA) / "publish" / "player" / "tone.mp3").string();
    CZevMovie& movie = doc.CurrentMovie();
    EventsOverviewContext context;
    context.doc = &doc;
    context.frame = &state;
    state.m_CurrentFrame = 3;
    // The whole document as text. Comparing it shows a change anywhere, not just in the key frame
    // under test.
    const auto saved = [&] {
        std::string text;
        EXPECT_TRUE(doc.WriteRecoveryText(text));
        return text;
    };
    struct Case {
        const char* name;
        std::function<void(CFrameSound&)> run;
    };
    // The cases run in this order on one document. The Redo at the end of each leaves its change
    // in place, and the third edits the Stop Movie that the first one added.
    const Case cases[] = {
        {"+ event > Stop Movie", [](CFrameSound& overview) { overview.AddEvent(kStopMovie); }},
        {"+ event > Start Sound", [](CFrameSound& overview) { overview.OnStartSound(); }},
        {"the Stop Movie edited",
         [](CFrameSound& overview) {
             CDibSurface surface;
             ui::PaintWindow(overview.m_hWnd, surface);
             CEventListBox& list = overview.GetList();
             ASSERT_GE(list.GetHitAreaCount(), 1);
             // The row holds a sound as well by now, so the icon recorded last is taken.
             const RECT icon = list.GetHitArea(list.GetHitAreaCount() - 1)->m_Rect;
             list.OnDoubleClick(POINT{icon.left + 4, icon.top + 4});
         }},
    };
    DialogDriver driver;
    driver.ExpectDialog(IDD_EVENTS_OVERVIEW, [&](HWND dialog) {
        auto* overview = static_cast<CFrameSound*>(ui::CWnd::FromHandlePermanent(dialog));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Row 1 is chosen anew for each case while key frame 3 stays current, so the undo is
            // asked of a key frame other than the changed one.
            overview->SetSelectedRow(1);
            const std::string before = saved();
            c.run(*overview);
            const std::string after = saved();
            EXPECT_NE(after, before) << "nothing changed";
            EXPECT_EQ(state.m_CurrentFrame, 3);
            movie.Undo(state.m_CurrentFrame);
            EXPECT_EQ(saved(), before) << "Ctrl+Z";
            movie.Redo(state.m_CurrentFrame);
            EXPECT_EQ(saved(), after) << "Ctrl+Y";
        }
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    driver.ExpectDialog(IDD_FRAME_SOUND_DLG, [&](HWND sound) {
        auto* page = static_cast<CFrameSoundDlg*>(ui::CWnd::FromHandlePermanent(sound));
        EXPECT_TRUE(page->SelectSound(tone));
        // Cancel closes the dialog but does not give the sound back: the case still expects a
        // changed document.
        SendMessage(sound, WM_COMMAND, IDCANCEL, 0);
    });
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND events) {
        auto* dialog = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(events));
        ASSERT_NE(dialog->GetActionsPage(), nullptr);
        dialog->GetActionsPage()->AddNewAction(new CPlayMovie);
        SendMessage(events, WM_CLOSE);
    });
    CFrameSound dialog(std::move(context));
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    CVKeyFrame* key = movie.GetKeyFrame(1);
    // The Stop Movie of the first case and the Play Movie added by the third; the Redo after each
    // has kept them.
    EXPECT_EQ(key->GetActionCount(), 2);
    EXPECT_EQ(key->GetSoundCount(), 1);
}

TEST_F(EventsOverviewTest, ItsButtonsCarryToolTips)
{
    EventsOverviewContext context;
    context.doc = &doc;
    context.frame = &state;
    DialogDriver driver;
    driver.ExpectDialog(IDD_EVENTS_OVERVIEW, [&](HWND dialog) {
        // The tips are looked up by the control's window, so they are read while the dialog is
        // open.
        const auto& tips = static_cast<CFrameSound*>(ui::CWnd::FromHandlePermanent(dialog))->ToolTips();
        EXPECT_EQ(tips.GetText(GetDlgItem(dialog, IDC_EVENTS_ADD)), "Add Action or Sound");
        EXPECT_EQ(tips.GetText(GetDlgItem(dialog, IDC_EVENTS_HELP)), "Help");
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    CFrameSound(std::move(context)).DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// A frame group before the first key frame takes no frames: a Stop Movie on
// the first row is in the movie's first frame and gets both warnings.
TEST_F(EventsOverviewTest, StopMovieOnTheFirstRowWarnsBehindAFrameGroup)
{
    constexpr unsigned kStopMovie = 32955;
    CZevMovie& movie = doc.CurrentMovie();
    // The group takes index 0 and pushes the first real key frame to index 1, which is still the
    // overview's row 0.
    auto* group = new CFrameGroup;
    movie.InsertKeyFrameBefore(0, group);
    movie.GetKeyFrame(1)->SetGroup(group);
    EventsOverviewContext context;
    context.doc = &doc;
    context.frame = &state;
    context.style = kStyleHtml5KeyFrames;
    state.m_CurrentFrame = 1;
    DialogDriver driver;
    driver.ExpectDialog(IDD_EVENTS_OVERVIEW, [&](HWND dialog) {
        auto* overview = static_cast<CFrameSound*>(ui::CWnd::FromHandlePermanent(dialog));
        overview->SetSelectedRow(0);
        // Raises both messages queued below. They are warnings: each is answered with OK, and the
        // action is added all the same.
        overview->AddEvent(kStopMovie);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    driver.ExpectMessage("This stop movie action is scheduled for less than 6 tweens from the start of the movie. That "
                         "might prove unreliable. Increase the number of tweens between this frame and the start of "
                         "the movie.",
                         IDOK);
    driver.ExpectMessage("It is unreliable to put a stop movie action in the first frame. ", IDOK);
    CFrameSound dialog(std::move(context));
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(movie.GetKeyFrame(1)->GetActionCount(), 1);
}

}  // namespace
