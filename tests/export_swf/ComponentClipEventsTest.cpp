// The clip events an ActionScript 2 component is placed with: its set-up
// script compiled into clip event records.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "SwfTestSupport.h"
#include "export/swf/ComponentClipEvents.h"
#include "export/swf/PlacementTags.h"
#include "export/swf/SwfScriptActions.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/tween/TweenShape.h"
#include "platform/Messages.h"

using namespace swf_test;

namespace {

// A push button whose set-up script is the test's.
struct ScriptedButton : CShapePushButton {
    using CShapePushButton::CShapePushButton;
    void BuildAS2ClipEventScript(std::string& out, int width, int height) const override
    {
        asked = true;
        out = script;
        (void)width;
        (void)height;
    }
    std::string script;
    // Mutable because the const script builder sets it; it lets a test tell that the button was
    // really asked for its script.
    mutable bool asked = false;
};

// Holds one button on one placement with its tween, the least that clip actions can be written
// from. Tests change the button's script between calls to ClipActions.
struct ComponentScene {
    ComponentScene()
    {
        button = std::make_unique<ScriptedButton>("Go");
        button->m_ComponentVersion = 1;
        record = std::make_unique<CPushButtonByFrame>();
        record->SetShape(button.get());
        tween.reset(button->CreateTween(&host, 1, 0xFFFFFF, record.get(), 0, record.get(), 0));
    }
    // The tween was made from the record and the record was given the button's raw pointer, so
    // they go in the reverse order of creation. The button follows with the members, while the
    // host is still alive because it is declared first.
    ~ComponentScene()
    {
        tween.reset();
        record.reset();
    }
    // The clip actions of one placement: reserved word, all flags, the
    // records, the end flag.
    Bytes ClipActions(int version, bool& written)
    {
        // Each call starts with a fresh writer and placement, so the bytes returned belong to this
        // call alone and offsets can be counted from 0.
        BufferWriter w(version);
        std::map<std::string, int> skipped;
        CSwfActionWriter scripts(*w, version, skipped);
        CTweenPlacement placement(tween.get(), 0);
        placement.m_ClipScripts = &scripts;
        w->WriteClipActions(&placement);
        written = !w->Failed();
        return w.Written();
    }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    std::unique_ptr<ScriptedButton> button;
    std::unique_ptr<CPushButtonByFrame> record;
    std::unique_ptr<CTweenShape> tween;
};

// Reads four bytes, lowest first, without checking the range: the caller must make sure that at +
// 4 does not pass the end. The top byte is widened to unsigned before the shift, as 0x80 or more
// would otherwise reach the sign bit of an int.
uint32_t UI32At(const Bytes& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(ComponentClipEvents, TheSetUpScriptBecomesClipEventRecords)
{
    ComponentScene scene;
    ASSERT_NE(scene.tween, nullptr);
    scene.button->script = "onClipEvent(construct){\r\nwidth = 40;\r\n}\r\nonClipEvent(load){\r\nstop();\r\n}\r\n";
    bool written = false;
    const Bytes bytes = scene.ClipActions(7, written);
    EXPECT_TRUE(written) << scene.messages.LastText();
    EXPECT_TRUE(scene.button->asked);
    // All event flags: load (bit 0) and construct (bit 18).
    ASSERT_GT(bytes.size(), 10u);
    // Offset 2 skips the two-byte reserved word. Bit 0 is 1 and bit 18 is 0x40000, which together
    // make 0x00040001.
    EXPECT_EQ(UI32At(bytes, 2), 0x00040001u);
    // Two records, the end flag after them.
    EXPECT_EQ(UI32At(bytes, bytes.size() - 4), 0u);
    // The first record starts at offset 6, after the reserved word and all flags. Masking must
    // change nothing, so its flags hold no event beyond load and construct; which of the two comes
    // first is left open.
    EXPECT_EQ(UI32At(bytes, 6) & 0x00040001u, UI32At(bytes, 6));
}

TEST(ComponentClipEvents, NoScriptWritesNoRecordsAndABrokenOneIsReported)
{
    ComponentScene scene;
    ASSERT_NE(scene.tween, nullptr);
    bool written = false;
    // Reserved, no flags, the end flag.
    EXPECT_EQ(Hex(scene.ClipActions(7, written)), Hex(FromHex("00 00 00 00 00 00 00 00 00 00")));
    // A component with an empty script counts as success: the bytes are just 2 for the reserved
    // word, 4 for the flags and 4 for the end flag.
    EXPECT_TRUE(written);

    // The assignment has no value, which is a syntax error inside an otherwise well-formed
    // handler.
    scene.button->script = "onClipEvent(load){\r\nwidth = ;\r\n}\r\n";
    scene.ClipActions(7, written);
    // The compiler names the fault.
    EXPECT_FALSE(scene.messages.shown.empty());
}

// Uses the real component classes with no script override, so what gets compiled is the script
// each kind builds for itself.
TEST(ComponentClipEvents, EachKindsOwnSetUpScriptCompiles)
{
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CShapePushButton button("Go");
    CShapeSlider slider("Level");
    CShapeListBox list("Choices");
    CShapeComboBox combo("Pick");
    CShapeScrollPane pane("Pane");
    auto page = std::make_unique<CContentPage>();
    // The quotes and the line break matter: placed in a script string without escaping, they would
    // end it early and the pane's script would not compile.
    page->m_Record.Assign("$txm$", "Hello \"there\"\n");
    pane.AddContentPage(std::move(page));
    struct Case {
        const char* name;
        const CShapeParent* definition;
        const char* call;  // a name the compiled script must hold
    };
    const Case cases[] = {
        {"push button", &button, "setLabel"},
        {"slider", &slider, "setSlider"},
        {"list box", &list, "setItems"},
        {"combo box", &combo, "setItems"},
        {"scroll pane", &pane, "setContent"},
    };
    // The writer is new for each case, so a name found in the bytes comes from that component. The
    // message recorder is shared and not cleared, so a message shown in one case also fails the
    // later ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BufferWriter w(7);
        std::map<std::string, int> skipped;
        CSwfActionWriter scripts(*w, 7, skipped);
        EXPECT_EQ(WriteComponentClipEvents(scripts, *c.definition, nullptr), 1) << messages.LastText();
        EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
        const Bytes bytes = w.Written();
        // Building the string from iterators keeps zero bytes, so the search reaches names lying
        // beyond the first zero in the compiled actions.
        EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(c.call), std::string::npos);
    }
}

}  // namespace
