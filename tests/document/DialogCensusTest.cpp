// Every dialog template the program's documentation names, opened through
// `pellwick dialog --class` the way the program opens it: on a document that
// holds an object of every kind, the objects its command works on selected.
// A template the command does not know, one shown by the bare dialog class,
// or one run by a class other than the one its documentation gives fails.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/RunProgram.h"
#include "DocumentText.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace dialog_census {

// The documents the dialogs are opened on.
enum class On {
    Movie,    // player 8: an object of every kind, components of every version
    As3,      // the same for an ActionScript 3 movie
    Library,  // the window walks' document with a library clip and button
};

struct Entry {
    int id;
    const char* className;  // the class its documentation gives
    const char* select = nullptr;  // the objects its command works on, commas between
    On on = On::Movie;
};

// Kept long: the census itself, one row per template id, in id order.
const std::vector<Entry>& Census()
{
    static const std::vector<Entry> census = {
#include "DialogCensus.inc"
    };
    return census;
}

// A rectangle with corners, for the commands that want points.
void AddRectangle(CZevDoc& doc, CVKeyFrame& frame, const char* name, CShapeBitmap* fill = nullptr)
{
    auto* shape = new NSidedShape(name, 1);
    doc.GetMovie()->AddShapeParent(shape);
    if (fill) {
        doc.GetMovie()->AddShapeBitmap(fill);
        shape->SetFillBitmap(fill);
    }
    auto* record = new NSidedByFrame(shape, 0x3060C0, 1, 0, 1);
    for (auto [x, y] : {std::pair{100.0f, 100.0f}, {200.0f, 100.0f}, {200.0f, 180.0f}, {100.0f, 180.0f}})
        record->AddLineVertex(x, y, 0);
    frame.AddShape(record);
}

// A group of one drawn member whose skeleton holds one bone, joined at its
// second point and mapped to the member's first.
void AddGroupWithBones(CZevMovie& movie, CVKeyFrame& frame)
{
    auto* boneShape = new CBonesShape("Bone");
    movie.AddBonesParent(boneShape);
    auto* bone = new CBonesByFrame(boneShape);
    bone->AddLineVertex(300, 100, 0);
    bone->AddLineVertex(360, 100, 0);
    auto* member = new NSidedShape("Member", 1);
    movie.AddShapeParent(member);
    auto* definition = new CShapeGroupParent("Bones");
    movie.AddShapeParent(definition);
    auto* group = new CShapeGroup(definition);
    auto* child = new NSidedByFrame(member, 0x112233, 1, 0, 1);
    for (auto [x, y] : {std::pair{300.0f, 90.0f}, {360.0f, 90.0f}, {360.0f, 110.0f}, {300.0f, 110.0f}})
        child->AddLineVertex(x, y, 0);
    group->AddChild(child);
    group->CreateSkeleton();
    CSkeleton& skeleton = *group->GetSkeleton();
    skeleton.AddBone(bone);
    auto* joint = new CSharedJoint;
    joint->AddPoint(new CBonesPoint(bone, bone->GetVertexAt(1)));
    skeleton.AddJoint(joint);
    auto* mapping = new CLineBonesMapping;
    mapping->m_Shape = child;
    mapping->m_Point = child->GetVertexAt(0);
    mapping->m_FirstBone = mapping->m_SecondBone = bone;
    mapping->m_FirstAnchor = bone->GetVertexAt(0);
    mapping->m_SecondAnchor = bone->GetVertexAt(1);
    skeleton.AddMapping(mapping);
    frame.AddShape(group);
}

