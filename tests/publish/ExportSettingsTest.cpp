// What the export settings window stores in the document.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include "PublishFixture.h"
#include "exportsettings.h"
#include "resource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/ExportSettings.h"
#include "ui/UiHost.h"

// Checks how export settings travel between a document, an ExportSettings value and the windows
// that edit it. ReadExportSettings fills the value from the document, the window edits its own
// copy in m_Settings, and ApplyExportSettings writes it back and tells whether a setting changed.
// Most window tests go through RunSettings, which lets a script act on the SWF page, records the
// controls, presses OK and returns what was stored. The handlers run inside DoModal, so the
// expected dialogs and messages have to be queued on the driver before it is called.
TEST(ExportSettings, QualityTextAndVersionList)
{
    // Parsing takes the leading number and holds it to 0 to 100. A leading space is skipped, "80%"
    // stops at the percent sign, text without digits gives 0, and a number too long for an int
    // ends at 100 instead of wrapping round.
    const struct {
        const char* text;
        int quality;
    } qualities[] = {{"75", 75}, {"150", 100}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"", 0}, {" 60", 60},
                     {"99999999999999999999", 100}, {"80%", 80}};
    for (const auto& c : qualities)
        EXPECT_EQ(publish::ParseJpegQuality(c.text), c.quality) << c.text;

    // Index 0 is automatic, stored as -1. Indexes 1 to 6 are the version minus 4, so index 4 is
    // version 8, but the last entry jumps from 10 to 16 and breaks that sum.
    const int versions[] = {-1, 5, 6, 7, 8, 9, 10, 16};
    // The bound is the length of the array above and has to change with it.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(publish::VersionOfIndex(i), versions[i]);
        EXPECT_EQ(publish::IndexOfVersion(versions[i]), i);
    }
    // The recommended minimum of older documents shows as automatic.
    EXPECT_EQ(publish::IndexOfVersion(-2), 0);
}

// The empty subclass gives these tests a suite name of their own while they share the fixture's
// m_Doc.
class ExportSettingsDoc : public PublishFixture {};

// The window's values go back unchanged when nothing was edited; every
// setting lands in its own document member.
TEST_F(ExportSettingsDoc, ReadAndApply)
{
    // Both -2 and -1 show as index 0, so storing the index without a look at the old value would
    // turn -2 into -1.
    m_Doc.m_SwfVersion = -2;
    // Cleared here so that the IsModified check below can only see a flag set by
    // ApplyExportSettings.
    m_Doc.SetModifiedFlag(0);
    publish::ExportSettings s = publish::ReadExportSettings(m_Doc);
    // False means that no setting differed; the document is marked as modified all the same.
    EXPECT_FALSE(publish::ApplyExportSettings(m_Doc, s));
    EXPECT_EQ(m_Doc.m_SwfVersion, -2);
    EXPECT_TRUE(m_Doc.IsModified());

    // Goes through the same limit as the parser: "150" is stored as 100.
    s.jpegQuality = "150";
    s.skinQuality = 85;
    // A list position, not the stored number: index 3 ends up as 5 in m_WavBits, just as version
    // index 4 ends up as 8.
    s.wavBitsIndex = 3;
    s.versionIndex = 4;
    // The two sides run opposite ways here: index 1 is stored as m_LoadFirst 0.
    s.placementIndex = 1;
    s.loop = 1;
    s.localSecurityIndex = 1;
    s.alphaIndex = 1;
    s.transitionsImage = 1;
    s.flashVars = "a=1&b=2";
    s.swfFolder = "swf";
    s.mobileViewport = 0;
    s.embedIndex = 1;
    EXPECT_TRUE(publish::ApplyExportSettings(m_Doc, s));
    EXPECT_EQ(m_Doc.m_JpegQuality, 100);
    EXPECT_EQ(m_Doc.m_AdvancedJpegQuality, 85);
    EXPECT_EQ(m_Doc.m_WavBits, 5);
    EXPECT_EQ(m_Doc.m_SwfVersion, 8);
    EXPECT_EQ(m_Doc.m_LoadFirst, 0);
    EXPECT_EQ(m_Doc.m_Loop, 1);
    EXPECT_EQ(m_Doc.m_LocalPlaybackSecurity, 1);
    EXPECT_EQ(m_Doc.m_AdvancedQualityFlag, 1);
    EXPECT_EQ(m_Doc.m_AdvancedExportFlag, 1);
    EXPECT_EQ(m_Doc.m_FlashVars, "a=1&b=2");
    EXPECT_EQ(m_Doc.m_SwfSubfolder, "swf");
    EXPECT_EQ(m_Doc.m_MetaViewport, 0);
    EXPECT_EQ(m_Doc.m_EmbedScript, 1);

    // Read back, the window shows what was stored.
    const publish::ExportSettings again = publish::ReadExportSettings(m_Doc);
    EXPECT_EQ(again.jpegQuality, "100");
    EXPECT_EQ(again.skinQuality, 85);
    EXPECT_EQ(again.versionIndex, 4);
    EXPECT_EQ(again.placementIndex, 1);
    // Reading and applying undo each other: 8 became index 4 and becomes 8 again, and 100 became
    // "100", so nothing counts as changed.
    EXPECT_FALSE(publish::ApplyExportSettings(m_Doc, again));

    // Back to automatic is a change from a fixed version.
    s.versionIndex = 0;
    // s still carries "150", which is held to the 100 already stored, so the version is the only
    // difference. The result is -1, not the -2 the document began with.
    EXPECT_TRUE(publish::ApplyExportSettings(m_Doc, s));
    EXPECT_EQ(m_Doc.m_SwfVersion, -1);
}

