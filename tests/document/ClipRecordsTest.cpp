// Movie clips and buttons read and written through the document: shared
// timelines, their numbers, and the button's own lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentText.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "model/holder/GlyphHolder.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace {

// A button definition; `bc` false leaves out the "$bc$" line.
std::string Button(const std::string& name, int movieIndex, bool bc = true)
{
    // The values 2, 3 and 80 differ from one another, so a reader that mixed up the two loop
    // counts or the hit area would show in the tests.
    std::string text = Lines({"$sbu$", "$n$", name, "$c$", "0", "$l$", "0", "$bt$", "0", "$nm$", "0", "$md$", "0",
        "$sw$", "0", "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "75", "$bm$", "0", "$rx$", "-1", "$ry$", "-1",
        "$id$", name, "$dcm$", "$dce$", "$kp$", "0"});
    // The line belongs between "$kp$" and "$os$". Without it the reader meets "$os$" where it
    // expects "$bc$".
    if (bc)
        text += Lines({"$bc$", "1"});
    return text + Lines({"$os$", "-1", "$ol$", "2", "$ds$", "-1", "$dl$", "3", "$ha$", "80", "$mci$",
        std::to_string(movieIndex)});
}

// A second document for reading a saved one back.
struct Reopened {
    // SetDocumentHost hands back the host it replaces. Keeping that one lets several of these
    // objects nest: they are destroyed in reverse order, and each puts back the host that was set
    // before it.
    Reopened() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    // Runs before m_Doc is destroyed, so the host never points to a dead document.
    ~Reopened() { SetDocumentHost(m_Previous); }
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

class ClipRecordsTest : public ::testing::Test {
protected:
    // Makes the test's document the current host, with the same two settings as Reopened, so that
    // first and second readings run under equal conditions.
    ClipRecordsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    ~ClipRecordsTest() override { SetDocumentHost(m_Previous); }

