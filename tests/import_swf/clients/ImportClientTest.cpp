// Round trips through the pellwick command: documents exported as SWF and
// imported again render like the originals, and their scripts play the same
// traces in the Ruffle player; movies of other tools import cleanly. A
// missing client fails the test: it is never passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "SwfBuilder.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/HeldEffect.h"
#include "model/gradient/Gradient.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

// Callers may pass a name with folders in it and take parent_path() of the result as a working
// folder. The haxe test writes its source there without creating the folder, so it counts on the
// folder existing once this call returns.
fs::path Output(const std::string& name) { return clients::ClientOutput("import_swf", name); }

// Runs the command under test with its resources taken from the source tree's resource folder. The
// result keeps exit code, standard output and standard error apart. Tests that need a shell around
// the command call RunProgram themselves and have to pass the same PELLWICK_HOME.
ProgramRun Pellwick(const std::vector<std::string>& args)
{
    return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
}

// ImageMagick's PSNR of two pictures (1000 for equal ones, -1 when it fails).
double Psnr(const fs::path& a, const fs::path& b)
{
    // The null: output discards the difference picture, as only the number is wanted. compare also
    // exits with 1 when the pictures merely differ, so the exit status says nothing about failure
    // here and is not looked at.
    clients::ProcessResult run =
        clients::RunProcess({"/usr/bin/compare", "-metric", "PSNR", a.string(), b.string(), "null:"}, 60);
    // compare prints the metric on standard error; standard output is read only when that is
    // empty.
    const std::string& out = run.err.empty() ? run.out : run.err;
    // Equal pictures have no error to divide by and are printed as "inf". A large finite number
    // keeps the comparisons in the tests and their failure messages plain.
    if (out.rfind("inf", 0) == 0)
        return 1000;
    try {
        // stod reads the leading number and ignores what follows it, so a metric printed as "31.4
        // (0.314)" gives 31.4. Text that starts with no number, such as an error message about an
        // unreadable file, throws.
        return std::stod(out);
    } catch (...) {
        // -1 lies below every threshold used in these tests, so a comparison that could not be
        // made fails the test instead of passing unnoticed.
        return -1;
    }
}

// Both programs are asked for, because several tests bring the player's picture to the stage's
// size with convert before compare sees it.
bool HaveCompare() { return fs::exists("/usr/bin/compare") && fs::exists("/usr/bin/convert"); }

// Builds documents in a new document of its own and saves them.
class DocumentBuilder {
public:
    // Makes m_Doc the current document host and keeps the one it displaces. Members are
    // initialised in the order of their declaration, so m_Doc is complete by the time its address
    // is handed over here, as long as m_Previous stays declared after it.
    DocumentBuilder() : m_Previous(SetDocumentHost(&m_Doc))
    {
        // These two settings come before OnNewDocument, so they are in place while it runs; the
        // stage's size and colour come after it, so they hold whatever it puts there.
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.OnNewDocument();
        // With the stage's top left at (144, 83), a size of 320 x 240 makes the visible area run
        // from x 144 to 464 and from y 83 to 323. The sample shapes on the stage are placed inside
        // these bounds.
        m_Doc.m_MovieWidth = 320;
        m_Doc.m_MovieHeight = 240;
        m_Doc.m_BackgroundColor = 0xF0F0F0;
    }
    // Runs before the members are destroyed, so the host never points at a dead m_Doc. Builders
    // must end in the reverse order of their creation; the tests ensure it by giving each one a
    // block of its own.
    ~DocumentBuilder() { SetDocumentHost(m_Previous); }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }
    // Gives key frame k, counted from 0, and appends empty ones until it exists. Only frame k gets
    // its tweens cleared: a call that skips ahead creates the frames between without doing so. The
    // tests therefore ask for the frames in order from 0 up.
    CVKeyFrame& Frame(int k)
    {
        // The count has to exceed k, so Frame(2) on a movie with one key frame appends two.
        while (Main().GetKeyFrameCount() <= k)
            Main().AddKeyFrame(CVKeyFrame::CreateEmpty());
        // One timeline frame per key frame.
        Main().GetKeyFrame(k)->SetTweensRaw(0);
        return *Main().GetKeyFrame(k);
    }
    // Adds a new shape definition to a movie, which may be the main one or a clip's. A definition
    // draws nothing by itself: it shows where a key frame holds a record made from it, as Polygon
    // does.
    NSidedShape* Definition(CZevMovie& movie, bool closed = true)
    {
        std::string name;
        // The name comes from the document even when the definition goes into a clip's movie.
        m_Doc.MakeUniqueSymbolName(name);
        auto* d = new NSidedShape(name, closed ? 1 : 0);
        d->m_Visible = 1;
        // The movie is handed the raw pointer and nothing here deletes it; callers use the
        // returned pointer just to make records and set fills.
        movie.AddShapeParent(d);
        return d;
    }
    // A polygon of stage pixels (the stage's top left is 144, 83).
    NSidedByFrame* Polygon(CVKeyFrame& frame, NSidedShape* d, std::vector<std::pair<float, float>> points,
                           uint32_t color, int border = 0, uint32_t borderColor = 0)
    {
        // Makes one key frame's record of definition d. Calling this for several key frames with
        // the same d gives one object that lasts over them, while a new definition gives a new
        // object. In a clip's key frame the points count from the clip's own origin, which is why
        // the clip samples start at (0, 0).
        auto* r = new NSidedByFrame(d, color, border, borderColor, 1);
        for (auto [x, y] : points)
            r->AddLineVertex(x, y, 0);
        frame.AddShape(r);
        return r;
    }
    // Attaches a frame script as an action of the kind "$as$", with the text in its "$cdm$" entry.
    // The callers end their lines with \r\n. The kind must be known, since the result of the
    // lookup is dereferenced unchecked.
    void Script(CVKeyFrame& frame, const std::string& text)
    {
        auto* action = new CHeldAction(*FindHeldKind("$as$"));
        action->Record().Assign("$cdm$", text);
        frame.AddAction(action);
    }
    // True when the document was written. On failure the reason can be read from m_Messages, as
    // the bitmap fill test does.
    bool Save(const fs::path& path) { return m_Doc.OnSaveDocument(path) != 0; }

    // The order of these members matters: the recorder and the frame state are constructed before
    // the document and destroyed after it, so they are there for whatever the document does in its
    // constructor and destructor.
    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_State;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

// One document of the round trip: the stem shared by its files, and how many frames, counted from
// 1, are rendered and compared.
struct Sample {
    std::string name;
    int frames;
};

// A gradient of stops (position, 0x00BBGGRR, transparency) over its
// object's bounds.
std::unique_ptr<CGradient> Gradient(bool linear, std::vector<std::tuple<float, uint32_t, int>> stops)
{
    // Builds a gradient whose bands keep the order of the stops given; callers list them by rising
    // position from 0 to 1. Red is the low byte of a colour, so 0x2020E0 is a red and 0xE02020 a
    // blue. A transparency of 0 is opaque.
    auto gradient = std::make_unique<CGradient>();
    gradient->m_Linear = linear ? 1 : 0;
    for (auto [position, color, transparency] : stops) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = color;
        band->m_Transparency = transparency;
        gradient->AddBand(std::move(band));
    }
    // The caller owns the result until it calls release() for SetGradient, which takes a raw
    // pointer.
    return gradient;
}

