/*
 * Drives one CZevDoc that the fixture installs as the document host and fills through
 * OnNewDocument, then checks what its calls do to the movies, key frames, buffer lists and export
 * lists behind it. Small subclasses of the model's movie and shape types, and two sinks, record
 * what the document hands them and return fixed answers, so that both directions of a call can be
 * checked. Several tests put stack objects or changed flags into the document; these have to be
 * taken out or put back before the test body ends, because the fixture's document outlives the
 * body's locals.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "document/ZevDoc.h"
#include "model/easing/EasingEqn.h"
#include "model/effect/Effect.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace {

// A movie whose loading and merging only record their arguments.
struct LoadingMovie : CZevMovie {
    // None of these members is marked override: the test names LoadingMovie as the template
    // argument of the document's calls to get at them. The fixed answer 7 shows that the document
    // passes the movie's result back.
    int LoadFromFile(const std::string& path, int a, int b, int c, int d, int e, int f)
    {
        m_Path = path;
        m_Flags = {a, b, c, d, e, f};
        return 7;
    }
    void PrepareInsertedFrames() { ++m_Prepared; }
    void MergeDuplicateFonts() { m_Merged += "f"; }
    void MergeDuplicateSounds() { m_Merged += "s"; }
    void MergeDuplicateBitmaps() { m_Merged += "b"; }
    // Each merge call appends one letter, so a single string shows which calls came, how often and
    // in what order.
    std::string m_Merged;
    // The flag is part of the answer, so a flag of 1 must come back as 101; this checks the
    // argument and the result at once.
    int MergeInsertedFrames(int flag) { return flag + 100; }
    std::string m_Path;
    std::vector<int> m_Flags;
    int m_Prepared = 0;
};

// A definition with a nested timeline.
struct Clip : ShapeWV {
    explicit Clip(CZevMovie* movie) : m_Movie(movie) {}
    CZevMovie* GetMovie() const override { return m_Movie; }
    bool IsSymbolKind() const override { return true; }
    // Not owned: nothing here deletes it. The tests point it at a movie on their stack or at the
    // document's own movie.
    CZevMovie* m_Movie;
};

// Has no timeline of its own, so a walk over the movie tree meets it as an end point.
struct Button : ShapeWV {
    bool IsButton() const override { return true; }
};

// Keeps the last path and id it was given and answers with m_Answer, which a test can turn to
// false to play a failed write.
struct Sink : CSwfBitmapSink {
    bool WriteBitmapFile(const fs::path& path, int id) override
    {
        m_Path = path;
        m_Id = id;
        return m_Answer;
    }
    fs::path m_Path;
    // Stays at -1 until a write arrives, so a test can tell that the sink was not called.
    int m_Id = -1;
    bool m_Answer = true;
};

// The order of the members matters here: the message recorder and the frame state are built before
// the document and outlive it, and m_Previous comes last, so the document is complete before its
// address is registered as host.
class DocumentForwarders : public ::testing::Test {
protected:
    DocumentForwarders() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        // An EXPECT, since a constructor cannot use gtest's fatal assertions. If it fails, the
        // last recorded message is printed and the test body still runs.
        EXPECT_EQ(m_Doc.OnNewDocument(), 1) << m_Messages.LastText();
    }
    // The old host is put back in the destructor's body, before m_Doc itself is destroyed, so the
    // host pointer does not outlive the document.
    ~DocumentForwarders() override { SetDocumentHost(m_Previous); }
    CZevMovie& Movie() { return *m_Doc.GetMovie(); }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

TEST_F(DocumentForwarders, LoadAndInsertForwardToTheCurrentMovie)
{
    LoadingMovie loading;
    // Kept so that the real movie can be put back at the end; otherwise the document would be left
    // with a pointer to a stack object, or with null.
    CZevMovie* main = m_Doc.m_CurrentMovie;
    m_Doc.m_CurrentMovie = &loading;
    EXPECT_EQ(m_Doc.LoadIntoCurrentMovie<LoadingMovie>("/x/a.zev", 1, 0, 1, 0), 7);
    EXPECT_EQ(loading.m_Path, "/x/a.zev");
    // Four flags go in and six arrive: 1, 0, 1, 0 becomes 1, 0, 1, 1, 1, 0, which holds two more
    // ones than the caller passed.
    EXPECT_EQ(loading.m_Flags, (std::vector<int>{1, 0, 1, 1, 1, 0}));
    m_Doc.PrepareInsertedFrames<LoadingMovie>();
    EXPECT_EQ(loading.m_Prepared, 1);
    EXPECT_EQ(m_Doc.MergeInsertedFrames<LoadingMovie>(1), 101);
    m_Doc.MergeDuplicateFonts<LoadingMovie>();
    m_Doc.MergeDuplicateSounds<LoadingMovie>();
    m_Doc.MergeDuplicateBitmaps<LoadingMovie>();
    EXPECT_EQ(loading.m_Merged, "fsb");
    // Without a current movie the call must throw rather than go through the null pointer.
    m_Doc.m_CurrentMovie = nullptr;
    EXPECT_THROW(m_Doc.CenterInsertedFrames(), std::invalid_argument);
    m_Doc.m_CurrentMovie = main;
}

TEST_F(DocumentForwarders, LoadedFramesMoveToAClipsCentre)
{
    auto* definition = new ShapeWV("S");
    Movie().AddShapeParent(definition);
    auto* frame = CVKeyFrame::CreateEmpty();
    auto* record = new ShapeWVByFrame;
    record->SetShape(definition);
    // A place away from zero, so that a shift can be told from a position that was simply set.
    record->m_X = 400.0f;
    frame->AddShape(record);
    Movie().AddOutputFrame(frame);
    m_Doc.CenterInsertedFrames();  // the main movie keeps the stage's place
    EXPECT_FLOAT_EQ(record->m_X, 400.0f);
    // The same call now moves the record, because the movie no longer counts as the main one: X
    // goes from 400 to 95.5, a shift of -304.5.
    Movie().m_IsMainMovie = 0;
    m_Doc.CenterInsertedFrames();
    EXPECT_FLOAT_EQ(record->m_X, 95.5f);
    EXPECT_FLOAT_EQ(record->m_Y, -203.0f);
    // Put back so that the document is torn down with its main movie marked as it was.
    Movie().m_IsMainMovie = 1;
}

TEST_F(DocumentForwarders, KeyFramesAndButtonsAreFoundThroughTheMovieTree)
{
    CZevMovie inner;
    CVKeyFrame* shared = CVKeyFrame::CreateEmpty();
    // The frame goes into the inner movie first and into the main movie later, so for a while two
    // lists hold the same pointer.
    inner.AddKeyFrame(shared);
    Movie().AddShapeParent(new Clip(&inner));
    // This clip points back at the movie that holds it, so a walk that followed it would go round
    // without end.
    Movie().AddShapeParent(new Clip(m_Doc.GetMovie()));  // a clip of its own movie is not a way down

    EXPECT_EQ(m_Doc.IsKeyFrameInAllMovies(shared), 0);  // the main movie lacks it
    // The walk reports through this reference. It starts at 1 and must still be 1 afterwards,
    // since the inner movie does hold the frame.
    int result = 1;
    m_Doc.IsKeyFrameInTree(&inner, result, shared);
    EXPECT_EQ(result, 1);
    Movie().AddKeyFrame(shared);
    EXPECT_EQ(m_Doc.IsKeyFrameInAllMovies(shared), 1);
    // Leaves the inner movie as the one holder of the frame before its contents are deleted below.
    Movie().RemoveKeyFrame(shared);

    EXPECT_FALSE(m_Doc.ContainsButtons(m_Doc.GetMovie()));
    // The button sits one level down, so the main movie can find it just by going through the
    // first clip's movie.
    inner.AddShapeParent(new Button);
    EXPECT_TRUE(m_Doc.ContainsButtons(m_Doc.GetMovie()));
    EXPECT_TRUE(m_Doc.ContainsButtons(&inner));
    // The inner movie ends with this body while the document lives on until the fixture goes, so
    // its frame and button are deleted here.
    inner.DeleteContents();
}

TEST_F(DocumentForwarders, FrameCommandsUndoRedoAndTheFrameEditTest)
{
    CVKeyFrame* first = m_Doc.GetKeyFrame(0);
    // A new frame lands right after its source and its index is returned: after frame 0 comes 1,
    // after frame 2 comes 3. Three additions to the one frame of a new document make four.
    EXPECT_EQ(m_Doc.AddBlankFrame(0, false), 1);
    EXPECT_EQ(m_Doc.AddCopyOfCurrentFrame(), 1);
    EXPECT_EQ(m_Doc.AddCopyOfFrame(2, false), 3);
    EXPECT_EQ(m_Doc.GetKeyFrameCount(), 4);

    EXPECT_EQ(m_Doc.CanUndoFrame(0), 0);
    // Records a step in the frame's own history; until then there is nothing to undo.
    first->BeginModification(0, "Draw", 0);
    EXPECT_EQ(m_Doc.CanUndoFrame(0), 1);
    EXPECT_TRUE(m_Doc.UndoFrame(0));
    std::string newest;
    // The undo is itself logged, as the newest entry of the audit trail.
    EXPECT_TRUE(m_Doc.m_AuditTrail.GetAction(m_Doc.m_AuditTrail.GetCount() - 1, newest));
    EXPECT_EQ(newest, "Undo");
    EXPECT_EQ(m_Doc.CanRedoFrame(0), 1);
    EXPECT_TRUE(m_Doc.RedoFrame(0));
    first->BeginModification(0, "Fill", 0);
    // Draw and Fill now stand in the history. Undoing to point 2 takes the frame back to index 0,
    // redoing to point 1 goes forward again, and a request to undo to point 0 is refused.
    EXPECT_TRUE(m_Doc.UndoToHistoryPoint(2));
    EXPECT_EQ(first->IndexOfCurrentModifiedFrame(), 0);
    EXPECT_TRUE(m_Doc.RedoToHistoryPoint(1));
    EXPECT_FALSE(m_Doc.UndoToHistoryPoint(0));

    EXPECT_EQ(m_Doc.CanUndoFrameEdit(), 0);  // nothing in the frame buffer
    CVKeyFrame* buffered = CVKeyFrame::CreateEmpty();
    m_Doc.AddBufferKeyFrame(buffered);
    // One buffered frame is enough to allow the undo. Creating bones or being in a button timeline
    // then forbids it, and each of these is switched on alone to show that it does so by itself.
    EXPECT_EQ(m_Doc.CanUndoFrameEdit(), 1);
    m_Frame.m_CreatingBones = 1;
    EXPECT_EQ(m_Doc.CanUndoFrameEdit(), 0);
    m_Frame.m_CreatingBones = 0;
    // This flag is what makes the document report a button timeline in the next check.
    Movie().m_ExportsInline = 1;
    EXPECT_EQ(m_Doc.IsButtonTimeline(), 1);
    EXPECT_EQ(m_Doc.CanUndoFrameEdit(), 0);
    Movie().m_ExportsInline = 0;
    // The buffer has to let go of the frame before the test deletes it, or it would keep a
    // dangling pointer.
    m_Doc.ClearBufferKeyFrames();
    delete buffered;
}

TEST_F(DocumentForwarders, BufferListsAndInstanceNames)
{
    auto* a = new ShapeWV("A");
    auto* b = new ShapeWV("B");
    // Adding returns the index of the new entry, so the same definition added twice gives 0 and
    // then 1, while a lookup gives the first place, 0.
    EXPECT_EQ(m_Doc.AddBufferShapeParent(a), 0);
    EXPECT_EQ(m_Doc.AddBufferShapeParent(a), 1);  // the buffer always appends
    EXPECT_EQ(m_Doc.AddBufferBonesParent(b), 0);
    // The mark on the definition tells which buffer list it was put into.
    EXPECT_EQ(a->m_ListMark, kListSelectedShapeParents);
    EXPECT_EQ(b->m_ListMark, kListSelectedBonesParents);
    EXPECT_EQ(m_Doc.GetBufferShapeParentCount(), 2);
    EXPECT_EQ(m_Doc.GetBufferBonesParentCount(), 1);
    EXPECT_EQ(m_Doc.IndexOfBufferShapeParent(a), 0);
    EXPECT_EQ(m_Doc.IndexOfBufferBonesParent(a), -1);
    EXPECT_EQ(m_Doc.IndexOfBufferCharGlyphParent(a), -1);
    EXPECT_EQ(m_Doc.IndexOfBufferSymbolGlyphParent(a), -1);
    CObject sound;
    // Placed in the selection list alone, so the buffer lookup finds it at 0 and the lookup among
    // the movie's sounds gives -1.
    Movie().m_SelectedSounds.AddRaw(&sound);
    EXPECT_EQ(m_Doc.IndexOfBufferSound(&sound), 0);
    EXPECT_EQ(m_Doc.IndexOfSound(&sound), -1);
    // The lists are emptied before their entries go: the sound is on the stack, and the two
    // drawings are deleted just below, one of them listed twice.
    Movie().m_SelectedSounds.RemoveAll();
    Movie().m_SelectedShapeParents.RemoveAll();
    Movie().m_SelectedBonesParents.RemoveAll();
    delete a;
    delete b;

    CZevMovie inner;
    auto* clip = new Clip(&inner);
    clip->SetName("hero");
    Movie().AddShapeParent(clip);
    EXPECT_FALSE(m_Doc.IsInstanceNameUsed("hero"));  // not placed
    auto* record = new ShapeWVByFrame;
    record->SetShape(clip);
    // The name counts from here on, once a key frame shows the clip. The comparison minds case, so
    // "Hero" stays unused.
    m_Doc.GetKeyFrame(0)->AddShape(record);
    EXPECT_TRUE(m_Doc.IsInstanceNameUsed("hero"));
    EXPECT_FALSE(m_Doc.IsInstanceNameUsed("Hero"));
    auto* plain = new ShapeWV("plain");
    Movie().AddShapeParent(plain);
    auto* other = new ShapeWVByFrame;
    other->SetShape(plain);
    m_Doc.GetKeyFrame(0)->AddShape(other);
    EXPECT_FALSE(m_Doc.IsInstanceNameUsed("plain"));  // a drawing carries no instance name

    // A twin: another definition of the same name that carries it. The one
    // asked about must be placed; its twin need not be.
    auto* twin = new CShapeSprite("hero");
    Movie().AddShapeParent(twin);
    auto* drawing = new ShapeWV("plain");
    Movie().AddShapeParent(drawing);
    // The two drawings called "plain" share a name as well, yet give no twin, and asking about
    // null answers false. The sprite has a twin by name but is not placed, so it gives false too.
    const struct {
        const CShapeParent* asked;
        bool twin;
    } twins[] = {{clip, true}, {twin, false}, {plain, false}, {nullptr, false}};
    for (const auto& c : twins)
        EXPECT_EQ(m_Doc.HasNameTwin(c.asked), c.twin) << (c.asked ? c.asked->Name() : "none");
}

// A button of the main movie whose states are exported by name.
TEST_F(DocumentForwarders, AButtonTimelineIsExportedByItsName)
{
    // Both a button and the holder of a timeline, which neither Clip nor Button is alone.
    struct StatesButton : Clip {
        using Clip::Clip;
        bool IsButton() const override { return true; }
    };
    CZevMovie states, loose;
    Movie().AddShapeParent(new StatesButton(&states));
    Movie().AddShapeParent(new Clip(&loose));
    const CZevMovie* main = &Movie();
    EXPECT_FALSE(m_Doc.IsButtonTimelineExported(main, &states));  // no linkage yet
    // Both timelines get a linkage name, so the later answers differ by the kind of the holder and
    // not by the name.
    states.SetLinkageOrClassName(m_Doc, "PlayButton");
    loose.SetLinkageOrClassName(m_Doc, "Loose");
    EXPECT_TRUE(m_Doc.IsButtonTimelineExported(main, &states));
    EXPECT_FALSE(m_Doc.IsButtonTimelineExported(main, &loose));  // a clip, not a button
    // The states movie does not hold the button it belongs to, so asking it about itself gives
    // false, as does a null movie.
    EXPECT_FALSE(m_Doc.IsButtonTimelineExported(&states, &states));
    EXPECT_FALSE(m_Doc.IsButtonTimelineExported(nullptr, &states));
}

TEST_F(DocumentForwarders, OnlyKindsAScriptNamesCountAsNameTwins)
{
    // Copies of a text, a group and a drawing made a symbol share their
    // names (a button's states copy them so); none is reached by name.
    for (int copy = 0; copy < 2; ++copy) {
        Movie().AddShapeParent(new CShapeText("T1"));
        Movie().AddShapeParent(new CShapeGroupParent("Group1"));
        Movie().AddShapeParent(new CShapeNonText("Shape1"));
    }
    Movie().AddShapeParent(new CShapeButton("btn1"));
    Movie().AddShapeParent(new CShapeSprite("mc1"));
    EXPECT_EQ(m_Doc.HasDuplicateInstanceNames(), 0);
    // A second text field of one name does, and so do two texts of one
    // name that 3D effects address.
    for (const bool effects : {false, true}) {
        // The cast gives the two arms of the conditional a common type; without it they would be
        // unrelated pointer types and would not compile.
        CShapeParent* a = effects ? static_cast<CShapeParent*>(new CShapeText("Ab")) : new CTextField("txt1");
        CShapeParent* b = effects ? static_cast<CShapeParent*>(new CShapeText("Ab")) : new CTextField("txt1");
        Movie().AddShapeParent(a);
        if (effects)
            a->Add3dEffect(new CEffect);
        EXPECT_EQ(m_Doc.HasDuplicateInstanceNames(), 0) << effects;
        Movie().AddShapeParent(b);
        // Two text fields clash as soon as the second one is added. Two texts still do not, since
        // so far just one of them has a 3D effect; they clash after the other gets its own.
        EXPECT_EQ(m_Doc.HasDuplicateInstanceNames(), effects ? 0 : 1);
        if (effects)
            b->Add3dEffect(new CEffect);
        EXPECT_EQ(m_Doc.HasDuplicateInstanceNames(), 1) << effects;
        if (!effects) {
            // The twins go again for the second round.
            Movie().RemoveShapeParent(b);
            // Removal from the movie comes first, so no list keeps the freed pointer. The first
            // field is renamed and stays, and the second round again starts without duplicates.
            delete b;
            a->SetName("txt2");
        }
    }
}

TEST_F(DocumentForwarders, CollectionsAndExportCounts)
{
    // Before the document makes its own, the program's standard equations.
    ASSERT_NE(m_Doc.FindEasingEqn(3), nullptr);
    EXPECT_EQ(m_Doc.FindEasingEqn(3)->m_Id, 3);
    CEasingEqn* eqn = CEasingEqn::Create(3).release();
    // From here the document has equations of its own, and a lookup of id 3 gives this very object
    // instead of the standard one. An id that is not found, such as 31, gives null.
    m_Doc.m_EasingEqns.Add(CEasingEqn::Create(2).release());
    m_Doc.m_EasingEqns.Add(eqn);
    EXPECT_EQ(m_Doc.FindEasingEqn(3), eqn);
    EXPECT_EQ(m_Doc.FindEasingEqn(31), nullptr);

    m_Doc.m_LabelFrames.AddRaw(new CObject);
    m_Doc.m_LabelFrames.AddRaw(new CObject);
    EXPECT_EQ(m_Doc.GetLabelFrameCount(), 2);
    auto* style = new CObject;
    m_Doc.m_MediaPlayerStyles.AddRaw(style);
    EXPECT_EQ(m_Doc.GetMediaPlayerStyleCount(), 1);
    EXPECT_EQ(m_Doc.GetMediaPlayerStyle<CObject>(0), style);
    // One style is held, so index 1 is past the end and throws instead of giving null.
    EXPECT_THROW(m_Doc.GetMediaPlayerStyle<CObject>(1), std::invalid_argument);
    m_Doc.m_ComponentSkinHtml5Parameters.AddRaw(new CObject);
    m_Doc.m_MotionScriptHtml5Parameters.AddRaw(new CObject);
    m_Doc.m_TransitionHtml5Parameters.AddRaw(new CObject);
    EXPECT_EQ(m_Doc.GetComponentSkinHtml5ParametersCount(), 1);
    m_Doc.DeleteComponentSkinHtml5Parameters();
    m_Doc.DeleteMotionScriptHtml5Parameters();
    m_Doc.DeleteTransitionHtml5Parameters();
    EXPECT_EQ(m_Doc.GetComponentSkinHtml5ParametersCount(), 0);
    EXPECT_EQ(m_Doc.m_TransitionHtml5Parameters.GetSize(), 0);

    CObject font, sound;
    // These entries live on the stack, so the two export lists are emptied again before the test
    // ends.
    m_Doc.m_ExportFonts.AddRaw(&font);
    m_Doc.m_ExportSounds.AddRaw(&sound);
    m_Doc.m_ExportSounds.AddRaw(&sound);
    m_Doc.m_UniqueSounds.AddRaw(new CObject);
    EXPECT_EQ(m_Doc.GetExportFontCount(), 1);
    // The same sound was added twice and counts twice: this list counts entries, not different
    // sounds.
    EXPECT_EQ(m_Doc.GetExportSoundCount(), 2);
    EXPECT_EQ(m_Doc.GetUniqueSoundCount(), 1);
    EXPECT_EQ(m_Doc.GetExportBitmapCount(), 0);
    EXPECT_EQ(m_Doc.GetUniqueFontCount(), 0);
    EXPECT_EQ(m_Doc.GetUniqueBitmapCount(), 0);
    m_Doc.m_ExportFonts.RemoveAll();
    m_Doc.m_ExportSounds.RemoveAll();
}

TEST_F(DocumentForwarders, TheTransitionsPictureComesFromTheBinFolder)
{
    const fs::path home = platform::TempFolder() / "transitions-home";
    fs::create_directories(home / "Bin");
    const char* previous = std::getenv("PELLWICK_HOME");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    const std::string saved = previous ? previous : "";
    setenv("PELLWICK_HOME", home.c_str(), 1);
    Sink sink;
    int ids = 41;
    EXPECT_EQ(m_Doc.WriteTransitionsBitmap(ids, sink), 0);
    EXPECT_EQ(m_Messages.LastText(), "can't find transitions.gif in Bin folder");
    // With no picture to write, no id is used up: the counter stays at 41 and the sink is not
    // called.
    EXPECT_EQ(ids, 41);
    EXPECT_EQ(sink.m_Id, -1);

    std::ofstream(home / "Bin" / "transitions.gif") << "GIF89a";
    EXPECT_EQ(m_Doc.WriteTransitionsBitmap(ids, sink), 1);
    // The counter is raised first and the new value used: 41 becomes 42, and the sink and the
    // document both get 42.
    EXPECT_EQ(ids, 42);
    EXPECT_EQ(m_Doc.m_TransitionsBitmapId, 42);
    EXPECT_EQ(sink.m_Id, 42);
    EXPECT_EQ(sink.m_Path, home / "Bin" / "transitions.gif");
    // The file is there this time, so the 0 comes from the sink's own refusal.
    sink.m_Answer = false;
    EXPECT_EQ(m_Doc.WriteTransitionsBitmap(ids, sink), 0);

    // Later tests share this process, so the variable is put back, or removed again if it was not
    // set; an empty value would not be the same as none.
    if (previous)
        setenv("PELLWICK_HOME", saved.c_str(), 1);
    else
        unsetenv("PELLWICK_HOME");
    fs::remove_all(home);
}

// A writer that looks at the clip it is given and numbers it.
struct SpriteSink : CSpriteExportSink {
    int ExportAsSprite(CZevMovie& movie, int a, int b, int c, int d) override
    {
        // What the test needs is copied here, during the call, because the clip is dropped once it
        // is written.
        m_Args = {a, b, c, d};
        m_Linkage = movie.m_Linkage;
        m_Component = movie.m_IsComponentTimeline;
        m_Main = movie.m_IsMainMovie;
        // The counts are checked before the frame and its shape are fetched. A clip of another
        // form leaves m_Shown empty, and the test fails on that.
        if (movie.GetKeyFrameCount() == 1 && movie.GetKeyFrame(0)->GetShapeCount() == 1) {
            const ShapeByFrame* record = movie.GetKeyFrame(0)->GetShapeAt(0);
            m_Shown = std::string(record->GetRuntimeClass()) + " " + record->GetShape()->GetRuntimeClass() + " " +
                      record->GetShape()->Name();
        }
        // The document must read this id back from the clip after the call and keep it as its
        // video holder id.
        movie.SetSwfCharacterId(77);
        return 5;
    }
    std::vector<int> m_Args;
    std::string m_Linkage, m_Shown;
    // Both start at the opposite of what the test expects, so a sink that was never called cannot
    // pass.
    int m_Component = 0, m_Main = 1;
};

TEST_F(DocumentForwarders, TheVideoHolderClipIsBuiltWrittenAndDropped)
{
    SpriteSink sink;
    EXPECT_EQ(m_Doc.WriteVideoHolder(1, 2, 3, 4, sink), 5);
    EXPECT_EQ(sink.m_Args, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(sink.m_Linkage, "VC8_VideoHolder");
    EXPECT_EQ(sink.m_Component, 1);
    EXPECT_EQ(sink.m_Main, 0);
    EXPECT_EQ(sink.m_Shown, "CFlvByFrame CShapeFlv _video");
    EXPECT_EQ(m_Doc.m_VideoHolderId, 77);
    EXPECT_EQ(m_Doc.GetMovie()->GetShapeParentCount(), 0);  // the document's own movie is untouched
}

TEST_F(DocumentForwarders, SelectionAcrossFramesAndLevelMoves)
{
    auto* d0 = new ShapeWV("A");
    auto* d1 = new ShapeWV("B");
    Movie().AddShapeParent(d0);
    Movie().AddShapeParent(d1);
    d0->m_Level = 0;
    d1->m_Level = 1;
    // The two definitions trade places: levels 0 and 1 become 1 and 0.
    m_Doc.MoveShapeLevel(d0, d1);
    EXPECT_EQ(d0->m_Level, 1);
    EXPECT_EQ(d1->m_Level, 0);

    m_Doc.AddBlankFrame(0, false);
    auto* r0 = new ShapeWVByFrame;
    r0->SetShape(d0);
    auto* r1 = new ShapeWVByFrame;
    // Both records show the same definition, so the checks below prove that selection belongs to
    // the record in its frame and not to the drawing.
    r1->SetShape(d0);
    m_Doc.GetKeyFrame(0)->AddShape(r0);
    m_Doc.GetKeyFrame(1)->AddShape(r1);
    r0->Select();
    r1->Select();
    m_Doc.DeselectShapesOtherFrames(m_Doc.GetKeyFrame(1));
    EXPECT_FALSE(r0->IsSelected());
    EXPECT_TRUE(r1->IsSelected());
    // Both records are selected again, so the next call has something to clear in frame 1 and
    // something to keep in frame 0.
    r0->Select();
    m_Frame.m_CurrentFrame = 0;
    m_Doc.ReselectCurrentFrameShapes();  // the current frame's selection, everywhere else none
    EXPECT_TRUE(r0->IsSelected());
    EXPECT_FALSE(r1->IsSelected());
    m_Doc.DeselectShapesInFrame(0);
    EXPECT_FALSE(r0->IsSelected());
    m_Doc.GetKeyFrame(1)->Select();
    m_Doc.DeselectAllFrames();
    EXPECT_FALSE(m_Doc.GetKeyFrame(1)->IsSelected());
    // The point walks reach records without points harmlessly.
    m_Doc.DeselectPointsAllFrames();
    // Nothing is compared here: the test passes if each walk returns normally, also when the frame
    // to spare is null.
    m_Doc.DeselectPointsOtherFrames(nullptr);
    m_Doc.DeselectVerticesAllFrames();
    m_Doc.DeselectControlPointsAllFrames();
    m_Doc.DeselectBonesPointsAllFrames();
    m_Doc.DeselectBonesPointsOtherFrames(nullptr);
    m_Doc.ReselectCurrentFramePoints();
    m_Doc.ReselectCurrentFrameBonesPoints();
}

}  // namespace
