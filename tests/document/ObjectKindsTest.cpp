// The kind table against the reader and the writer: every kind placed in one
// document is written under its table tags, read back as its own classes
// and saved again byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentText.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace {

// One document host for the test's documents.
class HostedDocument {
public:
    // m_Doc is declared first and so is complete when its address becomes the host. The round trip
    // test keeps three of these alive at once; the one built last is the host.
    HostedDocument() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    // Locals are destroyed in reverse order, so nested documents unwind properly: the third puts
    // back the second, the second the first, and the first whatever was there before the test.
    ~HostedDocument() { SetDocumentHost(m_Previous); }

    CZevDoc m_Doc;

private:
    CScopedMainFrameState m_Frame;
    CDocumentHost* m_Previous;
};

// The kinds a key frame of a timeline shows directly.
bool PlacedInFrames(const CObjectKind& kind)
{
    // The test that places the kinds and the loops that look for them afterwards share this
    // condition. Both makers must be present, which is why those loops can call them without a
    // check.
    return kind.makeDefinition && kind.makeRecord && kind.recordPlace == ERecordPlace::KeyFrame &&
           (kind.definitionPlace == EDefinitionPlace::Shapes || kind.definitionPlace == EDefinitionPlace::Clips);
}

std::string Text(CZevDoc& doc)
{
    std::ostringstream text;
    std::vector<std::string> problems;
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void. Each
    // problem reported by the writer becomes a failure of its own, so a write that returns 1 but
    // lists problems still fails the test.
    EXPECT_EQ(doc.WriteDocumentText(text, &problems), 1);
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    return text.str();
}

// Returns the text the opened document writes, not the text it was given; comparing the two is
// what shows a stable round trip.
std::string Open(const std::string& text, const std::string& name, HostedDocument& hosted)
{
    const fs::path file = platform::TempFolder() / name;
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the document opens the file. Binary mode keeps the line ends exactly as they are
        // in `text`.
        std::ofstream(file, std::ios::binary) << text;
    }
    platform::ScopedMessageRecorder messages;
    EXPECT_EQ(hosted.m_Doc.OnOpenDocument(file), 1) << messages.LastText();
    return Text(hosted.m_Doc);
}

TEST(ObjectKinds, TagsAndClassesAreEachOneKinds)
{
    // insert().second is false for a value already present, so each set reports a duplicate at
    // once. Definition and record tags share one set, and so do the class names: a tag used for a
    // definition may not serve for a record either, be it of the same kind or another.
    std::set<std::string> tags, classes, names;
    for (const CObjectKind& kind : ObjectKinds()) {
        EXPECT_TRUE(names.insert(kind.name).second) << kind.name;
        for (const char* className : {kind.definitionClass, kind.recordClass}) {
            // A null class name or tag is an unused place in the row and is passed over, so any
            // number of rows may have one.
            if (className) {
                EXPECT_TRUE(classes.insert(className).second) << className;
            }
        }
        for (const auto* list : {&kind.definitionTags, &kind.recordTags}) {
            for (const char* tag : *list) {
                if (tag) {
                    EXPECT_TRUE(tags.insert(tag).second) << tag;
                }
            }
        }
        // What the table makes is of the class it names.
        if (kind.makeDefinition) {
            EXPECT_STREQ(kind.makeDefinition()->GetRuntimeClass(), kind.definitionClass);
        }
        if (kind.makeRecord) {
            EXPECT_STREQ(kind.makeRecord()->GetRuntimeClass(), kind.recordClass);
        }
        // Only rows with numbered names must have a prefix; for the other name rules an empty one
        // is accepted.
        if (kind.nameRule == ENameRule::Numbered) {
            EXPECT_FALSE(kind.NamePrefix().empty()) << kind.name;
        }
    }
}

// The kind questions of definitions and records, with the flag each reads.
struct Question {
    std::uint64_t flag;
    // Null where one side has no such question: kKindFlv is asked of definitions only, kKindBones
    // of records only.
    bool (CShapeParent::*definition)() const;
    bool (ShapeByFrame::*record)() const;
};

