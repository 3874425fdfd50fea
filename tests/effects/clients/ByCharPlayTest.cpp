// Each letter-by-letter effect kind on a three-letter text, exported and
// played by Ruffle in one run: the stage at three moments differs from
// moment to moment and from the same text without the effect, and once the
// effect has run it shows what the kind ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../model/clients/CommandSupport.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "RuffleHarness.h"
#include "effects/LibrarySets.h"
#include "effects/ParameterRows.h"
#include "document/LibraryItems.h"
#include "effects/bychar/ByCharKinds.h"
#include "effects/bychar/ByCharLaterKinds.h"
#include "export/swf/SwfMovieExport.h"
#include "model/font/ShapeFont.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "../../support/ClientMissing.h"
#include "../../support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// Puts what these tests write into one "bychar" folder: documents, movies and pictures. The tests
// share it, so a movie name has to be unique across them; that is what the "as3-", "as3-fade",
// "particles-" and "-picture" parts of the names are for.
fs::path ByCharOutput(const std::string& name) { return clients::ClientOutput("effects", "bychar/" + name); }

// The file name of a text's plain movie: its line ends and blanks spelt out.
std::string PlainName(std::string text)
{
    // The result goes into file names that are later quoted in command lines. For example "\n
    // ABC\nAB" becomes "_-ABC_AB" and its movie is "plain-_-ABC_AB". Two texts must not map to the
    // same name, so a text that itself holds '_' or '-' needs care.
    std::replace(text.begin(), text.end(), '\n', '_');
    std::replace(text.begin(), text.end(), ' ', '-');
    return "plain-" + text;
}

// Runs ImageMagick's compare on two pictures and returns their peak signal-to-noise ratio, where a
// higher figure means more alike. The exit status is not looked at, because compare reports a mere
// difference between pictures with a nonzero status too. "null:" throws away the difference
// picture it would otherwise write.
double ByCharPsnr(const fs::path& a, const fs::path& b)
{
    std::string out;
    RunCommand("compare -metric PSNR '" + a.string() + "' '" + b.string() + "' null:", out);
    return ParsePsnr(out);
}