// The sample documents, saved under their names.
std::vector<Sample> WriteSamples()
{
    // Each sample is built in its own block, so its builder gives the document host back before
    // the next one takes it. The results of Save are not checked here: a document that was not
    // written makes the export in the test fail.
    std::vector<Sample> samples;
    {
        DocumentBuilder b;
        CVKeyFrame& f = b.Frame(0);
        b.Polygon(f, b.Definition(b.Main()), {{160, 100}, {300, 100}, {300, 200}, {160, 200}}, 0xCC6633);
        b.Polygon(f, b.Definition(b.Main()), {{250, 150}, {400, 160}, {320, 300}}, 0x3366CC, 3, 0x202020);
        // Mixes straight and curved edges in one contour, so the round trip has to keep both
        // kinds. It has no outline.
        auto* curve = new NSidedByFrame(b.Definition(b.Main()), 0x33AA33, 0, 0, 1);
        curve->AddLineVertex(180, 250, 0);
        curve->AddCurveVertex(260, 250, 220, 200, 0);
        curve->AddCurveVertex(260, 300, 300, 280, 0);
        curve->AddLineVertex(180, 300, 0);
        f.AddShape(curve);
        b.Save(Output("shapes.zev"));
        samples.push_back({"shapes", 1});
    }
    {
        DocumentBuilder b;
        // A triangle that stays, a bar that comes and goes, and a triangle
        // that takes the first one's place.
        NSidedShape* stays = b.Definition(b.Main());
        // The same definition is used in key frames 0 and 1, so the triangle is one object lasting
        // two frames. The bar below exists in frame 1 alone, and frame 2 shows a new triangle 120
        // pixels further right, from another definition.
        for (int k = 0; k < 2; ++k)
            b.Polygon(b.Frame(k), stays, {{160, 120}, {220, 120}, {190, 200}}, 0x4040C0);
        b.Polygon(b.Frame(1), b.Definition(b.Main()), {{150, 250}, {450, 250}, {450, 300}, {150, 300}}, 0x808000);
        b.Polygon(b.Frame(2), b.Definition(b.Main()), {{280, 120}, {340, 120}, {310, 200}}, 0xA04080, 2, 0x101010);
        b.Save(Output("frames.zev"));
        samples.push_back({"frames", 3});
    }
    {
        DocumentBuilder b;
        auto* clip = new CShapeSprite("box");
        clip->m_Visible = 1;
        // The clip needs its own movie before GetMovie() can be dereferenced, and that movie needs
        // a key frame before anything can be drawn in it.
        clip->InitMovie(b.m_Doc);
        clip->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        // The definition belongs to the clip's movie, not the main one, because it is the clip's
        // key frame that holds the record.
        b.Polygon(*clip->GetMovie()->GetKeyFrame(0), b.Definition(*clip->GetMovie()),
                  {{0, 0}, {80, 0}, {80, 60}, {0, 60}}, 0x2080F0);
        b.Main().AddShapeParent(clip);
        // The clip is registered with the main movie above; this record is what puts it on the
        // stage. Its position moves the clip's origin, so the 80 x 60 box covers (200, 140) to
        // (280, 200).
        auto* record = new CSpriteByFrame;
        record->SetShape(clip);
        record->m_X = 200;
        record->m_Y = 140;
        b.Frame(0).AddShape(record);
        b.Polygon(b.Frame(0), b.Definition(b.Main()), {{320, 220}, {420, 220}, {420, 300}}, 0xE02020);
        b.Save(Output("clip.zev"));
        samples.push_back({"clip", 1});
    }
    {
        DocumentBuilder b;
        CVKeyFrame& f = b.Frame(0);
        // A linear gradient with a transparent end and an outline, and a
        // skewed radial one, over a dark bar.
        b.Polygon(f, b.Definition(b.Main()), {{150, 180}, {460, 180}, {460, 220}, {150, 220}}, 0x202020);
        auto* linear = b.Polygon(f, b.Definition(b.Main()), {{160, 100}, {320, 100}, {320, 250}, {160, 250}}, 0x808080,
                                 3, 0x101010);
        // The bar beneath runs from y 180 to 220, across the middle of this shape. It shows
        // through towards the transparent end, so a transparency lost on the way changes the
        // picture and not just the document.
        linear->SetGradient(Gradient(true, {{0.0f, 0x2020E0, 0}, {1.0f, 0xE02020, 180}}).release());
        auto* radial =
            b.Polygon(f, b.Definition(b.Main()), {{300, 150}, {440, 140}, {430, 300}, {310, 290}}, 0x808080);
        // The skew and the centre moved off the middle make the gradient lopsided. A round trip
        // that dropped its matrix would draw a visibly different picture.
        auto round = Gradient(false, {{0.0f, 0x00FFFF, 0}, {0.5f, 0x20A020, 0}, {1.0f, 0x600000, 0}});
        round->m_RotateSkew0 = 0.25f;
        round->m_CenterX = 0.4f;
        radial->SetGradient(round.release());
        b.Save(Output("gradients.zev"));
        samples.push_back({"gradients", 1});
    }
    {
        DocumentBuilder b;
        // A clip whose shape fills with a picture.
        const fs::path png = Output("clip-picture.png");
        render::Image picture;
        render::AllocateImage(picture, 8, 6, false);
        // Red grows with x up to 7 * 30 = 210 and green with y up to 5 * 40 = 200, so neither
        // spills into the next channel. All 48 pixels differ, which lets a picture that comes back
        // mirrored, turned or shifted show up in the comparison.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                picture.pixels[static_cast<size_t>(y * 8 + x)] = 0xFF000000u | (x * 30u) << 16 | (y * 40u) << 8 | 0x60u;
        render::WriteImageFile(png.string(), picture);
        auto* clip = new CShapeSprite("pictured");
        clip->m_Visible = 1;
        clip->InitMovie(b.m_Doc);
        CZevMovie& inner = *clip->GetMovie();
        inner.AddKeyFrame(CVKeyFrame::CreateEmpty());
        // The picture is loaded from its file, then added to the clip's movie, whose shape fills
        // with it.
        auto* bitmap = new CDavBitmap(png.string());
        bitmap->LoadImage(b.m_Doc, 1, 0, 0);
        inner.AddShapeBitmap(bitmap);
        NSidedShape* filled = b.Definition(inner);
        // The choice of picture sits on the definition, while its scale and position sit on the
        // record of the key frame.
        filled->SetFillBitmap(bitmap);
        auto* record = b.Polygon(*inner.GetKeyFrame(0), filled, {{0, 0}, {80, 0}, {80, 60}, {0, 60}}, 0xC0C0C0);
        // At scale 1 a picture pixel covers one stage pixel, so a scale of 10 makes the 8 x 6
        // picture exactly as large as the 80 x 60 shape.
        record->SetBsx(10);
        record->SetBsy(10);
        b.Main().AddShapeParent(clip);
        auto* placed = new CSpriteByFrame;
        placed->SetShape(clip);
        placed->m_X = 220;
        placed->m_Y = 140;
        b.Frame(0).AddShape(placed);
        b.Save(Output("bitmap-clip.zev"));
        samples.push_back({"bitmap-clip", 1});
    }
    {
        // Texts in two faces and sizes, through the drawing import.
        const fs::path svg = Output("text.svg");
        // The stream is a temporary: it is closed at the end of this statement, so the file is
        // complete before the command reads it. The other files written this way rely on the same.
        std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"200\">"
                              "<rect x=\"10\" y=\"10\" width=\"100\" height=\"60\" fill=\"#c63\"/>"
                              "<text x=\"20\" y=\"120\" font-family=\"DejaVu Sans\" font-size=\"28\" "
                              "fill=\"#036\">Hello World</text>"
                              "<text x=\"150\" y=\"60\" font-family=\"DejaVu Serif\" font-size=\"18\" "
                              "fill=\"#900\">Pellwick</text></svg>";
        // A failed import fails the round trip rather than leaving the texts out.
        const ProgramRun imported = Pellwick({"import", svg.string(), "-o", Output("text.zev").string()});
        EXPECT_EQ(imported.exitCode, 0) << imported.out << imported.err;
        samples.push_back({"text", 1});
    }
    return samples;
}

// The path is document, SWF, second document. Both documents are drawn by the command's own
// renderer, so a difference comes from the export or the import and not from two ways of drawing.
TEST(ImportClients, ExportedDocumentsImportAndRenderLikeTheOriginals)
{
    if (!HaveCompare())
        FAIL() << "ImageMagick's compare is not installed";
    // A failed ASSERT ends the whole test, as the later steps need the file that was not made. A
    // picture that differs too much is recorded and the loop goes on.
    for (const Sample& s : WriteSamples()) {
        const fs::path zev = Output(s.name + ".zev"), swf = Output(s.name + ".swf"),
                       back = Output(s.name + "-back.zev");
        ASSERT_EQ(Pellwick({"export", zev.string(), "--swf", "-o", swf.string()}).exitCode, 0) << s.name;
        const ProgramRun imported = Pellwick({"import", swf.string(), "-o", back.string()});
        ASSERT_EQ(imported.exitCode, 0) << s.name << "\n" << imported.out << imported.err;
        // The command counts frames from 1, while Frame() of the builder counts from 0.
        for (int frame = 1; frame <= s.frames; ++frame) {
            const std::string n = std::to_string(frame);
            const fs::path a = Output(s.name + "-" + n + ".png"), b = Output(s.name + "-back-" + n + ".png");
            ASSERT_EQ(Pellwick({"render", zev.string(), "--frame", n, "-o", a.string()}).exitCode, 0);
            ASSERT_EQ(Pellwick({"render", back.string(), "--frame", n, "-o", b.string()}).exitCode, 0);
            // 25 dB allows a root mean square error of 10^(-25/20), about 5.6 percent of the full
            // range. This leaves room for smoothed edges and rounding, not for a shape that is
            // missing or misplaced.
            EXPECT_GE(Psnr(a, b), 25.0) << s.name << " frame " << n << "\n" << imported.out;
        }
    }
}