// Every kind a key frame shows, named "k" and the kind's name, and the
// components once more in each later version ("kMediaPlayer1": version 8,
// "kMediaPlayer2": version 9).
fs::path WriteDocument(const fs::path& folder, const char* name, int swfVersion)
{
    CScopedMainFrameState state;
    CZevDoc doc;
    CDocumentHost* previous = SetDocumentHost(&doc);
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    // The ActionScript 3 movie numbers its frames by two scenes.
    const fs::path source = folder / (std::string(name) + "-source.zev");
    std::ofstream(source, std::ios::binary)
        << (swfVersion < 9 ? Minimal()
                           : Header() + Lines({"$loop$", "1", "$pk3$", "0", "$h5e$", "1"}) + SolidSamples(2) +
                                 Scene("Scene 1", 1) + Scene("Scene 2", 1) + MovieRecord(1, 2) + KeyFrame("first") +
                                 KeyFrame("second") + "$end$\n");
    {
        platform::ScopedMessageRecorder messages;
        EXPECT_EQ(doc.OnOpenDocument(source), 1) << messages.LastText();
    }
    doc.m_SwfVersion = doc.m_SwfTargetVersion = swfVersion;
    CZevMovie& movie = *doc.GetMovie();
    CVKeyFrame& frame = *movie.GetKeyFrame(0);
    auto* font = new CShapeFont("Arial", 400, 0, 0, 1);
    movie.AddShapeFont(font);
    // Symbols draw through a glyph holder, which holds a drawing.
    auto* holder = new CGlyphHolder;
    movie.AddGlyphHolder(holder);
    const CObjectKind& outline = *FindKindByName("NonTextGlyph");
    CShapeParent* outlineDefinition = outline.makeDefinition().release();
    outlineDefinition->SetName("outline");
    doc.AddSymbolGlyphParent(outlineDefinition);
    ShapeByFrame* drawing = outline.makeRecord().release();
    drawing->SetShape(outlineDefinition);
    holder->SetCurrentShape(drawing);
    const auto place = [&](const CObjectKind& kind, const std::string& named, int version) {
        CShapeParent* definition = kind.makeDefinition().release();
        definition->SetName(named);
        definition->SetFont(font);
        definition->SetGlyphHolder(holder);
        if (kind.definitionPlace == EDefinitionPlace::Clips)
            static_cast<CShapeSprite*>(definition)->InitMovie(doc);
        if (auto* component = dynamic_cast<CShapeComponent*>(definition))
            component->SetComponentVersion(version);
        doc.AddShapeParent(definition);
        ShapeByFrame* record = kind.makeRecord().release();
        record->SetShape(definition);
        EXPECT_TRUE(frame.AddShape(record)) << named;
    };
    for (const CObjectKind& kind : ObjectKinds()) {
        if (!kind.makeDefinition || !kind.makeRecord || kind.recordPlace != ERecordPlace::KeyFrame ||
            (kind.definitionPlace != EDefinitionPlace::Shapes && kind.definitionPlace != EDefinitionPlace::Clips))
            continue;
        place(kind, std::string("k") + kind.name, 0);
        if (dynamic_cast<CShapeComponent*>(kind.makeDefinition().get()))
            for (int version : {1, 2})
                place(kind, std::string("k") + kind.name + std::to_string(version), version);
    }
    AddRectangle(doc, frame, "Rect");
    AddGroupWithBones(movie, frame);
    AddRectangle(doc, frame, "Picture",
                 new CShapeBitmap((fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/picture-fill.png").string()));
    const fs::path saved = folder / (std::string(name) + ".zev");
    std::ostringstream text;
    std::vector<std::string> problems;
    EXPECT_EQ(doc.WriteDocumentText(text, &problems), 1);
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    std::ofstream(saved, std::ios::binary) << text.str();
    SetDocumentHost(previous);
    return saved;
}

TEST(DialogCensus, EveryNamedTemplateOpensWithItsOwnClass)
{
    const fs::path folder = fs::temp_directory_path() / "pellwick-dialog-census";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::map<On, fs::path> documents = {
        {On::Movie, WriteDocument(folder, "census", 8)},
        {On::As3, WriteDocument(folder, "census-as3", 9)},
        {On::Library, fs::path(PELLWICK_SOURCE_DIR) / "tests/data/window/library.zev"},
    };
    std::map<int, std::string> found;
    std::map<int, std::string> problems;
    for (const auto& [on, document] : documents) {
        std::vector<std::string> args = {"dialog", "--class", "--doc", document.string()};
        for (const Entry& entry : Census())
            if (entry.on == on)
                args.push_back(std::to_string(entry.id) + (entry.select ? std::string("=") + entry.select : ""));
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args,
                                          {{"XDG_CONFIG_HOME", (folder / "config").string()},
                                           {"XDG_DATA_HOME", (folder / "data").string()}});
        ASSERT_LT(run.exitCode, 128) << run.err;
        EXPECT_FALSE(run.out.empty()) << run.err;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            const auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_discarded() || !json.contains("id") || !json["id"].is_number())
                continue;
            const int id = json["id"];
            if (json.contains("class"))
                found[id] = json["class"];
            else
                problems[id] = json.value("problem", "");
        }
    }
    int known = 0, own = 0, right = 0;
    for (const Entry& entry : Census()) {
        SCOPED_TRACE(entry.id);
        const auto at = found.find(entry.id);
        if (at == found.end()) {
            ADD_FAILURE() << "dialog " << entry.id << " does not open: " << problems[entry.id];
            continue;
        }
        ++known;
        EXPECT_NE(at->second, "CDialog") << "dialog " << entry.id << " runs the bare dialog class";
        own += at->second != "CDialog";
        EXPECT_EQ(at->second, entry.className) << "dialog " << entry.id;
        right += at->second == entry.className;
    }
    std::printf("census: %zu templates, %d open, %d with a class of their own, %d with their documented class\n",
                Census().size(), known, own, right);
}

}  // namespace dialog_census