// Adds to the export fixture the check for the outside tools and a text whose letters are easy to
// tell apart in a picture. One test makes many movies from the same m_Doc, so each build empties
// the document and starts a new one before it calls AddText.
class ByCharPlay : public ExportFixture {
protected:
    void SetUp() override
    {
        // Both tools are looked for before anything is built: the player makes the pictures and
        // compare judges them, so without either one these tests have nothing to measure.
        if (std::string missing = clients::MissingClients(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
        if (!Have("compare"))
            PELLWICK_CLIENT_MISSING("compare (imagemagick) is not installed");
        // Done before the test body runs, so the kinds are registered by the time one is created
        // from its tag or read back from a saved document.
        effects::RegisterEffectKinds();
    }

    // A font whose letters are filled blocks of different shapes, and the
    // a text of those letters (ABC unless told) at the stage's middle.
    CShapeText* AddText(const std::string& content = "ABC", CZevMovie* into = nullptr)
    {
        // With no clip given, the text goes on the main timeline. The font, the glyph parents and
        // the text are all added to this same movie, so a text inside a clip has its font beside
        // it.
        CZevMovie& movie = into ? *into : Main();
        auto* font = new CShapeFont("Blocks", 400, 0, 0, 0);
        font->SetLineHeight(60);
        font->SetDefineFont2(1);
        movie.AddShapeFont(font);
        // Counts the letters drawn so far and lowers the right-hand corner by ten for each. A has
        // that corner at -40, B at -30 and C at -20, so a picture shows which letter is where and
        // not just that some block is there.
        int notch = 0;
        for (int letter : {'A', 'B', 'C', ' '}) {
            auto* definition = new CGlyphParent(std::string(1, static_cast<char>(letter)));
            movie.AddCharGlyphParent(definition);
            // The glyph is tied to the definition made just above for the same character, and that
            // definition is already in the movie at this point.
            auto* g = new CCharGlyph(definition, letter, 0, 0, 0, 1);
            // The width is 44 while the outline is only 36 wide, which leaves a gap between
            // neighbouring letters. The heights are given upwards, 0 to 40, while the outline's
            // own y runs downwards and so reaches -40.
            g->m_fWidth = 44;
            g->m_fMaxY = 40;
            g->m_fMinY = 0;
            // The blank gets a glyph with a width and no outline. It takes up room in the line,
            // draws nothing, and does not advance the notch counter.
            if (letter != ' ') {
                g->AddLineVertex(0, 0, 0);
                g->AddLineVertex(36, 0, 0);
                g->AddLineVertex(36, -40 + 10 * notch, 0);
                g->AddLineVertex(18, -40, 0);
                g->AddLineVertex(0, -40, 0);
                ++notch;
            }
            font->AddGlyph(g);
        }
        // The content is passed twice, and the line ends stay in it; they are counted again below
        // to place the record.
        auto* text = new CShapeText(content, content, font, 102, 0);
        movie.AddShapeParent(text);
        auto* record = new CTextByFrame(text, 0x1050E0, 0, 0, 1);
        // The height that follows works out as 330 for "ABC", 210 for a text with one line end
        // such as "  \nABC", and 90 for "\n ABC\nAB" with its two.
        record->m_X = 180;
        // A text of more lines stands higher, its last line where one line stands.
        record->m_Y = 330 - 120 * static_cast<int>(std::count(content.begin(), content.end(), '\n'));
        movie.GetKeyFrame(0)->AddShape(record);
        // The text already belongs to the movie; the pointer is handed back so that the caller can
        // attach an effect. Use it before the next DeleteContents and do not keep it after that.
        return text;
    }
};

// Where a kind leaves its text once it has run: as the plain text, gone,
// something else (a shadow, a sun), or still moving (it loops or never ends).
enum class End { Plain, Blank, Other, Moving };

// Works in three steps: build and export the movies while queueing a player run for each, play the
// whole queue in one batch, then compare the pictures. Nothing is played while the movies are
// built, so the comparisons can only start after the batch has returned.
TEST_F(ByCharPlay, EveryKindMovesTheLettersOfItsText)
{
    // One row of the table below. The members after the first two have defaults, so a row lists
    // only what differs: {"$spms$", End::Moving} gets no parameter row, the moments 250, 450 and
    // 650, the text "ABC" and the limit 45. The rows are filled by position, so a new member
    // belongs at the end.
    struct Kind {
        const char* tag;
        // Chooses the check on the end picture, and also whether one is taken: a Moving kind has
        // no end picture.
        End end;
        // A row set before the export, and moments of the kind's own.
        const char* label = nullptr;
        // Read only when a label is given; it is the value as a user would type or pick it in that
        // row, in words where the row has words.
        const char* value = nullptr;
        // Milliseconds into the play, rising. The first becomes the run's main screenshot and the
        // rest its later shots, so the list must hold at least one.
        std::vector<int> moments = {250, 450, 650};
        // Its own text, for a kind whose steps are its letters.
        const char* text = "ABC";
        // Pictures this close (PSNR) count as alike. A few random sparks
        // or particles on a white page differ by little more.
        double alike = 45.0;
    };
    // The quick kinds are slowed through a row, and the entries of the first
    // kinds, a character every 400 milliseconds, are caught while one moves.
    const Kind kinds[] = {
        {"$spms$", End::Moving},
        {"$boms$", End::Plain},
        {"$snms$", End::Moving},
        {"$shms$", End::Moving},
        {"$dems$", End::Plain, "Decodes per character", "3"},
        {"$ftc$", End::Blank},
        {"$tw1$", End::Plain},
        {"$fdi$", End::Plain},
        {"$cwh$", End::Plain},
        {"$opm$", End::Blank},
        {"$faf$", End::Other},
        {"$bli$", End::Plain, "Speed", "very slow"},
        {"$pwa$", End::Plain},
        {"$sta$", End::Other},
        {"$van$", End::Blank, "Speed", "very slow"},
        {"$ran$", End::Plain, "Speed", "very slow"},
        {"$wo4$", End::Plain, "Speed", "very slow"},
        {"$sli$", End::Plain, "Speed", "very slow"},
        {"$hil$", End::Plain},
        {"$ela$", End::Plain},
        {"$rai$", End::Moving},
        {"$mat$", End::Moving},
        {"$sims$", End::Plain, nullptr, nullptr, {200, 650, 1100}},
        {"$dims$", End::Plain, nullptr, nullptr, {200, 650, 1100}},
        {"$jsms$", End::Plain, nullptr, nullptr, {200, 650, 1100}},
        {"$jtms$", End::Plain, nullptr, nullptr, {200, 650, 1100}},
        {"$w1ms$", End::Plain, nullptr, nullptr, {200, 650, 1100}},
        {"$w2ms$", End::Plain},
        {"$w3ms$", End::Plain},
        {"$rims$", End::Plain},
        {"$flms$", End::Plain},
        {"$zims$", End::Plain},
        {"$tims$", End::Plain},
        {"$fla$", End::Plain},
        {"$rip$", End::Plain},
        {"$lig$", End::Plain, "Speed", "very slow"},
        // The tape runs into its box from the right at eight pixels a frame.
        {"$tic$", End::Blank, "Speed", "very fast", {900, 1500, 2100}},
        // The outward zooms wait a second before each character goes.
        {"$zoms$", End::Blank, nullptr, nullptr, {1200, 1600, 2000}},
        {"$exms$", End::Blank, nullptr, nullptr, {1200, 1600, 2000}},
        {"$rev$", End::Plain},
        {"$mer$", End::Plain},
        // The bar runs four pixels a frame.
        {"$baw$", End::Plain},
        {"$mov$", End::Plain},
        {"$blo$", End::Plain},
        {"$grm$", End::Plain},
        {"$blu$", End::Plain},
        {"$blf$", End::Blank},
        {"$mot$", End::Plain},
        {"$swa$", End::Plain},
        // Faded in over twenty frames, held, faded out.
        {"$mfa$", End::Blank, "Number of frames to fade", "20", {200, 450, 700}},
        {"$mwi$", End::Blank},
        {"$mtr$", End::Moving},
        {"$fra$", End::Moving},
        // Random sparkles and particles, few at a time.
        {"$spa$", End::Moving, nullptr, nullptr, {450, 700, 950}, "ABC", 52.0},
        {"$par$", End::Moving, nullptr, nullptr, {250, 450, 650}, "ABC", 52.0},
        {"$mse$", End::Moving},
        {"$fli$", End::Moving},
        // A character every ten frames; the cursor stays and blinks.
        {"$cwo$", End::Moving, "Minimum character delay", "10", {250, 900, 1600}},
        {"$exl$", End::Blank},
        {"$cro$", End::Plain},
        {"$bl2$", End::Plain},
        // These wait ten frames, the ones after five or twelve, first.
        {"$mvb$", End::Plain, nullptr, nullptr, {800, 1200, 1600}},
        {"$bsl$", End::Plain, nullptr, nullptr, {800, 1200, 1600}},
        // The water fills the text and the text takes its colour.
        {"$riw$", End::Other, nullptr, nullptr, {600, 1500, 2500}},
        {"$dis$", End::Plain, nullptr, nullptr, {450, 900, 1400}},
        {"$ldi$", End::Plain, nullptr, nullptr, {450, 1000, 1800}},
        // The engine's second form: two blanks and a line end before the
        // letters leave them where the text has them.
        {"$all$", End::Plain, nullptr, nullptr, {900, 1300, 1700}, "  \nABC"},
        {"$alb$", End::Moving},
        {"$clo$", End::Plain, nullptr, nullptr, {1000, 1500, 2000}},
        {"$shs$", End::Plain, nullptr, nullptr, {900, 1500, 2100}},
        // One letter of five every 600 milliseconds: one, two, then three. An
        // empty line and a blank before the first letter leave the letters
        // of every line where the text has them.
        {"$swms$", End::Plain, "Pause between characters (msec)", "600", {150, 900, 1500}, "\n ABC\nAB"},
    };
    // The time of the end picture for a kind that has no entry in the map below, $boms$ for
    // instance, which is pictured at 6000, while $bl2$ is pictured at 3000.
    constexpr int kEnd = 6000;
    // Most kinds come to rest well before kEnd: these are pictured a second
    // and a half after the moment they were seen at rest, which shortens
    // their runs (the end picture is a run's last).
    const std::map<std::string, int> restedBy = {
        {"$bl2$", 3000}, {"$blf$", 3000}, {"$blu$", 3000}, {"$cro$", 3000}, {"$cwh$", 3000}, {"$dims$", 3000},
        {"$ela$", 3000}, {"$faf$", 3000}, {"$fdi$", 3000}, {"$ftc$", 3000}, {"$grm$", 3000}, {"$jsms$", 3000},
        {"$jtms$", 3000}, {"$mer$", 3000}, {"$mov$", 3000}, {"$opm$", 3000}, {"$pwa$", 3000}, {"$rev$", 3000},
        {"$rip$", 3000}, {"$sims$", 3000}, {"$sta$", 3000}, {"$swa$", 3000}, {"$tw1$", 3000}, {"$w1ms$", 3000},
        {"$zims$", 3000},
        {"$dems$", 3500}, {"$dis$", 3500}, {"$exl$", 3500}, {"$fla$", 3500}, {"$mot$", 3500}, {"$ran$", 3500},
        {"$rims$", 3500}, {"$tims$", 3500}, {"$van$", 3500}, {"$w2ms$", 3500}, {"$w3ms$", 3500},
        {"$all$", 4000}, {"$bli$", 4000}, {"$flms$", 4000}, {"$sli$", 4000}, {"$swms$", 4000}, {"$wo4$", 4000},
        {"$zoms$", 4000},
        {"$bsl$", 4500}, {"$exms$", 4500}, {"$hil$", 4500}, {"$mvb$", 4500}, {"$tic$", 4500},
        {"$blo$", 5000}, {"$clo$", 5000}, {"$ldi$", 5000},
        {"$lig$", 5500}
    };
    // Holds the plain texts first, then the blank stage, then the kinds in table order. The
    // results come back to be read by the same index.
    std::vector<clients::BatchMovie> batch;
    // Only queues a run; the player starts later, with the whole batch. The picture's name is
    // given without its extension.
    auto play = [&](const fs::path& swf, int ms, const std::string& picture) {
        clients::BatchMovie movie;
        movie.swf = swf;
        movie.options.milliseconds = ms;
        movie.options.screenshot = ByCharOutput(picture + ".png");
        batch.push_back(movie);
    };
    // Makes one movie from an emptied document and writes both the document and the movie under
    // the same name. The ASSERT macros leave only this lambda, which is why it returns nothing:
    // after a failure the calling loop goes on to its next movie.
    auto build = [&](const std::string& name, const Kind* kind, const char* content) {
        // Without this the texts of earlier movies would still be in the document and would show
        // in the pictures of later ones.
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        // Set after OnNewDocument, as each movie begins with a new document and the setting has to
        // hold for that one.
        m_Doc.m_CompressSwf = 0;
        // No content means an empty stage, which is how the "blank" reference is made. A content
        // without a kind gives the plain reference.
        if (content) {
            CShapeText* text = AddText(content);
            if (kind) {
                // The tag is looked up with its dollar signs, as it stands in a document. The
                // effect is set up fully before the text takes it over below.
                CEffect* effect = effects::CreateByCharEffect(kind->tag);
                ASSERT_TRUE(effect) << kind->tag;
                std::string error;
                if (kind->label) {
                    // Changes the effect through its row's label, the way an edit in the parameter
                    // list would. A label or value that the kind does not accept fails here with
                    // the reason in `error`, and not later as a picture that looks wrong.
                    ASSERT_TRUE(effects::EditParameterRow(*static_cast<CMotionScriptEffect*>(effect), kind->label,
                                                          kind->value, error))
                        << error;
                }
                text->AddMotionScriptEffect(effect);
            }
        }
        // Saving is checked here for each kind as well, but the export that follows works from the
        // document in memory, not from the saved file.
        ASSERT_EQ(m_Doc.OnSaveDocument(ByCharOutput(name + ".zev")), 1) << m_Messages.LastText();
        const SwfExportResult result = ExportSwfMovie(m_Doc, ByCharOutput(name + ".swf").string(), {});
        ASSERT_TRUE(result.ok) << name << ": " << result.problem << " " << m_Messages.LastText();
    };
    // The text without effect, for each text the kinds use.
    std::set<std::string> texts;
    // A set, so a text shared by many kinds gets one reference movie. The table uses three texts,
    // "ABC", "  \nABC" and "\n ABC\nAB", and so three plain movies are made.
    for (const auto& kind : kinds)
        texts.insert(kind.text);
    for (const std::string& text : texts) {
        build(PlainName(text), nullptr, text.c_str());
        // A text without an effect stands still, so any moment will do; one picture serves as the
        // reference for each moment of the kinds that use this text.
        play(ByCharOutput(PlainName(text) + ".swf"), 600, PlainName(text));
    }
    // The stage without a text is what a kind that ends blank must come down to, and it also
    // proves further on that the plain text is visible.
    build("blank", nullptr, nullptr);
    play(ByCharOutput("blank.swf"), 600, "blank");
    std::vector<std::string> names;
    for (const auto& kind : kinds) {
        const std::string tag = kind.tag;
        // Takes off the dollar sign at either end, so that "$spms$" gives "spms" and the file
        // names have none in them.
        const std::string name = tag.substr(1, tag.size() - 2);
        build(name, &kind, kind.text);
        // Kept in step with the table: names[k] goes with kinds[k]. The same index does not fit
        // the batch, where the reference movies come first.
        names.push_back(name);
        // One run of the movie for all its moments.
        play(ByCharOutput(name + ".swf"), kind.moments.front(), name + "-" + std::to_string(kind.moments.front()));
        // A reference into the last queued run. It stays good only until the next push into the
        // batch, which may move the runs in memory, so the shots are added before anything else is
        // queued.
        auto& later = batch.back().options.laterShots;
        // Starts at 1 because the first moment is already the run's main screenshot.
        for (size_t m = 1; m < kind.moments.size(); ++m)
            later.emplace_back(kind.moments[m], ByCharOutput(name + "-" + std::to_string(kind.moments[m]) + ".png"));
        // Added last, since the time of rest lies beyond the moments. The names given here, such
        // as "boms-450.png" and "boms-end.png", are put together again in the same way when the
        // pictures are compared.
        if (kind.end != End::Moving)
            later.emplace_back(restedBy.count(tag) ? restedBy.at(tag) : kEnd, ByCharOutput(name + "-end.png"));
    }
    // Two players at once: the movies mostly wait for their moments.
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch, 900000, 2);
    // Checked before results and batch are walked with one index.
    ASSERT_EQ(results.size(), batch.size());
    for (size_t i = 0; i < batch.size(); ++i) {
        // Stops the whole test, since a run that failed may have left no pictures to compare.
        ASSERT_TRUE(results[i].ok) << batch[i].swf << "\n" << results[i].report;
        // "rror" finds both "Error" and "error". A script that breaks in the player could still
        // leave a moving picture, so its warnings are checked apart from the pictures.
        for (const std::string& warning : results[i].warnings)
            EXPECT_EQ(warning.find("rror"), std::string::npos) << batch[i].swf << ": " << warning;
    }
    const fs::path blank = ByCharOutput("blank.png");
    for (size_t k = 0; k < names.size(); ++k) {
        const std::string& name = names[k];
        SCOPED_TRACE(name);
        // The reference has the kind's own text. A text of several lines stands at another height,
        // so comparing it with "ABC" would show a difference even if nothing moved.
        const fs::path plain = ByCharOutput(PlainName(kinds[k].text) + ".png");
        // If the plain text did not draw at all, it would equal the blank stage, and a kind that
        // shows nothing would pass as ending plain. This makes sure the two references can be told
        // apart first.
        ASSERT_LT(ByCharPsnr(plain, blank), 45.0);
        std::vector<fs::path> shots;
        for (int ms : kinds[k].moments)
            shots.push_back(ByCharOutput(name + "-" + std::to_string(ms) + ".png"));
        // A pair passes as different when its figure is below this limit, so a higher limit lets
        // smaller differences count. Two pictures of sparks at 48 pass with the limit of 52 and
        // would fail with 45.
        const double alike = kinds[k].alike;
        // Compares each moment with the plain text and with each later moment once. Three moments
        // make six comparisons: three with the plain text, and the pairs first-second, first-third
        // and second-third.
        for (size_t a = 0; a < shots.size(); ++a) {
            EXPECT_LT(ByCharPsnr(shots[a], plain), alike) << shots[a];
            for (size_t b = a + 1; b < shots.size(); ++b)
                EXPECT_LT(ByCharPsnr(shots[a], shots[b]), alike) << shots[a] << " " << shots[b];
        }
        // For a Moving kind this names a picture that was never asked for; the switch does not
        // read it in that case.
        const fs::path end = ByCharOutput(name + "-end.png");
        // The end checks use 45 and not the row's own limit, which is meant for the moments alone.
        switch (kinds[k].end) {
        case End::Plain:
            EXPECT_GE(ByCharPsnr(end, plain), 45.0) << end;
            break;
        case End::Blank:
            EXPECT_GE(ByCharPsnr(end, blank), 45.0) << end;
            break;
        // Two checks, because a text that vanished would also differ from the plain one. What is
        // left must be neither the untouched text nor an empty stage.
        case End::Other:
            EXPECT_LT(ByCharPsnr(end, plain), 45.0) << end;
            EXPECT_LT(ByCharPsnr(end, blank), 45.0) << end;
            break;
        // The moments compared above are the whole test for these, as there is no state of rest to
        // picture.
        case End::Moving:
            break;
        }
    }
}

// In an ActionScript 3 movie each text plays its effect in a version 8
// movie of its own, carried as bytes and loaded where the text stands: the
// letters move, and a kind that ends plain ends on the text as the movie
// without the effect shows it.
TEST_F(ByCharPlay, AnActionScript3MoviePlaysTheLetterEffectsItCarries)
{
    // A smaller table row than in the first test: no parameter rows, and one text, "ABC", for all.
    struct Kind {
        const char* tag;
        // Decides both whether a picture is taken at 6000 milliseconds and whether it is compared
        // with the plain text.
        bool endsPlain;
        std::vector<int> moments;
        // The text stands in a clip placed on the main timeline.
        bool nested = false;
    };
    // $boms$ stands here twice, once on the main timeline and once in a clip. The file names are
    // kept apart by the "-nested" ending that is added below.
    const Kind kinds[] = {
        {"$boms$", true, {250, 450, 650}},
        {"$tw1$", true, {250, 450, 650}},
        {"$sims$", true, {200, 450, 650}},
        {"$boms$", true, {250, 450, 650}, true},
    };
    std::vector<clients::BatchMovie> batch;
    // Queues a run with all its moments at once, and the end picture after them if asked for. The
    // moment is part of the picture's name, so the plain movie, played with {600}, gives
    // "as3-plain-600.png".
    auto play = [&](const std::string& name, const std::vector<int>& moments, bool end) {
        clients::BatchMovie movie;
        movie.swf = ByCharOutput(name + ".swf");
        movie.options.milliseconds = moments.front();
        movie.options.screenshot = ByCharOutput(name + "-" + std::to_string(moments.front()) + ".png");
        for (size_t m = 1; m < moments.size(); ++m)
            movie.options.laterShots.emplace_back(moments[m],
                                                  ByCharOutput(name + "-" + std::to_string(moments[m]) + ".png"));
        if (end)
            movie.options.laterShots.emplace_back(6000, ByCharOutput(name + "-end.png"));
        batch.push_back(movie);
    };
    // Saved, opened again and exported, as a user's document goes.
    auto build = [&](const std::string& name, const char* tag, bool nested) {
        // Starts from an empty document, as in the first test; the sprite and text made for the
        // movie before must not show in this one.
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        // ActionScript 3 begins with version 9 of the format. It is set after the new document is
        // made, and the export's own answer is checked against it below.
        m_Doc.m_SwfVersion = 9;
        CZevMovie* into = nullptr;
        // The clip is placed with an offset of 20 and -40, so a text in it stands elsewhere than
        // one on the main timeline. A nested effect therefore needs a nested plain reference.
        if (nested) {
            CShapeSprite* clip = AddClip(Main(), "holder", {0});
            Place<CSpriteByFrame>(clip, 0, 20, -40);
            into = clip->GetMovie();
        }
        // With `into` still null the text goes to the main timeline.
        CShapeText* text = AddText("ABC", into);
        if (tag) {
            CEffect* effect = effects::CreateByCharEffect(tag);
            ASSERT_TRUE(effect) << tag;
            text->AddMotionScriptEffect(effect);
        }
        const fs::path zev = ByCharOutput(name + ".zev");
        ASSERT_EQ(m_Doc.OnSaveDocument(zev), 1) << m_Messages.LastText();
        // Emptying the document before opening the file makes sure that what is exported came
        // through the file. The clip, text and effect pointers from above must not be used from
        // here on.
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnOpenDocument(zev), 1) << m_Messages.LastText();
        const SwfExportResult result = ExportSwfMovie(m_Doc, ByCharOutput(name + ".swf").string(), {});
        ASSERT_TRUE(result.ok) << name << ": " << result.problem << " " << m_Messages.LastText();
        // Confirms that the movie really came out as version 9 or later; in an older one the
        // effect would run directly and this test would prove nothing about carrying it.
        EXPECT_GT(result.version, 8);
        // An effect left out of the movie would be listed as skipped. The first entry is read only
        // for the failure message, so an empty list is never dereferenced.
        EXPECT_TRUE(result.skipped.empty()) << result.skipped.begin()->first;
        EXPECT_TRUE(result.notices.empty()) << result.notices.front();
    };
    for (const char* plain : {"as3-plain", "as3-plain-nested"}) {
        // The comparison is with a std::string so that the letters are compared and not two
        // pointers. It is true for "as3-plain-nested" only.
        build(plain, nullptr, plain != std::string("as3-plain"));
        play(plain, {600}, false);
    }
    std::vector<std::string> names;
    for (const Kind& kind : kinds) {
        const std::string tag = kind.tag;
        // "$boms$" gives "as3-boms", or "as3-boms-nested" when the text stands in a clip.
        names.push_back("as3-" + tag.substr(1, tag.size() - 2) + (kind.nested ? "-nested" : ""));
        build(names.back(), kind.tag, kind.nested);
        play(names.back(), kind.moments, kind.endsPlain);
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch, 300000, 2);
    ASSERT_EQ(results.size(), batch.size());
    for (size_t i = 0; i < batch.size(); ++i) {
        ASSERT_TRUE(results[i].ok) << batch[i].swf << "\n" << results[i].report;
        for (const std::string& warning : results[i].warnings)
            EXPECT_EQ(warning.find("rror"), std::string::npos) << batch[i].swf << ": " << warning;
    }
    // Shows that the two references differ, and so that the clip's offset arrived in the player.
    // Were they alike, comparing a kind with the wrong one would go unnoticed.
    ASSERT_LT(ByCharPsnr(ByCharOutput("as3-plain-600.png"), ByCharOutput("as3-plain-nested-600.png")), 45.0);
    for (size_t k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names[k]);
        // Picks the reference with the text in the same place. With the other one, the moments
        // would differ by the offset alone and a letter that never moved would pass.
        const fs::path plain = ByCharOutput(kinds[k].nested ? "as3-plain-nested-600.png" : "as3-plain-600.png");
        std::vector<fs::path> shots;
        for (int ms : kinds[k].moments)
            shots.push_back(ByCharOutput(names[k] + "-" + std::to_string(ms) + ".png"));
        const double alike = 45.0;
        for (size_t a = 0; a < shots.size(); ++a) {
            EXPECT_LT(ByCharPsnr(shots[a], plain), alike) << shots[a];
            for (size_t b = a + 1; b < shots.size(); ++b)
                EXPECT_LT(ByCharPsnr(shots[a], shots[b]), alike) << shots[a] << " " << shots[b];
        }
        if (kinds[k].endsPlain) {
            // The carried movie must place its letters where the outer movie draws the text
            // itself, since a small shift would already pull the figure down.
            EXPECT_GE(ByCharPsnr(ByCharOutput(names[k] + "-end.png"), plain), 45.0);
        }
    }
}