// Checks scripts by what they do: the exported movie and the one exported again after an import
// are both played, and their traces are compared. The text of the scripts is not compared, so it
// may come back laid out differently.
TEST(ImportClients, FrameScriptsComeBackAndPlayTheSameTraces)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        FAIL() << "SWF player unavailable: " << missing;
    {
        DocumentBuilder b;
        // Covers a string with escaped quotes, a function and an operator on its result. It traces
        // the string and then twice(3) + 1, which is 7.
        b.Script(b.Frame(0),
                 "var n = 3;\r\nvar s = \"a \\\"quoted\\\" text\";\r\nfunction twice(x) {\r\n   return x * 2;\r\n}\r\n"
                 "trace(s);\r\ntrace(twice(n) + 1);\r\n");
        // Covers a loop and both branches of a condition: i takes the values 0, 1 and 2 and traces
        // "not 0", "one" and "not 2". The stop() keeps the movie from returning to frame 1 and
        // tracing everything again.
        b.Script(b.Frame(1),
                 "i = 0;\r\nwhile (i < 3) {\r\n   if (i == 1) {\r\n      trace(\"one\");\r\n   } else {\r\n"
                 "      trace(\"not \" + i);\r\n   }\r\n   i++;\r\n}\r\nstop();\r\n");
        b.Save(Output("scripts.zev"));
    }
    const fs::path zev = Output("scripts.zev"), swf = Output("scripts.swf"), back = Output("scripts-back.zev"),
                   again = Output("scripts-again.swf");
    ASSERT_EQ(Pellwick({"export", zev.string(), "--swf", "-o", swf.string()}).exitCode, 0);
    const ProgramRun imported = Pellwick({"import", swf.string(), "-o", back.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    const ProgramRun exported = Pellwick({"export", back.string(), "--swf", "-o", again.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.out << exported.err;
    clients::RuffleOptions options;
    // Two traces from the first frame and three from the second.
    options.traces = 5;
    options.frames = 4;
    // Both movies are played in one batch, and the results are read in the order the movies were
    // given.
    const auto played = clients::RunRuffleBatch({{swf, options}, {again, options}});
    // ASSERT and not EXPECT, because the entries are indexed next.
    ASSERT_EQ(played.size(), 2u);
    ASSERT_TRUE(played[0].ran) << played[0].report;
    ASSERT_TRUE(played[1].ran) << played[1].report;
    const std::vector<std::string> expected = {"a \"quoted\" text", "7", "not 0", "one", "not 2"};
    // The first movie is held against the written list, the second against the first, so a failure
    // tells whether the export or the round trip changed the script.
    EXPECT_EQ(played[0].traces, expected);
    EXPECT_EQ(played[1].traces, played[0].traces);
}

// These movies are assembled tag by tag, so they can hold what our own export need not write. The
// player's picture is the reference, and the import is judged by how the imported document
// renders.
TEST(ImportClients, HandWrittenMoviesRenderLikeThePlayerShowsThem)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        FAIL() << "SWF player unavailable: " << missing;
    if (!HaveCompare())
        FAIL() << "ImageMagick's compare is not installed";
    using namespace swfbuild;
    // Left, top, width and height in twips, 20 to a pixel; the 200 x 150 stage is 4000 x 3000
    // twips. Half way between the two, the morph should cover left 300, top 1000, width 2200 and
    // height 900.
    static const int kSquare[4] = {400, 400, 1000, 1000}, kBar[4] = {200, 1600, 3400, 800};
    // One colour for each pixel of a 4 x 3 picture. The colours all differ, so a picture drawn
    // turned or mirrored does not match.
    const std::vector<uint32_t> kPicture = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00,
                                            0x00FFFF, 0xFF00FF, 0x808080, 0x804000, 0x004080, 0x408000};
    // Each row is one movie under its own name, which also names its files. Most rows give just
    // the name and the movie: they are compared at frame 1, and the player gets the very file that
    // is imported.
    const struct {
        std::string name;
        Bytes movie;
        int frame = 1;  // the frame compared (the movie stops there)
        // What the player is shown instead, where the import reads a tag
        // unlike the player.
        Bytes played = {};
    } movies[] = {
        {"rectangles", Movie({RectangleShape(1, 400, 400, 2000, 1200, 0xD04020), PlaceObject2(1, 1, 0, 0),
                              RectangleShape(2, 0, 0, 1600, 800, 0x2040D0), PlaceObject2(2, 2, 1600, 1800),
                              ShowFrame()},
                             6, 200, 150)},
        // Square glyphs on two baselines: where the text's origin lies.
        {"text", Movie({SquareFont(5, "Squares", "ab"), Text(6, 5, 600, 0x203080, {{0, 1, 0}, {1}}, 700),
                        PlaceObject2(1, 6, 400, 1200), ShowFrame()},
                       6, 200, 150)},
        // Glyphs of characters the Western code page has none for, each of
        // its own height: the text draws each one's own outline.
        {"text-wide-codes", Movie({WideCodeFont(5, "Bars", {{0x4E2D, 900}, {0x6587, 150}}),
                                   Text(6, 5, 1200, 0x203080, {{0, 1, 0, 1}}, 800), PlaceObject2(1, 6, 200, 2000),
                                   ShowFrame()},
                                  6, 200, 150)},
        // A 4 x 3 picture drawn 20 times its size, on the stage and in a
        // clip placed further on.
        {"bitmap", Movie({LosslessBitmap(3, 4, 3, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00,
                                                   0x00FFFF, 0xFF00FF, 0x808080, 0x804000, 0x004080, 0x408000}),
                          BitmapRectangle(4, 3, 200, 200, 1600, 1200, 20), PlaceObject2(1, 4, 0, 0),
                          PlaceObject2(2, 4, 1400, 1400), ShowFrame()},
                         6, 200, 150)},
        // A morph half way from a square to a wide bar.
        {"morph", Movie({MorphRectangle(1, kSquare, kBar, 0x20A040), PlaceMorph(1, 1, 32768), ShowFrame()}, 6, 200,
                        150)},
        // The same as DefineMorphShape2, colour and outline moving too: the
        // outline's colours given as a morph fill.
        {"morph2", Movie({MorphRectangle(1, kSquare, kBar, 0x20A040, 0x2040A0, {120, 240}, 2, true),
                          PlaceMorph(1, 1, 32768), ShowFrame()},
                         8, 200, 150)},
        // The half-way morph inside a clip placed twice: the clip's own
        // origin, not the stage's, under its points.
        {"morph-in-clip", Movie({MorphRectangle(1, kSquare, kBar, 0x20A040),
                                 Sprite(2, {PlaceMorph(1, 1, 32768), ShowFrame()}), PlaceObject2(1, 2, 0, 0),
                                 PlaceObject2(2, 2, 400, 1400), ShowFrame()},
                                6, 200, 150)},
        // A picture filling a shape inside a clip, the clip placed twice.
        {"bitmap-in-clip", Movie({LosslessBitmap(3, 4, 3, kPicture), BitmapRectangle(4, 3, 0, 0, 1600, 1200, 20),
                                  Sprite(5, {PlaceObject2(1, 4, 0, 0), ShowFrame()}), PlaceObject2(1, 5, 200, 200),
                                  PlaceObject2(2, 5, 1800, 1400), ShowFrame()},
                                 6, 200, 150)},
        // Gradients: linear with a transparent end over a bar, radial.
        {"gradients", Movie({RectangleShape(1, 0, 1200, 4000, 600, 0x202020),
                             GradientRectangle(2, 200, 200, 2400, 1600, false, {{0, 0xFFE02020}, {255, 0x402020E0}}),
                             GradientRectangle(3, 2200, 1000, 1600, 1600, true,
                                               {{0, 0xFFFFFF00}, {128, 0xFF20A020}, {255, 0xFF000060}}),
                             PlaceObject2(1, 1, 0, 0), PlaceObject2(2, 2, 0, 0), PlaceObject2(3, 3, 0, 0), ShowFrame()},
                            8, 200, 150)},
        // A DefineShape4 with a thick miter-joined outline.
        {"shape4", Movie({RectangleShape4(1, 600, 600, 2400, 1400, 0x3060C0, 160, 0xC03030), PlaceObject2(1, 1, 0, 0),
                          ShowFrame()},
                         8, 200, 150)},
        // RemoveObject names a character: both of its instances go (the
        // player takes the depth alone: it is shown both removals).
        {"removed-by-id",
         Movie({RectangleShape(1, 0, 0, 1000, 800, 0xD04020), PlaceObject2(1, 1, 200, 200),
                PlaceObject2(2, 1, 2000, 1400), RectangleShape(2, 0, 0, 600, 600, 0x2040D0),
                PlaceObject2(3, 2, 1400, 200), ShowFrame(), RemoveObject(1, 1), Stop(), ShowFrame()},
               6, 200, 150),
         2,
         Movie({RectangleShape(1, 0, 0, 1000, 800, 0xD04020), PlaceObject2(1, 1, 200, 200),
                PlaceObject2(2, 1, 2000, 1400), RectangleShape(2, 0, 0, 600, 600, 0x2040D0),
                PlaceObject2(3, 2, 1400, 200), ShowFrame(), RemoveObject2(1), RemoveObject2(2), Stop(), ShowFrame()},
               6, 200, 150)},
    };
    // First every movie is written and queued, then the player runs once for all of them, and only
    // then are they imported and compared. The batch keeps the order of the table, and the second
    // loop joins the two by index.
    std::vector<clients::BatchMovie> batch;
    for (const auto& m : movies) {
        const fs::path swf = Output(m.name + ".swf");
        std::ofstream(swf, std::ios::binary).write(reinterpret_cast<const char*>(m.movie.data()),
                                                   static_cast<std::streamsize>(m.movie.size()));
        // The import reads the file under the plain name in either case; the "-played" file exists
        // for the player alone.
        const fs::path shown = m.played.empty() ? swf : Output(m.name + "-played.swf");
        if (!m.played.empty())
            std::ofstream(shown, std::ios::binary)
                .write(reinterpret_cast<const char*>(m.played.data()), static_cast<std::streamsize>(m.played.size()));
        clients::RuffleOptions options;
        options.screenshot = Output(m.name + "-player.png");
        // A later frame gets two more than its number, so frame 2 runs for 4. The movie has
        // stopped by then, so the extra frames do not change the picture and give the player time
        // to reach it.
        options.frames = m.frame == 1 ? 1 : m.frame + 2;
        batch.push_back({shown, options});
    }
    const auto played = clients::RunRuffleBatch(batch);
    ASSERT_EQ(played.size(), batch.size());
    for (size_t i = 0; i < batch.size(); ++i) {
        const std::string& name = movies[i].name;
        // Without a screenshot there is nothing to compare with, and the player's report says why.
        ASSERT_TRUE(played[i].ran) << name << ": " << played[i].report;
        const fs::path zev = Output(name + ".zev"), drawn = Output(name + "-render.png"),
                       cropped = Output(name + "-player-stage.png");
        const ProgramRun imported = Pellwick({"import", Output(name + ".swf").string(), "-o", zev.string()});
        ASSERT_EQ(imported.exitCode, 0) << name << "\n" << imported.out << imported.err;
        // An import can succeed and still report something it did not find. Such a report fails
        // the test here, even though the exit status is 0.
        EXPECT_EQ(imported.out.find("Missing"), std::string::npos) << name << "\n" << imported.out;
        ASSERT_EQ(Pellwick({"render", zev.string(), "--frame", std::to_string(movies[i].frame), "-o", drawn.string()})
                      .exitCode,
                  0)
            << name;
        // The player's picture may be larger than the stage: compare at the stage's size.
        clients::RunProcess({"/usr/bin/convert", batch[i].options.screenshot.string(), "-resize", "200x150!",
                             cropped.string()},
                            60);
        // The bar is lower than in the round trip because two different renderers are compared,
        // and they smooth edges differently. 20 dB is a root mean square error of a tenth of the
        // full range.
        EXPECT_GE(Psnr(cropped, drawn), 20.0) << name;
    }
}

