/*
 * Builds small documents in memory and checks which Flash version an export of them needs,
 * together with the reason text the document keeps for that choice. The first tests put a feature
 * into the main movie or a nested clip and ask the document directly, through
 * DecideExportFlashVersion or one of the narrower scans. Others check the questions and notices a
 * version change brings, and the ids handed to merged fonts and bitmaps. The ScriptVersion tests
 * do the same for ActionScript, either with a whole export to a temporary file or with
 * InstallVersionProbes called before the document is asked. m_SwfVersion steers much of this: a
 * positive value is a version set by the user, and a negative one leaves the choice to the
 * document.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/action/ActionKinds.h"
#include "effects/LibrarySets.h"
#include "ExportFixture.h"
#include "export/swf/SwfMovieExport.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/VKeyFrame.h"
#include "platform/Folders.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
#include "model/font/ShapeFont.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "document/LibraryItems.h"
#include "platform/Resources.h"
#include "ExportStrings.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace {

class ExportVersion : public ExportFixture {
protected:
    // Returns the pointer with its own type, so a caller can create, register and go on
    // configuring a definition without a cast. The tests keep using the pointer after the movie
    // has it and do not delete it.
    template <class D>
    D* Add(D* definition)
    {
        Main().AddShapeParent(definition);
        return definition;
    }
    CTextField* AddHtmlField()
    {
        auto* field = Add(new CTextField("T"));
        field->m_Html = 1;
        return field;
    }
};

// The fixture leaves m_SwfVersion as OnNewDocument sets it, so the first 6 is the default of a new
// document and not something its content asks for. With -1 the same empty document drops to 5,
// which is why later tests that expect a 5 set -1 first.
TEST_F(ExportVersion, ANewDocumentExportsAtSixWithoutAReason)
{
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 6);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, "");
    EXPECT_EQ(m_Doc.NeedsFlash5(), 0);
    m_Doc.m_SwfVersion = -1;  // automatic, without the floor of 6
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 5);
}

// The steps build on each other. The V8 filter stays on the shape, so a setting of 7 is too low:
// the decision is 8 and the setting itself is rewritten to -2. The V10 filter is then added under
// that -2, and both the version and the reason move on to 10 although the V8 filter is still
// there.
TEST_F(ExportVersion, FiltersRaiseTheVersionAndMoveALowSettingToAutomatic)
{
    auto* shape = Add(new CTextField("S"));
    shape->AddFilterEffectV8(new CEffect);
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 8);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, platform::LoadString(IDS_REASON_FLASH8_GRAPHICS));

    m_Doc.m_SwfVersion = 7;
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 8);
    EXPECT_EQ(m_Doc.m_SwfVersion, -2);

    shape->AddFilterEffectV10(new CEffect);
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 10);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, platform::LoadString(IDS_REASON_FLASH10_FILTER));
}

// Two things must hold together: the component uses version 2 of its clip, and the skin found
// under its name has m_nFlashVersion 10. Each of the last three cases breaks one of them. A name
// that matches no skin counts as no need, not as an error.
TEST_F(ExportVersion, AComponentSkinOfPlayerTenNeedsTen)
{
    const struct {
        const char* skin;
        int componentVersion;  // 2: the ActionScript 3 clip
        bool needsTen;
    } cases[] = {{"Ten", 2, true}, {"Nine", 2, false}, {"Missing", 2, false}, {"Ten", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + std::to_string(c.componentVersion));
        // The document starts over for each case, since a button left from the "Ten" case would
        // make the later ones need 10 as well.
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        // Skins the program keeps, looked up by the name the component keeps.
        m_Doc.m_ComponentSkins.clear();
        m_Doc.m_ComponentSkins.push_back(std::make_unique<CAS3ComponentSkin>("Ten"));
        m_Doc.m_ComponentSkins.back()->m_nFlashVersion = 10;
        m_Doc.m_ComponentSkins.push_back(std::make_unique<CAS3ComponentSkin>("Nine"));
        CShapeSprite* clip = AddClip(Main(), "C", {0});  // found inside a clip too
        auto* button = new CShapePushButton("go");
        button->SetComponentVersion(c.componentVersion);
        button->SetSkinName(c.skin);
        clip->GetMovie()->AddShapeParent(button);
        // Emptied by hand so that the text compared below can only come from the NeedsFlash10
        // call. A check that finds nothing must leave it empty.
        m_Doc.m_VersionCheckReason.clear();
        EXPECT_EQ(m_Doc.NeedsFlash10(), c.needsTen ? 1 : 0);
        EXPECT_EQ(m_Doc.m_VersionCheckReason, c.needsTen ? std::string("Flash 10 component skin") : "");
    }
}

// The feature sits on a definition inside the clip, not in the main movie, so the 8 is reached
// only if the check goes down into the clip's own movie.
TEST_F(ExportVersion, AClipsFeaturesCount)
{
    CShapeSprite* clip = AddClip(Main(), "C", {0});
    clip->GetMovie()->AddShapeParent(new CTextField("deep"));
    // The cast relies on the text field being the first definition of the new clip, at index 0.
    static_cast<CTextField*>(clip->GetMovie()->GetShapeParent(0))->SetBlendMode(3);
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 8);
}

// With the flag at 0, HTML text needs only 6, so the setting of 7 is enough and stays the result.
// The reason is recorded all the same, even though it did not raise the version. With the flag at
// 1 and an automatic setting, the same field needs 8.
TEST_F(ExportVersion, HtmlTextNeedsSixOrEightByTheOption)
{
    AddHtmlField();
    m_Doc.m_AdvancedVersionFlag = 0;  // "$dt8$" clear
    m_Doc.m_SwfVersion = 7;
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 7);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, platform::LoadString(21061));
    // Pins the wording as well, since the comparison with the loaded resource would also pass if
    // both sides were wrong in the same way.
    EXPECT_EQ(m_Doc.m_VersionCheckReason, "Has Html in dynamic text box (minimum Flash version 6)");

    m_Doc.m_AdvancedVersionFlag = 1;
    m_Doc.m_SwfVersion = -2;
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 8);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, platform::LoadString(IDS_REASON_HTML_TEXT8));
}

// A motion-script effect of the classic kinds, of a given player.
class PlayerMotion : public CEffect {
public:
    // Reports whatever version it is given, so one class can play a classic motion script on a
    // shape and, further down, the document's preloader.
    explicit PlayerMotion(int version) : m_Version(version) {}
    bool IsMotionScriptEffect() const override { return true; }
    int GetRequiredPlayerVersion() const override { return m_Version; }

private:
    int m_Version;
};

TEST_F(ExportVersion, MotionScriptsAndPreloadersRaiseTheVersionTheyNeed)
{
    struct Case {
        const char* what;
        bool as3;
        int player;
        int version;
        // A reason of 0 means that no text is expected; it is not passed to LoadString.
        unsigned reason;
    };
    const Case cases[] = {
        {"classic, player 6", false, 6, 6, IDS_REASON_FLASH6_MOTION},
        {"classic, player 8", false, 8, 8, IDS_REASON_FLASH8_MOTION},
        {"ActionScript 3, player 9", true, 9, 9, IDS_REASON_FLASH9_MOTION},
        {"ActionScript 3, player 10", true, 10, 10, IDS_REASON_FLASH10_MOTION},
        // Only ActionScript 3 sets ask for 9 or 10.
        {"classic, player 10", false, 10, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        // Without the floor of 6 the last case can show its 5: a classic effect claiming player 10
        // raises nothing, while an ActionScript 3 set claiming 10 gives 10.
        m_Doc.m_SwfVersion = -1;
        CShapeSprite* clip = AddClip(Main(), "C", {0});  // found inside a clip too
        auto* shape = new CTextField("moving");
        clip->GetMovie()->AddShapeParent(shape);
        if (c.as3) {
            auto* set = new CMotionScriptAS3Parameters("Float");
            set->SetRequiredPlayerVersion(c.player);
            shape->AddMotionScriptEffect(set);
        } else {
            shape->AddMotionScriptEffect(new PlayerMotion(c.player));
        }
        m_Doc.m_VersionCheckReason.clear();
        EXPECT_EQ(m_Doc.DecideExportFlashVersion(), c.version);
        EXPECT_EQ(m_Doc.m_VersionCheckReason, c.reason ? platform::LoadString(c.reason) : "");
    }

    m_Doc.DeleteContents();
    ASSERT_EQ(m_Doc.OnNewDocument(), 1);
    // SetPreloaderEffect replaces the preloader before it. After the one for player 9 gave 9, the
    // one for player 6 brings the decision back to 6, so nothing of the first remains in the
    // count.
    m_Doc.SetPreloaderEffect(std::make_unique<PlayerMotion>(9));
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 9);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, platform::LoadString(IDS_REASON_FLASH9_PRELOADER));
    m_Doc.SetPreloaderEffect(std::make_unique<PlayerMotion>(6));
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 6);

    // A preloader as an opened document holds it, still its record: the
    // kinds only ActionScript 3 output carries need 9, the others 6.
    for (const auto& [tag, version] : {std::pair{"$gbp$", 9}, std::pair{"$mlp$", 9}, std::pair{"$upr$", 9},
                                       std::pair{"$tpr$", 6}, std::pair{"$wpr$", 6}, std::pair{"$fup$", 6}}) {
        const HeldKind* kind = FindHeldKind(tag);
        // Ends the test on an unknown tag, because the kind is dereferenced in the next statement.
        ASSERT_NE(kind, nullptr) << tag;
        m_Doc.SetPreloaderEffect(std::make_unique<CHeldEffect>(*kind));
        // The document is reused for all six tags, so the text of a kind that needs 9 is emptied
        // before the next one is judged. The kinds at 6 expect no reason.
        m_Doc.m_VersionCheckReason.clear();
        EXPECT_EQ(m_Doc.DecideExportFlashVersion(), version) << tag;
        EXPECT_EQ(m_Doc.m_VersionCheckReason, version == 9 ? platform::LoadString(IDS_REASON_FLASH9_PRELOADER) : "")
            << tag;
    }
}

TEST_F(ExportVersion, MediaComponentsAndLibrarySlideShowsAreFound)
{
    // Only a slide show or media player on the ActionScript 3 clip counts,
    // also inside a clip.
    EXPECT_EQ(m_Doc.ScanAS3MediaComponents(&Main()), 0);
    auto* as2Player = Add(new CShapeMediaPlayer("P2"));
    as2Player->m_ComponentVersion = 1;
    EXPECT_EQ(m_Doc.ScanAS3MediaComponents(&Main()), 0);
    CShapeSprite* clip = AddClip(Main(), "C", {0});
    auto* show = new CShapeSlideShow("S");
    show->m_ComponentVersion = 2;
    clip->GetMovie()->AddShapeParent(show);
    EXPECT_EQ(m_Doc.ScanAS3MediaComponents(&Main()), 1);

    // A library slide-show clip counts once something besides the library uses it.
    EXPECT_EQ(m_Doc.ScanLibrarySlideShows(), 0);
    // The scan looks at two conditions on one clip: its use and its name. While only the library
    // entry holds the movie the result is 0. One more reference makes it 1, emptying the class
    // name makes it 0 again, and the same name as linkage restores the 1.
    auto* movie = new CZevMovie;
    movie->SetDocument(&m_Doc);
    movie->m_ClassName = "VC8_SlideShow";
    auto* entry = new CLibMovieClip(movie);
    ASSERT_TRUE(m_Doc.AddLibMovieClip(entry, true));
    EXPECT_EQ(m_Doc.ScanLibrarySlideShows(), 0);
    // Stands for a use outside the library, as a reference held by a placed clip would be. The
    // Release at the end of the test gives it back.
    movie->AddRef();
    EXPECT_EQ(m_Doc.ScanLibrarySlideShows(), 1);
    movie->m_ClassName.clear();
    EXPECT_EQ(m_Doc.ScanLibrarySlideShows(), 0);
    movie->m_Linkage = "VC8_SlideShow";
    EXPECT_EQ(m_Doc.ScanLibrarySlideShows(), 1);
    movie->Release();
}

TEST_F(ExportVersion, AButtonShowingAnImageInAStateNeedsSeven)
{
    m_Doc.m_SwfVersion = -1;
    auto* button = new CShapeButton("Go");
    button->InitMovie(m_Doc);
    CZevMovie& states = *button->GetMovie();
    // The four frames are the button's states, so index 1 below is the over state and index 3 the
    // hit state.
    for (int k = 0; k < 4; ++k)
        states.AddKeyFrame(CVKeyFrame::CreateEmpty());
    Add(button);
    // An image in the hit state (the fourth frame) does not count.
    NSidedShape* picture = Definition(states, "picture");
    // The definition with its bitmap fill belongs to the button's movie from here on, but the
    // decision is still 5 once it is placed in the hit state only. What counts is a record of it
    // in a state that is shown.
    auto* bitmap = new CShapeBitmap("a.png");
    states.AddShapeBitmap(bitmap);
    picture->SetFillBitmap(bitmap);
    Polygon(states, picture, 3, 0, 0);
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 5);
    // In the over state it does.
    Polygon(states, picture, 1, 0, 0);
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 7);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, platform::LoadString(IDS_REASON_IMAGE_BUTTONS));
}

// The questions go to the caller's answer, which the document gives the
// whole text; the document shows nothing itself.
struct Answers {
    // Each question adds one entry, so the size tells how often the document has asked.
    std::vector<std::string> asked;
    bool yes = false;
    // The returned function holds a pointer to this object, which must therefore stay alive and in
    // place while the function can be called. It reads yes at the time of the question, so a test
    // can change the answer between calls.
    AskYesNoFn Fn()
    {
        return [this](const std::string& question) {
            asked.push_back(question);
            return yes;
        };
    }
};

// A refused question gives 0 and an accepted one 1. With the arguments the other way round the
// result is 1 without a question, so two of the three calls ask and the count ends at 2.
TEST_F(ExportVersion, CrossingBackToEightWithAVideoAsks)
{
    auto* video = new CShapeFlvSprite("V");
    video->InitMovie(m_Doc);
    Add(video);
    Answers answers;
    EXPECT_EQ(m_Doc.ConfirmExportVersionChange(6, 4, answers.Fn()), 0);
    ASSERT_EQ(answers.asked.size(), 1u);
    const std::string& text = answers.asked[0];
    EXPECT_NE(text.find(platform::LoadString(3922)), std::string::npos) << text;
    EXPECT_NE(text.find(platform::LoadString(3924)), std::string::npos) << text;
    EXPECT_EQ(text.find(platform::LoadString(3919)), std::string::npos) << "no scripts to rewrite";

    answers.yes = true;
    EXPECT_EQ(m_Doc.ConfirmExportVersionChange(6, 4, answers.Fn()), 1);
    // Towards 10 there is nothing to convert: no question.
    EXPECT_EQ(m_Doc.ConfirmExportVersionChange(4, 6, answers.Fn()), 1);
    EXPECT_EQ(answers.asked.size(), 2u);
    // The message recorder of the fixture has seen nothing, so the questions went through the
    // callback alone.
    EXPECT_TRUE(m_Messages.shown.empty());
}

// The scan does two things: it returns whether such a component was found and leaves the same
// answer in m_IncludeComponents6. The case that finds one comes first, so the two after it also
// show that the flag is back at 0 and not left at 1.
TEST_F(ExportVersion, OnlyComponentsWithoutALibraryClipAreFlashSixOnes)
{
    const struct {
        int componentVersion;  // 0: no library clip, 1: ActionScript 2, 2: ActionScript 3
        int found;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.componentVersion);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        CShapeSprite* clip = AddClip(Main(), "C", {0});  // found inside a clip too
        auto* button = new CShapePushButton("go");
        button->SetComponentVersion(c.componentVersion);
        clip->GetMovie()->AddShapeParent(button);
        EXPECT_EQ(m_Doc.ScanAS1Components(&Main()), c.found);
        EXPECT_EQ(m_Doc.m_IncludeComponents6, c.found) << "the component library goes in only for them";
    }
}

// The step from 8 to 9 asks and goes on with a yes. The step from 6 to 8 returns 1 without asking,
// so the count stays at 1.
TEST_F(ExportVersion, AScriptVersionChangeAlwaysAsks)
{
    Answers answers;
    answers.yes = true;
    EXPECT_EQ(m_Doc.ConfirmScriptVersionChange(8, 9, answers.Fn()), 1);
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_NE(answers.asked[0].find(platform::LoadString(IDS_TO_AS3_QUESTION)), std::string::npos);
    EXPECT_EQ(m_Doc.ConfirmScriptVersionChange(6, 8, answers.Fn()), 1);
    EXPECT_EQ(answers.asked.size(), 1u);
    EXPECT_TRUE(m_Messages.shown.empty());
}

TEST_F(ExportVersion, WebLinksUnderLocalSecurityAreWarnedOfFromPlayerEight)
{
    enum Where { FrameAction, ButtonAction, NestedClipFrame, SlideLink, OverlayLink };
    const struct {
        const char* url;
        Where where;
        int version;
        int security;  // 0 local, 1 network
        int warned;
    } cases[] = {
        {"http://example.com/", FrameAction, 8, 0, 1},
        {"HTTPS://example.com/", ButtonAction, 9, 0, 1},
        {"http://example.com/", NestedClipFrame, 10, 0, 1},
        {"http://example.com/", FrameAction, 7, 0, 0},
        {"http://example.com/", FrameAction, 8, 1, 0},
        {"page.html", ButtonAction, 8, 0, 0},
        {"www.example.com", FrameAction, 8, 0, 0},  // the player opens that as a file
        {"Http://example.com/", SlideLink, 8, 0, 1},
        {"http://example.com/", OverlayLink, 9, 0, 1},
        {"slide2.html", SlideLink, 8, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " " + std::to_string(c.where) + " v" + std::to_string(c.version));
        CZevDoc doc;
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        // The case's own document becomes the host before OnNewDocument runs, the order the
        // fixture uses too. It is destroyed at the end of each round, so the previous host must be
        // put back before that. The checks in this loop are EXPECTs for the same reason: an ASSERT
        // would return early and leave the host pointing at a destroyed document.
        CDocumentHost* previous = SetDocumentHost(&doc);
        EXPECT_EQ(doc.OnNewDocument(), 1);
        CZevMovie& main = *doc.GetMovie();
        if (c.where == FrameAction) {
            main.GetKeyFrame(0)->AddAction(new CGetURL(c.url, "_blank"));
        } else if (c.where == ButtonAction) {
            auto* button = new CShapeButton("Go");
            button->InitMovie(doc);
            EXPECT_TRUE(button->AddAction(new CBtnGetURL(c.url, "_blank")));
            main.AddShapeParent(button);
        } else if (c.where == SlideLink || c.where == OverlayLink) {
            auto* show = new CShapeSlideShow("Show");
            auto slide = std::make_unique<CSlidePage>();
            // Both link cases build the same slide with one overlay, and only one of the two
            // records gets the address: "$hyp$" on the slide or "$ur$" on the overlay. The address
            // must be assigned before the moves below, which leave both pointers empty.
            auto overlay = std::make_unique<CTextOverlayItem>();
            (c.where == SlideLink ? slide->m_Record : overlay->m_Record).Assign(c.where == SlideLink ? "$hyp$" : "$ur$", c.url);
            slide->AddTextOverlay(std::move(overlay));
            show->AddSlidePage(std::move(slide));
            main.AddShapeParent(show);
        } else {
            auto* clip = new CShapeSprite("C");
            clip->InitMovie(doc);
            clip->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
            clip->GetMovie()->GetKeyFrame(0)->AddAction(new CGetURL(c.url, "_blank"));
            main.AddShapeParent(clip);
        }
        doc.m_LocalPlaybackSecurity = c.security;
        // A state of its own for each case, so m_LocalHttpWarnings counts the links of this
        // document only and can be compared with 0 or 1.
        CScopedMainFrameState state;
        // The recorder belongs to the fixture and lives through all cases, so the size is compared
        // before and after the call.
        const size_t before = m_Messages.shown.size();
        const std::string notice = doc.WarnLocalHttpLinks(c.version);
        EXPECT_EQ(state.m_LocalHttpWarnings, c.warned);
        // Without a window the notice is the caller's to show.
        EXPECT_EQ(m_Messages.shown.size(), before);
        EXPECT_EQ(notice.find("Change the file security to Network") != std::string::npos, c.warned != 0) << notice;
        SetDocumentHost(previous);
    }
}

// The counter holds the last id taken, not the next free one: from 10 the three fonts get 11, 12
// and 13, and it ends at 13. With 0 as second argument it advances in the same way but nothing is
// written.
TEST_F(ExportVersion, MergedMediaTakeConsecutiveIdsWrittenOnce)
{
    for (int i = 0; i < 3; ++i)
        m_Doc.m_UniqueFonts.Add(new CShapeFont("F" + std::to_string(i), 400, 0, 0, 0));
    std::vector<int> written;
    m_Doc.m_MediaWriters.font = [&](CExportSwf&, CShapeFont&, int id) {
        written.push_back(id);
        // A default status counts as success; WriteUniqueFonts returns 1 with it.
        return SwfStatus{};
    };
    int next = 10;
    ASSERT_EQ(m_Doc.WriteUniqueFonts(next, 0), 1);
    EXPECT_EQ(next, 13);
    EXPECT_TRUE(written.empty());
    // Set back to 10 so that the writing pass gives out the ids the counting pass has just
    // reserved.
    next = 10;
    ASSERT_EQ(m_Doc.WriteUniqueFonts(next, 1), 1);
    EXPECT_EQ(next, 13);
    EXPECT_EQ(written, (std::vector<int>{11, 12, 13}));
    ASSERT_EQ(m_Doc.WriteUniqueFonts(next, 1), 1);  // the same export: the counter only
    EXPECT_EQ(next, 16);
    EXPECT_EQ(written.size(), 3u);

    auto* missing = new CShapeBitmap;
    // A bitmap that failed to load still takes its id, 21 after a counter of 20, but its writer is
    // not called.
    missing->m_LoadFailed = 1;
    m_Doc.m_UniqueBitmaps.Add(missing);
    int bitmaps = 0;
    m_Doc.m_MediaWriters.bitmap = [&](CExportSwf&, CShapeBitmap&, int) {
        ++bitmaps;
        return SwfStatus{};
    };
    next = 20;
    ASSERT_EQ(m_Doc.WriteUniqueBitmaps(next, 1), 1);
    EXPECT_EQ(missing->m_ExportId, 21);
    EXPECT_EQ(bitmaps, 0);
    // One bitmap was added, so index 0 is the last valid one and index 1 is refused with an
    // exception.
    EXPECT_THROW(m_Doc.GetUniqueBitmap(1), std::invalid_argument);
}

// The lookup gives the position in the pool, 0 for the first constant, and -1 for a text that
// differs only in letter case. m_HasPreloader follows SetPreloaderEffect in both directions, and a
// null effect clears it.
TEST_F(ExportVersion, ConstantsAreFoundByExactText)
{
    m_Doc.ActionPool().AddConstant("Alpha");
    EXPECT_EQ(m_Doc.IndexOfConstant("Alpha"), 0);
    EXPECT_EQ(m_Doc.IndexOfConstant("alpha"), -1);
    m_Doc.SetPreloaderEffect(std::make_unique<CEffect>());
    EXPECT_EQ(m_Doc.m_HasPreloader, 1);
    m_Doc.SetPreloaderEffect(nullptr);
    EXPECT_EQ(m_Doc.m_HasPreloader, 0);
}

}  // namespace

namespace {

class ScriptVersion : public ExportVersion {
protected:
    // Runs the complete export and returns its result; the written movie is removed again. The
    // script stays in key frame 0 afterwards, so a test that exports twice must remove the action
    // in between, or the second export would carry both scripts.
    SwfExportResult ExportWithFrameScript(const std::string& script)
    {
        auto* action = new CActionScripting(script);
        m_Doc.GetKeyFrame(0)->AddAction(action);
        const fs::path out = platform::TempFolder() / "script-version.swf";
        SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
        std::error_code ignored;
        // The form with an error code does not throw, which matters when the export failed and
        // there is no file to remove.
        fs::remove(out, ignored);
        return result;
    }
};

// The same script goes out at 10, 9 and 10 again. The failure at 9 shows that the first export
// left no Vector class behind, and the last success shows that the export at 9 did not take it
// away for good. The set version 9 is kept, and the script fails instead of raising it.
TEST_F(ScriptVersion, AMoveBetweenPlayersNineAndTenHoldsFromTheNextExport)
{
    // The class tables are built for each export at its version: nothing
    // from an export at 10 lingers into one at 9.
    const std::string script = "var v:Vector.<int> = new Vector.<int>();\nv.push(1);\ntrace(v.length);";
    m_Doc.m_SwfVersion = 10;
    SwfExportResult ten = ExportWithFrameScript(script);
    EXPECT_TRUE(ten.ok) << ten.problem;
    EXPECT_EQ(ten.version, 10);
    m_Doc.GetKeyFrame(0)->RemoveActionAt(0);
    m_Doc.m_SwfVersion = 9;
    SwfExportResult nine = ExportWithFrameScript(script);
    EXPECT_FALSE(nine.ok) << "vectors are a player 10 class";
    m_Doc.GetKeyFrame(0)->RemoveActionAt(0);
    m_Doc.m_SwfVersion = 10;
    EXPECT_TRUE(ExportWithFrameScript(script).ok);
}

// No version is set here, so the default of a new document is free to rise from 6 to 7. The result
// of the export carries the version used and the reason for it.
TEST_F(ScriptVersion, AScriptNeedingALaterPlayerRaisesAnOpenVersion)
{
    SwfExportResult seven = ExportWithFrameScript("var loader = new MovieClipLoader();");
    EXPECT_TRUE(seven.ok) << seven.problem;
    EXPECT_EQ(seven.version, 7);
    EXPECT_EQ(seven.reason, platform::LoadString(IDS_REASON_FLASH7_SCRIPT));
}

TEST_F(ScriptVersion, TheVersionChecksSeeWhatTheActionsNeed)
{
    m_Doc.m_SwfVersion = -1;
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting("var loader = new MovieClipLoader();"));
    // The document is asked directly here, without an export, so the probes are installed by hand.
    // They read the actions when a check runs: here the action was added before them, and in the
    // table test below the actions change after them.
    InstallVersionProbes(m_Doc);
    EXPECT_EQ(m_Doc.NeedsFlash7(), 1);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, platform::LoadString(IDS_REASON_FLASH7_SCRIPT));
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 7);
}

// The names and forms that need a later player, as the compiled code
// tells them, and the near misses that need none: each raises an open
// version to what it needs, with the reason of its player.
TEST_F(ScriptVersion, TheFeaturesOfLaterPlayersRaiseAnOpenVersion)
{
    struct Case {
        const char* script;
        bool clip;  // a clip's own script, else a frame's
        int version;
    };
    // Several cases come in pairs that differ by little: TextField.StyleSheet needs 7 but
    // a.TextField.StyleSheet only 6, and onEnterFrame needs 6 but onEnterFrame2 nothing beyond 5.
    // A search for part of a name would get these wrong.
    const Case cases[] = {
        {"_root.createEmptyMovieClip(\"holder\", 1);", false, 6},
        {"var t = new TextFormat();", false, 6},
        {"var l = new LoadVars();", false, 6},
        {"var s = new a.TextField.StyleSheet();", false, 6},
        {"var f = new lib.Foo(1);", false, 6},
        {"var s = new TextField.StyleSheet();", false, 7},
        {"var e = new Error(\"e\");", false, 7},
        {"var m = new ContextMenu();", false, 7},
        {"var x = new XML();", false, 5},
        {"trace(Stage.scaleMode);", false, 6},
        {"_global.count = 1;", false, 6},
        {"var so = SharedObject.getLocal(\"a\");", false, 6},
        {"this.onEnterFrame = function() {};", false, 6},
        {"var n = this.onEnterFrame2;", false, 5},
        {"var h = hitArea;", false, 6},
        {"var d = this.getDepth();", false, 6},
        {"#initclip\nvar a = 1;\n#endinitclip", false, 6},
        {"onClipEvent (construct) {}", true, 7},
        {"onClipEvent (press) {}", true, 6},
        {"onClipEvent (enterFrame) {}", true, 5},
    };
    InstallVersionProbes(m_Doc);
    CShapeSprite* clip = AddClip(Main(), "C", {0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        CVKeyFrame* frame = m_Doc.GetKeyFrame(0);
        // One document serves all cases, so the frame and the clip are both emptied first. A
        // construct handler left on the clip, for example, would turn the 6 of the press case into
        // 7.
        while (frame->GetActionCount() > 0)
            frame->RemoveActionAt(0);
        while (clip->GetActionCount() > 0)
            clip->RemoveActionAt(0);
        // A stop keeps the frame scripted when the clip holds the case.
        frame->AddAction(new CActionScripting(c.clip ? "stop();" : c.script));
        if (c.clip)
            clip->AddAction(new CSpriteActionScripting(c.script));
        m_Doc.m_SwfVersion = -1;
        m_Doc.m_VersionCheckReason.clear();
        EXPECT_EQ(m_Doc.DecideExportFlashVersion(), c.version);
        // A result of 5 is the lowest an automatic setting gives, so no later player has been
        // asked for and no reason is compared.
        if (c.version >= 6) {
            EXPECT_EQ(m_Doc.m_VersionCheckReason,
                      platform::LoadString(c.version == 7 ? IDS_REASON_FLASH7_SCRIPT : IDS_REASON_FLASH6_SCRIPT));
        }
    }
}

// An included file counts toward the version, read beside the document
// wherever the program was started.
TEST_F(ScriptVersion, AnIncludedFilesFeaturesAreReadBesideTheDocument)
{
    const fs::path folder = platform::TempFolder() / "script-version-include";
    fs::create_directories(folder);
    std::ofstream(folder / "later.as", std::ios::binary) << "var loader = new MovieClipLoader();\r\n";
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting("#include \"later.as\""));
    // Saving gives the document its place on disk, the folder in which the relative name in the
    // #include is then looked up.
    ASSERT_EQ(m_Doc.OnSaveDocument(folder / "include.zev"), 1) << m_Messages.LastText();
    // Makes sure the working directory is a different folder. Otherwise a lookup there would find
    // later.as too, and the test could not tell the two apart.
    ASSERT_NE(fs::current_path(), folder);
    InstallVersionProbes(m_Doc);
    m_Doc.m_SwfVersion = -1;
    EXPECT_EQ(m_Doc.DecideExportFlashVersion(), 7);
    EXPECT_EQ(m_Doc.m_VersionCheckReason, platform::LoadString(IDS_REASON_FLASH7_SCRIPT));
    fs::remove_all(folder);
}

// The script needs 7, yet the set version 6 remains. This differs from the filters tested above,
// where a setting of 7 gives way to the 8 they need.
TEST_F(ScriptVersion, AFixedVersionStaysAsSet)
{
    m_Doc.m_SwfVersion = 6;
    SwfExportResult fixed = ExportWithFrameScript("var loader = new MovieClipLoader();");
    EXPECT_EQ(fixed.version, 6);
}

}  // namespace