// Built at the first call and shared after that. The list is kept by hand, so a new flag is
// covered only once its questions are added here.
const std::vector<Question>& Questions()
{
    static const std::vector<Question> questions = {
        {kKindButton, &CShapeParent::IsButton, &ShapeByFrame::IsButton},
        {kKindFlvSprite, &CShapeParent::IsFlvSprite, &ShapeByFrame::IsFlvSprite},
        {kKindGifSprite, &CShapeParent::IsGifSprite, &ShapeByFrame::IsGifSprite},
        {kKindImported3DSprite, &CShapeParent::IsImported3DSprite, &ShapeByFrame::IsImported3DSprite},
        {kKindSwf, &CShapeParent::IsSwf, &ShapeByFrame::IsSwf},
        {kKindFlv, &CShapeParent::IsFlv, nullptr},
        {kKindDiv, &CShapeParent::IsDiv, &ShapeByFrame::IsDiv},
        {kKindTextField, &CShapeParent::IsTextField, &ShapeByFrame::IsTextField},
        {kKindNonText, &CShapeParent::IsNonText, &ShapeByFrame::IsNonText},
        {kKindScrollBar, &CShapeParent::IsScrollBar, &ShapeByFrame::IsScrollBar},
        {kKindPushButton, &CShapeParent::IsPushButton, &ShapeByFrame::IsPushButton},
        {kKindCheckBox, &CShapeParent::IsCheckBox, &ShapeByFrame::IsCheckBox},
        {kKindListBox, &CShapeParent::IsListBox, &ShapeByFrame::IsListBox},
        {kKindComboBox, &CShapeParent::IsComboBox, &ShapeByFrame::IsComboBox},
        {kKindSlider, &CShapeParent::IsSlider, &ShapeByFrame::IsSlider},
        {kKindScrollPane, &CShapeParent::IsScrollPane, &ShapeByFrame::IsScrollPane},
        {kKindSlideShow, &CShapeParent::IsSlideShow, &ShapeByFrame::IsSlideShow},
        {kKindMediaPlayer, &CShapeParent::IsMediaPlayer, &ShapeByFrame::IsMediaPlayer},
        {kKindSpectrumAnalyzer, &CShapeParent::IsSpectrumAnalyzer, &ShapeByFrame::IsSpectrumAnalyzer},
        {kKindRichTextEditor, &CShapeParent::IsRichTextEditor, &ShapeByFrame::IsRichTextEditor},
        {kKindDateChooser, &CShapeParent::IsDateChooser, &ShapeByFrame::IsDateChooser},
        {kKindColorPicker, &CShapeParent::IsColorPicker, &ShapeByFrame::IsColorPicker},
        {kKindKnob, &CShapeParent::IsKnob, &ShapeByFrame::IsKnob},
        {kKindMenu, &CShapeParent::IsMenu, &ShapeByFrame::IsMenu},
        {kKindTree, &CShapeParent::IsTree, &ShapeByFrame::IsTree},
        {kKindWindow, &CShapeParent::IsWindow, &ShapeByFrame::IsWindow},
        {kKindJQueryText, &CShapeParent::IsJQueryText, &ShapeByFrame::IsJQueryText},
        {kKindJQueryButton, &CShapeParent::IsJQueryButton, &ShapeByFrame::IsJQueryButton},
        {kKindJQueryToolbar, &CShapeParent::IsJQueryToolbar, &ShapeByFrame::IsJQueryToolbar},
        {kKindJQueryListView, &CShapeParent::IsJQueryListView, &ShapeByFrame::IsJQueryListView},
        {kKindJQueryNavbar, &CShapeParent::IsJQueryNavbar, &ShapeByFrame::IsJQueryNavbar},
        {kKindJQueryTextInput, &CShapeParent::IsJQueryTextInput, &ShapeByFrame::IsJQueryTextInput},
        {kKindJQueryCheckBox, &CShapeParent::IsJQueryCheckBox, &ShapeByFrame::IsJQueryCheckBox},
        {kKindJQueryRadioBox, &CShapeParent::IsJQueryRadioBox, &ShapeByFrame::IsJQueryRadioBox},
        {kKindJQueryContainer, &CShapeParent::IsJQueryContainer, &ShapeByFrame::IsJQueryContainer},
        {kKindBones, nullptr, &ShapeByFrame::IsBones},
    };
    return questions;
}

TEST(ObjectKinds, KindQuestionsAnswerAsTheRowsFlagsSay)
{
    for (const CObjectKind& kind : ObjectKinds()) {
        // One definition and one record are made for each row and asked all the questions; a row
        // without a maker gives null and that side is skipped.
        const auto definition = kind.makeDefinition ? kind.makeDefinition() : nullptr;
        const auto record = kind.makeRecord ? kind.makeRecord() : nullptr;
        for (const Question& question : Questions()) {
            // Each row is asked about the flags it lacks as well as those it has. A row with
            // kKindListBox but not kKindComboBox must answer true to IsListBox and false to
            // IsComboBox, so a question that says yes too often fails here too.
            const bool yes = (kind.flags & question.flag) != 0;
            if (definition && question.definition) {
                EXPECT_EQ(((*definition).*question.definition)(), yes) << kind.name << " " << question.flag;
            }
            if (record && question.record) {
                EXPECT_EQ(((*record).*question.record)(), yes) << kind.name << " " << question.flag;
            }
        }
    }
    // A combo box is no list box, though its classes derive from the list
    // box's; a button is a clip too.
    const CObjectKind& comboBox = *FindKindByName("ComboBox");
    EXPECT_TRUE(comboBox.makeDefinition()->IsComboBox());
    EXPECT_FALSE(comboBox.makeDefinition()->IsListBox());
    EXPECT_FALSE(comboBox.makeRecord()->IsListBox());
    // IsSprite is not in Questions(), so these two lines are where it is checked.
    EXPECT_TRUE(FindKindByName("Button")->makeDefinition()->IsSprite());
    EXPECT_TRUE(FindKindByName("Button")->makeRecord()->IsSprite());
}