namespace {

// What the window showed and stored, after a script acted on it and pressed OK.
struct SettingsRun {
    // Copied once DoModal has returned, so it includes whatever OK itself writes; the other
    // members are taken while the window is still open.
    publish::ExportSettings stored;
    // Keyed by control id. Asking operator[] for an id that RunSettings does not record adds an
    // entry with false, so an EXPECT_FALSE on it would pass without testing anything.
    std::map<int, bool> visible, enabled;
    std::map<int, int> checked;
    std::string versionShown, jpegShown, metaDataShown;
    std::vector<std::string> messages;
};

using PageScript = std::function<void(publish::CExportSettingsDlg&, platform::HWND swfPage)>;

// The settings are taken by value and moved into the dialog, so the caller's copy stays as it was
// and can serve another run. A message that is not empty is answered with OK, and expect queues
// the dialogs that act will open.
SettingsRun RunSettings(publish::ExportSettings settings, const PageScript& act, const std::string& message = {},
                        const std::function<void(platform::DialogDriver&)>& expect = {})
{
    SettingsRun run;
    platform::DialogDriver driver;
    publish::CExportSettingsDlg dialog(std::move(settings));
    // Capturing the locals by reference is sound because the handler runs during DoModal, while
    // they are all alive.
    driver.ExpectDialog(IDD_EXPORT_SETTINGS, [&](platform::HWND window) {
        platform::HWND page = dialog.m_pSwfPage ? dialog.m_pSwfPage->m_hWnd : nullptr;
        if (act)
            act(dialog, page);
        // Read after the script and before OK: earlier the script's effect would be missing, later
        // the controls would be gone.
        for (int id : {IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8, IDC_ES_COMPRESS,
                       IDC_ES_COMPONENT_OPTIONS, IDC_ES_IMAGE_OPTIONS, IDC_ES_VERSION_OPTIONS}) {
            platform::HWND box = platform::GetDlgItem(page, id);
            run.visible[id] = platform::IsWindowVisible(box);
            run.enabled[id] = platform::IsWindowEnabled(box);
            run.checked[id] = static_cast<int>(platform::SendMessage(box, platform::BM_GETCHECK, 0, 0));
        }
        run.versionShown = platform::GetWindowText(platform::GetDlgItem(page, IDC_ES_VERSION));
        run.jpegShown = platform::GetWindowText(platform::GetDlgItem(page, IDC_ES_JPEG_QUALITY));
        run.metaDataShown = platform::GetWindowText(platform::GetDlgItem(page, IDC_ES_META_DATA));
        // OK belongs to the outer window, while the controls read above belong to the page inside
        // it.
        platform::ClickButton(platform::GetDlgItem(window, platform::IDOK));
    });
    if (!message.empty())
        driver.ExpectMessage(message, platform::IDOK);
    if (expect)
        expect(driver);
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    for (const auto& m : driver.messages)
        run.messages.push_back(m.text);
    run.stored = dialog.m_Settings;
    return run;
}

// Empties the box first, then sends one WM_CHAR per letter, so that the combo box handles the text
// as typing and not as one replaced string.
void TypeInto(platform::HWND combo, const std::string& text)
{
    platform::SetWindowText(combo, "");
    for (char c : text)
        platform::SendMessage(combo, platform::WM_CHAR, static_cast<platform::WPARAM>(c), 0);
}

}  // namespace

