// The dialogs that bring a whole document into the current movie: insert
// movie and animated clip art (a ".zev" file as it stands) and the text
// effects templates (a template whose sample text becomes the user's). The
// chosen document is read into the current movie's output frames, takes
// the colour swaps, offsets, speed and key-frame range, and plays in the
// dialog's own browser; on Add (1217) the caller merges the output frames
// into the movie and empties them whatever the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editing/dialogs/ColorDlgs.h"
#include "ui/controls/ColorBtn.h"
#include "ui/controls/ListBoxes.h"
#include "ui/dialogs/ExpandingDialog.h"

class CMainFrame;
class CZevApp;
class CZevDoc;

// What the three share: the expanding lower part (the timing group), the
// 12 palette swatches, the offsets with their debounce timer, the Start at,
// End at and Speed lists, and the preview page.
class CInsertFileDlg : public CExpandingDialog, public editing::CPaletteColorOwner {
public:
    static constexpr int kPaletteSize = 12;
    static constexpr platform::UINT kPreviewCommand = 837;
    static constexpr std::uintptr_t kOffsetTimer = 1223;
    static constexpr int kSwatchIds[kPaletteSize] = {1203, 1205, 1206, 1207, 1208, 1209,
                                                     1210, 1211, 1212, 1226, 1227, 1228};
    struct PaletteEntry {
        int used = 0;
        platform::COLORREF color = 0xFFFFFF;
        int transparency = 0;
    };

    CInsertFileDlg(platform::UINT templateId, CZevApp& app, CZevDoc& doc, CMainFrame* frame, int startFrame,
                   ui::CWnd* parent);
    ~CInsertFileDlg() override;

    // Rebuilds the staged frames and the preview (command 837).
    virtual void UpdatePreview() = 0;
    // A colour the palette dialog accepted for `entry`.
    virtual void SetPaletteColor(int entry, platform::COLORREF color, int transparency);

    // editing::CPaletteColorOwner
    void SetPaletteEntry(int entry, platform::COLORREF color, int transparency) override
    {
        SetPaletteColor(entry, color, transparency);
    }
    void CancelPaletteColor() override {}

    // The timing as the caller reads it after Add, in rows of the lists:
    // key frames counted, frame groups not.
    int m_nStartFrame;
    int m_nStartSel = -1;
    int m_nEndSel = -1;
    int m_nEndFrame = -1;
    int m_nFrameStep = 1;
    int m_nSpan = 0;
    int m_nInsertedFrames = 0;
    int m_nXOffset = 0;
    int m_nYOffset = 0;
    int m_nSpeed = 2;
    int m_bPreviewAll = 0;
    int m_bBusy = 0;
    int m_bPendingPreview = 0;
    int m_nPaletteEntry = 0;
    std::uintptr_t m_nTimer = 0;
    PaletteEntry m_Palette[kPaletteSize];
    // The page the browser shows, and how many previews were played.
    std::string m_strPage;
    int m_nPreviews = 0;
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTip; }

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnTimer(std::uintptr_t id) override;
    void OnKickIdle() override;
    void OnOK() override;
    void OnCancel() override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

    // "Key Frame N" or the frame's name, for key frames from..end of the
    // current movie, then `added` entries "(added)" from `addedFrom`.
    void FillKeyFrameList(ui::CComboBox& list, int from, int addedFrom, int added);
    void FillStartList();
    // The End at list from the key frame after the start, "(added)" entries
    // numbered from addedFrom + 1.
    void FillEndList(int addedFrom);
    // After a build of n key frames: End at shows the natural end.
    void TakeBuiltLength(int built, int addedFrom);
    void OnStartAt();
    void OnEndAt();
    void OnSpeed();
    void OnPreviewAll();
    void OnReplay();
    void OnPaletteSwatch(int entry);
    void OnAdvanced();
    void OnHelp();
    void OnOffsetEdit(int id);
    void StartOffsetTimer();
    void KillOffsetTimer();
    // Palette state from the document after a load, onto the swatches.
    void ClearPalette();
    void TakeDocumentPalette();
    void RefreshSwatch(int entry);
    void CloseColorDialogs();
    // The common start of a preview: false (it is marked to follow) while
    // one runs; else the document is brought up to date and the colour
    // windows close.
    bool StartPreview();
    // "~test.html" in the working folder, shown in the browser.
    bool WriteBlankPage();
    void Navigate(const std::string& page);
    // The staged frames played in the browser, centred (steps after the
    // build).
    void PlayStagedFrames();
    bool ReadControls();
    // The chosen movie read into the staged frames. Reading a document
    // brings its swatches and its frame groups into this one: each read
    // starts from the swatches and key frames the document had, and Cancel
    // leaves those.
    bool ReadIntoStagedFrames(const std::string& path);
    void DropReadFrameGroups();
    virtual bool HasChosenFile() const = 0;
    virtual platform::UINT HelpPage() const = 0;

    CZevApp& m_App;
    CZevDoc& m_Doc;
    CMainFrame* m_pFrame;
    ui::CComboBox m_StartList;
    ui::CComboBox m_EndList;
    ui::CComboBox m_SpeedList;
    ui::CListBox m_Files;
    ui::CPaletteBtn m_Swatches[kPaletteSize];
    // The last value of each spin, set back to the middle after each step.
    int m_nSpinRest = 500;
    ui::CToolTipCtrl m_ToolTip;
    std::shared_ptr<const editing::CEditCommands::Swatches> m_SwatchesBefore;
    // The frame groups the last read put among the movie's key frames.
    std::vector<CVKeyFrame*> m_ReadGroups;
};