// Particles named after a library clip are copies of that clip: the clip
// goes into the movie with its linkage name, and the player shows it
// flying out of the text. Without a name they are the script's own.
TEST_F(ByCharPlay, ParticlesAreCopiesOfTheLibraryClipTheyName)
{
    std::vector<clients::BatchMovie> batch;
    // The two movies have the same library clip and the same text, and differ only in the name the
    // particles carry. The second one shows that having the clip in the library is not enough for
    // it to be used.
    for (const char* name : {"Dot", ""}) {
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        auto* clip = new CZevMovie;
        // The clip is put together by hand: it is tied to the document, marked as no main movie
        // and given a first key frame before anything is placed on it.
        clip->SetDocument(&m_Doc);
        clip->m_IsMainMovie = 0;
        clip->SetKeyFrameCount(1);
        clip->AppendNewKeyFrame();
        // The linkage name is what the particles refer to, and has to match their m_LinkName
        // letter for letter. The export flag goes with it, since a script can only attach a clip
        // that is exported under its name.
        clip->m_Linkage = "Dot";
        clip->SetExportFlag(1);
        auto* square = new NSidedShape("Square", 1);
        clip->AddShapeParent(square);
        auto* record = new NSidedByFrame(square, 0x00C000, 0, 0, 1);
        // The corners run from -10 to 10 both ways: a square of 20 by 20 with the clip's own
        // origin at its centre.
        for (const auto& [x, y] : {std::pair{-10, -10}, {10, -10}, {10, 10}, {-10, 10}})
            record->AddLineVertex(static_cast<float>(x), static_cast<float>(y), 0);
        clip->GetKeyFrame(0)->AddShape(record);
        // Follows once the corners are in and the record is on its frame, so that the change it
        // passes on is the finished shape.
        clip->PropagateDefinitionChange(square);
        ASSERT_TRUE(m_Doc.AddLibMovieClip(new CLibMovieClip(clip), true));
        auto* particles = new CParticlesAS;
        // Left empty in the second pass, where the particles fall back to the ones the script
        // draws itself.
        particles->m_LinkName = name;
        AddText()->AddMotionScriptEffect(particles);
        clients::BatchMovie movie;
        // An empty name would give a file called "particles-.swf", so the second movie is called
        // "particles-own" instead.
        movie.swf = ByCharOutput(std::string("particles-") + (*name ? name : "own") + ".swf");
        // replace_extension changes the path it is called on; the copy keeps movie.swf pointing at
        // the movie.
        ASSERT_EQ(m_Doc.OnSaveDocument(fs::path(movie.swf).replace_extension(".zev")), 1) << m_Messages.LastText();
        const SwfExportResult result = ExportSwfMovie(m_Doc, movie.swf.string(), {});
        ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        movie.options.milliseconds = 1200;
        movie.options.screenshot = ByCharOutput(std::string("particles-") + (*name ? name : "own") + ".png");
        batch.push_back(movie);
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch);
    ASSERT_EQ(results.size(), batch.size());
    // One count of green pixels for each movie, in the order of the loop above: the named clip
    // first, the script's own particles second.
    std::vector<double> green;
    for (size_t i = 0; i < batch.size(); ++i) {
        ASSERT_TRUE(results[i].ok) << results[i].report;
        EXPECT_TRUE(results[i].errors.empty()) << results[i].report;
        // The expression marks a pixel when its green is more than 0.15 above both red and blue,
        // on a scale from 0 to 1, and the mean times the area gives the number of marked pixels.
        // On a white stage this square still counts when it has faded to about a fifth of its
        // strength. Yellow has as much red as green and never counts.
        std::string out;
        // Green, however faded: the script's own particles are yellow.
        RunCommand("convert '" + batch[i].options.screenshot.string() +
                       "' -fx '(g-r>0.15 && g-b>0.15) ? 1 : 0' -format '%[fx:mean*w*h]' info:",
                   out);
        green.push_back(std::atof(out.c_str()));
    }
    // About 300 pixels on a quiet machine; a loaded one plays fewer frames
    // in the same time (59 seen), while the script's own particles give none.
    EXPECT_GT(green[0], 20.0) << "the named clip's green squares fly out";
    // Leaves room for a few stray pixels and stays well under the 20 asked of the named clip.
    EXPECT_LT(green[1], 5.0) << "the script's own particles are not the clip";
}

}  // namespace

