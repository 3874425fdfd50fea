// "Slide Show Content" and its "Slide" dialog on a slide show's slides, as
// a user clicks them: the list lines, adding (a cancelled slide is not
// kept), a new overlay's box taken from another slide, deleting and the
// buttons that follow the current slide; a WAV sound refused when the sound
// is to load from outside.
#include "AppTestSupport.h"
#include "../support/SoundFiles.h"
#include "../support/ToolTips.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/SlideShowContent.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/PngFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "slidecontent.h"
#include "slideshow.h"
#include "ui/dialogs/FileDialog.h"

namespace slide_show_content_test {

using namespace platform;
namespace fs = std::filesystem;

using SlideShowContentTest = AppTest;

// The link goes into the field $hyp$. With an empty link the slide's list line is the image name
// alone, without brackets. The caller owns the slide until it hands it to a show.
std::unique_ptr<CSlidePage> Slide(const std::string& image, const std::string& link)
{
    auto slide = std::make_unique<CSlidePage>();
    slide->SetImageFile(image);
    slide->SetField("$hyp$", link);
    return slide;
}

TEST_F(SlideShowContentTest, SlidesAreListedAddedWithABorrowedOverlayBoxAndDeleted)
{
    fs::create_directories(scratch.Path() / "Bin");
    // Written before the document is made. The id in its only line is the transition the added
    // slide is expected to have at the end.
    std::ofstream(scratch.Path() / "Bin" / "transition_id_table.txt") << "0x4013ff40 \"Cross fade\n";
    CZevDoc doc;
    app.SetDocument(&doc);
    ASSERT_EQ(doc.OnNewDocument(), 1);
    const fs::path picture = scratch.Path() / "pic.png";
    std::vector<std::uint32_t> pixels(20 * 10, 0x40A0E0);
    ASSERT_TRUE(WritePngFile(picture, 20, 10, pixels.data(), 20));
    CShapeSlideShow show("SlideShow1");
    show.AddSlidePage(Slide("a.jpg", "x.html"));
    show.AddSlidePage(Slide("b.jpg", ""));
    // Only the second slide has an overlay, so a new one can take its box from nowhere else. The
    // 55 must come back in the new overlay, and the text hello must not.
    auto overlay = std::make_unique<CTextOverlayItem>();
    overlay->m_Record.Assign("$l$", "55");
    overlay->m_Record.Assign("$tx$", "hello");
    show.m_Slides[1]->AddTextOverlay(std::move(overlay));

    DialogDriver driver;
    const auto lines = [](HWND d) { return GetListItems(GetDlgItem(d, IDC_SSC_LIST)); };
    // The first Add opens a Slide dialog that is cancelled, the second one that is accepted. Each
    // step after an Add looks at the list once that inner dialog has closed.
    driver.ExpectDialog(IDD_SLIDE_SHOW_CONTENT,
                        std::vector<DialogDriver::Script>{
                            [&](HWND d) {
                                EXPECT_EQ(GetWindowText(d), "Slide Show Content");
                                EXPECT_EQ(lines(d), (std::vector<std::string>{"a.jpg [x.html]", "b.jpg"}));
                                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_SSC_UP))) << "the first is current";
                                const std::pair<int, const char*> tips[] = {
                                    {IDC_SSC_ADD, "Add Page"}, {IDC_SSC_EDIT, "Edit Page"},
                                    {IDC_SSC_DELETE, "Delete Page"}, {IDC_SSC_UP, "Move Page Up"},
                                    {IDC_SSC_DOWN, "Move Page Down"}};
                                for (const auto& [id, text] : tips)
                                    EXPECT_EQ(TipOf(GetDlgItem(d, id)), text);
                                ClickButton(GetDlgItem(d, IDC_SSC_ADD));
                            },
                            [&](HWND d) {
                                EXPECT_EQ(lines(d).size(), 2u) << "a cancelled slide is not kept";
                                ClickButton(GetDlgItem(d, IDC_SSC_ADD));
                            },
                            [&](HWND d) {
                                EXPECT_EQ(lines(d).size(), 3u);
                                // The new slide has no link, so its line has no bracketed part.
                                EXPECT_EQ(lines(d)[2], "pic.png");
                                SelectListItem(GetDlgItem(d, IDC_SSC_LIST), 0);
                                ClickButton(GetDlgItem(d, IDC_SSC_DELETE));
                                // After the deletion no slide is current: Edit, Delete and Down
                                // are disabled although two slides are left, while Add stays
                                // usable.
                                EXPECT_EQ(lines(d), (std::vector<std::string>{"b.jpg", "pic.png"}));
                                for (int id : {IDC_SSC_EDIT, IDC_SSC_DELETE, IDC_SSC_DOWN})
                                    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, id))) << id;
                                EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_SSC_ADD)));
                                ClickButton(GetDlgItem(d, IDOK));
                            }});
    // Two expectations use the same template and are met in the order they were registered: this
    // one for the cancelled slide, the next for the kept one.
    driver.ExpectDialog(IDD_SLIDE_CONTENT, [](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Slide");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_SLC_OVERLAY_DURATION)));
        const std::pair<int, const char*> tips[] = {
            {IDC_SLC_OVERLAY_ADD, "Add Text Overlay"}, {IDC_SLC_OVERLAY_EDIT, "Edit Text Overlay"},
            {IDC_SLC_OVERLAY_DELETE, "Delete Text Overlay"}, {IDC_SLC_IMAGE_BROWSE, "Select Image"},
            {IDC_SLC_SOUND_BROWSE, "Select Sound"}, {IDC_SLC_SOUND_REMOVE, "Delete Sound"}};
        for (const auto& [id, text] : tips)
            EXPECT_EQ(TipOf(GetDlgItem(d, id)), text);
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    // Browse and the overlay's Add each open a further dialog, so their results are read in the
    // step that follows. The 4 is the duration a new slide starts with.
    driver.ExpectDialog(IDD_SLIDE_CONTENT, std::vector<DialogDriver::Script>{
                                               [](HWND d) {
                                                   EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SLC_DURATION)), "4");
                                                   ClickButton(GetDlgItem(d, IDC_SLC_IMAGE_BROWSE));
                                               },
                                               [](HWND d) {
                                                   EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SLC_IMAGE)), "pic.png");
                                                   ClickButton(GetDlgItem(d, IDC_SLC_OVERLAY_ADD));
                                               },
                                               [](HWND d) {
                                                   // The overlay is listed although its own dialog was
                                                   // cancelled, because it joined the slide before that
                                                   // dialog opened.
                                                   EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_SLC_OVERLAYS)).size(), 1u);
                                                   ClickButton(GetDlgItem(d, IDOK));
                                               }});
    // The file chooser is registered under id 0 and recognised by its title. The full path is
    // typed into its name box.
    driver.ExpectDialog(0, [&](HWND chooser) {
        EXPECT_EQ(GetWindowText(chooser), "Import Image Graphic");
        SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), picture.string());
        ClickButton(GetDlgItem(chooser, IDOK));
    });
    driver.ExpectDialog(IDD_TEXT_OVERLAY, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_TOV_X)), "55") << "the box of the last slide with an overlay";
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_TOV_TEXT)), "") << "never its text";
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    CSlideShowContent dialog(&show, &doc, &app);
    // The document's folder is the one holding the picture, so the slide stores pic.png without a
    // path. It has to be set before the dialog runs.
    doc.SetDocFolder(StoredFolderOf(scratch.Path()));
    dialog.DoModal();
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    // Two slides, one added and one deleted, leave b.jpg and pic.png, so the new slide is at
    // position 1. The size is asserted before that position is read.
    ASSERT_EQ(show.m_Slides.size(), 2u);
    const CSlidePage& added = *show.m_Slides[1];
    EXPECT_EQ(added.GetImageFile(), "pic.png");
    EXPECT_EQ(added.GetSlideDuration(), 4);
    EXPECT_EQ(added.GetTransitionId(), "0x4013ff40");
    ASSERT_EQ(added.m_Overlays.size(), 1u) << "kept after the overlay's Cancel";
    // Find gives a null pointer for a field that is not there. The condition turns that into an
    // empty text, so the check fails instead of reading through null.
    EXPECT_EQ(added.m_Overlays[0]->m_Record.Find("$l$") ? *added.m_Overlays[0]->m_Record.Find("$l$") : "", "55");
    EXPECT_EQ(added.m_Overlays[0]->GetText(), "");
}