// The options that need player version 6 follow the version, the simpler
// interface styles hide the advanced ones, and the components of version 8/9
// choose version 8.
TEST(ExportSettingsWindow, OptionsFollowTheVersionAndTheStyle)
{
    constexpr int kBasic = 33095, kWizards = 779, kHtml5 = 6196;
    const int options6[] = {IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8, IDC_ES_COMPRESS};
    // IDC_ES_COMPRESS is left out because it stays visible in the simpler styles too.
    const int hidden[] = {IDC_ES_VAR_NAMES, IDC_ES_COMPONENTS6, IDC_ES_COMPONENTS8,
                          IDC_ES_COMPONENT_OPTIONS, IDC_ES_IMAGE_OPTIONS, IDC_ES_VERSION_OPTIONS};
    // Opening below version 6 clears the four flags, and going up later does not bring them back.
    // For "version 7 picked from 5" the boxes are therefore enabled (options true) but not ticked
    // (flag 0). The minimum decides only where versionIndex is 0.
    const struct {
        const char* name;
        int style, versionIndex, minimum;
        int pick;  // a version-list entry the user picks, or -1
        bool options;  // the version-6 options are offered
        int flag;  // and ticked (below version 6 they were cleared)
        bool hide;
    } cases[] = {
        {"version 8", kHtml5, 4, 5, -1, true, 1, false},
        {"version 5", kHtml5, 1, 5, -1, false, 0, false},
        {"automatic, minimum 6", kHtml5, 0, 6, -1, true, 1, false},
        {"automatic, minimum 16", kHtml5, 0, 16, -1, true, 1, false},
        {"automatic, minimum 11 counts as below 6", kHtml5, 0, 11, -1, false, 0, false},
        {"version 5 picked from 8", kHtml5, 4, 5, 1, false, 0, false},
        {"version 7 picked from 5", kHtml5, 1, 5, 3, true, 0, false},
        {"basic style", kBasic, 4, 5, -1, true, 1, true},
        {"wizards style at version 5", kWizards, 1, 5, -1, true, 0, true},
    };
    for (const auto& c : cases) {
        publish::ExportSettings s;
        s.interfaceStyle = c.style;
        s.versionIndex = c.versionIndex;
        s.minimumVersion = c.minimum;
        // All four start at 1, so a 0 in the result shows that the window cleared it.
        s.varNameIsObjectName = s.components6 = s.components8 = s.compress = 1;
        SettingsRun run = RunSettings(s, [&](publish::CExportSettingsDlg&, platform::HWND page) {
            if (c.pick >= 0)
                platform::SelectListItem(platform::GetDlgItem(page, IDC_ES_VERSION), c.pick);
        });
        if (c.hide) {
            for (int id : hidden)
                EXPECT_FALSE(run.visible[id]) << c.name << " " << id;
            EXPECT_TRUE(run.visible[IDC_ES_COMPRESS]) << c.name;
            // The box is enabled here even at version 5, where the stored flag is 0, so the two
            // are checked separately.
            EXPECT_TRUE(run.enabled[IDC_ES_COMPRESS]) << c.name;
            EXPECT_EQ(run.stored.compress, c.flag) << c.name;
            continue;
        }
        for (int id : options6) {
            EXPECT_TRUE(run.visible[id]) << c.name << " " << id;
            EXPECT_EQ(run.enabled[id], c.options) << c.name << " " << id;
            EXPECT_EQ(run.checked[id], c.flag) << c.name << " " << id;
        }
        EXPECT_EQ(run.enabled[IDC_ES_COMPONENT_OPTIONS], c.options) << c.name;
        const int flag = c.flag;
        EXPECT_EQ(run.stored.varNameIsObjectName, flag) << c.name;
        EXPECT_EQ(run.stored.components6, flag) << c.name;
        EXPECT_EQ(run.stored.components8, flag) << c.name;
        EXPECT_EQ(run.stored.compress, flag) << c.name;
        EXPECT_EQ(run.stored.versionIndex, c.pick >= 0 ? c.pick : c.versionIndex) << c.name;
    }

    // Ticking the version 8/9 components while version 10 is chosen chooses 8.
    publish::ExportSettings s;
    // Index 6 is version 10. The tick has to move the list to index 4, version 8, in the stored
    // value and in the text shown.
    s.versionIndex = 6;
    const SettingsRun run = RunSettings(s, [](publish::CExportSettingsDlg&, platform::HWND page) {
        platform::ClickButton(platform::GetDlgItem(page, IDC_ES_COMPONENTS8));
    });
    EXPECT_EQ(run.stored.components8, 1);
    EXPECT_EQ(run.stored.versionIndex, 4);
    EXPECT_EQ(run.versionShown, "8 - ActionScript 1.0");

    // A minimum the version check raised shows as that version, six at least.
    for (const auto& [minimum, index] : std::vector<std::pair<int, int>>{{8, 4}, {5, 2}, {10, 6}}) {
        publish::ExportSettings raised;
        raised.documentVersion = -2;
        raised.minimumVersion = minimum;
        // With an empty script the window goes straight to OK, so the index is the one it chose
        // itself on opening.
        EXPECT_EQ(RunSettings(raised, {}).stored.versionIndex, index) << minimum;
    }
}

