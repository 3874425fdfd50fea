// The text tools through their real dialog: what the user chooses in "Text
// and Font" is what the new or edited text gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include "ToolTestFrame.h"
#include "addtext.h"
#include "editing/tools/TextTools.h"
#include "editing/tools/ToolCommands.h"
#include "model/font/ShapeFont.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/SwfExportDriver.h"

using namespace tools;
using namespace tools_test;
using namespace platform;

namespace {

HWND PageEdit(HWND dialog)
{
    for (HWND child : GetChildren(dialog))
        if (HWND edit = GetDlgItem(child, IDC_TEXT_EDIT))
            return edit;
    return nullptr;
}

void ChooseFace(HWND dialog, const std::string& face)
{
    HWND box = GetDlgItem(dialog, IDC_TEXT_FACE);
    const std::vector<std::string> items = GetListItems(box);
    const auto it = std::find(items.begin(), items.end(), face);
    ASSERT_NE(it, items.end()) << face;
    SelectListItem(box, static_cast<int>(it - items.begin()));
}

TEST_F(ToolTest, TheTextToolsTakeTheFontAndTextOfTheirDialog)
{
    frame.realDialogs = true;
    Choose(kToolText);
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
            EXPECT_EQ(GetWindowText(PageEdit(dialog)), "");
            ChooseFace(dialog, "Liberation Serif");
            TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "40");
            ClickButton(GetDlgItem(dialog, IDC_TEXT_BOLD));
            TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SPACING), "4");
            TypeIntoEdit(PageEdit(dialog), "Big");
            ClickButton(GetDlgItem(dialog, IDOK));
        });
        Click({150, 100});
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    ASSERT_EQ(ShapeCount(), 1);
    auto* text = dynamic_cast<CShapeText*>(Shape(0)->GetShape());
    ASSERT_NE(text, nullptr);
    std::string typed;
    text->GetText(typed);
    EXPECT_EQ(typed, "Big");
    EXPECT_EQ(text->GetFontSize(), 40);
    EXPECT_EQ(text->GetLetterSpacing(), 4);
    ASSERT_NE(text->GetFont(), nullptr);
    EXPECT_EQ(text->GetFont()->GetName(), "Liberation Serif");
    EXPECT_EQ(text->GetFont()->GetWeight(), 700);

    // Editing it opens the dialog on its text and font; Cancel changes nothing.
    Shape(0)->Select();
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
            EXPECT_EQ(GetWindowText(PageEdit(dialog)), "Big");
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_FACE)), "Liberation Serif");
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_SIZE)), "40");
            EXPECT_EQ(SendMessage(GetDlgItem(dialog, IDC_TEXT_BOLD), BM_GETCHECK, 0, 0), BST_CHECKED);
            ClickButton(GetDlgItem(dialog, IDCANCEL));
        });
        driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
            TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "12");
            TypeIntoEdit(PageEdit(dialog), "Small");
            ClickButton(GetDlgItem(dialog, IDOK));
        });
        EXPECT_FALSE(EditSelectedText(registry));
        EXPECT_TRUE(EditSelectedText(registry));
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    text->GetText(typed);
    EXPECT_EQ(typed, "Small");
    EXPECT_EQ(text->GetFontSize(), 12);
    EXPECT_EQ(text->GetFont()->GetName(), "Liberation Serif");

    // The next new text starts from the font the edit ended on.
    EXPECT_EQ(frame.GetPrevTextFont().size, 12);
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_FACE)), "Liberation Serif");
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_SIZE)), "12");
            ClickButton(GetDlgItem(dialog, IDCANCEL));
        });
        Choose(kToolText);
        Click({250, 100});
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(ShapeCount(), 1);
}