    // The document saved to a file, as text.
    std::string Saved()
    {
        const fs::path folder = platform::TempFolder() / "pellwick-clip-records";
        fs::create_directories(folder);
        const fs::path file = folder / "clips.zev";
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a string. After a failed save the reading below still runs.
        EXPECT_EQ(m_Doc.OnSaveDocument(file), 1) << m_Messages.LastText();
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Members are built in this order and destroyed in reverse, so the message recorder and the
    // frame state are there before the document and outlive it.
    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

TEST_F(ClipRecordsTest, ClipsSharingATimelineWriteItOnce)
{
    // Clip "a" has number 0 and its timeline follows in the "$mc$" block. Clip "b" has number 2
    // and no block of its own, so it must take the timeline already read for "a".
    const std::string text = Header() + MovieRecord(1, 0) + Clip("a", 0) + "$mc$\n" + MovieRecord(2, 0) +
        "$mce$\n" + Clip("b", 2) + "$end$\n";
    ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
    const CZevMovie* main = m_Doc.GetMovie();
    ASSERT_EQ(main->GetShapeParentCount(), 2);
    const CZevMovie* shared = main->GetShapeParent(0)->GetMovie();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(main->GetShapeParent(1)->GetMovie(), shared);
    // One use for each of the two clips.
    EXPECT_EQ(shared->GetUseCount(), 2);

    const std::string saved = Saved();
    // Number 0 directly followed by "$mc$" marks the clip that carries the timeline itself.
    const size_t first = saved.find("$mci$\r\n0\r\n$mc$");
    ASSERT_NE(first, std::string::npos) << saved;
    // Starting one character further skips the match just found, so this is the number line of
    // clip "b".
    const size_t second = saved.find("$mci$\r\n", first + 1);
    ASSERT_NE(second, std::string::npos);
    // 7 is the length of "$mci$\r\n", and stoi stops at the CR after the digits. The test only
    // asks for a number above 0, since 0 would announce a timeline that does not follow; the
    // reading below proves that it is the right one.
    const int index = std::stoi(saved.substr(second + 7));
    EXPECT_GT(index, 0);

    // Read back: still one timeline for both.
    Reopened back;
    // The saved text has CR LF line ends while the text above has LF alone; the reader has to take
    // both.
    ASSERT_EQ(back.m_Doc.OpenDocumentText(saved), 1) << m_Messages.LastText();
    const CZevMovie* again = back.m_Doc.GetMovie();
    ASSERT_EQ(again->GetShapeParentCount(), 2);
    EXPECT_EQ(again->GetShapeParent(1)->GetMovie(), again->GetShapeParent(0)->GetMovie());
    EXPECT_EQ(again->GetShapeParent(0)->GetMovie()->GetUseCount(), 2);
}

TEST_F(ClipRecordsTest, ATimelineNumberNotReadBeforeIsRefused)
{
    // The main timeline is the only one read before this clip, so number 5 matches nothing and the
    // whole document is refused.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + Clip("a", 5) + "$end$\n"), 0);
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_EQ(m_Messages.shown[0].text, "Can't find previously defined movie.");
}

TEST_F(ClipRecordsTest, ButtonsKeepTheirSoundsAndHitArea)
{
    const std::string text = Header() + MovieRecord(1, 0) + Button("go", 0) + "$mc$\n" + MovieRecord(2, 0) +
        "$mce$\n$end$\n";
    ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
    const CShapeParent* button = m_Doc.GetMovie()->GetShapeParent(0);
    ASSERT_TRUE(button->IsButton());
    EXPECT_EQ(button->GetHitAreaValue(), 80);
    EXPECT_EQ(button->GetDownSoundLoops(), 3);
    // The clip's instance name is the one every symbol keeps.
    const auto* symbol = dynamic_cast<const CShapeSymbol*>(button);
    ASSERT_NE(symbol, nullptr);
    // The helper writes the name under both "$n$" and "$id$", so this check does not tell which of
    // them the value came from.
    EXPECT_EQ(symbol->m_InstanceId, "go");
    const std::string saved = Saved();
    EXPECT_NE(saved.find("$sbu$\r\n"), std::string::npos);
    // One unbroken run of lines fixes their order as well as their values: the button's own lines
    // stand between "$bc$" and "$mci$".
    EXPECT_NE(saved.find("$bc$\r\n1\r\n$os$\r\n-1\r\n$ol$\r\n2\r\n$ds$\r\n-1\r\n$dl$\r\n3\r\n$ha$\r\n80\r\n$mci$"),
              std::string::npos)
        << saved;

    // A button must name its bitmap caching where a clip may skip it.
    m_Messages.shown.clear();
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + Button("go", 0, false) + "$end$\n"), 0);
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_EQ(m_Messages.shown[0].text, "expected $bc$ in CShapeButton");
}


// An imported 3D model clip; `recent` writes the loops and sequence lines.
std::string Model3D(bool recent)
{
    // "$rx$" and "$ry$" stand twice in this record, here with 45 and 10 and further down with -1
    // and -1, so their place counts and not the tag alone.
    std::string text = Lines({"$si3$", "$rx$", "45", "$ry$", "10", "$cx$", "1", "$cy$", "2", "$cz$", "3"});
    if (recent)
        text += Lines({"$lp$", "7"});
    text += Lines({"$sc$", "2.5", "$tf$", "t.png", "$tc$", "Tex"});
    if (recent)
        text += Lines({"$sq$", "run"});
    return text + Lines({"$n$", "model", "$c$", "0", "$l$", "0", "$bt$", "0", "$nm$", "0", "$md$", "0", "$sw$", "0",
        "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "75", "$bm$", "0", "$rx$", "-1", "$ry$", "-1", "$lef$", "0",
        "$top$", "0", "$rig$", "200", "$bot$", "100", "$swfp$", "3d\\m.obj", "$id$", "model", "$dcm$", "$dce$",
        "$kp$", "0", "$bc$", "0", "$mci$", "0"});
}

TEST_F(ClipRecordsTest, ImportedModelsKeepTheirSettings)
{
    // A model that was never read shows the constructor's values. The 4 loops matter again below,
    // where an old file has no line to replace them.
    const CShapeImported3DSprite fresh("m");
    EXPECT_EQ(fresh.m_RotationX, 90);
    EXPECT_EQ(fresh.m_RotationY, 0);
    EXPECT_EQ(fresh.m_CameraX, 350);
    EXPECT_EQ(fresh.m_CameraY, 350);
    EXPECT_EQ(fresh.m_CameraZ, 350);
    EXPECT_EQ(fresh.m_AnimationLoops, 4);
    EXPECT_EQ(fresh.m_Scaling, 1.0f);

    std::string text = Header() + MovieRecord(1, 0) + Model3D(true) + "$mc$\n" + MovieRecord(2, 0) + "$mce$\n$end$\n";
    ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
    const auto* model = dynamic_cast<const CShapeImported3DSprite*>(m_Doc.GetMovie()->GetShapeParent(0));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_AnimationLoops, 7);
    EXPECT_EQ(model->m_SequenceName, "run");
    EXPECT_EQ(model->m_rcDesign.right, 200);
    const std::string saved = Saved();
    EXPECT_NE(saved.find("$si3$\r\n$rx$\r\n45\r\n"), std::string::npos) << saved;
    // "$id$" right after the path shows that nothing is written between the two.
    EXPECT_NE(saved.find("$swfp$\r\n3d\\m.obj\r\n$id$"), std::string::npos);