// A JPEG with an alpha plane over a red rectangle: imported and exported
// again, the movie shows the red through the same half as the original.
TEST(ImportClients, ATransparentJpegKeepsItsAlphaThroughImportAndExport)
{
    // Both pictures compared here come from the player: one of the hand-made movie, one of the
    // movie that was imported and exported again. The command's own renderer takes no part.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        FAIL() << "SWF player unavailable: " << missing;
    if (!HaveCompare())
        FAIL() << "ImageMagick's compare is not installed";
    using namespace swfbuild;
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 8, 6, false));
    // One flat colour, so JPEG compression adds hardly any error and the difference measured comes
    // from the alpha.
    std::fill(picture.pixels.begin(), picture.pixels.end(), 0xFF2040D0u);
    std::string jpeg;
    ASSERT_TRUE(render::EncodeJpeg(picture, 95, jpeg));
    // One byte a pixel, row by row, apart from the colour data. Columns 0 to 3 are fully
    // transparent and show the rectangle beneath, columns 4 to 7 are opaque, so alpha that is
    // lost, inverted or misread by rows changes about half of the picture.
    Bytes alpha;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            alpha.push_back(x < 4 ? 0 : 255);
    // The rectangle covers the whole stage of 4000 x 3000 twips. The picture is drawn 20 times its
    // size from (400, 400): 8 * 20 * 20 = 3200 twips wide and 6 * 20 * 20 = 2400 high, just the
    // shape it fills.
    const Bytes movie = Movie({RectangleShape(1, 0, 0, 4000, 3000, 0xE02020), PlaceObject2(1, 1, 0, 0),
                               Jpeg3Bitmap(2, Bytes(jpeg.begin(), jpeg.end()), alpha),
                               BitmapRectangle(3, 2, 400, 400, 3200, 2400, 20), PlaceObject2(2, 3, 0, 0), ShowFrame()},
                              6, 200, 150);
    const fs::path swf = Output("jpeg3.swf"), zev = Output("jpeg3.zev"), again = Output("jpeg3-again.swf");
    std::ofstream(swf, std::ios::binary).write(reinterpret_cast<const char*>(movie.data()),
                                               static_cast<std::streamsize>(movie.size()));
    const ProgramRun imported = Pellwick({"import", swf.string(), "-o", zev.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    const ProgramRun exported = Pellwick({"export", zev.string(), "--swf", "-o", again.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.out << exported.err;
    // The two movies need separate options, because each writes its own screenshot; the rest stays
    // at the defaults.
    clients::RuffleOptions first, second;
    first.screenshot = Output("jpeg3-player.png");
    second.screenshot = Output("jpeg3-again-player.png");
    const auto played = clients::RunRuffleBatch({{swf, first}, {again, second}});
    ASSERT_EQ(played.size(), 2u);
    ASSERT_TRUE(played[0].ran) << played[0].report;
    ASSERT_TRUE(played[1].ran) << played[1].report;
    EXPECT_GE(Psnr(first.screenshot, second.screenshot), 25.0) << imported.out;
}

// The bitmap fill matrices of a movie's shapes, clips' shapes too, in the
// order swf-parser reads them: "a b c d tx ty" in 16.16 and twips.
std::vector<std::string> BitmapFillMatrices(const fs::path& swf)
{
    // A movie that cannot be parsed is recorded as a failure and gives an empty list; the caller
    // goes on and its comparisons fail too.
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    std::vector<std::string> out;
    // A named std::function, because the walk has to call itself for the tags inside a clip.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& tags) {
        for (const auto& tag : tags) {
            // A clip's fills are listed at the place where the clip is defined among the other
            // tags, so the order is that of the file.
            if (tag["type"] == "DefineSprite")
                walk(tag["tags"]);
            if (tag["type"] != "DefineShape")
                continue;
            // Only the styles a shape starts with are read; styles that a shape brings in later
            // along its path are not listed.
            for (const auto& fill : tag["shape"]["initialStyles"]["fill"]) {
                // Solid and gradient fills carry no bitmap id and are passed over.
                if (!fill.contains("bitmapId"))
                    continue;
                const auto& m = fill["matrix"];
                // The scale and skew parts are taken as raw integers of 1/65536, so no rounding
                // hides a difference. A scale of 20, one picture pixel to a stage pixel, reads as
                // 20 * 65536 = 1310720.
                out.push_back(std::to_string(m["scaleX"]["epsilons"].get<long long>()) + " " +
                              std::to_string(m["rotateSkew0"]["epsilons"].get<long long>()) + " " +
                              std::to_string(m["rotateSkew1"]["epsilons"].get<long long>()) + " " +
                              std::to_string(m["scaleY"]["epsilons"].get<long long>()) + " " +
                              std::to_string(m["translateX"].get<long long>()) + " " +
                              std::to_string(m["translateY"].get<long long>()));
            }
        }
    };
    if (parsed.ok)
        walk(parsed.movie["tags"]);
    return out;
}

// A saved document with bitmap fills (at a shape's corner, inside a shape
// doubled, a quarter turned, a quarter pixel off, and in a clip) exported,
// imported and exported again: the second movie holds the first one's fill
// matrices, which place the picture where the document does, and the
// document comes back drawing its fills where it did.
TEST(ImportClients, BitmapFillsKeepTheirMatrixThroughImportAndExport)
{
    // The parser is needed to read the matrices, compare to judge the drawn pictures. The player
    // is not used in this test.
    if (const std::string missing = clients::MissingParser(); !missing.empty())
        FAIL() << "SWF parser unavailable: " << missing;
    if (!HaveCompare())
        FAIL() << "ImageMagick's compare is not installed";
    const fs::path zev = Output("fills.zev"), swf = Output("fills.swf"), back = Output("fills-back.zev"),
                   again = Output("fills-again.swf");
    {
        DocumentBuilder b;
        const fs::path png = Output("fill-picture.png");
        // With its opaque alpha channel the picture goes through lossless.
        render::Image picture;
        ASSERT_TRUE(render::AllocateImage(picture, 8, 6, false));
        picture.hasAlpha = true;
        // Red and green rise with x and y, and blue flips between 0x40 and 0xC0 from pixel to
        // pixel. The chequer makes even a small shift of the picture visible.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                picture.pixels[static_cast<size_t>(y * 8 + x)] = 0xFF000000u | (x * 30u) << 16 | (y * 40u) << 8 |
                                                                 (((x ^ y) & 1) ? 0xC0u : 0x40u);
        ASSERT_EQ(render::WriteImageFile(png.string(), picture), render::kImageOk);
        // Loads the picture into the movie given. The main movie and the clip's movie each get a
        // bitmap of their own from the same file, since a shape fills with a bitmap of the movie
        // it belongs to.
        auto bitmapOf = [&](CZevMovie& movie) {
            auto* bitmap = new CDavBitmap(png.string());
            bitmap->LoadImage(b.m_Doc, 1, 0, 0);
            movie.AddShapeBitmap(bitmap);
            return bitmap;
        };
        CDavBitmap* bitmap = bitmapOf(b.Main());
        // Stage pixels: the stage's top left is (144, 83).
        const struct {
            // left and top are the corner of the shape, x and y the point where the picture's own
            // corner lies, and a to d the matrix that scales and turns it. In the first row the
            // two points agree; in the others they differ, so a fill tied to the shape's corner
            // instead of its own origin is noticed.
            float left, top, x, y, a, bb, c, d;
        } filled[] = {
            {160, 100, 160, 100, 1, 0, 0, 1},
            {260, 100, 273, 111, 2, 0, 0, 2},
            {360, 100, 371, 109, 0, 1, -1, 0},
            {160, 200, 163.25f, 202.75f, 1, 0, 0, 1},
        };
        // The four shapes have a definition each but share one bitmap.
        for (const auto& f : filled) {
            NSidedShape* d = b.Definition(b.Main());
            d->SetFillBitmap(bitmap);
            NSidedByFrame* r = b.Polygon(b.Frame(0), d,
                                         {{f.left, f.top}, {f.left + 80, f.top}, {f.left + 80, f.top + 60},
                                          {f.left, f.top + 60}},
                                         0xC0C0C0);
            r->SetFillBitmapX(f.x);
            r->SetFillBitmapY(f.y);
            // These four setters fill the matrix in the order in which BitmapFillMatrices prints
            // it: SetBsx is scaleX, SetBco is rotateSkew0, SetBsi is rotateSkew1 and SetBsy is
            // scaleY. Swapping the two middle ones would turn the third shape's picture the other
            // way.
            r->SetBsx(f.a);
            r->SetBco(f.bb);
            r->SetBsi(f.c);
            r->SetBsy(f.d);
        }
        auto* clip = new CShapeSprite("framed");
        clip->m_Visible = 1;
        clip->InitMovie(b.m_Doc);
        CZevMovie& inner = *clip->GetMovie();
        inner.AddKeyFrame(CVKeyFrame::CreateEmpty());
        NSidedShape* framed = b.Definition(inner);
        framed->SetFillBitmap(bitmapOf(inner));
        NSidedByFrame* r = b.Polygon(*inner.GetKeyFrame(0), framed, {{0, 0}, {80, 0}, {80, 60}, {0, 60}}, 0xC0C0C0);
        // The scale of this fill is left alone, and the first expected matrix shows it to be 1.
        // The offset of (5, 3) counts from the clip's origin and becomes 100 and 60 twips.
        r->SetFillBitmapX(5);
        r->SetFillBitmapY(3);
        b.Main().AddShapeParent(clip);
        auto* placed = new CSpriteByFrame;
        placed->SetShape(clip);
        // The clip's place on the stage does not enter the fill's matrix, because the matrix
        // belongs to the shape inside the clip.
        placed->m_X = 260;
        placed->m_Y = 200;
        b.Frame(0).AddShape(placed);
        // Stops here when saving fails and shows the recorded message, as the command would
        // otherwise report just an unreadable file.
        ASSERT_TRUE(b.Save(zev)) << b.m_Messages.LastText();
    }
    ProgramRun run = Pellwick({"export", zev.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    run = Pellwick({"import", swf.string(), "-o", back.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    run = Pellwick({"export", back.string(), "--swf", "-o", again.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    // The expected offsets follow from the table above. The doubled picture lies at (273, 111):
    // (273 - 144) * 20 = 2580 and (111 - 83) * 20 = 560. The one a quarter pixel off gives 19.25 *
    // 20 = 385 and 119.75 * 20 = 2395, both whole twips, so nothing is rounded away.
    const std::vector<std::string> first = BitmapFillMatrices(swf);
    // In the movie's twips: the stage's corner is its (0, 0), a picture
    // pixel is 20 twips at scale 1.
    const std::vector<std::string> expected = {"1310720 0 0 1310720 100 60",          "1310720 0 0 1310720 320 340",
                                               "2621440 0 0 2621440 2580 560",   "0 1310720 -1310720 0 4540 520",
                                               "1310720 0 0 1310720 385 2395"};
    // Sorted copies are compared, so the test does not depend on the order in which the first
    // export writes its shapes.
    std::vector<std::string> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> wanted = expected;
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(sorted, wanted);
    // Unsorted on purpose: importing and exporting again has to keep the order of the fills as
    // well as their values.
    EXPECT_EQ(BitmapFillMatrices(again), first);

    const fs::path a = Output("fills.png"), c = Output("fills-back.png");
    ASSERT_EQ(Pellwick({"render", zev.string(), "-o", a.string()}).exitCode, 0);
    ASSERT_EQ(Pellwick({"render", back.string(), "-o", c.string()}).exitCode, 0);
    // Far stricter than the other picture checks: 40 dB is an error of 1 percent. The same
    // renderer draws both documents, and the matrices are expected to agree exactly.
    EXPECT_GE(Psnr(a, c), 40.0);
}

TEST(ImportClients, MoviesOfOtherToolsImportWithoutLoss)
{
    if (!fs::exists("/usr/bin/haxe"))
        FAIL() << "haxe is not installed";
    // The source has to be called Main.hx, because haxe looks for the class named by -main in a
    // file of that name inside the folder given by --cwd.
    const fs::path folder = Output("haxe/Main.hx").parent_path();
    std::ofstream(folder / "Main.hx") << "class Main {\n  static function main() {\n"
                                         "    var s = new flash.display.Sprite();\n"
                                         "    s.graphics.beginFill(0xFF0000);\n    s.graphics.drawRect(10, 10, 100, 50);\n"
                                         "    flash.Lib.current.addChild(s);\n    trace(\"hello\");\n  }\n}\n";
    const fs::path swf = folder / "haxe.swf", zev = folder / "haxe.zev";
    // The header argument gives width, height, frame rate and background colour; the checks on the
    // import's report and on the document's information look for these same values.
    const clients::ProcessResult built = clients::RunProcess(
        {"/usr/bin/haxe", "--cwd", folder.string(), "-swf", swf.string(), "-main", "Main", "-swf-header", "320:240:24:FFCC00"},
        120);
    ASSERT_EQ(built.exitCode, 0) << built.err;
    const ProgramRun run = Pellwick({"import", swf.string(), "-o", zev.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The size and the rate come from the movie's header. Only the report is checked here, not a
    // picture.
    EXPECT_NE(run.out.find("320 x 240 pixels, 24 frames per second, 1 frames"), std::string::npos) << run.out;
    const ProgramRun info = Pellwick({"info", zev.string()});
    // The document keeps red in the low byte, so the background FFCC00 is stored as 0x00CCFF,
    // which is 204 * 256 + 255 = 52479.
    EXPECT_NE(info.out.find("\"background\": 52479"), std::string::npos) << info.out;
}

// Shape-only movies of another tool (the FreeHEP SWF driver, driven from
// Java2D): fills and holes, strokes written as outlines, transparency, a
// turned and scaled placement and a gradient render as Ruffle shows them.
TEST(ImportClients, VectorMoviesOfAnotherToolRenderLikeThePlayerShowsThem)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    std::string classPath;
    // Puts the jar files together into one class path, with a colon between two entries and none
    // in front of the first.
    for (const char* jar : {"graphicsio-swf", "graphicsio", "graphicsbase", "graphics2d", "io", "util"}) {
        const fs::path file = fs::path("/usr/share/java") / ("freehep-" + std::string(jar) + ".jar");
        if (!fs::exists(file))
            PELLWICK_CLIENT_MISSING(file.string() << " is not installed");
        classPath += (classPath.empty() ? "" : ":") + file.string();
    }
    if (!fs::exists("/usr/bin/javac") || !fs::exists("/usr/bin/java") || !HaveCompare())
        PELLWICK_CLIENT_MISSING("javac, java or ImageMagick is not installed");
    // The compiled classes go into a subfolder, and the movies with everything made from them go
    // beside it.
    const fs::path folder = Output("freehep/classes").parent_path();
    const clients::ProcessResult compiled = clients::RunProcess(
        {"/usr/bin/javac", "-cp", classPath, "-d", (folder / "classes").string(), VECTOR_MOVIES_JAVA}, 120);
    ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
    // Headless mode lets Java2D draw without a display. The program gets the folder as its
    // argument and writes its movies there.
    const clients::ProcessResult written =
        clients::RunProcess({"/usr/bin/java", "-Djava.awt.headless=true", "-cp",
                             classPath + ":" + (folder / "classes").string(), "VectorMovies", folder.string()},
                            120);
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // These names must match the files the Java program writes, as the player and the import open
    // them by name.
    const std::vector<std::string> names = {"fills", "strokes", "transparent", "turned", "gradient"};
    std::vector<clients::BatchMovie> batch;
    for (const std::string& name : names) {
        clients::RuffleOptions options;
        options.screenshot = folder / (name + "-player.png");
        batch.push_back({folder / (name + ".swf"), options});
    }
    const auto played = clients::RunRuffleBatch(batch);
    ASSERT_EQ(played.size(), batch.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        ASSERT_TRUE(played[i].ran) << name << ": " << played[i].report;
        const fs::path zev = folder / (name + ".zev"), drawn = folder / (name + "-render.png"),
                       stage = folder / (name + "-player-stage.png");
        // Runs on the same file the player was shown, through the batch entry of the same index.
        const ProgramRun imported = Pellwick({"import", batch[i].swf.string(), "-o", zev.string()});
        ASSERT_EQ(imported.exitCode, 0) << name << "\n" << imported.out << imported.err;
        EXPECT_EQ(imported.out.find("Missing"), std::string::npos) << name << "\n" << imported.out;
        // Drawn four times over and brought down, as the player smooths its
        // edges: the comparison weighs where the import put the shapes.
        const fs::path large = folder / (name + "-render-x4.png");
        ASSERT_EQ(Pellwick({"render", zev.string(), "--scale", "4", "-o", large.string()}).exitCode, 0) << name;
        clients::RunProcess({"/usr/bin/convert", large.string(), "-resize", "200x150!", drawn.string()}, 60);
        // The exclamation mark makes convert take exactly 200 x 150 whatever the proportions, as
        // compare needs two pictures of one size.
        clients::RunProcess({"/usr/bin/convert", batch[i].options.screenshot.string(), "-resize", "200x150!",
                             stage.string()},
                            60);
        // With the edges smoothed alike on both sides, this comparison can ask for 25 dB where the
        // hand-written movies are held to 20.
        EXPECT_GE(Psnr(stage, drawn), 25.0) << name;
    }
}

// ffmpeg's SWF of a video: each frame a rectangle filled with a JPEG whose
// character id is 0. The imported stage shows the picture the player shows.
TEST(ImportClients, AVideoMovieOfAnotherToolShowsItsPicture)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        FAIL() << "SWF player unavailable: " << missing;
    if (!fs::exists("/usr/bin/ffmpeg") || !HaveCompare())
        FAIL() << "ffmpeg or ImageMagick is not installed";
    const fs::path swf = Output("ffmpeg.swf"), zev = Output("ffmpeg.zev"), drawn = Output("ffmpeg-render.png");
    // A generated moving gradient stands in for a video, so no input file is needed: one second at
    // 4 frames a second, 160 x 120, stored as JPEG pictures. -y overwrites the movie of an earlier
    // run, which would otherwise stop ffmpeg.
    const clients::ProcessResult made = clients::RunProcess(
        {"/usr/bin/ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "gradients=s=160x120:r=4:d=1:speed=0.1",
         "-c:v", "mjpeg", "-q:v", "2", swf.string()},
        120);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    clients::RuffleOptions options;
    options.screenshot = Output("ffmpeg-player.png");
    const auto played = clients::RunRuffleBatch({{swf, options}});
    ASSERT_EQ(played.size(), 1u);
    ASSERT_TRUE(played[0].ran) << played[0].report;
    const ProgramRun imported = Pellwick({"import", swf.string(), "-o", zev.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    // A bitmap that was looked up and not found would leave its rectangle without the picture; the
    // report is checked for it before the pictures are compared.
    EXPECT_EQ(imported.out.find("Missing bitmap"), std::string::npos) << imported.out;
    ASSERT_EQ(Pellwick({"render", zev.string(), "-o", drawn.string()}).exitCode, 0);
    // The player's picture goes in as it is, without a resize, so this check also needs the player
    // and the renderer to draw the stage at the same size.
    EXPECT_GE(Psnr(options.screenshot, drawn), 25.0) << imported.out;
}

// A movie we export, placed as an object in another document: the second
// export loads the first beside it, and its scripts run inside the page.
TEST(ImportClients, AMovieImportedAsAnObjectPlaysInsideTheExport)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        FAIL() << "SWF player unavailable: " << missing;
    // The last part of the name is there just to be cut off again. The folder is the one the page
    // is played from.
    const fs::path site = Output("object/site/x").parent_path();
    fs::create_directories(site);
    {
        DocumentBuilder b;
        b.Polygon(b.Frame(0), b.Definition(b.Main()), {{150, 90}, {300, 90}, {300, 200}, {150, 200}}, 0x2060C0);
        // _currentframe counts from 1, so the two frames trace "inner 1" and "inner 2". The stop()
        // in the second keeps the clip from starting over.
        b.Script(b.Frame(0), "trace(\"inner \" + _currentframe);\r\n");
        b.Script(b.Frame(1), "trace(\"inner \" + _currentframe);\r\nstop();\r\n");
        ASSERT_TRUE(b.Save(Output("object/inner.zev")));
    }
    // The inner movie goes into the site folder because the outer one loads it from beside itself.
    // The outer document can lie elsewhere; only its export has to land in the site folder.
    const fs::path inner = site / "inner.swf", outer = Output("object/outer.zev");
    ASSERT_EQ(Pellwick({"export", Output("object/inner.zev").string(), "--swf", "-o", inner.string()}).exitCode, 0);
    const ProgramRun imported = Pellwick({"import", inner.string(), "--as-object", "-o", outer.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    // The size reported for the object is the stage size that DocumentBuilder gives each document.
    EXPECT_NE(imported.out.find("(320 x 240) in key frame 1"), std::string::npos) << imported.out;
    EXPECT_NE(imported.out.find("note: If you don't assign sufficient tweens"), std::string::npos) << imported.out;
    // --page also writes outer.html next to the movie, and this page is what the player opens
    // below.
    const ProgramRun exported =
        Pellwick({"export", outer.string(), "--swf", "--page", "-o", (site / "outer.swf").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.out << exported.err;

    // Calls the player's script directly, because the page has to be opened and not a bare SWF:
    // the movie inside can only be fetched in the setting the page provides.
    const clients::ProcessResult played = clients::RunProcess(
        {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/ruffle-run.mjs", "--page",
         (site / "outer.html").string(), "--frames", "6", "--traces", "2"},
        120);
    // With exceptions turned off, output that is not JSON gives a discarded value, which is no
    // object. The next check then fails and prints what the script wrote, instead of the test
    // ending in an exception.
    const nlohmann::json report = nlohmann::json::parse(played.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << played.out << played.err;
    std::vector<std::string> traces = report["traces"].get<std::vector<std::string>>();
    ASSERT_GE(traces.size(), 2u) << played.out;
    // The player may have collected more than the two traces asked for; just the first two are
    // compared.
    traces.resize(2);
    EXPECT_EQ(traces, (std::vector<std::string>{"inner 1", "inner 2"})) << played.out;
}

// What the command refuses, with a message and exit status 1.
TEST(ImportClients, ImportAsAnObjectRefusesWhatIsNoMovie)
{
    // Both files hold plain text, yet they have to be refused with different messages: the first
    // by its name, the second by its content. The third input of the table is never created.
    const fs::path text = Output("object/notes.txt"), fake = Output("object/fake.swf");
    fs::create_directories(text.parent_path());
    std::ofstream(text) << "notes";
    std::ofstream(fake) << "no movie in here";
    const struct {
        fs::path input;
        std::string message;
    } cases[] = {
        {text, "Not a swf file."},
        {fake, "not a Shockwave Flash File"},
        {Output("object/missing.swf"), "Can't open file"},
    };
    for (const auto& c : cases) {
        const fs::path out = Output("object/refused.zev");
        // A document left by an earlier run would make the last check fail, as it asks that a
        // refused import writes nothing.
        fs::remove(out);
        const ProgramRun run = Pellwick({"import", c.input.string(), "--as-object", "-o", out.string()});
        EXPECT_EQ(run.exitCode, 1) << c.input;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out)) << c.input;
    }
}

}  // namespace

namespace {

// Reads the bytes unchanged, line ends and spaces included. It follows a link to its target, and a
// file that cannot be opened gives an empty string, which does not match the texts the test looks
// for.
std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Pictures and sounds extracted beside the document never replace a file,
// never write through a link, and a failed import leaves none of them.
TEST(ImportClients, ExtractedMediaTakeNewNamesAndGoWhenTheImportFails)
{
    using namespace swfbuild;
    // A noisy 200 x 200 picture (some 100 KB however packed) and an MP3 sound.
    std::vector<uint32_t> noise(200 * 200);
    // A simple generator with a fixed seed gives the same picture in each run, and noise that
    // hardly compresses, so the file stays larger than the limit set below. The shift binds
    // tighter than the mask: the first value of seed is 0x41C67EA6 and the first pixel 0x41C67E.
    uint32_t seed = 1;
    for (uint32_t& p : noise)
        p = (seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFFFF;
    Bytes sound;
    // This 9 is the id by which the second sound tag of both movies, {9, 0, 0}, refers back to the
    // sound.
    U16(sound, 9);
    sound.push_back(0x2E);
    U32(sound, 1152);
    U16(sound, 0);
    Append(sound, {0xFF, 0xFB, 0x90, 0x64, 1, 2, 3});
    const Bytes media = Movie({LosslessBitmap(3, 200, 200, noise), BitmapRectangle(4, 3, 0, 0, 2000, 2000, 1),
                               PlaceObject2(1, 4, 0, 0), Tag(14, sound), Tag(15, {9, 0, 0}), ShowFrame()},
                              6, 200, 150);
    // Media smaller than the document.
    const Bytes small = Movie({LosslessBitmap(3, 2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}),
                               BitmapRectangle(4, 3, 0, 0, 2000, 2000, 50), PlaceObject2(1, 4, 0, 0), Tag(14, sound),
                               Tag(15, {9, 0, 0}), ShowFrame()},
                              6, 200, 150);
    // The same, then one picture for longer than a key frame lasts.
    Bytes still = media;
    // Together with the one in media this makes 65541 frames, past the limit of 65536 that the
    // "too-long" case expects to be named.
    for (int i = 0; i < 65540; ++i)
        Append(still, ShowFrame());
    // Bytes 4 to 7 of a SWF header hold the length of the file, low byte first. The frames were
    // appended after the header was written, so the length has to be set again.
    still[4] = static_cast<uint8_t>(still.size()), still[5] = static_cast<uint8_t>(still.size() >> 8);
    still[6] = static_cast<uint8_t>(still.size() >> 16), still[7] = static_cast<uint8_t>(still.size() >> 24);

    // JPEG data that does not decode, and a shape that fills with it.
    const Bytes undecodable = Movie({Tag(21, {3, 0, 0xFF, 0xD8, 0xFF, 0xDB, 0x12, 0x34, 0x56, 0x78, 0xFF, 0xD9}),
                                     BitmapRectangle(4, 3, 0, 0, 2000, 2000, 1), PlaceObject2(1, 4, 0, 0), ShowFrame()},
                                    6, 200, 150);

    // A metafile of a real producer with one bitmap record.
    std::ifstream emfFile(PELLWICK_SOURCE_DIR "/tests/data/import/metafile/picture.emf", std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function and not a list of bytes.
    const Bytes emf((std::istreambuf_iterator<char>(emfFile)), std::istreambuf_iterator<char>());
    // A metafile that cannot be opened also reads as empty, so it is noticed here and not as a
    // puzzling import error later.
    ASSERT_FALSE(emf.empty());

    // What a case finds in the output folder, or how the command is run. kFileThere, kLinkThere
    // and kFolderThere occupy a name the import would choose first, kSmallFiles and kUnsaveable
    // limit the size of the files it may write, and kRelative runs it from inside the output
    // folder.
    enum Setup { kNone, kFileThere, kLinkThere, kFolderThere, kSmallFiles, kRelative, kUnsaveable };
    // Pictures and sounds are numbered apart. A name already taken by a file, a link or a folder
    // moves its own kind on by one and leaves the other alone: with red_Img0.png taken the picture
    // becomes red_Img1.png while the sound stays red_Aud0.mp3.
    const struct {
        std::string name;
        const Bytes* movie;  // a SWF movie, or the metafile
        Setup setup;
        int exit;
        std::string message;     // in the command's output
        std::string picture;     // the picture written ("" none)
        std::string soundFile;   // the sound written ("" none)
    } cases[] = {
        {"fresh", &media, kNone, 0, "Imported 1 key frames", "red_Img0.png", "red_Aud0.mp3"},
        {"file-there", &media, kFileThere, 0, "Imported 1 key frames", "red_Img1.png", "red_Aud0.mp3"},
        {"link-there", &media, kLinkThere, 0, "Imported 1 key frames", "red_Img1.png", "red_Aud0.mp3"},
        {"folder-there", &media, kFolderThere, 0, "Imported 1 key frames", "red_Img0.png", "red_Aud1.mp3"},
        {"cannot-write", &media, kSmallFiles, 1, "cannot write ", "", ""},
        {"too-long", &still, kNone, 1, "more than 65536 frames", "", ""},
        // The media are written, the document is not: none of them stay.
        {"unsaveable", &small, kUnsaveable, 1, "Imported 1 key frames", "", ""},
        // Refused, and the rest of the movie imported.
        {"jpeg-undecodable", &undecodable, kNone, 0, "Unable to read JPEG data", "", ""},
        // The document named without a folder: the media go beside it all the same.
        {"relative", &media, kRelative, 0, "Imported 1 key frames", "red_Img0.png", "red_Aud0.mp3"},
        {"emf-relative", &emf, kRelative, 0, "", "red_Img0.bmp", ""},
        {"emf-file-there", &emf, kFileThere, 0, "", "red_Img1.bmp", ""},
        {"emf-link-there", &emf, kLinkThere, 0, "", "red_Img1.bmp", ""},
        {"emf-cannot-write", &emf, kSmallFiles, 1, "cannot write ", "", ""},
    };
    for (const auto& c : cases) {
        const fs::path folder = Output("media/" + c.name + "/x").parent_path();
        // Starts from an empty folder, since files of an earlier run would count as taken names
        // and shift the numbers.
        fs::remove_all(folder);
        fs::create_directories(folder / "out");
        // The case is recognised by the address of its data, not by its name. It decides the
        // input's extension and whether the picture is expected as .bmp or .png.
        const bool metafile = c.movie == &emf;
        // outside lies one level above the output folder, so it is not counted among the new
        // files. taken is the name the first picture would get if it were free.
        const fs::path swf = folder / (metafile ? "red.emf" : "red.swf"), zev = folder / "out" / "red.zev",
                       outside = folder / "outside.png",
                       taken = folder / "out" / (metafile ? "red_Img0.bmp" : "red_Img0.png");
        std::ofstream(swf, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.movie->data()), static_cast<std::streamsize>(c.movie->size()));
        std::ofstream(outside) << "outside";
        if (c.setup == kFileThere)
            std::ofstream(taken) << "mine";
        // Writing to this name as if it were a plain file would change the file outside through
        // the link; the check on its content below would show it.
        if (c.setup == kLinkThere)
            fs::create_symlink(outside, taken);
        // Here the sound's first name is taken, and by a folder, which no file can replace.
        if (c.setup == kFolderThere)
            fs::create_directories(folder / "out" / "red_Aud0.mp3");
        ProgramRun run;
        if (c.setup == kSmallFiles || c.setup == kUnsaveable) {
            // Files past 4 blocks (the picture is larger), or past 2 (the
            // document is larger, its media are not), cannot be written.
            const std::string limit = c.setup == kSmallFiles ? "4" : "2";
            // With the signal for too large files ignored, a write past the limit returns an error
            // the command can handle, instead of ending it; the setting survives exec. POSIX
            // counts ulimit -f in blocks of 512 bytes, so the limits are 2048 and 1024 bytes. The
            // program arrives as $0 and its arguments as $@.
            run = RunProgram("/bin/sh",
                             {"-c", "trap '' XFSZ; ulimit -f " + limit + "; exec \"$0\" \"$@\"", PELLWICK_PROGRAM, "import",
                              swf.string(), "-o", zev.string()},
                             {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
        } else if (c.setup == kRelative) {
            // The shell changes into the output folder first, so the document can be named as
            // plain red.zev. The program and the input are still found because their paths do not
            // depend on the current folder; a relative path there would break this case.
            run = RunProgram("/bin/sh",
                             {"-c", "cd \"$0\" && exec \"$@\"", (folder / "out").string(), PELLWICK_PROGRAM, "import",
                              swf.string(), "-o", zev.filename().string()},
                             {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
        } else {
            run = Pellwick({"import", swf.string(), "-o", zev.string()});
        }
        EXPECT_EQ(run.exitCode, c.exit) << c.name << "\n" << run.out << run.err;
        // The two streams are searched together, since some of the messages belong to imports that
        // succeed and others to imports that fail.
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.name << "\n" << run.out << run.err;
        // What was there stays as it was.
        EXPECT_EQ(ReadText(outside), "outside") << c.name;
        if (c.setup == kFileThere) {
            EXPECT_EQ(ReadText(taken), "mine") << c.name;
        } else if (c.setup == kLinkThere) {
            // is_symlink looks at the entry itself, so it also notices a link that was replaced by
            // a regular file.
            EXPECT_TRUE(fs::is_symlink(taken)) << c.name;
        } else if (c.setup == kFolderThere) {
            EXPECT_TRUE(fs::is_directory(folder / "out" / "red_Aud0.mp3")) << c.name;
        }
        // Exactly the files named are new beside the document.
        std::vector<std::string> made;
        // Collects what the command added: the document is left out, and so is whatever the setup
        // had put there. Anything else, a temporary file left behind included, makes the lists
        // differ.
        for (const auto& entry : fs::directory_iterator(folder / "out")) {
            const std::string name = entry.path().filename().string();
            if (name != "red.zev" && !((c.setup == kFileThere || c.setup == kLinkThere) && entry.path() == taken) &&
                !(c.setup == kFolderThere && name == "red_Aud0.mp3"))
                made.push_back(name);
        }
        // A directory is listed in no particular order, so both lists are sorted before they are
        // compared.
        std::sort(made.begin(), made.end());
        std::vector<std::string> expected;
        for (const std::string& name : {c.picture, c.soundFile})
            if (!name.empty())
                expected.push_back(name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(made, expected) << c.name;
        // The document was left out of the list above and is checked here: it exists exactly when
        // the command reported success.
        EXPECT_EQ(fs::is_regular_file(zev), c.exit == 0) << c.name;
        // Cases that succeed without a picture, such as the JPEG that does not decode, have
        // nothing to look for in the document.
        if (c.exit == 0 && !c.picture.empty()) {
            // The document fills with the new picture and opens again.
            EXPECT_NE(ReadText(zev).find(c.picture), std::string::npos) << c.name;
            EXPECT_EQ(Pellwick({"render", zev.string(), "-o", (folder / "drawn.png").string()}).exitCode, 0) << c.name;
        }
    }
}

// A morph that goes on where another ended, and the shape placed where it
// ends, stay one object of the document (one definition), and draw as the
// player draws the movie.
TEST(ImportClients, MorphsAndTheShapesThatFollowThemStayOneObject)
{
    // The reference is the player's picture of the last frame, and the number of objects is read
    // from the import's report.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        FAIL() << "SWF player unavailable: " << missing;
    using namespace swfbuild;
    static const int kSquare[4] = {400, 400, 1000, 1000}, kBar[4] = {200, 1600, 3400, 800};
    // Five frames: the first morph at its start and its end, the second at its start and its end,
    // then a plain square. Each part begins with the outline the one before ended with, bar to bar
    // and square to square. A 0 as the second argument of PlaceMorph changes the ratio of what is
    // already at that depth.
    const Bytes movie =
        Movie({MorphRectangle(1, kSquare, kBar, 0x20A040), PlaceMorph(1, 1, 0), ShowFrame(), PlaceMorph(1, 0, 65535),
               ShowFrame(),
               // Starts where the first ends: it goes on as that object.
               MorphRectangle(2, kBar, kSquare, 0x20A040), PlaceMorph(2, 2, 0), RemoveObject2(1), ShowFrame(),
               PlaceMorph(2, 0, 65535), ShowFrame(),
               // Where the second ends, a plain square goes on too.
               RemoveObject2(2), RectangleShape(3, kSquare[0], kSquare[1], kSquare[2], kSquare[3], 0x20A040),
               PlaceObject2(2, 3, 0, 0), Stop(), ShowFrame()},
              6, 200, 150);
    const fs::path swf = Output("continued.swf"), zev = Output("continued.zev"), drawn = Output("continued-render.png"),
                   shot = Output("continued-player.png"), cropped = Output("continued-player-stage.png");
    std::ofstream(swf, std::ios::binary)
        .write(reinterpret_cast<const char*>(movie.data()), static_cast<std::streamsize>(movie.size()));
    const ProgramRun imported = Pellwick({"import", swf.string(), "-o", zev.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    // Three characters of the movie become one shape of the document. An import that did not
    // recognise the continuation would report more shapes, though the drawing could look the same,
    // so the picture alone would not show it.
    EXPECT_NE(imported.out.find("Imported 5 key frames, 1 shapes"), std::string::npos) << imported.out;
    ASSERT_EQ(Pellwick({"render", zev.string(), "--frame", "5", "-o", drawn.string()}).exitCode, 0);
    clients::RuffleOptions options;
    // Two more than the movie's five frames; it stops at the fifth, so the screenshot shows the
    // plain square that frame 5 of the document is compared with.
    options.frames = 7;
    options.screenshot = shot;
    const auto played = clients::RunRuffleBatch({{swf, options}});
    ASSERT_EQ(played.size(), 1u);
    ASSERT_TRUE(played[0].ran) << played[0].report;
    clients::RunProcess({"/usr/bin/convert", shot.string(), "-resize", "200x150!", cropped.string()}, 60);
    EXPECT_GE(Psnr(cropped, drawn), 20.0);
}