// A text in a face this system lacks opens the dialog on the face drawn in
// its place: an edit that leaves the face box as it opened keeps the text's
// own face and adds no font; another face chosen is taken.
TEST_F(ToolTest, AnEditThatLeavesTheFaceKeepsAFaceThisSystemLacks)
{
    frame.realDialogs = true;
    Choose(kToolText);
    DialogDriver driver;
    driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
        ChooseFace(dialog, "Liberation Serif");
        TypeIntoEdit(PageEdit(dialog), "Big");
        ClickButton(GetDlgItem(dialog, IDOK));
    });
    Click({150, 100});
    ASSERT_EQ(ShapeCount(), 1);
    auto* text = dynamic_cast<CShapeText*>(Shape(0)->GetShape());
    ASSERT_NE(text, nullptr);
    auto* lacking = new CShapeFont("arial", text->GetFont()->GetWeight(), 0, text->GetFont()->GetCharSet(),
                                   text->GetFont()->GetSizeUnits());
    doc.CurrentMovie().AddShapeFont(lacking);
    text->ReplaceFont(text->GetFont(), lacking);
    const int fonts = doc.GetShapeFontCount();
    driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
        EXPECT_NE(GetWindowText(GetDlgItem(dialog, IDC_TEXT_FACE)), "Liberation Mono");
        TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "20");
        TypeIntoEdit(PageEdit(dialog), "Bigger");
        ClickButton(GetDlgItem(dialog, IDOK));
    });
    driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
        ChooseFace(dialog, "Liberation Mono");
        ClickButton(GetDlgItem(dialog, IDOK));
    });
    Shape(0)->Select();
    EXPECT_TRUE(EditSelectedText(registry));
    EXPECT_EQ(text->GetFont(), lacking);
    EXPECT_EQ(text->GetText(), "Bigger");
    EXPECT_EQ(text->GetFontSize(), 20);
    EXPECT_EQ(doc.GetShapeFontCount(), fonts);
    EXPECT_TRUE(EditSelectedText(registry));
    ASSERT_NE(text->GetFont(), nullptr);
    EXPECT_EQ(text->GetFont()->GetName(), "Liberation Mono");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// Both new-text commands start on the user's remembered face and size and
// give an accepted choice back, even when no text comes of it; a cancel
// keeps what was remembered.
TEST_F(ToolTest, NewTextsStartOnTheRememberedFontAndGiveTheChoiceBack)
{
    frame.realDialogs = true;
    frame.SetPrevTextFont(TextFontChoice{"DejaVu Serif", 30, 0, 0});
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_FACE)), "DejaVu Serif");
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_SIZE)), "30");
            ChooseFace(dialog, "Liberation Sans");
            TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "18");
            TypeIntoEdit(PageEdit(dialog), "A");
            ClickButton(GetDlgItem(dialog, IDOK));
        });
        Choose(kToolText);
        Click({150, 100});
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_EQ(frame.GetPrevTextFont().face, "Liberation Sans");
    EXPECT_EQ(frame.GetPrevTextFont().size, 18);

    // The palette's text command: OK with no text makes nothing but is
    // remembered; Cancel is not.
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_FACE)), "Liberation Sans");
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_SIZE)), "18");
            TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "50");
            ClickButton(GetDlgItem(dialog, IDOK));
        });
        driver.ExpectDialog(IDD_ADD_TEXT, [](HWND dialog) {
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_SIZE)), "50");
            TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "9");
            ClickButton(GetDlgItem(dialog, IDCANCEL));
        });
        AddTextToolNoClick(registry).InsertText();
        AddTextToolNoClick(registry).InsertText();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    EXPECT_EQ(ShapeCount(), 1);
    EXPECT_EQ(frame.GetPrevTextFont().size, 50);
}

}  // namespace

namespace {

// "Dynamic Text Type" sets the font of every selected field; a field that
// embeds characters is told to choose them again.
TEST_F(ToolTest, TheTextFieldDialogSetsTheSelectedFieldsFont)
{
    frame.realDialogs = true;
    auto* field = new CTextField("field");
    field->m_Visible = 1;
    field->m_FontName = "Liberation Sans";
    field->m_Text = "old";
    field->m_EmbedFlags = 32;
    field->SetFontSize(12);
    doc.CurrentMovie().AddShapeParent(field);
    auto* record = new CTextFieldByFrame;
    record->SetShape(field);
    Frame().AddShape(record);
    record->Select();
    DialogDriver driver;
    driver.ExpectDialog(IDD_DYNAMIC_TEXT_TYPE, [](HWND dialog) {
        EXPECT_EQ(GetWindowText(PageEdit(dialog)), "old");
        EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_TEXT_FACE)), "Liberation Sans");
        ChooseFace(dialog, "Liberation Serif");
        TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "30");
        TypeIntoEdit(PageEdit(dialog), "new");
        ClickButton(GetDlgItem(dialog, IDOK));
    });
    EXPECT_TRUE(EditDynamicText(registry));
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(field->m_Text, "new");
    EXPECT_EQ(field->m_FontName, "Liberation Serif");
    EXPECT_EQ(field->m_FontAlias, "Liberation Serif");
    EXPECT_EQ(field->GetFontSize(), 30);
    ASSERT_EQ(frame.messages.size(), 1u);
    EXPECT_NE(frame.messages[0].find("Select embed characters again"), std::string::npos);
}