// A quality above 95 is stored as 95 while the box keeps what was typed; the
// Reason button tells what needs the minimum version.
TEST(ExportSettingsWindow, QualityIsHeldTo95AndReasonAndHelpAreShown)
{
    // The window lowers numbers above 95 but does not judge other text: "abc" is stored as it is
    // and becomes 0 only when ParseJpegQuality reads it.
    for (const auto& [typed, stored] : std::vector<std::pair<std::string, std::string>>{
             {"99", "95"}, {"95", "95"}, {"60", "60"}, {"abc", "abc"}}) {
        const SettingsRun run = RunSettings({}, [&](publish::CExportSettingsDlg&, platform::HWND page) {
            TypeInto(platform::GetDlgItem(page, IDC_ES_JPEG_QUALITY), typed);
        });
        EXPECT_EQ(run.jpegShown, typed);
        EXPECT_EQ(run.stored.jpegQuality, stored) << typed;
    }
    // A quality picked from the list is stored as its text.
    const SettingsRun picked = RunSettings({}, [](publish::CExportSettingsDlg&, platform::HWND page) {
        platform::SelectListItem(platform::GetDlgItem(page, IDC_ES_JPEG_QUALITY), 3);
    });
    EXPECT_EQ(picked.stored.jpegQuality, "35");

    publish::ExportSettings s;
    s.minimumVersion = 10;
    s.minimumReason = "Flash 10 filter";
    const SettingsRun run = RunSettings(
        s,
        [](publish::CExportSettingsDlg&, platform::HWND page) {
            platform::ClickButton(platform::GetDlgItem(page, IDC_ES_REASON));
        },
        "Flash 10 filter");
    // Compares the whole list, so a second message box would fail the test as well.
    EXPECT_EQ(run.messages, std::vector<std::string>{"Flash 10 filter"});

    // Help opens the settings page of the context help, the simpler one in
    // the simpler styles; the HTML page has its own.
    for (const auto& [style, swfHelp, htmlHelp] :
         std::vector<std::tuple<int, int, int>>{{6196, 4476, 4475}, {33095, 4490, 6132}, {779, 4490, 6132}}) {
        publish::ExportSettings styled;
        styled.interfaceStyle = style;
        int swfShown = 0;
        // The host outlives each run; without the reset a click that opened nothing could pass on
        // the id left by the previous style.
        ui::UiHost().lastHelpId = 0;
        RunSettings(styled, [&](publish::CExportSettingsDlg& dialog, platform::HWND page) {
            platform::ClickButton(platform::GetDlgItem(page, IDC_ES_HELP));
            // Has to be read between the two clicks, since the second one overwrites the id. Both
            // pages use the same control id for Help, so each button is looked up in its own page.
            swfShown = ui::UiHost().lastHelpId;
            platform::ClickButton(platform::GetDlgItem(dialog.m_pHtmlPage->m_hWnd, IDC_ES_HELP));
        });
        EXPECT_EQ(swfShown, swfHelp) << style;
        EXPECT_EQ(ui::UiHost().lastHelpId, htmlHelp) << style;
    }
}