class CInsertZevFileDlg : public CInsertFileDlg {
public:
    CInsertZevFileDlg(platform::UINT templateId, CZevApp& app, CZevDoc& doc, CMainFrame* frame, int startFrame,
                      int animated, ui::CWnd* parent = nullptr);

    void UpdatePreview() override;
    void OnPaletteColorChosen(int entry, platform::COLORREF color, int transparency)
    {
        SetPaletteColor(entry, color, transparency);
    }
    void FillFileList();
    void OnFileSelected();
    void RefreshEndList();

    int m_bAnimated;
    std::string m_strFolder;
    std::string m_strChosenFile;

protected:
    bool OnInitDialog() override;
    bool HasChosenFile() const override { return !m_strChosenFile.empty(); }
    platform::UINT HelpPage() const override;
    void OnOK() override;
    void OnBrowse();

private:
    // The offsets the staged frames were last moved by.
    int m_nBuiltX = 0;
    int m_nBuiltY = 0;
};

class CAnimatedArtDlg : public CInsertZevFileDlg {
public:
    CAnimatedArtDlg(platform::UINT templateId, CZevApp& app, CZevDoc& doc, CMainFrame* frame, int startFrame,
                    int animated, ui::CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
    std::string m_strTerms;
};

class CTemplateDlg : public CInsertFileDlg {
public:
    CTemplateDlg(CZevApp& app, CZevDoc& doc, CMainFrame* frame, int startFrame, ui::CWnd* parent = nullptr);

    void UpdatePreview() override;
    void SetPaletteColor(int entry, platform::COLORREF color, int transparency) override;
    void CancelPaletteColor() override { UpdatePreview(); }
    void FillTemplateList();
    void OnTemplateSelected();
    // The styles a face offers, by the four a family can give.
    static std::vector<std::string> StyleNames(const std::string& face);

    std::string m_strText;
    std::string m_strSize = "40";
    std::string m_strFontName;
    std::string m_strFolder;
    std::string m_strTemplatePath;
    int m_nWeight = 400;
    int m_bItalic = 0;
    std::uint8_t m_nCharSet = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool HasChosenFile() const override { return !m_strText.empty(); }
    platform::UINT HelpPage() const override;
    void OnOK() override;
    void OnTextChanged();
    void OnFontChanged();
    void OnStyleChanged();
    void OnScriptChanged();
    void FillStyles(bool keep);
    void FillScripts();

    ui::CComboBox m_FontList;
    ui::CComboBox m_StyleList;
    ui::CComboBox m_ScriptList;
};