// Two saves alike, or the first lines where they part.
::testing::AssertionResult SameSave(const std::string& wanted, const std::string& got)
{
    if (wanted == got)
        return ::testing::AssertionSuccess();
    auto lines = [](const std::string& bytes) {
        std::vector<std::string> out;
        std::istringstream in(bytes);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    };
    const std::vector<std::string> a = lines(wanted), b = lines(got);
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    auto around = [at](const std::vector<std::string>& v) {
        std::string out;
        for (std::size_t i = at >= 4 ? at - 4 : 0; i < v.size() && i < at + 4; ++i)
            out += v[i] + " | ";
        return out;
    };
    return ::testing::AssertionFailure() << wanted.size() << " bytes against " << got.size() << ", from line " << at
                                         << "\n  wanted: " << around(a) << "\n  got:    " << around(b);
}

// The edit is one undo step: Ctrl+Z gives the text, its font and size back,
// Ctrl+Y the edit, with a save in between each (a save drops the font no
// text uses and the outlines no text shows) and a reopen of what is saved.
// The saves after Ctrl+Z and Ctrl+Y are byte for byte those before and after
// the edit: no outline the edit made stays behind, and none the placing made
// once that is undone too.
TEST_F(ToolTest, EditingATextIsOneUndoStepThatSurvivesASave)
{
    frame.realDialogs = true;
    Choose(kToolText);
    auto answer = [](const std::string& face, const char* size, const char* text) {
        return [face, size, text](HWND dialog) {
            ChooseFace(dialog, face);
            TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), size);
            TypeIntoEdit(PageEdit(dialog), text);
            ClickButton(GetDlgItem(dialog, IDOK));
        };
    };
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("text-undo-" + std::to_string(::getpid()) + ".zev");
    auto save = [&] {
        EXPECT_EQ(doc.SaveDocumentFile(path, 0), 1) << recorder.LastText();
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string empty = save();
    std::string before;
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TEXT, answer("Liberation Serif", "40", "Big"));
        Click({150, 100});
        before = save();
        driver.ExpectDialog(IDD_ADD_TEXT, answer("DejaVu Sans", "12", "Small"));
        Shape(0)->Select();
        EXPECT_TRUE(EditSelectedText(registry));
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    auto* text = dynamic_cast<CShapeText*>(Shape(0)->GetShape());
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetFont()->GetName(), "DejaVu Sans");
    // What the text shows now, and what a reopen of its save shows; the
    // bytes saved.
    auto expect = [&](const char* typed, int size, const char* face) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(text->GetText(), typed);
        EXPECT_EQ(text->Name(), typed);
        EXPECT_EQ(text->GetFontSize(), size);
        EXPECT_NE(text->GetFont(), nullptr);
        if (!text->GetFont())
            return std::string();
        EXPECT_EQ(text->GetFont()->GetName(), face);
        EXPECT_GE(doc.IndexOfShapeFont(text->GetFont()), 0);
        const std::string bytes = save();
        CZevDoc reopened;
        CDocumentHost* previous = SetDocumentHost(&reopened);
        reopened.m_ComponentsLoaded = 1;
        EXPECT_TRUE(reopened.OnOpenDocument(path));
        const ShapeByFrame* record = reopened.GetKeyFrame(0) ? reopened.GetKeyFrame(0)->GetShapeAt(0) : nullptr;
        const auto* back = record ? dynamic_cast<const CShapeText*>(record->GetShape()) : nullptr;
        if (back && back->GetFont()) {
            EXPECT_EQ(back->GetText(), typed);
            EXPECT_EQ(back->GetFontSize(), size);
            EXPECT_EQ(back->GetFont()->GetName(), face);
            // Every character keeps its outline.
            const std::string shown(typed);
            EXPECT_EQ(back->GetFont()->GetGlyphCount(), static_cast<int>(std::set<char>(shown.begin(), shown.end()).size()));
            // And its save is the one it was opened from.
            EXPECT_EQ(reopened.SaveDocumentFile(path, 0), 1);
            std::ifstream in(path, std::ios::binary);
            EXPECT_TRUE(SameSave(bytes, std::string(std::istreambuf_iterator<char>(in), {})));
        } else {
            ADD_FAILURE() << "no text reopened";
        }
        reopened.GetMovie()->DeleteContents();
        SetDocumentHost(previous);
        return bytes;
    };
    const std::string after = expect("Small", 12, "DejaVu Sans");
    EXPECT_TRUE(UndoToolEdit(frame));
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_TRUE(SameSave(before, expect("Big", 40, "Liberation Serif")));
    EXPECT_TRUE(RedoToolEdit(frame));
    EXPECT_TRUE(SameSave(after, expect("Small", 12, "DejaVu Sans")));
    // The same with no save between the edit and Ctrl+Z, and a copy of the
    // text (which folds the fonts as a save does) before it.
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_TRUE(RedoToolEdit(frame));
    Shape(0)->Select();
    EXPECT_EQ(doc.CurrentMovie().WriteFramesDocument(1, 1), 1);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_TRUE(SameSave(before, save()));
    // The step before is the text's placing: its font and outlines leave
    // the file with it.
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), 0);
    EXPECT_TRUE(SameSave(empty, save()));
    std::filesystem::remove(path);
}

