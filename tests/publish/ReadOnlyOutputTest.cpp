// Drawing and exporting read the document: its saved bytes are the same
// after every output, and two threads drawing frames of one document get
// the pictures one thread gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PublishFixture.h"
#include "export/html5/page/FolderExport.h"
#include "export/swf/SwfMovieExport.h"
#include "import/svg/SvgExport.h"
#include "model/gradient/Gradient.h"
#include "model/gradient/GradientBand.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "media/VideoWriter.h"
#include "publish/FrameCapture.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPublishing.h"
#include "render/image/Image.h"
#include "render/surface/DibSurface.h"

namespace fs = std::filesystem;

namespace {

// The pixels of one frame (from 1), drawn as the captures draw it.
std::vector<COLORREF> DrawFrame(publish::MovieFrames& frames, int number)
{
    // An empty vector stands for a frame that could not be drawn; both tests check for it, since
    // two failed draws would otherwise compare as equal pictures.
    std::vector<COLORREF> pixels;
    if (!frames.Draw(number))
        return pixels;
    for (int y = 0; y < frames.Height(); ++y)
        for (int x = 0; x < frames.Width(); ++x)
            pixels.push_back(frames.Surface().GetPixel(x, y));
    return pixels;
}

// Yellow to purple, the second half transparent.
CGradient* TwoBands()
{
    // A new gradient on each call, so each record or outline that is given one has an object of
    // its own.
    auto* gradient = new CGradient;
    for (const auto& [position, color] : {std::pair{0.0f, 0x00FFFFu}, std::pair{1.0f, 0x800080u}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = color;
        band->m_Transparency = position > 0.5f ? 160 : 0;
        gradient->AddBand(std::move(band));
    }
    return gradient;
}

}  // namespace

// The fixture's two moving polygons; the same under a moving mask, the
// hexagon filled with a gradient, then with both polygons' shadows on; the
// square filled with a picture, or with one whose file is no picture; a drawn symbol
// with a gradient, a border and a shadow, placed moving over the polygons,
// and an open line drawn tapered; or the example movie (a clip, tweens and a symbol). Each is saved and
// opened again.
class ReadOnlyOutputTest : public PublishFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // A name without a dot picks a document to build, which is saved in m_Folder; a name with one
    // is a file in the examples folder. Both then go through OnOpenDocument, so the tests start
    // from a document read from disk. Nothing is drawn after the open, which the first round of
    // the two-thread test relies on. A new name without a dot needs a branch here, or the
    // fixture's document is saved as it stands.
    void SetUp() override
    {
        const std::string name = GetParam();
        fs::path path = fs::path(PELLWICK_SOURCE_DIR) / "examples" / name;
        if (name == "moving")
            BuildMovingDocument();
        else if (name == "masked")
            BuildMaskedDocument();
        else if (name == "shadowed") {
            BuildMaskedDocument();
            for (const char* shape : {"square", "hexagon"})
                Named(shape)->SetShadow(true);
        } else if (name == "picture" || name == "unreadable") {
            BuildMovingDocument();
            const fs::path picture = m_Folder / "fill.png";
            if (name == "unreadable") {
                // The temporary stream is closed at the end of this statement, so the text is on
                // disk before the path is handed to CShapeBitmap.
                std::ofstream(picture) << "not a picture";
            } else {
                render::Image image;
                ASSERT_TRUE(render::AllocateImage(image, 8, 8, false));
                for (std::size_t i = 0; i < image.pixels.size(); ++i)
                    image.pixels[i] = i % 3 ? 0xFF2080C0u : 0xFFE0A020u;
                image.bitCount = 24;
                ASSERT_EQ(render::WriteImagePath(picture, image), render::kImageOk);
            }
            auto* fill = new CShapeBitmap(picture.string());
            Main().AddShapeBitmap(fill);
            static_cast<NSidedShape*>(Named("square"))->SetFillBitmap(fill);
        } else if (name == "symbol") {
            BuildMovingDocument();
            BuildShadowedSymbol();
        }
        if (name.find('.') == std::string::npos) {
            // "moving" becomes moving.zev in the test's folder; "hello.zev" keeps the examples
            // path set above and is not saved over.
            path = m_Folder / (name + ".zev");
            ASSERT_EQ(m_Doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        }
        ASSERT_EQ(m_Doc.OnOpenDocument(path), 1) << m_Messages.LastText();
    }
    CShapeParent* Named(const std::string& name)
    {
        // Looks only at the definitions of the main movie, not inside clips, and returns the first
        // match. Null entries are passed over. A miss is recorded as a failure but does not stop
        // the test, so the caller still gets null.
        for (int i = 0; i < Main().GetShapeParentCount(); ++i)
            if (CShapeParent* definition = Main().GetShapeParent(i); definition && definition->Name() == name)
                return definition;
        ADD_FAILURE() << "no shape " << name;
        return nullptr;
    }
    // A diamond masking both polygons, partly, moving to the right.
    void BuildMaskedDocument()
    {
        BuildMovingDocument();
        for (int k = 0; k < 2; ++k)
            for (ShapeByFrame* record : m_Doc.GetKeyFrame(k)->CurrentShapes())
                if (record->GetShape()->Name() == "hexagon")
                    record->SetGradient(TwoBands());
        NSidedShape* mask = Definition(Main(), "mask");
        mask->m_Level = 5;
        mask->SetIsMask(1);
        mask->SetMaskDepth(2);
        // The stage's top left comes out at x 144 (304 - 160) and y 83 (203 - 120), so the mask
        // goes from (294, 203) to (354, 203), 60 to the right.
        const float x0 = 304 - kWidth / 2, y0 = 203 - kHeight / 2;
        Polygon(Main(), mask, 0, x0 + 150, y0 + 120, 4, 110, 0x000000);
        Polygon(Main(), mask, 1, x0 + 210, y0 + 120, 4, 110, 0x000000);
    }
    // A pentagon drawn once and placed in both key frames, moving and
    // turning; its drop shadow falls on the polygons.
    void BuildShadowedSymbol()
    {
        // The drawing is built from the inside out: the glyph parent, an outline drawn on it, a
        // holder whose current shape is the outline, and the symbol made from the holder. Only
        // then can the instances in the key frames refer to the symbol.
        auto* drawing = new CNonTextGlyphParent("pentagon", 1);
        drawing->m_Visible = 1;
        Main().AddSymbolGlyphParent(drawing);
        auto* outline = new CNonTextGlyph(drawing, 0x2020A0, 3, 0x102060, 1);
        for (int i = 0; i < 5; ++i) {
            // Five points on a circle of radius 40 around (40, 40), a fifth of a turn apart: i = 0
            // gives (80, 40), i = 1 about (52.4, 78.0).
            const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
            outline->AddLineVertex(40 + 40 * std::cos(a), 40 + 40 * std::sin(a), 0);
        }
        outline->SetGradient(TwoBands());
        auto* holder = new CGlyphHolder;
        Main().AddGlyphHolder(holder);
        holder->SetCurrentShape(outline);
        auto* symbol = new CShapeNonText("star", holder);
        symbol->m_Visible = 1;
        symbol->m_Level = 4;
        symbol->SetShadow(true);
        symbol->SetShadowColor(0x000000);
        symbol->SetShadowTransparency(90);
        symbol->SetShadowOffsetX(9);
        symbol->SetShadowOffsetY(7);
        Main().AddShapeParent(symbol);
        const float x0 = 304 - kWidth / 2, y0 = 203 - kHeight / 2;
        for (int k = 0; k < 2; ++k) {
            auto* instance = new CNonTextByFrame;
            instance->SetShape(symbol);
            instance->m_BodyColor = k ? 0xC02020 : 0x2020C0;
            instance->m_BorderThickness = 3;
            instance->m_HasFill = 1;
            instance->m_X = x0 + (k ? 200.0f : 40.0f);
            instance->m_Y = y0 + (k ? 40.0f : 120.0f);
            instance->m_fSx = instance->m_fSy = k ? 0.8f : 1.0f;
            // This and m_fSin are both 0 in the first key frame, which no angle's cosine and sine
            // can be, so do not read the pair as the cosine and sine of one angle, whatever the
            // names say.
            instance->m_fCos = k ? 0.4f : 0.0f;
            instance->m_fSin = k ? -0.4f : 0.0f;
            m_Doc.GetKeyFrame(k)->AddShape(instance);
        }
        NSidedShape* line = Definition(Main(), "line");
        line->m_Closed = 0;
        for (int k = 0; k < 2; ++k) {
            auto* record = new NSidedByFrame(line, 0, 4, 0x106010, 0);
            record->m_nLineStyle = 1;
            record->m_nTaperWidth = k ? 16 : 10;
            for (int i = 0; i < 4; ++i)
                record->AddLineVertex(x0 + 30 + 80 * static_cast<float>(i), y0 + 200 - (k ? 60.0f : 20.0f) * (i % 2), 0);
            m_Doc.GetKeyFrame(k)->AddShape(record);
        }
    }
    int Frames() { return publish::MovieFrames(m_Doc).Count(); }
    std::string SavedBytes(const std::string& name)
    {
        // ReadBytes gives an empty string for a file it cannot read, and two of those are equal,
        // so a failed save has to be reported here.
        const fs::path path = m_Folder / name;
        EXPECT_EQ(m_Doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        return ReadBytes(path);
    }
};

// GoogleTest allows only letters, digits and underscores in these names, so the extension is cut:
// hello.zev runs as hello. A name without a dot stays whole, because find then gives npos.
INSTANTIATE_TEST_SUITE_P(Documents, ReadOnlyOutputTest,
                         ::testing::Values("moving", "masked", "shadowed", "picture", "unreadable", "symbol", "hello.zev"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

TEST_P(ReadOnlyOutputTest, EveryOutputLeavesTheSavedBytesAsTheyWere)
{
    const std::string out = m_Folder.string() + "/";
    struct Case {
        const char* name;
        std::function<bool(CZevDoc&)> run;
    };
    // Each run returns whether the output succeeded. The names are more than labels: "HTML5" and
    // "SVG" are compared below to decide which cases must succeed with an unreadable picture, so
    // rename them in both places.
    const Case cases[] = {
        {"render every frame",
         [&](CZevDoc& doc) {
             publish::MovieFrames frames(doc);
             for (int f = 1; f <= frames.Count(); ++f)
                 if (DrawFrame(frames, f).empty())
                     return false;
             return true;
         }},
        {"SWF", [&](CZevDoc& doc) { return ExportSwfMovie(doc, out + "movie.swf", {}).ok; }},
        // The setting is the document's; only the export runs under it.
        {"ActionScript 3 SWF",
         [&](CZevDoc& doc) {
             const int kept = doc.m_SwfVersion;
             doc.m_SwfVersion = 9;
             const SwfExportResult result = ExportSwfMovie(doc, out + "as3.swf", {});
             // Restored before the return whether or not the export succeeded, so the document
             // saved afterwards has the version it had before.
             doc.m_SwfVersion = kept;
             // The version is checked too, so an export that fell back to an older one does not
             // pass.
             return result.ok && result.version == 9;
         }},
        {"test movie and page",
         [&](CZevDoc& doc) {
             const SwfExportResult movie = publish::ExportSwf(doc, out + "test.swf", 0, 1);
             return movie.ok && publish::WriteSwfHtmlPage(doc, out + "test.swf", out + "test.html", movie.version).ok;
         }},
        {"HTML5",
         [&](CZevDoc& doc) {
             return html5::ExportHtml5ToFolder(doc, out + "page.html", html5::PageStyle::KeyFrames).ok;
         }},
        {"SVG", [&](CZevDoc& doc) { return CSvgExport(out + "frame.svg", doc).Write(1) == 1; }},
        {"pictures", [&](CZevDoc& doc) { return publish::WriteFrameCaptures(doc, out + "shots", "png").ok; }},
        {"GIF", [&](CZevDoc& doc) { return publish::WriteAnimatedGif(doc, out + "movie.gif").ok; }},
        {"AVI",
         [&](CZevDoc& doc) {
             const std::string codec = media::DefaultVideoCodec(media::VideoContainer::Avi);
             return codec.empty() ||
                    publish::WriteVideo(doc, out + "movie.avi", media::VideoContainer::Avi, codec).ok;
         }},
        {"MP4",
         [&](CZevDoc& doc) {
             const std::string codec = media::DefaultVideoCodec(media::VideoContainer::Mp4);
             return codec.empty() ||
                    publish::WriteVideo(doc, out + "movie.mp4", media::VideoContainer::Mp4, codec).ok;
         }},
    };
    // A picture that cannot be read fails the outputs that draw or encode
    // it; the page and the SVG refer to its file.
    const bool unreadable = std::string(GetParam()) == "unreadable";
    for (const Case& c : cases) {
        // Saved anew for each case, so a change is blamed on the output that made it and not on
        // those after it.
        const std::string before = SavedBytes("before.zev");
        const bool fails = unreadable && std::string(c.name) != "HTML5" && std::string(c.name) != "SVG";
        EXPECT_EQ(c.run(m_Doc), !fails) << c.name << ": " << m_Messages.LastText();
        // Checked after a failed output as well. EXPECT_TRUE on the comparison keeps whole binary
        // files out of the message.
        EXPECT_TRUE(SavedBytes("after.zev") == before) << c.name << " changed the document";
    }
}

TEST_P(ReadOnlyOutputTest, TwoThreadsDrawTheFramesOneThreadDraws)
{
    if (std::string(GetParam()) == "unreadable")
        GTEST_SKIP() << "no frame draws with a picture that cannot be read";
    const int frames = Frames();
    ASSERT_GT(frames, 2);
    std::vector<std::vector<COLORREF>> alone;
    for (int round = 0; round < 3; ++round) {
        // Sized before the threads start: each writes only its own elements, frame f at index f -
        // 1, and the vector never grows, so no lock is needed.
        std::vector<std::vector<COLORREF>> together(static_cast<size_t>(frames));
        // One thread takes the odd frames, the other the even ones; in the
        // first round they are the first draws of the opened document.
        auto drawEvery = [&](int first) {
            // Each thread has its own MovieFrames; the document is what they share.
            publish::MovieFrames own(m_Doc);
            for (int f = first; f <= frames; f += 2)
                together[static_cast<size_t>(f) - 1] = DrawFrame(own, f);
        };
        std::thread odd(drawEvery, 1), even(drawEvery, 2);
        odd.join();
        even.join();
        // The reference is drawn after the first pair of threads, not before, or they would no
        // longer be the first to draw the opened document. Later rounds reuse it.
        if (alone.empty()) {
            publish::MovieFrames one(m_Doc);
            for (int f = 1; f <= frames; ++f)
                alone.push_back(DrawFrame(one, f));
        }
        for (int f = 0; f < frames; ++f) {
            ASSERT_FALSE(alone[static_cast<size_t>(f)].empty());
            EXPECT_TRUE(together[static_cast<size_t>(f)] == alone[static_cast<size_t>(f)])
                << "frame " << f + 1 << " in round " << round;
        }
    }
}