namespace {

// The ActionScript 3 motion script Fade Letters on a text: the text is
// fainter early in the play than once its letters have faded in, and it
// ends as the plain text shows.
TEST_F(ByCharPlay, FadeLettersFadesATextInAnActionScript3Movie)
{
    // Gives the same text with or without the effect, so that the two movies differ in nothing
    // else and can be compared moment by moment.
    auto build = [&](const std::string& name, bool fade) {
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_SwfVersion = 9;
        CShapeText* text = AddText("ABC");
        if (fade) {
            // This effect is chosen by the name of its script, not by a tag as the letter kinds
            // are, and its values are set as pairs of name and text.
            auto* effect = new CMotionScriptAS3Parameters("Fade Letters");
            effect->AddNameValue("#frames", "6");
            text->AddMotionScriptEffect(effect);
        }
        const SwfExportResult result = ExportSwfMovie(m_Doc, ByCharOutput(name + ".swf").string(), {});
        ASSERT_TRUE(result.ok) << name << ": " << result.problem << " " << m_Messages.LastText();
    };
    build("as3-fade-plain", false);
    build("as3-fade", true);
    std::vector<clients::BatchMovie> batch;
    for (const char* name : {"as3-fade-plain", "as3-fade"}) {
        clients::BatchMovie movie;
        movie.swf = ByCharOutput(std::string(name) + ".swf");
        // Both movies are pictured at the same two moments, the early one while the letters are
        // still coming in and the late one long after.
        movie.options.milliseconds = 150;
        movie.options.screenshot = ByCharOutput(std::string(name) + "-early.png");
        movie.options.laterShots.emplace_back(4000, ByCharOutput(std::string(name) + "-end.png"));
        batch.push_back(movie);
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch);
    // The results are fetched by file name afterwards; this makes sure both movies were played.
    ASSERT_EQ(results.size(), 2u);
    for (const clients::RuffleResult& r : results)
        ASSERT_TRUE(r.ok) << r.report;
    const double early = ByCharPsnr(ByCharOutput("as3-fade-plain-early.png"), ByCharOutput("as3-fade-early.png"));
    const double end = ByCharPsnr(ByCharOutput("as3-fade-plain-end.png"), ByCharOutput("as3-fade-end.png"));
    // The two limits leave a gap: early the pictures must be clearly apart, below 25, and at the
    // end clearly close, above 30. The end is not held to the 45 of the other tests, so slight
    // differences in how the letters are drawn are let through.
    EXPECT_LT(early, 25.0) << "early on the letters are faint or hidden";
    EXPECT_GT(end, 30.0) << "at the end the text shows whole";
    // One letter at a time: early on the first letter shows and the last
    // is still hidden.
    std::string box;
    // "%@" prints the box that trimming the picture would leave, as width, height and offsets. It
    // is measured on the plain movie, because in the faded one the last letters are not there yet
    // to be measured.
    RunCommand("convert '" + ByCharOutput("as3-fade-plain-end.png").string() + "' -format '%@' info:", box);
    int w = 0, h = 0, x = 0, y = 0;
    // All four numbers are needed to cut the picture up below; fewer mean that the command printed
    // something other than a box.
    ASSERT_EQ(std::sscanf(box.c_str(), "%dx%d+%d+%d", &w, &h, &x, &y), 4) << box;
    // Cuts one third out of the early picture and returns how dark it is, 0 for pure white and 1
    // for black. With a box of 124x40+180+290 the thirds are 41 wide and start at 180, 221 and
    // 262, which puts one letter in each.
    auto darkness = [&](int third) {
        std::string mean;
        RunCommand("convert '" + ByCharOutput("as3-fade-early.png").string() + "' -crop " + std::to_string(w / 3) + "x" +
                       std::to_string(h) + "+" + std::to_string(x + third * w / 3) + "+" + std::to_string(y) +
                       " -colorspace Gray -format '%[fx:1-mean]' info:",
                   mean);
        return std::atof(mean.c_str());
    };
    // The first third is compared with the last in the same picture, so letters that all faded in
    // together would fail one of the two checks.
    EXPECT_GT(darkness(0), 0.05) << "the first letter is on its way";
    EXPECT_LT(darkness(2), 0.005) << "the last one waits its turn";
}

// A picture given a letter effect plays as one letter, in a clip of each
// engine's form: the clip the effect builds round it brings the picture
// along, and the player draws it.
TEST_F(ByCharPlay, APictureWithALetterEffectShowsThePicture)
{
    const fs::path png = ByCharOutput("red-picture.png");
    std::string out;
    // Makes the picture the test imports, 60 by 40 pixels of pure red. Nothing further can work
    // without the file, so the command's status is checked here.
    ASSERT_EQ(RunCommand("convert -size 60x40 xc:red '" + png.string() + "'", out), 0) << out;
    // Functions and not effects, because each document takes over the effect it is given and needs
    // a new one. The casts give both lambdas the same return type, and having no captures they
    // turn into plain function pointers.
    const std::vector<std::pair<const char*, CEffect* (*)()>> kinds = {
        {"bounce", [] { return static_cast<CEffect*>(new CBounceAS); }},
        {"elastic", [] { return static_cast<CEffect*>(new CElasticAS); }},
    };
    std::vector<clients::BatchMovie> batch;
    for (const auto& [name, make] : kinds) {
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        // Imported again for each movie, since the bitmap from the pass before belonged to the
        // contents that were just deleted.
        CShapeBitmap* bitmap = Main().GetBitmapForFile(png.string());
        ASSERT_NE(bitmap, nullptr) << m_Messages.LastText();
        auto* picture = new NSidedShape("Picture", 1);
        picture->AssignTopLevelInMovie();
        Main().AddShapeParent(picture);
        // The picture is a four-cornered shape filled with the bitmap. The fill is in place before
        // the record with the corners is made.
        picture->SetFillBitmap(bitmap);
        auto* record = new NSidedByFrame(picture, 0xFFFFFF, 0, 0, 1);
        // The corners span 60 by 40, the size of the picture, so it is shown at its own scale and
        // covers 2400 pixels.
        for (const auto& [x, y] : {std::pair{250, 200}, {310, 200}, {310, 240}, {250, 240}})
            record->AddLineVertex(static_cast<float>(x), static_cast<float>(y), 0);
        Main().GetKeyFrame(0)->AddShape(record);
        Main().PropagateDefinitionChange(picture);
        // The effect is attached to a shape here and not to a text, which is the case this test is
        // about.
        picture->AddMotionScriptEffect(make());
        clients::BatchMovie movie;
        movie.swf = ByCharOutput(std::string(name) + "-picture.swf");
        const SwfExportResult result = ExportSwfMovie(m_Doc, movie.swf.string(), {});
        ASSERT_TRUE(result.ok) << name << ": " << result.problem << " " << m_Messages.LastText();
        movie.options.milliseconds = 1000;
        movie.options.screenshot = ByCharOutput(std::string(name) + "-picture.png");
        batch.push_back(movie);
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch);
    ASSERT_EQ(results.size(), batch.size());
    // One movie was queued for each entry of `kinds`, in order, so the index fits all three lists.
    for (size_t i = 0; i < batch.size(); ++i) {
        SCOPED_TRACE(kinds[i].first);
        ASSERT_TRUE(results[i].ok) << results[i].report;
        // The player logs this when a movie refers to a bitmap it does not hold, which would
        // happen if the clip built round the picture left the picture behind.
        for (const std::string& line : results[i].log)
            EXPECT_EQ(line.find("unknown bitmap"), std::string::npos) << line;
        // Everything that is not within a tenth of red is painted black first, and then what is
        // still red is painted white; in the other order the white would be blackened again. The
        // mean times the area is then the count of red pixels.
        RunCommand("convert '" + batch[i].options.screenshot.string() +
                       "' -fuzz 10% -fill black +opaque red -fill white -opaque red -format '%[fx:mean*w*h]' info:",
                   out);
        // The full picture is 60 times 40, or 2400 pixels; 2000 leaves room for blended edges and
        // a little movement and still fails if much of the picture is missing.
        EXPECT_GT(std::atof(out.c_str()), 2000.0) << "the picture's red pixels a second in: " << out;
    }
}

// The values a script gives its variables, as the parser decodes the
// movie's actions: "name = value;" and "name = -value;" alike.
std::map<std::string, double> ScriptAssignments(const nlohmann::json& node, std::map<std::string, double> found = {})
{
    // Walks the parsed movie from the top down and, wherever a node has decoded actions, follows
    // just enough of them to see which literal each variable is given. `found` is passed along
    // through the calls, so if a name is assigned more than once the last one met is kept.
    if (node.is_object() && node.contains("decoded")) {
        std::vector<std::string> pool;
        // Stands in for the script's stack, holding the values pushed since the last action that
        // was not a push.
        std::vector<nlohmann::json> pushed;
        for (const auto& action : node["decoded"]) {
            const std::string kind = action.value("action", "");
            // Each block of actions brings its own table of strings, and the names pushed later
            // are positions in it, so the table starts empty for each node.
            if (kind == "ConstantPool")
                pool = action["pool"].get<std::vector<std::string>>();
            // One push can carry several values and several can follow each other; they add up
            // until another action uses them.
            if (kind == "Push") {
                for (const auto& value : action["values"])
                    pushed.push_back(value);
                continue;
            }
            // A value of type 1 is a position in the string table. It is a number in the parser's
            // output too, so it has to be kept from passing as the number a script assigned.
            const auto literal = [](const nlohmann::json& v) {
                return v.value("type", -1) != 1 && v.contains("value") && v["value"].is_number();
            };
            // Gives 0 for anything that is no literal number, so a variable set to a string is
            // listed with 0.
            const auto number = [&](const nlohmann::json& v) { return literal(v) ? v["value"].get<double>() : 0.0; };
            // Looks the name up in the string table, with a check on the position. Any other type
            // of value gives an empty name.
            const auto name = [&](const nlohmann::json& v) {
                const int type = v.value("type", -1);
                return type == 1 && v["value"].get<size_t>() < pool.size() ? pool[v["value"].get<size_t>()]
                                                                           : std::string();
            };
            // A negative number is written as a subtraction from zero. For "loop_delay = -1" the
            // values are the name, 0 and 1, and they are folded into the name and -1 so that the
            // assignment that follows reads like a plain one. The 6 only has to be a type other
            // than 1.
            if (kind == "Subtract" && pushed.size() >= 3 && literal(pushed[pushed.size() - 2]) &&
                number(pushed[pushed.size() - 2]) == 0) {
                pushed = {pushed[pushed.size() - 3], {{"type", 6}, {"value", -number(pushed.back())}}};
                continue;
            }
            // The value is on top and the name under it. With fewer than two values left, what is
            // assigned was computed by other actions and the variable is not listed.
            if (kind == "SetVariable" && pushed.size() >= 2)
                found[name(pushed[pushed.size() - 2])] = number(pushed.back());
            // Any other action uses up or changes the stack in ways not followed here. Dropping
            // the values keeps the parts of a longer expression from being taken for an assigned
            // literal.
            pushed.clear();
        }
    }
    // Goes on into the children of a node whose actions were just read as well, so the scripts
    // inside clips and function bodies are found. Texts and numbers end the walk.
    if (node.is_object() || node.is_array())
        for (const auto& child : node)
            found = ScriptAssignments(child, std::move(found));
    return found;
}

// Old documents with the letter kinds whose first pause came later, read
// and saved by the program; the same files marked with the version that
// must carry the pause refused; and each movie's script giving the
// record's values, "random" order taken only where the kind takes it.
TEST(ByCharRecords, OldRecordsReadThroughTheProgramAndTheirScriptsCarryTheirValues)
{
    if (std::string missing = clients::MissingParser(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF parser unavailable: " << missing);
    // Opened as binary so that the line ends stay as "\r\n"; the searches and replacements below
    // depend on them.
    std::ifstream in(fs::path(PELLWICK_TEST_DATA) / "document" / "float-to-center-55.zev", std::ios::binary);
    // The extra parentheses round the first iterator keep this from being read as the declaration
    // of a function.
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The one effect record in the sample document, byte for byte. Each case swaps it for its own
    // record, so the rest of the document stays the same.
    const std::string record = "$ftc$\r\n$oe$\r\n0\r\n$lsf$\r\n20\r\n$sd$\r\n3\r\n$so$\r\n14\r\n$gd$\r\n4\r\n"
                               "$gf$\r\n0.25\r\n$ld$\r\n30\r\n";
    ASSERT_NE(original.find(record), std::string::npos);
    // Joins the items one to a line, each closed by "\r\n", as the document format has it: tag and
    // value on lines of their own.
    const auto lines = [](std::initializer_list<const char*> list) {
        std::string text;
        for (const char* line : list)
            text += std::string(line) + "\r\n";
        return text;
    };
    // Each case is one effect record put into the sample document. It is either refused, and then
    // only the message counts, or it is read, saved, exported and its script checked.
    const struct {
        const char* name;
        // The sample is version 55 and is left as it is for that number; for any other, the
        // document's first lines are rewritten.
        int version;
        std::string record;
        // The saved record's start; the class a refusal names (for the
        // version that must carry the pause, or for `refusal`).
        const char* saved;
        const char* refusedIn;
        // Need not be complete: only the names listed are looked up. The values are what reaches
        // the script, which can differ from the record: Jigsaw's speed is saved as 250.7 and comes
        // out as 250.
        std::map<std::string, double> script;
        // Matters only for a kind whose script has the engine in it; for the others it is not
        // checked.
        bool randomOrder;
        // The message when the document is refused as it stands.
        const char* refusal = nullptr;
    } cases[] = {
        {"opposing motion", 55,
         lines({"$opm$", "$oe$", "1", "$lsf$", "12", "$sd$", "5", "$so$", "14", "$sho$", "4", "$sdi$", "315", "$sal$",
                "35", "$ld$", "-1"}),
         "$opm$\r\n$pau$\r\n0\r\n$oe$\r\n1\r\n", "COpposingMotionAS",
         {{"out_effect", 1}, {"sub_order", 14}, {"shade_alpha", 35}, {"shade_direction", 315}}, true},
        {"blinds", 55,
         lines({"$bli$", "$oe$", "0", "$lsf$", "12", "$lsp$", "1", "$vb$", "1", "$bs$", "6", "$ld$", "-1"}),
         "$bli$\r\n$pau$\r\n0\r\n$oe$\r\n0\r\n", "CBlindsAS",
         {{"linear_speed", 1}, {"vertical_blinds", 1}, {"blind_size", 6}}, false},
        {"fall forward", 55,
         lines({"$faf$", "$oe$", "0", "$lsf$", "12", "$sd$", "5", "$so$", "0", "$sho$", "4", "$sdi$", "315", "$sal$",
                "35", "$ld$", "-1"}),
         "$faf$\r\n$pau$\r\n0\r\n$oe$\r\n0\r\n", "COpposingMotionAS", {{"out_effect", 0}, {"shade_alpha", 35}},
         false},
        {"opposing motion without its shadow offset", 56,
         lines({"$opm$", "$pau$", "0", "$oe$", "1", "$lsf$", "12", "$sd$", "5", "$so$", "0", "$xx$", "4"}), nullptr,
         "COpposingMotionAS", {}, false, "expected $sho$ in COpposingMotionAS"},
        // Punch Wave has no pause in any version.
        {"punch wave, old", 55,
         lines({"$pwa$", "$ms$", "150", "$lsf$", "12", "$sd$", "5", "$so$", "14", "$gd$", "2", "$gf$", "0.5", "$ld$",
                "-1"}),
         "$pwa$\r\n$ms$\r\n150\r\n", nullptr, {{"max_scale", 150}, {"glow_factor", 0.5}}, true},
        {"punch wave, new", 56,
         lines({"$pwa$", "$ms$", "300", "$lsf$", "12", "$sd$", "5", "$so$", "0", "$gd$", "2", "$gf$", "0.5", "$ld$",
                "-1"}),
         "$pwa$\r\n$ms$\r\n300\r\n", nullptr, {{"max_scale", 300}}, false},
        {"block mask, random blocks", 55,
         lines({"$blo$", "$lsf$", "30", "$oe$", "1", "$ro$", "4", "$co$", "5", "$sh$", "2", "$vs$", "0", "$bo$", "14",
                "$ld$", "-1"}),
         "$blo$\r\n$pau$\r\n0\r\n$lsf$\r\n30\r\n", "CShapeText", {{"shape", 2}, {"block_order", 14}}, false},
        {"growing mask turned back", 55,
         lines({"$grm$", "$lsf$", "20", "$oe$", "0", "$ro$", "4", "$co$", "2", "$sh$", "3", "$ro$", "-90", "$ew$",
                "1", "$ld$", "-1"}),
         "$grm$\r\n$pau$\r\n0\r\n$lsf$\r\n20\r\n", "CShapeText", {{"rotate", -90}, {"shape", 3}, {"equal_wh", 1}},
         false},
        {"slide in", 55,
         lines({"$sli$", "$oe$", "0", "$lsf$", "12", "$lsp$", "0", "$fa$", "1", "$sc$", "1", "$ro$", "1.5", "$rr$",
                "0", "$di$", "180", "$ld$", "-1"}),
         "$sli$\r\n$pau$\r\n0\r\n$oe$\r\n0\r\n", "CShapeText", {{"rotations", 1.5}, {"direction", 180}}, false},
        {"highlight without the original", 56,
         lines({"$hil$", "$pau$", "0", "$co$", "16752543", "$so$", "0", "$rl$", "0", "$br$", "30", "$bw$", "150",
                "$cy$", "1", "$cs$", "10", "$ld$", "-1"}),
         "$hil$\r\n$pau$\r\n0\r\n$co$\r\n16752543\r\n$so$\r\n0\r\n", nullptr, {{"showoriginal", 0}}, false},
        {"elastic at a speed of its own", 56,
         lines({"$ela$", "$pau$", "0", "$es$", "7", "$di$", "0", "$ms$", "1000", "$qr$", "1", "$cy$", "1", "$ld$",
                "-1"}),
         "$ela$\r\n$pau$\r\n0\r\n$es$\r\n7\r\n", nullptr, {{"effectspeed", 7}, {"maxscale", 1000}}, false},
        {"rainbow started past its spectrum", 55,
         lines({"$rai$", "$sz$", "400", "$ss$", "500", "$rs$", "1", "$c1$", "16711680", "$c2$", "14737408", "$ve$",
                "0", "$cs$", "6", "$ta$", "0", "$sho$", "4", "$sdi$", "315", "$sal$", "35"}),
         "$rai$\r\n$sz$\r\n400\r\n$ss$\r\n500\r\n", nullptr,
         {{"spectrum_start", 500}, {"spectrum_color1", 16711680}, {"spectrum_color2", 14737408}, {"shade_alpha", 35}},
         false},
        {"matrix", 55,
         lines({"$mat$", "$le$", "40", "$sb$", "1", "$tv$", "0", "$lc$", "49152", "$ad$", "2", "$fs$", "6", "$cs$",
                "30"}),
         "$mat$\r\n$le$\r\n40\r\n", nullptr, {{"letter_color", 49152}, {"colspace", 30}}, false},
        {"mouse sensitivity", 56, lines({"$mse$", "$mi$", "10", "$ma$", "100", "$ua$", "1", "$sa$", "1"}),
         "$mse$\r\n$mi$\r\n10\r\n$ma$\r\n100\r\n$ua$\r\n1\r\n$sa$\r\n1\r\n$kf$", nullptr,
         {{"min_scale", 10}, {"max_scale", 100}, {"use_alpha", 1}, {"sensitivity_area", 1}}, false},
        {"mouse sensitivity without its transparency", 56,
         lines({"$mse$", "$mi$", "10", "$ma$", "100", "$xx$", "1", "$sa$", "1"}), nullptr, nullptr, {}, false,
         "expected $ua$ in CMouseSensitivityAS"},
        {"matrix without its visible text", 56, lines({"$mat$", "$le$", "40", "$sb$", "1", "$xx$", "0"}), nullptr,
         "CMatixAS", {}, false, "expected $tv$ in CMatrixAS"},
        {"scratchy video, a value that is no number", 56,
         lines({"$fli$", "$st$", "abc", "$es$", "2", "$al$", "1", "$fs$", "1", "$sh$", "1", "$ra$", "1"}),
         "$fli$\r\n$st$\r\n0\r\n$es$\r\n2\r\n$al$\r\n1\r\n$fs$\r\n1\r\n$sh$\r\n1\r\n$ra$\r\n1\r\n$kf$",
         nullptr, {{"effect_strongness", 0}, {"effect_slowdown", 2}, {"random_error", 1}}, false},
        {"cursor write on", 56,
         lines({"$cwo$", "$id$", "5", "$ad$", "10", "$cw$", "10", "$ch$", "2", "$co$", "65280", "$bs$", "0", "$cv$",
                "2", "$ld$", "-1"}),
         "$cwo$\r\n$id$\r\n5\r\n", nullptr, {{"cursor_color", 65280}, {"cursor_blink_speed", 0}}, false},
        // Explosion's character rotation came two versions after the pause.
        {"explosion, old", 55,
         lines({"$exl$", "$lsf$", "24", "$pa$", "9", "$di$", "70", "$ro$", "45", "$os$", "100", "$so$", "14", "$sd$",
                "3", "$oe$", "1", "$ld$", "-1"}),
         "$exl$\r\n$pau$\r\n0\r\n$lsf$\r\n24\r\n$pa$\r\n9\r\n$di$\r\n70\r\n$ro$\r\n45\r\n$cr$\r\n1\r\n$os$\r\n100\r\n",
         "CShapeText",
         {{"lastsubframe", 24}, {"parts", 9}, {"distance", 70}, {"rotation_angle", 45},
          {"char_rotation", 1}, {"outer_scale", 100}, {"sub_order", 14}, {"sub_delay", 3}, {"out_effect", 1},
          {"loop_delay", -1}},
         true},
        {"explosion before its character rotation", 56,
         lines({"$exl$", "$pau$", "2", "$lsf$", "6", "$pa$", "4", "$di$", "80", "$ro$", "-30", "$os$", "50", "$so$",
                "2", "$sd$", "3", "$oe$", "0", "$ld$", "-1"}),
         "$exl$\r\n$pau$\r\n2\r\n$lsf$\r\n6\r\n$pa$\r\n4\r\n$di$\r\n80\r\n$ro$\r\n-30\r\n$cr$\r\n1\r\n$os$\r\n50\r\n",
         nullptr, {{"rotation_angle", -30}, {"char_rotation", 1}, {"outer_scale", 50}, {"sub_order", 2}}, false},
        {"explosion with a pause in an old document", 55,
         lines({"$exl$", "$pau$", "0", "$lsf$", "24", "$pa$", "9"}), nullptr, "CShapeText", {}, false,
         "expected $lsf$ in CExplosionAS"},
        {"cross without its pause", 57,
         lines({"$cro$", "$lsf$", "24", "$nl$", "1", "$is$", "0", "$as$", "1800"}), nullptr, "CShapeText", {}, false,
         "expected $pau$"},
        {"cross", 57,
         lines({"$cro$", "$pau$", "0", "$lsf$", "24", "$nl$", "1", "$is$", "0", "$as$", "1800", "$fa$", "1", "$ro$",
                "0", "$so$", "14", "$sd$", "1", "$oe$", "0", "$ld$", "-1"}),
         "$cro$\r\n$pau$\r\n0\r\n$lsf$\r\n24\r\n$nl$\r\n1\r\n", nullptr,
         {{"non_linear", 1}, {"min_scale", 0}, {"max_scale", 1800}, {"fade", 1}, {"sub_order", 14}}, true},
        {"blur 2 in a random order it does not take", 57,
         lines({"$bl2$", "$pau$", "0", "$lsf$", "12", "$th$", "2", "$sp$", "1", "$id$", "5", "$ro$", "1", "$ld$",
                "-1"}),
         "$bl2$\r\n$pau$\r\n0\r\n$lsf$\r\n12\r\n$th$\r\n2\r\n$sp$\r\n1\r\n$id$\r\n5\r\n$ro$\r\n1\r\n$ld$\r\n-1\r\n",
         nullptr,
         {{"lastsubframe", 12}, {"thickness", 2}, {"special", 1}, {"special_initial_distance", 5},
          {"special_rotation", 1}, {"loop_delay", -1}},
         false},
        {"blur 2 without its thickness", 57, lines({"$bl2$", "$pau$", "0", "$lsf$", "12", "$xx$", "2"}), nullptr,
         "CShapeText", {}, false, "expected $th$ in CBlur2AS"},
        // The bar kinds and Rising Water keep their own first pause when
        // the document is older than the pause.
        {"moving bars, old", 55,
         lines({"$mvb$", "$lsf$", "30", "$ls$", "0", "$di$", "200", "$bs$", "4", "$ba$", "75", "$fa$", "0", "$sc$",
                "1", "$an$", "75", "$ar$", "0", "$br$", "0", "$oe$", "0", "$ld$", "-1"}),
         "$mvb$\r\n$pau$\r\n10\r\n$lsf$\r\n30\r\n$ls$\r\n0\r\n$di$\r\n200\r\n", "CShapeText",
         {{"lastsubframe", 30}, {"distance", 200}, {"bar_size", 4}, {"bar_angle", 75}, {"scale", 1}, {"angle", 75},
          {"angle_rotation", 0}, {"bar_angle_rotation", 0}},
         false},
        {"moving bars without its distance", 57,
         lines({"$mvb$", "$pau$", "10", "$lsf$", "30", "$ls$", "0", "$xx$", "200"}), nullptr, "CShapeText", {}, false,
         "expected $di$ in CMovingBarsAS"},
        {"bar slide in with a pause in an old document", 55, lines({"$bsl$", "$pau$", "10", "$lsf$", "24"}), nullptr,
         nullptr, {}, false, "expected $lsf$ in CBarSlideInAS"},
        {"bar slide in", 57,
         lines({"$bsl$", "$pau$", "10", "$lsf$", "24", "$ls$", "0", "$di$", "100", "$bs$", "12", "$fa$", "1", "$an$",
                "75", "$ba$", "75", "$sd$", "5", "$oe$", "0", "$ld$", "-1"}),
         "$bsl$\r\n$pau$\r\n10\r\n$lsf$\r\n24\r\n", nullptr,
         {{"lastsubframe", 24}, {"linear_speed", 0}, {"distance", 100}, {"bar_size", 12}, {"fade", 1}, {"angle", 75},
          {"bar_angle", 75}, {"sub_delay", 5}, {"out_effect", 0}, {"loop_delay", -1}},
         false},
        {"rising water, old", 55,
         lines({"$riw$", "$oa$", "50", "$sc$", "1", "$fs$", "0.15", "$wl$", "10", "$ms$", "2", "$lv$", "3", "$lc$",
                "16777215", "$la$", "30", "$c1$", "2121983", "$a1$", "90", "$c2$", "2121888", "$a2$", "80", "$ld$",
                "-1"}),
         "$riw$\r\n$pau$\r\n5\r\n$oa$\r\n50\r\n$sc$\r\n1\r\n$fs$\r\n0.15\r\n$wl$\r\n10\r\n", "CShapeText",
         {{"original_alpha", 50}, {"solid_color_end", 1}, {"water_fill_speed", 0.15}, {"water_wave_length", 10},
          {"water_motion_speed", 2}, {"water_levels", 3}, {"water_line_color", 16777215}, {"water_line_alpha", 30},
          {"water_color1", 2121983}, {"water_alpha1", 90}, {"water_color2", 2121888}, {"water_alpha2", 80},
          {"loop_delay", -1}},
         false},
        {"rising water filling at a speed with words after it", 57,
         lines({"$riw$", "$pau$", "5", "$oa$", "50", "$sc$", "1", "$fs$", " 1.5 fast", "$wl$", "10", "$ms$", "2",
                "$lv$", "3", "$lc$", "16777215", "$la$", "30", "$c1$", "2121983", "$a1$", "90", "$c2$", "2121888",
                "$a2$", "80", "$ld$", "-1"}),
         "$fs$\r\n1.5\r\n$wl$", nullptr, {{"water_fill_speed", 1.5}}, false},
        {"rising water with a pause in an old document", 55, lines({"$riw$", "$pau$", "5", "$oa$", "50"}), nullptr,
         nullptr, {}, false, "expected $oa$ in CRisingWaterAS"},
        // The first kinds name the class they read in a refusal; Jigsaw
        // is read as Drop In.
        {"jigsaw", 55,
         lines({"$jsms$", "$sp$", "250.7", "$ra$", "1", "$re$", "0", "$to$", "200", "$al$", "100", "$de$", "400",
                "$lo$", "0", "$ld$", "0", "$wc$", "0", "$sc$", "100"}),
         "$jsms$\r\n$sp$\r\n250.7\r\n$ra$\r\n1\r\n", nullptr,
         {{"speed", 250}, {"random", 1}, {"top", 200}, {"alpha", 100}, {"scale", 100}}, false},
        {"jigsaw without its transparency", 56,
         lines({"$jsms$", "$sp$", "300", "$ra$", "1", "$re$", "0", "$to$", "200", "$xx$", "100"}), nullptr,
         "CDropInAS", {}, false, "expected $al$ in CDropInAS"},
        {"drop in with an angle", 56, lines({"$dims$", "$sp$", "300", "$ra$", "0", "$re$", "0", "$an$", "200"}),
         nullptr, "CDropInAS", {}, false, "expected $to$ in CDropInAS"},
        {"spiral in", 56,
         lines({"$sims$", "$sp$", "400", "$ra$", "0", "$re$", "1", "$an$", "-360", "$al$", "70", "$de$", "400",
                "$lo$", "1", "$ld$", "200", "$wc$", "1", "$sc$", "3000"}),
         "$sims$\r\n$sp$\r\n400\r\n", nullptr,
         // The movie's version reads names in any case; they come lowered.
         {{"speed", 400}, {"reverse", 1}, {"angle", -360}, {"alpha", 70}, {"loop", 1}, {"loopdelay", 200},
          {"waitcharend", 1}, {"scale", 3000}},
         false},
        {"flow on stretched without its offset", 56,
         lines({"$w1ms$", "$sp$", "300", "$ra$", "0", "$re$", "0", "$an$", "400"}), nullptr, "CWriteOn1AS", {}, false,
         "expected $to$ in CWriteOn1AS"},
        {"shapes, old", 55,
         lines({"$shs$", "$si$", "heart", "$sp$", "7", "$sn$", "70", "$sx$", "100", "$sb$", "2", "$va$", "1", "$bc$",
                "16777119", "$ga$", "100", "$go$", "0", "$md$", "10", "$fs$", "4", "$so$", "14", "$sd$", "3", "$lsf$",
                "30", "$oe$", "0", "$ld$", "-1"}),
         "$shs$\r\n$pau$\r\n10\r\n$si$\r\nheart\r\n$sp$\r\n7\r\n", "CShapeText",
         {{"shape_id", 2}, {"shapes_per_char", 7}, {"base_color", 16777119}, {"fade_speed", 4}, {"sub_order", 14}},
         true},
        {"shapes without its fade speed", 57,
         lines({"$shs$", "$pau$", "10", "$si$", "star", "$sp$", "7", "$sn$", "70", "$sx$", "100", "$sb$", "2", "$va$",
                "1", "$bc$", "16777119", "$ga$", "100", "$go$", "0", "$md$", "10", "$xx$", "2"}),
         nullptr, "CShapeText", {}, false, "expected $fs$ in CShapesAS"},
        // Its glow bands follow as records of their own and come back with it.
        {"shapes glowing in two colours", 57,
         lines({"$shs$", "$pau$", "10", "$si$", "Star", "$sp$", "7", "$sn$", "70", "$sx$", "100", "$sb$", "2", "$va$",
                "1", "$bc$", "16777119", "$ga$", "100", "$go$", "0", "$md$", "10", "$fs$", "2", "$so$", "2", "$sd$",
                "3", "$lsf$", "30", "$oe$", "0", "$ld$", "-1", "$fbd$", "$col$", "255", "$pos$", "0", "$tra$", "0",
                "$fbd$", "$col$", "16711680", "$pos$", "1", "$tra$", "0"}),
         "$ld$\r\n-1\r\n$fbd$\r\n$col$\r\n255\r\n$pos$\r\n0\r\n$tra$\r\n0\r\n$fbd$\r\n$col$\r\n16711680\r\n",
         nullptr, {{"sub_order", 2}}, false},
        {"spin, fast", 56,
         lines({"$spms$", "$sp$", "-0.7", "$nc$", "2", "$ra$", "0", "$re$", "1", "$lo$", "1", "$ld$", "300", "$ax$",
                "h", "$wc$", "1", "$de$", "50"}),
         "$spms$\r\n$sp$\r\n-0.7\r\n$nc$\r\n2\r\n", nullptr,
         {{"speed", -0.7}, {"numcir", 2}, {"reverse", 1}, {"loop", 1}, {"loopdelay", 300}, {"waitcharend", 1},
          {"delay", 50}},
         false},
        {"spin whose loop pause lost its value", 56,
         lines({"$spms$", "$sp$", "-0.5", "$nc$", "1", "$ra$", "0", "$re$", "0", "$lo$", "1", "$ld$", "$ax$", "v"}),
         nullptr, "CSpinAS", {}, false, "expected $ax$ in CSpinAS"},
        {"bounce with a soft gravity", 56,
         lines({"$boms$", "$sp$", "30", "$ra$", "0", "$re$", "0", "$gr$", "0.5", "$dr$", "0.98", "$bo$", "0.9",
                "$to$", "100", "$de$", "100"}),
         "$boms$\r\n$sp$\r\n30\r\n", nullptr, {{"speed", 30}, {"gravity", 0.5}, {"drag", 0.98}, {"bounce", 0.9}},
         false},
    };
    const fs::path folder = ByCharOutput("old-records");
    // The program runs below write here, and the folder has to be there first.
    fs::create_directories(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = original;
        // The record was found in `original` at the start of the test, so the search cannot fail
        // here.
        text.replace(text.find(record), record.size(), c.record);
        // The first seven characters are "$v$", the line end and "55". The replacement has the
        // same length and changes just the number.
        if (c.version != 55)
            text.replace(0, 7, "$v$\r\n" + std::to_string(c.version));
        const fs::path file = folder / "old.zev", saved = folder / "saved.zev", movie = folder / "old.swf";
        // The file name is shared by all cases. A file left by the case before would make a
        // refused document look as if it had been saved.
        fs::remove(saved);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the program opens it.
        std::ofstream(file, std::ios::binary) << text;
        const ProgramRun save = RunProgram(PELLWICK_PROGRAM, {"save", file.string(), "-o", saved.string()});
        if (c.refusal) {
            EXPECT_EQ(save.exitCode, 1);
            // Searching backwards from position 0 finds the text only at the very start. With the
            // line end included, the whole first line must match and not just its beginning.
            EXPECT_EQ(save.err.rfind(std::string("pellwick: ") + c.refusal + "\n", 0), 0u) << save.err;
            if (c.refusedIn)
                EXPECT_NE(save.err.find(std::string("while loading class ") + c.refusedIn), std::string::npos)
                    << save.err;
            // A refusal must leave nothing behind. The case ends here, and it has to: `saved` is
            // null in these rows and must not reach the search below.
            EXPECT_FALSE(fs::exists(saved));
            continue;
        }
        ASSERT_EQ(save.exitCode, 0) << save.err;
        std::ifstream back(saved, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>());
        // The saved text is looked for anywhere in the document. It is often the start of the
        // record, where an added "$pau$" shows, but can be a piece from its middle, as with the
        // filling speed of Rising Water.
        EXPECT_NE(written.find(c.saved), std::string::npos);
        // In the table these are the version 55 records without a pause that were read without
        // complaint. Only the version is changed and the record stays, so the refusal shows that
        // the version alone decides whether a pause is expected.
        if (c.refusedIn) {
            // The pause is due from the next version on.
            text.replace(0, 7, "$v$\r\n56");
            std::ofstream(file, std::ios::binary) << text;
            // Asking for information is enough to have the document read, and writes no file.
            const ProgramRun refused = RunProgram(PELLWICK_PROGRAM, {"info", file.string()});
            EXPECT_EQ(refused.exitCode, 1);
            EXPECT_NE(refused.err.find("expected $pau$\n"), std::string::npos) << refused.err;
            EXPECT_NE(refused.err.find(std::string("while loading class ") + c.refusedIn), std::string::npos)
                << refused.err;
        }
        // Exports the saved document and not the old one, so the program also has to read back
        // what it has just written, and the script's values have been through both.
        const ProgramRun exported = RunProgram(PELLWICK_PROGRAM, {"export", saved.string(), "--swf", "-o", movie.string()});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        const clients::ParseResult parsed = clients::ParseSwf(movie);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        const std::map<std::string, double> script = ScriptAssignments(parsed.movie);
        // The presence is checked first, as looking up a missing name would throw. The numbers are
        // compared exactly: a value such as -0.7 must survive saving, reading and export as the
        // same double.
        for (const auto& [name, value] : c.script) {
            ASSERT_TRUE(script.count(name)) << name;
            EXPECT_EQ(script.at(name), value) << name;
        }
        // The engine takes the characters in a random order, or as they
        // come; a kind whose template has no engine has neither.
        if (script.count("deg15"))
            EXPECT_EQ(!script.count("k"), c.randomOrder);
    }
    // On a text of two lines Cursor Write On hands its line spacing to the
    // script; Mouse Sensitivity does not.
    const std::pair<std::string, bool> twoLines[] = {
        {lines({"$cwo$", "$id$", "5", "$ad$", "10", "$cw$", "10", "$ch$", "2", "$co$", "65280", "$bs$", "10", "$cv$",
                "2", "$ld$", "-1"}),
         true},
        {lines({"$mse$", "$mi$", "10", "$ma$", "100", "$ua$", "1", "$sa$", "1"}), false},
    };
    // Reuses the sample with a new record and a text of two lines, at version 56, and exports it
    // directly without saving it first.
    for (const auto& [kind, spaced] : twoLines) {
        // The first five characters are the record's tag, "$cwo$" or "$mse$", which names the case
        // in a failure.
        SCOPED_TRACE(kind.substr(0, 5));
        std::string text = original;
        text.replace(text.find(record), record.size(), kind);
        text.replace(0, 7, "$v$\r\n56");
        // A text of one line is kept under "$tx$". It is swapped for the form with a start and an
        // end mark, "$txm$" and "$txe$", that holds several lines, here "Hel" and "lo".
        const std::string oneLine = "$tx$\r\nHello\r\n";
        // Checked before the replacement, which would throw if the line were not found.
        ASSERT_NE(text.find(oneLine), std::string::npos);
        text.replace(text.find(oneLine), oneLine.size(), "$txm$\r\nHel\r\nlo\r\n$txe$\r\n");
        const fs::path file = folder / "two-lines.zev", movie = folder / "two-lines.swf";
        std::ofstream(file, std::ios::binary) << text;
        const ProgramRun exported = RunProgram(PELLWICK_PROGRAM, {"export", file.string(), "--swf", "-o", movie.string()});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        const clients::ParseResult parsed = clients::ParseSwf(movie);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        // Looks only at whether the variable is assigned, not at its value: it must be there for
        // Cursor Write On and absent for Mouse Sensitivity.
        EXPECT_EQ(ScriptAssignments(parsed.movie).count("$vspacing") == 1, spaced);
    }
}

}  // namespace