// A WAV sound plays only from inside the movie: picked while the sound is
// to load from outside, or kept when that is chosen after it, it is
// cleared with the reason. An ActionScript 3 slide's sound wants its
// picture loaded from outside too: OK says so.
TEST_F(SlideShowContentTest, AWavSoundIsRefusedFromOutsideAndAnAS3SoundBesideAnEmbeddedPictureWarns)
{
    fs::create_directories(scratch.Path() / "Bin");
    std::ofstream(scratch.Path() / "Bin" / "transition_id_table.txt") << "0x4013ff40 \"Cross fade\n";
    CZevDoc doc;
    app.SetDocument(&doc);
    ASSERT_EQ(doc.OnNewDocument(), 1);
    doc.SetDocFolder(StoredFolderOf(scratch.Path()));
    const fs::path wav = scratch.Path() / "beep.wav";
    sound_files::Write(wav, sound_files::Wav(1, 22050, 16, sound_files::Bytes(2000, 0)));
    CShapeSlideShow show("SlideShow1");
    show.AddSlidePage(Slide("a.jpg", ""));
    // The dialog works on the slide through a plain pointer, and the show keeps owning it, so show
    // has to outlive the dialog.
    CSlideContentDlg dialog(IDD_SLIDE_CONTENT, &show, show.m_Slides[0].get(), &doc, &app);
    // Replaces the file chooser: Browse gets this path at once, and true means that a file was
    // chosen.
    dialog.m_Choosers.sound = [&](std::string& path) {
        path = wav.string();
        return true;
    };
    const std::string refusal = "Wav sound can't be externally loaded.";
    DialogDriver driver;
    std::vector<std::pair<std::string, std::size_t>> seen;  // the sound box, the messages so far
    // Notes the sound box together with the number of messages so far, so that a refusal is tied
    // to the action that caused it.
    const auto look = [&](HWND d) {
        seen.emplace_back(GetWindowText(GetDlgItem(d, IDC_SLC_SOUND)), driver.messages.size());
    };
    // CB_SETCURSEL changes the choice without telling the parent, so the change notification is
    // sent by hand, with the control's id in the low word and the code in the high word. Index 0
    // takes the sound into the movie and 1 loads it from outside.
    const auto load = [](HWND d, int index) {
        SendMessage(GetDlgItem(d, IDC_SLC_SOUND_LOAD), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_SLC_SOUND_LOAD, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(GetDlgItem(d, IDC_SLC_SOUND_LOAD)));
    };
    driver.ExpectDialog(IDD_SLIDE_CONTENT, [&](HWND d) {
        ClickButton(GetDlgItem(d, IDC_SLC_SOUND_BROWSE));  // a new slide's sound loads from outside
        look(d);
        load(d, 0);
        ClickButton(GetDlgItem(d, IDC_SLC_SOUND_BROWSE));
        look(d);
        load(d, 1);
        look(d);
        ClickButton(GetDlgItem(d, IDOK));
    });
    // Two refusals are expected: one for the first Browse and one for switching back to loading
    // from outside.
    driver.ExpectMessage(refusal, IDOK);
    driver.ExpectMessage(refusal, IDOK);
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    // The first Browse is refused, so the box is empty after one message. With loading from inside
    // the file stays and no message is added. Switching to outside empties the box again with the
    // second message.
    const std::vector<std::pair<std::string, std::size_t>> expected = {{"", 1}, {"beep.wav", 1}, {"", 2}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dialog.m_sSoundFile, "");

    // The ActionScript 3 slide warns on OK of a sound beside an embedded
    // picture, and still takes it.
    const fs::path mp3 = scratch.Path() / "tune.mp3";
    sound_files::Write(mp3, sound_files::Mp3Frames(20));
    // The same slide is opened again, now with the ActionScript 3 template. Its load choice is
    // left alone, so the warning arises from the slide's own settings.
    CSlideContentDlg as3(IDD_SLIDE_CONTENT_AS3, &show, show.m_Slides[0].get(), &doc, &app);
    as3.m_Choosers.sound = [&](std::string& path) {
        path = mp3.string();
        return true;
    };
    // A driver of its own keeps this dialog's messages and failures apart from those of the first.
    DialogDriver warned;
    warned.ExpectDialog(IDD_SLIDE_CONTENT_AS3, [&](HWND d) {
        ClickButton(GetDlgItem(d, IDC_SLC_SOUND_BROWSE));
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_SLC_SOUND)), "tune.mp3");
        ClickButton(GetDlgItem(d, IDOK));
    });
    warned.ExpectMessage("Including an audio file is incompatible with choosng to embed in the SWF.", IDOK);
    // The message does not stop OK: the dialog still ends with IDOK and the sound is kept.
    EXPECT_EQ(as3.DoModal(), ui::IDOK);
    for (const std::string& failure : warned.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(as3.m_sSoundFile, "tune.mp3");
}

