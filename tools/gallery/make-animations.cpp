// Makes the program's text effect templates and animated clip art as
// documents of its own: each template animates one sample text over a few
// key frames (the text dialog puts the user's text in its place), each
// animated clip moves a drawing of the clip-art gallery.
//
// Usage: make-animations RESOURCES
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

// Builds small .zev documents from two tables in main, one of text effects and one of moving
// drawings, into two folders below the resources folder. WriteTemplate starts from a new document
// and puts one sample text in it; WriteClip opens an existing drawing and repeats its shapes. Both
// turn each Step into one key frame and save the result under a new path. While either works, a
// Document object makes its own CZevDoc the current document host, and hands the role back when it
// goes out of scope. A document that fails is reported and counted, and the others are still made.
class Document {
public:
    // Members are built in declaration order, so m_Doc and m_Frame already exist when the
    // initializer of m_Previous makes m_Doc the host. Moving m_Previous above them would install a
    // document not yet constructed.
    Document() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
    }
    // The body runs before the members are destroyed, so the host no longer points at m_Doc when
    // that goes, on early returns too.
    ~Document() { SetDocumentHost(m_Previous); }
    CZevDoc m_Doc;

private:
    CScopedMainFrameState m_Frame;
    CDocumentHost* m_Previous;
};

// One key frame. WriteTemplate takes x and y as the position itself and uses the color; WriteClip
// adds them to each shape's own position and ignores the color.
struct Step {
    float x, y;
    std::uint32_t color;
};

// Set on each key frame but the last: four steps get 8, 8, 8 and 0.
constexpr int kTweens = 8;
constexpr std::uint32_t kRed = 0x2020D0, kOrange = 0x1A8CF0, kBlue = 0xC06020, kGreen = 0x30A030;

bool WriteTemplate(const fs::path& path, const std::vector<Step>& steps)
{
    Document source;
    CZevDoc& doc = source.m_Doc;
    if (doc.OnNewDocument() != 1)
        return false;
    CZevMovie& movie = *doc.GetMovie();
    auto* font = new CShapeFont("DejaVu Sans", 700, 0, 0, 0);
    movie.AddShapeFont(font);
    platform::LOGFONT description = DescribeForOutlines(*font);
    const std::string sample = "Sample Text";
    BuildGlyphs(description, *font, sample, 0);
    auto* text = new CShapeText(sample, sample, font, 40, 0);
    movie.AddShapeParent(text);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Key frame 0 is there already, so step 0 fills it and only later steps append; the
        // document ends with one key frame per step.
        CVKeyFrame* frame = i == 0 ? movie.GetKeyFrame(0) : movie.AppendNewKeyFrame();
        frame->SetTweensRaw(i + 1 == steps.size() ? 0 : kTweens);
        // Each key frame gets a record of its own, but all of them share the one text shape: only
        // position and color differ between frames.
        auto* record = new CTextByFrame;
        record->SetShape(text);
        record->m_X = steps[i].x;
        record->m_Y = steps[i].y;
        record->SetBodyColor(steps[i].color);
        frame->AddShape(record);
    }
    return doc.OnSaveDocument(path) == 1;
}

bool WriteClip(const fs::path& drawing, const fs::path& path, const std::vector<Step>& steps)
{
    Document source;
    CZevDoc& doc = source.m_Doc;
    if (doc.OnOpenDocument(drawing) != 1)
        return false;
    CZevMovie& movie = *doc.GetMovie();
    CVKeyFrame* first = movie.GetKeyFrame(0);
    const std::vector<ShapeByFrame*> shapes = first->CurrentShapes();
    if (shapes.empty())
        return false;
    // The starting positions are kept apart because step 0 moves the original records, from which
    // later frames are cloned. A shape at x 300 in Shooting Star goes to 60, then to 300 - 80 =
    // 220; counting from the moved record would give -20.
    std::vector<std::pair<float, float>> origins;
    for (const ShapeByFrame* shape : shapes)
        origins.emplace_back(shape->m_X, shape->m_Y);
    for (size_t i = 0; i < steps.size(); ++i) {
        CVKeyFrame* frame = i == 0 ? first : movie.AppendNewKeyFrame();
        frame->SetTweensRaw(i + 1 == steps.size() ? 0 : kTweens);
        for (size_t s = 0; s < shapes.size(); ++s) {
            ShapeByFrame* record = i == 0 ? shapes[s] : shapes[s]->Clone();
            record->m_X = origins[s].first + steps[i].x;
            record->m_Y = origins[s].second + steps[i].y;
            // A clone the frame does not accept is still owned here. The records of step 0 are in
            // their frame already and are only moved.
            if (i != 0 && !frame->AddShape(record))
                delete record;
        }
    }
    return doc.OnSaveDocument(path) == 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-animations RESOURCES\n");
        return 2;
    }
    // Opening a document moves into its folder.
    const fs::path resources = fs::absolute(argv[1]);
    const fs::path effects = resources / "Text Effects";
    const fs::path clips = resources / "Animated Clip Art";
    fs::create_directories(effects);
    fs::create_directories(clips);
    // Positions of the text itself. Each effect ends at (40, 180); Slide In runs from x -320 past
    // the goal to 60, back to 20, and rests at 40.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } templates[] = {
        {"Slide In", {{-320, 180, kBlue}, {60, 180, kBlue}, {20, 180, kRed}, {40, 180, kRed}}},
        {"Drop and Bounce", {{40, -80, kRed}, {40, 200, kRed}, {40, 140, kOrange}, {40, 180, kOrange}}},
        {"Zig Zag", {{-200, 60, kGreen}, {120, 120, kGreen}, {-40, 180, kBlue}, {40, 240, kBlue}, {40, 180, kRed}}},
        {"Color Pulse", {{40, 180, kRed}, {40, 180, kOrange}, {40, 180, kBlue}, {40, 180, kGreen}, {40, 180, kRed}}},
    };
    int failures = 0;
    for (const auto& t : templates)
        if (!WriteTemplate(effects / (std::string(t.name) + ".zev"), t.steps)) {
            std::fprintf(stderr, "%s: not written\n", t.name);
            ++failures;
        }
    // Offsets from where the drawing has its shapes, so {0, 0} is the drawing unchanged: Arrow Run
    // passes from 200 left of it to 200 right.
    const struct {
        const char* name;
        const char* drawing;
        std::vector<Step> steps;
    } animations[] = {
        {"Bouncing Heart", "Clip Art/Shapes/Red Heart.zev", {{0, 0, 0}, {0, 120, 0}, {0, 20, 0}, {0, 120, 0}, {0, 0, 0}}},
        {"Shooting Star", "Clip Art/Shapes/Gold Star.zev", {{-240, -120, 0}, {-80, -40, 0}, {80, 40, 0}, {240, 120, 0}}},
        {"Rising Sun", "Clip Art/Nature/Sun.zev", {{0, 200, 0}, {0, 100, 0}, {0, 0, 0}}},
        {"Arrow Run", "Clip Art/Shapes/Blue Arrow.zev", {{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}}},
    };
    for (const auto& a : animations)
        if (!WriteClip(resources / a.drawing, clips / (std::string(a.name) + ".zev"), a.steps)) {
            std::fprintf(stderr, "%s: not written\n", a.name);
            ++failures;
        }
    // Saving over an earlier run leaves the old file as a backup.
    for (const fs::path& folder : {effects, clips})
        fs::remove(folder / "~backup.zev");
    return failures == 0 ? 0 : 1;
}