// The SWF page's three small dialogs: what is chosen in them is in the
// window's settings once they close with OK.
TEST(ExportSettingsWindow, TheAdvancedDialogsAndTheMetaDataStoreTheirChoices)
{
    publish::ExportSettings s;
    s.interfaceStyle = 33096;
    s.versionIndex = 4;  // the component options need version 6
    s.description = "A walk through the park";
    s.skinQuality = 95;
    const SettingsRun run = RunSettings(
        s,
        [](publish::CExportSettingsDlg&, platform::HWND page) {
            // Opened in the order in which the dialogs are queued below.
            for (int id : {IDC_ES_IMAGE_OPTIONS, IDC_ES_VERSION_OPTIONS, IDC_ES_COMPONENT_OPTIONS})
                platform::ClickButton(platform::GetDlgItem(page, id));
        },
        {},
        [](platform::DialogDriver& driver) {
            driver.ExpectDialog(IDD_IMAGE_COMPRESSION, [](platform::HWND d) {
                EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_ES_SKIN_QUALITY)), "95");
                // Entry 2 of this list is 90, which replaces the 95 the dialog opened with.
                platform::SelectListItem(platform::GetDlgItem(d, IDC_ES_SKIN_QUALITY), 2);
                platform::SelectListItem(platform::GetDlgItem(d, IDC_ES_ALPHA), 1);
                platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
            });
            driver.ExpectDialog(IDD_VERSION_OPTIONS, [](platform::HWND d) {
                // The click unticks the box: the settings leave this option at its default, and 0
                // is expected afterwards.
                platform::ClickButton(platform::GetDlgItem(d, IDC_ES_HTML_TEXT8));
                platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
            });
            // Closed with Cancel, so it adds nothing to the settings and transitionsImage is still
            // 0.
            driver.ExpectDialog(IDD_FLASH8_COMPONENT_MORE, [](platform::HWND d) {
                platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
            });
        });
    EXPECT_EQ(run.metaDataShown, "A walk through the park");  // no title: the description
    EXPECT_EQ(run.stored.skinQuality, 90);
    EXPECT_EQ(run.stored.alphaIndex, 1);
    EXPECT_EQ(run.stored.htmlTextNeeds8, 0);
    EXPECT_EQ(run.stored.transitionsImage, 0);

    // The meta data dialog: a title typed there shows in the page's box.
    const SettingsRun titled = RunSettings(
        s,
        [](publish::CExportSettingsDlg&, platform::HWND page) {
            platform::ClickButton(platform::GetDlgItem(page, IDC_ES_EDIT_META_DATA));
        },
        {},
        [](platform::DialogDriver& driver) {
            driver.ExpectDialog(IDD_META_DATA, [](platform::HWND d) {
                EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_ES_DESCRIPTION)),
                          "A walk through the park");
                // The quotes and the semicolon have to arrive unchanged, both in the stored title
                // and in the page's box.
                platform::TypeIntoEdit(platform::GetDlgItem(d, IDC_ES_TITLE), "Park \"walk\"; day 1");
                platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
            });
        });
    EXPECT_EQ(titled.stored.title, "Park \"walk\"; day 1");
    // The description is still set in this run, so the title takes precedence over it.
    EXPECT_EQ(titled.metaDataShown, "Park \"walk\"; day 1");
}