// The Slide dialog is the one of the slide show's own script version,
// whatever the movie exports; Cancel leaves the slide and still answers 1.
TEST_F(SlideShowContentTest, TheSlideDialogFollowsTheShowsScriptVersion)
{
    fs::create_directories(scratch.Path() / "Bin");
    std::ofstream(scratch.Path() / "Bin" / "transition_id_table.txt") << "0x4013ff40 \"Cross fade\n";
    CZevDoc doc;
    app.SetDocument(&doc);
    ASSERT_EQ(doc.OnNewDocument(), 1);
    // The first two rows set movie and component against each other: movie 8 with component 2 must
    // open the ActionScript 3 dialog, and movie 10 with component 1 the other. If the movie's
    // version decided, both would fail.
    const struct {
        int movieVersion, componentVersion, dialog;
    } cases[] = {{8, 2, IDD_SLIDE_CONTENT_AS3}, {10, 1, IDD_SLIDE_CONTENT}, {10, 2, IDD_SLIDE_CONTENT_AS3}};
    for (const auto& c : cases) {
        // Names the case in each failure of this round, since the same lines run three times.
        SCOPED_TRACE(testing::Message() << "movie " << c.movieVersion << ", component " << c.componentVersion);
        doc.m_SwfTargetVersion = c.movieVersion;
        CShapeSlideShow show("SlideShow1");
        show.SetComponentVersion(c.componentVersion);
        show.AddSlidePage(Slide("a.jpg", ""));
        // The slide belongs to the show, and no slide is added after this, so the reference stays
        // valid for the whole round.
        CSlidePage& slide = *show.m_Slides[0];
        DialogDriver driver;
        // A duration of 9 is typed before Cancel so that there is a change to discard.
        driver.ExpectDialog(c.dialog, [](HWND d) {
            SetWindowText(GetDlgItem(d, IDC_SLC_DURATION), "9");
            ClickButton(GetDlgItem(d, IDCANCEL));
        });
        EXPECT_TRUE(EditSlidePage(slide, show, doc, &app, nullptr));
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
        // 4 is the duration a slide starts with. A 9 would mean that the typed text reached the
        // slide without OK.
        EXPECT_EQ(slide.GetSlideDuration(), 4);
    }
}

}  // namespace slide_show_content_test