TEST(ObjectKinds, EveryKindPlacedInAFrameRoundTrips)
{
    HostedDocument first;
    // Only the opened document matters here, for its main movie and first key frame; the returned
    // text is not used.
    Open(Minimal(), "kinds-source.zev", first);
    CZevMovie* movie = first.m_Doc.m_MainMovie;
    ASSERT_NE(movie, nullptr);
    CVKeyFrame* frame = movie->GetKeyFrame(0);
    ASSERT_NE(frame, nullptr);
    // Kinds that show text name a font of the timeline, symbols a glyph
    // holder.
    auto* font = new CShapeFont("Arial", 400, 0, 0, 1);
    movie->AddShapeFont(font);
    auto* holder = new CGlyphHolder;
    movie->AddGlyphHolder(holder);
    const CObjectKind& outline = *FindKindByName("NonTextGlyph");
    // release() ends the unique ownership, and the raw pointers are handed on: the definition to
    // the document's symbol glyph definitions, the record to the glyph holder.
    CShapeParent* outlineDefinition = outline.makeDefinition().release();
    outlineDefinition->SetName("outline");
    first.m_Doc.AddSymbolGlyphParent(outlineDefinition);
    ShapeByFrame* drawing = outline.makeRecord().release();
    drawing->SetShape(outlineDefinition);
    holder->SetCurrentShape(drawing);
    int placed = 0;
    for (const CObjectKind& kind : ObjectKinds()) {
        if (!PlacedInFrames(kind))
            continue;
        // Rows whose definitions are placed in Clips are cast to CShapeSprite below without a
        // check, so a new row with that place must make a class derived from it.
        CShapeParent* definition = kind.makeDefinition().release();
        // Kind names are unique in the table, so the definition names are too: the kind "Button"
        // gives "kButton".
        definition->SetName(std::string("k") + kind.name);
        // Font and holder are set on every definition, whether its kind uses them or not, which
        // spares the loop a case for each kind.
        definition->SetFont(font);
        definition->SetGlyphHolder(holder);
        // A clip's timeline is saved inside it.
        if (kind.definitionPlace == EDefinitionPlace::Clips)
            static_cast<CShapeSprite*>(definition)->InitMovie(first.m_Doc);
        first.m_Doc.AddShapeParent(definition);
        ShapeByFrame* record = kind.makeRecord().release();
        record->SetShape(definition);
        ASSERT_TRUE(frame->AddShape(record)) << kind.name;
        ++placed;
    }
    // Guards the loops below, which would pass without checking anything if the condition let no
    // kind through. It is a lower bound, so added kinds do not break it.
    ASSERT_GE(placed, 38);

    // The document made here is saved, opened and saved again: from then
    // on the bytes stay as they are.
    HostedDocument second;
    // The first document's text goes to a file, the second document opens it, and `saved` is what
    // the second one writes. The later comparison starts from this text, not from the first one.
    const std::string saved = Open(Text(first.m_Doc), "kinds-first.zev", second);
    for (const CObjectKind& kind : ObjectKinds()) {
        if (PlacedInFrames(kind)) {
            // With line ends on both sides the tag must fill a whole line, so a tag that is merely
            // part of a longer line does not count. Only the first tag of each list is looked for.
            EXPECT_NE(saved.find(std::string("\r\n") + kind.definitionTags[0] + "\r\n"), std::string::npos)
                << kind.name;
            EXPECT_NE(saved.find(std::string("\r\n") + kind.recordTags[0] + "\r\n"), std::string::npos) << kind.name;
        }
    }
    // Read back as the classes the table names.
    std::set<std::string> read;
    // The class names are stored as strings and so compared by content. This covers the
    // definitions; for the records the tags found above are the evidence.
    for (int i = 0; i < second.m_Doc.m_MainMovie->GetShapeParentCount(); ++i)
        read.insert(second.m_Doc.m_MainMovie->GetShapeParent(i)->GetRuntimeClass());
    for (const CObjectKind& kind : ObjectKinds()) {
        if (PlacedInFrames(kind)) {
            EXPECT_TRUE(read.count(kind.definitionClass)) << kind.name;
        }
    }

    HostedDocument third;
    // Comparing inside EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print both
    // documents.
    EXPECT_TRUE(Open(saved, "kinds-second.zev", third) == saved);
}

}  // namespace