// The tidy-ups other commands run between a text's edit and Ctrl+Z (an
// insert's preview, a gallery's folder, an export's or a frame removal's
// purge, a generator template's) keep the font only the history shows:
// Ctrl+Z and Ctrl+Y give back the bytes.
TEST_F(ToolTest, TidyUpsBetweenATextsEditAndUndoKeepTheFontTheHistoryShows)
{
    frame.realDialogs = true;
    Choose(kToolText);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("text-tidy-" + std::to_string(::getpid()) + ".zev");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("text-tidy-gallery-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path swf = folder.string() + ".swf", swt = folder.string() + ".swt";
    auto save = [&] {
        EXPECT_EQ(doc.SaveDocumentFile(path, 0), 1) << recorder.LastText();
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto answer = [](const std::string& face, const char* text) {
        return [face, text](HWND dialog) {
            ChooseFace(dialog, face);
            TypeIntoEdit(GetDlgItem(dialog, IDC_TEXT_SIZE), "20");
            TypeIntoEdit(PageEdit(dialog), text);
            ClickButton(GetDlgItem(dialog, IDOK));
        };
    };
    std::string before;
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TEXT, answer("Liberation Serif", "Big"));
        Click({150, 100});
        EXPECT_TRUE(driver.Failures().empty());
    }
    // A second text in another font, so that the edited one's font is not
    // the first of the list.
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TEXT, answer("DejaVu Sans Mono", "Ok"));
        Click({150, 200});
        EXPECT_TRUE(driver.Failures().empty());
    }
    before = save();
    const struct {
        const char* name;
        std::function<void(CZevMovie&)> run;
    } tidyUps[] = {
        {"insert preview", [](CZevMovie& movie) { movie.TidyObjectLists(); }},
        {"gallery folder",
         [&](CZevMovie& movie) {
             movie.LoadFolderAsOutputFrames(folder.string(), 0);
             movie.DeleteOutputFrames();
         }},
        {"purge", [](CZevMovie& movie) { EXPECT_EQ(movie.PurgeUnusedDefinitions(), 1); }},
        {"export", [&](CZevMovie&) { EXPECT_TRUE(publish::ExportSwf(doc, swf.string(), 1, 1).ok); }},
        {"generator template", [&](CZevMovie&) { EXPECT_TRUE(publish::SaveGeneratorTemplate(doc, swt.string()).ok); }},
    };
    for (const auto& tidyUp : tidyUps) {
        SCOPED_TRACE(tidyUp.name);
        {
            DialogDriver driver;
            driver.ExpectDialog(IDD_ADD_TEXT, answer("DejaVu Sans", "Small"));
            Shape(0)->Select();
            EXPECT_TRUE(EditSelectedText(registry));
            EXPECT_TRUE(driver.Failures().empty());
        }
        const std::string after = save();
        tidyUp.run(doc.CurrentMovie());
        EXPECT_TRUE(UndoToolEdit(frame));
        EXPECT_TRUE(SameSave(before, save()));
        // And between Ctrl+Z and Ctrl+Y: the font the edit chose stays.
        tidyUp.run(doc.CurrentMovie());
        EXPECT_TRUE(RedoToolEdit(frame));
        EXPECT_TRUE(SameSave(after, save()));
        EXPECT_TRUE(UndoToolEdit(frame));
    }
    std::filesystem::remove(path);
    std::filesystem::remove_all(folder);
    std::filesystem::remove(swf);
    std::filesystem::remove(swt);
}

}  // namespace