// The skins' JPEG quality of a document opens Advanced... on the step at or
// below it, kept within 80 to 95; a plain OK leaves the stored number alone.
TEST_F(ExportSettingsDoc, TheSkinQualityOpensOnTheStepBelowAndStaysUntilChosen)
{
    const struct {
        int stored;
        const char* shown;
    } cases[] = {{92, "90"}, {70, "80"}, {99, "95"}, {85, "85"}};
    for (const auto& c : cases) {
        m_Doc.m_AdvancedJpegQuality = c.stored;
        std::string shown;
        const SettingsRun run = RunSettings(
            publish::ReadExportSettings(m_Doc),
            [](publish::CExportSettingsDlg&, platform::HWND page) {
                platform::ClickButton(platform::GetDlgItem(page, IDC_ES_IMAGE_OPTIONS));
            },
            {},
            [&shown](platform::DialogDriver& driver) {
                driver.ExpectDialog(IDD_IMAGE_COMPRESSION, [&shown](platform::HWND d) {
                    shown = platform::GetWindowText(platform::GetDlgItem(d, IDC_ES_SKIN_QUALITY));
                    // Only the small dialog is cancelled; RunSettings still closes the outer
                    // window with OK. The step shown, such as 90 for a stored 92, must not slip
                    // into the settings on the way.
                    platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
                });
            });
        EXPECT_EQ(shown, c.shown) << c.stored;
        publish::ApplyExportSettings(m_Doc, run.stored);
        // 70 and 99 lie outside 80 to 95 and still survive, so the limits apply to what is shown
        // and not to what is stored.
        EXPECT_EQ(m_Doc.m_AdvancedJpegQuality, c.stored);
    }
    // Chosen there, the step is what the document keeps.
    m_Doc.m_AdvancedJpegQuality = 92;
    const SettingsRun chosen = RunSettings(
        publish::ReadExportSettings(m_Doc),
        [](publish::CExportSettingsDlg&, platform::HWND page) {
            platform::ClickButton(platform::GetDlgItem(page, IDC_ES_IMAGE_OPTIONS));
        },
        {},
        [](platform::DialogDriver& driver) {
            driver.ExpectDialog(IDD_IMAGE_COMPRESSION, [](platform::HWND d) {
                // Entry 1 is 85, which differs from both the stored 92 and the 90 shown for it, so
                // the final check cannot pass by accident.
                platform::SelectListItem(platform::GetDlgItem(d, IDC_ES_SKIN_QUALITY), 1);
                platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
            });
        });
    publish::ApplyExportSettings(m_Doc, chosen.stored);
    EXPECT_EQ(m_Doc.m_AdvancedJpegQuality, 85);
}

