/*
 * Covers the passes that walk a whole movie: reloading media, handing out export ids, marking what
 * is used, rebuilding glyphs, and collecting files, skins and effects. Small subclasses override
 * the virtual methods these passes call, so a test decides what a sound, bitmap, button or player
 * reports. Results come back as marks on the definitions, through lists passed by reference, or
 * through the host and the recording writer. The fixture's destructor empties its own movie;
 * nested movies and button states live in local movies that a test has to empty itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MovieServicesSupport.h"
#include "format/swf/ExportSwf.h"
#include "model/DocumentHost.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/text/ShapeText.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
#include "model/movie/InitClipScript.h"
#include "model/movie/UrlAction.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/sound/SwfSound.h"

namespace {

// A sound whose file is found or not, as the test says.
struct FakeSound : CWavSound {
    FakeSound(std::string file, bool present) : CWavSound(std::move(file)), m_Present(present) {}
    // The missing mark is set only when the file is looked for, so an untouched mark also proves
    // that nobody looked.
    int LocateFile(CDocumentHost&) override
    {
        if (!m_Present)
            m_bMissing = 1;
        return m_Present;
    }
    int Play(CDocumentHost&, int infoOnly) override
    {
        // Adds up the calls that want only the sound's data, so a test can see that it was
        // measured exactly once.
        m_Measured += infoOnly;
        m_fDuration = 1.5f;
        return 1;
    }
    bool m_Present;
    int m_Measured = 0;
};

struct FakeBitmap : CShapeBitmap {
    FakeBitmap(std::string file, bool present) : CShapeBitmap(std::move(file)), m_Present(present) {}
    int LocateFile(CDocumentHost&) override { return m_Present; }
    int LoadImage(CDocumentHost&, int, int, int) override
    {
        // A single pixel is enough for the bitmap to count as having image data.
        m_Pixels.assign(1, 0);
        return 1;
    }
    bool m_Present;
};

// A button with sounds and a fill, each held by one use.
struct SoundButton : CShapeButton {
    SoundButton() : CShapeButton("b") {}
    CSwfSound* GetUpSound() const override { return m_Up; }
    CSwfSound* GetOverSound() const override { return m_Over; }
    CSwfSound* GetDownSound() const override { return m_Down; }
    void SetUpSound(CSwfSound* s) override { Swap(m_Up, s); }
    void SetOverSound(CSwfSound* s) override { Swap(m_Over, s); }
    void SetDownSound(CSwfSound* s) override { Swap(m_Down, s); }
    CShapeBitmap* GetFillBitmap() const override { return m_Fill; }
    void SetFillBitmap(CShapeBitmap* b) override { m_Fill = b; }
    // Gives up the use of the old sound and takes one of the new. Either may be null, so setting
    // nullptr is how a test hands a use back.
    static void Swap(CSwfSound*& slot, CSwfSound* s)
    {
        if (slot)
            slot->Release();
        slot = s;
        if (slot)
            slot->AddRef();
    }
    CSwfSound *m_Up = nullptr, *m_Over = nullptr, *m_Down = nullptr;
    CShapeBitmap* m_Fill = nullptr;
};

// Carries the script interface beside CObject. The plain CObject actions in the tests lack it, and
// the passes have to skip them.
struct Script : CObject, CInitClipScript {
    explicit Script(int order) : m_Order(order) {}
    int CompileForInitClipOrder() override { return m_Order; }
    int WriteSwfActions(CExportSwf& writer) override
    {
        // Writes its own order number, so the log tells which of several scripts was written.
        writer.WriteUI8(m_Order);
        return 1;
    }
    int m_Order;
};

// Keeps the tags and bytes written, and whether init mode was on for them.
struct TagRecorder : CExportSwf {
    void BeginTag(int code) override { m_Log.push_back("tag " + std::to_string(code) + Mode()); }
    void WriteUI8(int value) override { m_Log.push_back("u8 " + std::to_string(value) + Mode()); }
    void WriteUI16(int value) override { m_Log.push_back("u16 " + std::to_string(value) + Mode()); }
    int EndTag(int) override
    {
        m_Log.push_back("end");
        return 0;
    }
    // Read at each write, so a mode switched on too late or off too early shows in the log entry
    // concerned.
    std::string Mode() const { return m_InitActionMode ? " init" : ""; }
    std::vector<std::string> m_Log;
};

struct PassesTest : ::testing::Test {
    // Empties the movie before any member is destroyed, so the host and the window are both still
    // there while it happens.
    ~PassesTest() override { m_Movie.DeleteContents(); }
    CScopedDocumentHost m_Host;
    CScopedMainFrameState m_Window;
    CZevMovie m_Movie;
};

TEST_F(PassesTest, ReloadMediaDropsWhatCannotBeFound)
{
    auto* missing = new FakeSound("gone.wav", false);
    auto* later = new FakeSound("here.wav", true);
    m_Movie.AddSound(missing);
    m_Movie.AddSound(later);
    CVKeyFrame* frame = FrameAt(m_Movie, 0);
    frame->AddSound(missing);
    frame->AddSound(later);
    auto* button = new SoundButton;
    Define(m_Movie, button);
    // The missing sound now has two uses, one in the frame and one in the button. Both have to go
    // for its count to reach 0.
    button->SetDownSound(missing);
    auto* lost = new FakeBitmap("gone.png", false);
    auto* found = new FakeBitmap("here.png", true);
    m_Movie.AddShapeBitmap(lost);
    m_Movie.AddShapeBitmap(found);
    button->SetFillBitmap(lost);

    // The first argument is the one that skips sounds; 0 means that they are reloaded too.
    m_Movie.ReloadMedia(0, 1);
    ASSERT_EQ(frame->GetSoundCount(), 1);
    EXPECT_EQ(frame->GetSoundAt(0), later);
    EXPECT_EQ(later->m_Measured, 1);
    EXPECT_EQ(button->m_Down, nullptr);
    EXPECT_EQ(button->m_Fill, nullptr);
    // A lost bitmap stays in the movie marked as failed, though the button no longer fills with
    // it.
    EXPECT_EQ(lost->m_LoadFailed, 1);
    EXPECT_TRUE(found->HasImageData());
    // Dropping the last use does not delete the sound, which is why it can still be read here.
    EXPECT_EQ(missing->GetUseCount(), 0);  // the next purge deletes it
}

TEST_F(PassesTest, SkippingSoundsLeavesThemAlone)
{
    auto* missing = new FakeSound("gone.wav", false);
    m_Movie.AddSound(missing);
    FrameAt(m_Movie, 0)->AddSound(missing);
    m_Movie.ReloadMedia(1, 1);
    EXPECT_EQ(FrameAt(m_Movie, 0)->GetSoundCount(), 1);
    // Still 0, so the file was not even looked for.
    EXPECT_EQ(missing->m_bMissing, 0);
}

TEST_F(PassesTest, ReferencedFilesLeaveWebAddressesOutAndListEachFileOnce)
{
    struct Player : CShapeMediaPlayer {
        Player() : CShapeMediaPlayer("p") {}
        int GetMediaItemCount() const override { return static_cast<int>(m_Items.size()); }
        void GetMediaItemFile(int i, std::string& out) const override { out = m_Items.at(i); }
        std::vector<std::string> m_Items{"media/a.flv", "HTTP://example.com/x.flv", "media/a.flv", "WWW.example.com"};
    };
    Define(m_Movie, new Player);
    // The list already holds a web address. It is gone afterwards, so the pass filters the whole
    // list and not just what it adds.
    std::vector<std::string> list{"https://earlier.example"};
    m_Movie.CollectReferencedFiles(list);
    EXPECT_EQ(list, (std::vector<std::string>{"media\\a.flv"}));
}

TEST_F(PassesTest, AnEmbeddedMovieIsNoFileToUpload)
{
    auto* loaded = new CShapeSwf("loaded", "clips/loaded.swf", CRect{0, 0, 10, 10});
    auto* embedded = new CShapeSwf("embedded", "clips/embedded.swf", CRect{0, 0, 10, 10});
    Define(m_Movie, loaded);
    Define(m_Movie, embedded);
    // Embedding is what takes a movie off the list; otherwise the two definitions differ only in
    // name and file.
    embedded->SetEmbed(1);
    EXPECT_EQ(loaded->GetSwfEm(), 0);
    EXPECT_EQ(embedded->GetSwfEm(), 1);
    std::vector<std::string> list;
    m_Movie.CollectReferencedFiles(list);
    EXPECT_EQ(list, (std::vector<std::string>{"clips\\loaded.swf"}));
}

TEST_F(PassesTest, AFilterSpanInTheLastKeyFrameIsOneFrame)
{
    auto* filtered = new CShapeNonText("f");
    // A bare CObject will do, because the pass needs only to see that the filter list is not
    // empty.
    filtered->m_FilterEffectsV8.AddRaw(new CObject);
    auto* early = new CShapeNonText("e");
    early->m_FilterEffectsV8.AddRaw(new CObject);
    // Six tweens make each key frame last 7 frames.
    for (int k = 0; k < 3; ++k)
        FrameAt(m_Movie, k)->SetTweensRaw(6);
    Place(m_Movie, filtered, 2);
    Place(m_Movie, early, 0);
    Place(m_Movie, early, 1);
    m_Movie.ComputeFilterFrameSpans();
    // The last key frame counts as one frame, not 7.
    EXPECT_EQ(filtered->m_FilterFrameSpan, 1);
    // Key frames 0 and 1 both show it: 7 + 7 = 14.
    EXPECT_EQ(early->m_FilterFrameSpan, 14);
}

TEST_F(PassesTest, ExportIdsAreResetAndGivenByFile)
{
    auto* sound = new CWavSound("a.wav");
    auto* bitmap = new CShapeBitmap("a.png");
    m_Movie.AddSound(sound);
    m_Movie.AddShapeBitmap(bitmap);
    sound->m_nExportId = 3;
    bitmap->m_ExportId = 4;
    m_Movie.ResetExportIds();
    // -1 means that no id has been given.
    EXPECT_EQ(sound->m_nExportId, -1);
    EXPECT_EQ(bitmap->m_ExportId, -1);
    // File names are compared with their case, so "A.wav" does not reach "a.wav".
    m_Movie.SetSoundExportIdByFile("A.wav", 8);
    EXPECT_EQ(sound->m_nExportId, -1);
    m_Movie.SetSoundExportIdByFile("a.wav", 8);
    // The sound is no longer at -1, so 9 is ignored. A new numbering has to start with
    // ResetExportIds.
    m_Movie.SetSoundExportIdByFile("a.wav", 9);  // the first id stays
    m_Movie.SetBitmapExportIdByFile("a.png", 5);
    EXPECT_EQ(sound->m_nExportId, 8);
    EXPECT_EQ(bitmap->m_ExportId, 5);
}

TEST_F(PassesTest, ReferencePointsBecomeStageUnits)
{
    auto* moved = Define(m_Movie, new CShapeNonText("m"));
    auto* unset = Define(m_Movie, new CShapeNonText("u"));
    moved->m_Rx = 120;
    moved->m_Ry = 60;
    unset->m_Rx = unset->m_Ry = -1;
    m_Window.m_StageOriginX = 20;
    m_Window.m_StageOriginY = 10;
    m_Window.m_Zoom = 2;
    // The stage origin is taken off first, then the zoom divided out: (120 - 20) / 2 = 50 and (60
    // - 10) / 2 = 25.
    m_Movie.ConvertReferencePoints();
    EXPECT_EQ(moved->m_Rx, 50);
    EXPECT_EQ(moved->m_Ry, 25);
    // -1 marks a point that was never set. Converting it like the others would turn the mark into
    // an ordinary coordinate.
    EXPECT_EQ(unset->m_Rx, -1);
}

TEST_F(PassesTest, TheInitClipOrderIsReadOnce)
{
    // An action without a script comes first, so the pass has to go past it to find the order.
    FrameAt(m_Movie, 0)->AddAction(new CObject);
    FrameAt(m_Movie, 0)->AddAction(new Script(3));
    m_Movie.ReadInitClipOrder();
    EXPECT_EQ(m_Movie.m_InitClipOrder, 3);
    EXPECT_EQ(m_Host.m_InitClipMovies, std::vector<CZevMovie*>{&m_Movie});
    // The second call finds the order already read and does not enter the movie in the host's list
    // again.
    m_Movie.ReadInitClipOrder();
    EXPECT_EQ(m_Host.m_InitClipMovies.size(), 1u);

    for (int order : {-1, -2}) {
        CZevMovie other;
        FrameAt(other, 0)->AddAction(new Script(order));
        m_Host.m_InitClipMovies.clear();
        other.ReadInitClipOrder();
        EXPECT_EQ(other.m_InitClipOrder, order);
        // Both negative orders are stored, but only -1 puts the movie in the host's list; -2 keeps
        // it out.
        EXPECT_EQ(m_Host.m_InitClipMovies.size(), order == -1 ? 1u : 0u);
        // other ends with each pass of the loop, so it is emptied here and not by the fixture.
        other.DeleteContents();
    }
}

TEST_F(PassesTest, UsedMarksFollowTheKeyFrames)
{
    auto* sound = new CWavSound("a.wav");
    auto* idle = new CWavSound("b.wav");
    auto* bitmap = new CShapeBitmap("a.png");
    for (auto* s : {sound, idle})
        m_Movie.AddSound(s);
    m_Movie.AddShapeBitmap(bitmap);
    auto* button = new SoundButton;
    Place(m_Movie, button);
    button->SetUpSound(sound);
    button->SetFillBitmap(bitmap);
    // Defined but placed in no key frame, so neither it nor the sound it uses may be marked.
    auto* unused = new SoundButton;
    Define(m_Movie, unused);
    unused->SetUpSound(idle);
    m_Movie.MarkUsedResources();
    EXPECT_EQ(button->m_UsedMark, 1);
    EXPECT_EQ(unused->m_UsedMark, 0);
    EXPECT_EQ(sound->m_UsedMark, 1);
    EXPECT_EQ(idle->m_UsedMark, 0);
    EXPECT_EQ(bitmap->m_UsedMark, 1);
    // Hands the uses back before the fixture empties the movie that holds both the sounds and the
    // buttons.
    unused->SetUpSound(nullptr);
    button->SetUpSound(nullptr);
}

TEST_F(PassesTest, InitActionsAreTheFirstScriptOfFrameZeroUnderTheMoviesId)
{
    FrameAt(m_Movie, 0)->AddAction(new CObject);
    FrameAt(m_Movie, 0)->AddAction(new Script(7));
    FrameAt(m_Movie, 0)->AddAction(new Script(8));
    TagRecorder unnumbered;
    // The movie has no character id yet, and without one nothing at all is written.
    m_Movie.WriteInitClipAction(unnumbered);
    EXPECT_TRUE(unnumbered.m_Log.empty());

    m_Movie.SetSwfCharacterId(12);
    TagRecorder writer;
    m_Movie.WriteInitClipAction(writer);
    // Inside the tag come the movie's id in 16 bits, the bytes of the first script (7, not 8) and
    // a closing 0. Init mode is on from the tag's start to the last byte, and off again
    // afterwards.
    EXPECT_EQ(writer.m_Log, (std::vector<std::string>{"tag 59 init", "u16 12 init", "u8 7 init", "u8 0 init", "end"}));
    EXPECT_EQ(writer.m_InitActionMode, 0);

    // From a document set to version 9 no init action is written, though the script and the id are
    // still there.
    m_Host.m_ExportFlashVersion = 9;
    TagRecorder as3;
    m_Movie.WriteInitClipAction(as3);
    EXPECT_TRUE(as3.m_Log.empty());
}

TEST_F(PassesTest, TextGlyphsAreRebuiltForTheCharactersOfEachText)
{
    // Has to come before the first font is used, because fontconfig reads this variable when it
    // loads its configuration. The glyphs then come from the test's own fonts.
    ASSERT_EQ(setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1), 0);
    struct Text : CShapeText {
        Text(std::string text, CShapeFont* font) : CShapeText("t"), m_Text(std::move(text)), m_Font(font) {}
        void GetText(std::string& out) const override { out = m_Text; }
        CShapeFont* GetFont() const override { return m_Font; }
        std::string m_Text;
        CShapeFont* m_Font;
    };
    m_Host.m_CurrentMovie = &m_Movie;
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    m_Movie.AddShapeFont(font);
    Define(m_Movie, new Text("Hi", font));
    // Text without a font adds no glyphs, which the missing 'n' confirms below.
    Define(m_Movie, new Text("no font", nullptr));
    // Texts of symbol glyphs count as well. "Hi" and "iy" share the 'i', so the font ends up with
    // three glyphs: H, i and y.
    m_Movie.AddSymbolGlyphParent(new Text("iy", font));
    m_Movie.RebuildTextGlyphs();
    EXPECT_EQ(font->GetGlyphCount(), 3);
    for (int code : {'H', 'i', 'y'})
        EXPECT_TRUE(font->HasGlyph(code)) << char(code);
    EXPECT_FALSE(font->HasGlyph('n'));
    EXPECT_EQ(m_Movie.GetCharGlyphParentCount(), 3);
}

TEST_F(PassesTest, NonTextSymbolsTakeTheColourOfTheirFirstInstance)
{
    auto* holder = new CGlyphHolder;
    m_Movie.AddGlyphHolder(holder);
    // The holder needs a current shape, as that is where the colour is copied to.
    holder->SetCurrentShape(new ShapeByFrame);
    auto* symbol = new CShapeNonText("n", holder);
    Place(m_Movie, Define(m_Movie, new CShapeText("t")), 0);
    // The first instance is in key frame 1, and its green and transparency of 40 are the values to
    // copy. The red one in key frame 2 comes too late.
    Place(m_Movie, symbol, 1)->SetBodyColor(0x00FF00);
    m_Movie.m_KeyFrames.GetAt(1)->FindShapeByDefinition(symbol)->SetBodyTransparency(40);
    Place(m_Movie, symbol, 2)->SetBodyColor(0x0000FF);
    m_Movie.CopyGlyphColours();
    EXPECT_EQ(holder->GetCurrentShape()->GetBodyColor(), 0x00FF00u);
    EXPECT_EQ(holder->GetCurrentShape()->GetBodyTransparency(), 40);
}

TEST_F(PassesTest, MediaPlayerTextIsFoundInNestedClips)
{
    struct Player : CShapeMediaPlayer {
        explicit Player(std::string text) : CShapeMediaPlayer("p"), m_Text(std::move(text)) {}
        void GetMediaPlayerString(std::string& out) const override { out = m_Text; }
        std::string m_Text;
    };
    CZevMovie nested;
    Define(nested, new Player("list.xml"));
    Define(m_Movie, new NestedClip<>("clip", &nested));
    int found = 0;
    m_Movie.FindMediaPlayerText("other.xml", found);
    EXPECT_EQ(found, 0);
    // The player sits in the nested movie alone, so a hit proves that the search goes into clips.
    // The same variable is passed along and is only ever raised.
    m_Movie.FindMediaPlayerText("list.xml", found);
    EXPECT_EQ(found, 1);
    m_Movie.FindMediaPlayerText("other.xml", found);
    EXPECT_EQ(found, 1);  // never cleared
    nested.DeleteContents();
}

TEST_F(PassesTest, ReferencedFilesOfActionsButtonsAndHtml5Pages)
{
    struct Link : CObject, CUrlAction {
        explicit Link(std::string target) : m_Target(std::move(target)) {}
        bool GetUrlOrFile(std::string& out) const override
        {
            out = m_Target;
            return true;
        }
        std::string m_Target;
    };
    // Declared later than the fixture's host. The "bg.png" in the second list shows that the pass
    // asks this document.
    struct Html5Host : CScopedDocumentHost {
        bool IsHtml5Style() const override { return m_Html5; }
        std::string GetBackgroundImageFile() const override { return "bg.png"; }
        bool m_Html5 = false;
    } host;
    struct LinkButton : SoundButton {
        void CollectActions(std::vector<CObject*>& out) const override { out.push_back(m_Link); }
        CZevMovie* GetMovie() const override { return m_States; }
        CObject* m_Link = nullptr;
        CZevMovie* m_States = nullptr;
    };
    struct Face : CShapeText {
        explicit Face(CShapeBitmap* fill) : CShapeText("face"), m_Fill(fill) {}
        CShapeBitmap* GetFillBitmap() const override { return m_Fill; }
        CShapeBitmap* m_Fill;
    };
    // The button keeps just a pointer to this local, which has to outlive both collecting calls.
    Link pageLink("docs/a.pdf");
    CZevMovie states;
    auto* faceFill = new CShapeBitmap("img/face.png");
    states.AddShapeBitmap(faceFill);
    // The text with the fill is in key frame 1 of the button's states, so the search must go past
    // their first frame.
    Place(states, new Face(faceFill), 1);
    auto* button = new LinkButton;
    button->m_Link = &pageLink;
    button->m_States = &states;
    auto* over = new CWavSound("snd/over.wav");
    m_Movie.AddSound(over);
    button->SetOverSound(over);
    Place(m_Movie, button);
    // The same file as pageLink names, written with a backslash. Both become docs\a.pdf, which is
    // listed once.
    FrameAt(m_Movie, 0)->AddAction(new Link("docs\\a.pdf"));
    FrameAt(m_Movie, 1)->AddAction(new Link("www.example.com"));
    FrameAt(m_Movie, 1)->AddAction(new Link("Http://example.com"));
    host.m_RootMovie = &m_Movie;

    std::vector<std::string> list;
    m_Movie.CollectReferencedFiles(list);
    // Outside HTML5 only the linked file is listed. The background, the button's sound and the
    // fill of its face are left out, and so are the two web addresses.
    EXPECT_EQ(list, (std::vector<std::string>{"docs\\a.pdf"}));

    host.m_Html5 = true;
    list.clear();
    m_Movie.CollectReferencedFiles(list);
    // For an HTML5 page those three are added, and they come ahead of the linked file.
    EXPECT_EQ(list, (std::vector<std::string>{"bg.png", "snd\\over.wav", "img\\face.png", "docs\\a.pdf"}));
    button->SetOverSound(nullptr);
    states.DeleteContents();
}

TEST_F(PassesTest, ParticleEffectsMarkTheClipsTheyEmitInNestedClipsToo)
{
    struct Particles : CEffect {
        explicit Particles(std::string clip) : m_Clip(std::move(clip)) {}
        bool IsParticles() const override { return true; }
        void GetEmittedClipName(std::string& out) const override { out = m_Clip; }
        std::string m_Clip;
    };
    CZevMovie nested;
    auto* inner = Define(nested, new CShapeText("inner"));
    inner->AddMotionScriptEffect(new Particles("Star"));
    // An empty clip name must not reach the host, and neither may the plain effect added next,
    // which is not a particle effect.
    inner->AddMotionScriptEffect(new Particles(""));  // the default particle
    inner->AddMotionScriptEffect(new CEffect);
    Define(m_Movie, new NestedClip<>("clip", &nested))->AddMotionScriptEffect(new Particles("Spark"));
    m_Movie.MarkParticleClipsUsed();
    // The clip's own effect is marked before those inside its nested movie, hence "Spark" ahead of
    // "Star".
    EXPECT_EQ(m_Host.m_MarkedLibraryClips, (std::vector<std::string>{"Spark", "Star"}));
    nested.DeleteContents();
}

// Only ActionScript 3 components that carry a skin are collected, each with
// its kind's name (the class's last part) and the skin, in definition order.
TEST_F(PassesTest, SkinsAreCollectedFromActionScript3ComponentsWithAKindAndASkin)
{
    // Sets the version and the skin, defines the component in the movie and hands it back, so the
    // order of these calls is the order expected in the results.
    const auto skinned = [&](CShapeComponent* component, int version, const std::string& skin) {
        component->m_ComponentVersion = version;
        component->SetSkinName(skin);
        Define(m_Movie, component);
        return component;
    };
    auto* button = skinned(new CShapePushButton("b"), 2, "Azure");
    skinned(new CShapePushButton("old"), 1, "Azure");  // the ActionScript 2 form
    skinned(new CShapeCheckBox("bare"), 2, "");        // no skin
    auto* check = skinned(new CShapeCheckBox("c"), 2, "Slate");
    Define(m_Movie, new CShapeText("t"));
    std::vector<std::string> types, skins;
    std::vector<CShapeComponent*> definitions;
    m_Movie.CollectComponentSkins(types, skins, definitions);
    // The three lists run in parallel: entry 0 is the push button with its kind "LabelButton" and
    // skin "Azure", entry 1 the check box. A component that is left out must be missing from all
    // three.
    EXPECT_EQ(types, (std::vector<std::string>{"LabelButton", "CheckBox"}));
    EXPECT_EQ(skins, (std::vector<std::string>{"Azure", "Slate"}));
    EXPECT_EQ(definitions, (std::vector<CShapeComponent*>{button, check}));
}

TEST_F(PassesTest, StrippingEffectsReachesOnlySelectedRecords)
{
    auto* selected = new CShapeText("a");
    auto* other = new CShapeText("b");
    Place(m_Movie, selected, 1)->Select();
    Place(m_Movie, other, 0);
    // An effect on a record that is not selected, which has to survive both calls.
    other->AddTransition(new CEffect);
    int changed = 0;
    m_Movie.StripEffectsFromSelection(changed);
    EXPECT_EQ(changed, 0);  // the selected one had nothing
    selected->Add3dEffect(new CEffect);
    selected->AddCssEffect(new CEffect);
    selected->SetShadow(true);
    m_Movie.StripEffectsFromSelection(changed);
    // Two effects and a shadow were removed, yet the result is 1: it does not count the single
    // effects.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(selected->Get3dEffectCount() + selected->GetCssEffectCount(), 0);
    EXPECT_FALSE(selected->HasShadow());
    EXPECT_EQ(other->GetTransitionCount(), 1);
}

}  // namespace