    // Before version 102 neither the loops nor the sequence are there.
    text = Header() + MovieRecord(1, 0) + Model3D(false) + "$mc$\n" + MovieRecord(2, 0) + "$mce$\n$end$\n";
    // Both strings are 7 characters long, so only the version number changes. 101 is the last
    // version before the two lines came in.
    text.replace(text.find("$v$\n113"), 7, "$v$\n101");
    Reopened old;
    ASSERT_EQ(old.m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
    ASSERT_EQ(old.m_Doc.GetMovie()->GetShapeParentCount(), 1);
    model = dynamic_cast<const CShapeImported3DSprite*>(old.m_Doc.GetMovie()->GetShapeParent(0));
    ASSERT_NE(model, nullptr);
    // With no line to read, the loops stay at the constructor's 4 and the sequence stays empty.
    // "Tex", which stands right before the missing sequence line, shows that the reader kept its
    // place.
    EXPECT_EQ(model->m_AnimationLoops, 4);
    EXPECT_EQ(model->m_SequenceName, "");
    EXPECT_EQ(model->m_TextureClass, "Tex");

    // A property row changes the model only through a selected record.
    CImported3DSpriteByFrame record;
    // The cast is allowed because the model itself is not const; only the pointer from the
    // document is.
    record.SetShape(const_cast<CShapeImported3DSprite*>(model));
    record.ApplyCameraZ(9);
    // Still the 3 from the file, because m_Selected has not been set yet.
    EXPECT_EQ(model->m_CameraZ, 3);
    record.m_Selected = 1;
    record.ApplyCameraZ(9);
    EXPECT_EQ(model->m_CameraZ, 9);
    // The model belongs to the document in `old`, so the record lets go of it before either is
    // destroyed.
    record.SetShape(nullptr);
}


TEST_F(ClipRecordsTest, SpriteGlyphsStandInHoldersAsClips)
{
    // A glyph clip shares the lines of a plain clip after the opening tag. The helper's "$spp$"
    // line is cut off by its length, and "$mgp$" with the flag takes its place.
    const std::string definition = Lines({"$mgp$", "$sf$", "1"}) +
        Clip("glyph", 0).substr(std::string("$spp$\n").size()) + "$mc$\n" + MovieRecord(2, 0) + "$mce$\n";
    const std::string placement =
        Lines({"$gh$", "$mg$", "$p$", "0", "$x$", "3", "$y$", "4", "$ba$", "20", "$sx$", "2", "$sy$", "1", "$cos$",
               "0", "$sin$", "0"});
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + definition + placement + "$end$\n"), 1)
        << m_Messages.LastText();
    const CZevMovie* movie = m_Doc.GetMovie();
    ASSERT_EQ(movie->GetSymbolGlyphParentCount(), 1);
    const auto* parent = dynamic_cast<const CSpriteGlyphParent*>(movie->GetSymbolGlyphParent(0));
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parent->ActsAsButton());
    // The flag 1 reaches two places, the clip and the holder of its timeline. The old file further
    // down expects both to be off.
    EXPECT_EQ(parent->GetMovieHolder()->m_IsStateTimeline, 1);
    ASSERT_EQ(movie->GetGlyphHolderCount(), 1);
    const auto* glyph = dynamic_cast<const CSpriteGlyph*>(movie->GetGlyphHolder(0)->GetCurrentShape());
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->m_X, 3.0f);
    EXPECT_EQ(glyph->m_fSx, 2.0f);

    const std::string saved = Saved();
    EXPECT_NE(saved.find("$mgp$\r\n$sf$\r\n1\r\n$n$\r\nglyph"), std::string::npos) << saved;

    // A glyph whose clip is not among the movie's glyph clips stops the save
    // with the report that names the lost index.
    auto* placed = const_cast<CSpriteGlyph*>(glyph);
    // This clip is never added to the movie, so the search for its index finds nothing.
    CSpriteGlyphParent stray("stray");
    placed->SetShape(&stray);
    std::ostringstream lost;
    std::vector<std::string> problems;
    EXPECT_EQ(m_Doc.WriteDocumentText(lost, &problems), 0);
    // Put back before the test ends: `stray` dies with this function, while the placed glyph lives
    // on in the fixture's document. The check above is an EXPECT, so this line is reached even
    // when it fails.
    placed->SetShape(const_cast<CSpriteGlyphParent*>(parent));
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "CSpriteGlyph: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0"),
              problems.end());

    // The flag is 0 or 1; anything else stops the read.
    std::string two = definition;
    two.replace(two.find("$sf$\n1"), 7, "$sf$\n2");
    Reopened other;
    EXPECT_EQ(other.m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + two + placement + "$end$\n"), 0);
    // The recorder also holds messages from earlier steps, so all of them are joined and the text
    // is looked for anywhere.
    std::string told;
    for (const auto& m : m_Messages.shown)
        told += m.text + "\n";
    EXPECT_NE(told.find("bad value for $sf$ in CSpriteGlyphParent"), std::string::npos) << told;
    EXPECT_NE(saved.find("$mg$\r\n$p$\r\n0\r\n$x$\r\n3\r\n$y$\r\n4\r\n$ba$\r\n20\r\n$sx$\r\n2"), std::string::npos);

    // Before version 50 the record has no flag: the clip is a plain one.
    const std::string v49 = Lines({"$v$", "49", "$mw$", "1", "$mh$", "1", "$fr$", "1", "$bgc$", "0", "$jpeg$", "",
        "$xi$", "0", "$yi$", "0", "$q$", "0", "$sq$", "0", "$sb$", "0", "$dt$", "0", "$ldp$", "0", "$sty$", "0",
        "$pf$", "", "$lds$", "", "$ldc$", "0", "$ldz$", "0", "$lcs$", "0", "$ltf$", "Arial", "$ltw$", "400", "$lti$",
        "0", "$pb$", "0"});
    std::string old = v49 + definition + placement + "$end$\n";
    // Tags of later versions.
    for (const char* later : {"$sf$\n1\n", "$bm$\n0\n", "$rx$\n-1\n$ry$\n-1\n", "$bc$\n0\n", "$mci$\n0\n"})
        old.erase(old.find(later), std::string_view(later).size());
    Reopened before;
    ASSERT_EQ(before.m_Doc.OpenDocumentText(old), 1) << m_Messages.LastText();
    const auto* plain = dynamic_cast<const CSpriteGlyphParent*>(before.m_Doc.GetMovie()->GetSymbolGlyphParent(0));
    ASSERT_NE(plain, nullptr);
    // Without the flag the clip reads as if it were 0, on the clip as well as on its holder.
    EXPECT_FALSE(plain->ActsAsButton());
    EXPECT_EQ(plain->GetMovieHolder()->m_IsStateTimeline, 0);
    // From version 50 on it must be there.
    old.replace(old.find("$v$\n49"), 6, "$v$\n50");
    Reopened missing;
    EXPECT_EQ(missing.m_Doc.OpenDocumentText(old), 0);
    std::string lacking;
    for (const auto& m : m_Messages.shown)
        lacking += m.text + "\n";
    // Messages of the earlier refused read are in this text too, but they say "bad value" for the
    // flag, so they cannot satisfy this check.
    EXPECT_NE(lacking.find("expected $sf$ in CSpriteGlyphParent"), std::string::npos) << lacking;
}

}  // namespace