// The HTML page writes each change into the window at once, keeps it while
// the other page shows, and the subfolder follows its two choices.
TEST(ExportSettingsWindow, TheHtmlPageWritesEachChangeAtOnce)
{
    publish::ExportSettings s;
    s.interfaceStyle = 33096;
    s.swfFolder = "graphics";
    // Starts at a value the box cannot give, so a script that did not run is noticed.
    int loopBeforeOk = -1;
    bool editEnabledAtStart = false, flashVarsShown = false;
    // An empty string is the expected answer for both, so they have to start as something else.
    std::string afterSameFolder = "?", afterSubfolder = "?";
    const SettingsRun run = RunSettings(s, [&](publish::CExportSettingsDlg& dialog, platform::HWND) {
        const platform::HWND html = dialog.m_pHtmlPage->m_hWnd;
        // The folder name set above is not empty, so the page opens with the subfolder choice
        // ticked and its edit box enabled.
        editEnabledAtStart = platform::IsWindowEnabled(platform::GetDlgItem(html, IDC_ES_SWF_FOLDER));
        EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(html, IDC_ES_IN_SUBFOLDER), platform::BM_GETCHECK, 0, 0), 1);
        // The page list belongs to the outer window; entry 1 shows the HTML page and entry 0 the
        // SWF page.
        platform::SelectListItem(platform::GetDlgItem(dialog.m_hWnd, IDC_ES_PAGES), 1);
        flashVarsShown = platform::IsWindowVisible(platform::GetDlgItem(html, IDC_ES_FLASHVARS));
        platform::ClickButton(platform::GetDlgItem(html, IDC_ES_LOOP));
        // Read from the dialog before OK is pressed, which is what proves that the page writes at
        // once.
        loopBeforeOk = dialog.m_Settings.loop;
        platform::ClickButton(platform::GetDlgItem(html, IDC_ES_SAME_FOLDER));
        afterSameFolder = dialog.m_Settings.swfFolder;
        platform::ClickButton(platform::GetDlgItem(html, IDC_ES_IN_SUBFOLDER));
        afterSubfolder = dialog.m_Settings.swfFolder;
        // Typed after the subfolder choice, because choosing the same folder has dropped
        // "graphics" and the name starts empty.
        platform::TypeIntoEdit(platform::GetDlgItem(html, IDC_ES_SWF_FOLDER), "media");
        platform::TypeIntoEdit(platform::GetDlgItem(html, IDC_ES_FLASHVARS), "conf=conf.xml");
        platform::SelectListItem(platform::GetDlgItem(html, IDC_ES_EMBED), 1);
        // Leaves the HTML page before OK, so the edits have to last while the other page is shown.
        platform::SelectListItem(platform::GetDlgItem(dialog.m_hWnd, IDC_ES_PAGES), 0);
    });
    EXPECT_TRUE(editEnabledAtStart);
    EXPECT_TRUE(flashVarsShown);
    EXPECT_EQ(loopBeforeOk, 1);
    EXPECT_EQ(afterSameFolder, "");
    EXPECT_EQ(afterSubfolder, "");  // the name starts empty again
    EXPECT_EQ(run.stored.swfFolder, "media");
    EXPECT_EQ(run.stored.flashVars, "conf=conf.xml");
    EXPECT_EQ(run.stored.embedIndex, 1);
}

// The modal HTML settings: the simpler styles see no FlashVars or embedding
// choice; Cancel leaves the caller's values; OK hands back the edits.
TEST(ExportSettingsWindow, TheHtmlSettingsDialogWorksOnCopies)
{
    platform::DialogDriver driver;
    publish::CHtmlSettingsDlg dialog(1, 0, 0, 1, "a=1", "graphics", 0);
    driver.ExpectDialog(IDD_HTML_SETTINGS, [&dialog](platform::HWND d) {
        EXPECT_TRUE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_ES_SWF_FOLDER)));
        EXPECT_NE(platform::SendMessage(platform::GetDlgItem(d, IDC_ES_HELP), platform::BM_GETIMAGE, 0, 0), 0);
        EXPECT_EQ(dialog.m_HelpTip.GetText(platform::GetDlgItem(d, IDC_ES_HELP)), "Help");
        platform::ClickButton(platform::GetDlgItem(d, IDC_ES_TRANSPARENT));
        platform::ClickButton(platform::GetDlgItem(d, IDC_ES_SAME_FOLDER));
        // Checked inside the handler because the edit box has to follow the choice at once, not
        // when the dialog closes.
        EXPECT_FALSE(platform::IsWindowEnabled(platform::GetDlgItem(d, IDC_ES_SWF_FOLDER)));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    // Holds as soon as the dialog is constructed; the handler above is only queued and has not run
    // yet.
    EXPECT_EQ(dialog.m_nSubfolderChoice, 1);
    // An ASSERT, since the members checked below hold the edits only after OK.
    ASSERT_EQ(dialog.DoModal(), platform::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(dialog.m_bTransparent, 1);
    EXPECT_EQ(dialog.m_bLoop, 1);
    EXPECT_EQ(dialog.m_nSubfolderChoice, 0);
    // Choosing the same folder also empties the name, so "graphics" does not linger beside choice
    // 0.
    EXPECT_EQ(dialog.m_sSubfolder, "");
    EXPECT_EQ(dialog.m_sFlashVars, "a=1");
}
