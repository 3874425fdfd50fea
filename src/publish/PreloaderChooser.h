// "Preloader": picks the document's preloader, the small movie an exported
// SWF shows while the rest loads, and shows the settings of the one picked.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "effects/ParameterLists.h"
#include "ui/Wnd.h"
#include "ui/dialogs/ResizingDialog.h"

class CEffect;
class CMotionScriptEffect;
class CZevDoc;

namespace publish {

// The preloader classes for ActionScript 3 movies: the title of each "*.as"
// file (in any case) in the program's preloader class folder, in name order.
// Their frame scripts lie apart, under "Bin/AS3/Preloader frames".
std::vector<std::string> LoadPreloaderClassNames(const std::filesystem::path& programFolder);

// One entry of the chooser: the command that picks it and its text; for a
// class the program does not know, the class's own name.
struct PreloaderEntry {
    int command = 0;
    std::string text;
};
// What the chooser offers a document, "No Preloader" first.
std::vector<PreloaderEntry> PreloaderEntries(const CZevDoc& doc, const std::vector<std::string>& classNames);
// A new preloader of the entry's kind, or null for "No Preloader".
std::unique_ptr<CEffect> CreatePreloaderOf(const PreloaderEntry& entry);
// True when the document's preloader is of the entry's kind.
bool IsPreloaderOf(const CEffect* preloader, const PreloaderEntry& entry);

// The chooser's preview: "~test.html" in `folder` (the play folder when
// empty) first as a blank page, then, when the document has a preloader,
// as the page of "~player.swf", the movie with its preloader loading as
// over a dial-up or DSL line. The page's path, or empty after the message.
std::string WritePreloaderPreview(CZevDoc& doc, bool dialup, const std::string& folder = {});

class CPreloaderDlg : public CResizingDialog {
public:
    CPreloaderDlg(CZevDoc& doc, ui::CWnd* parent = nullptr);
    ~CPreloaderDlg() override;
    bool OnInitDialog() override;

    // The download speed the preview simulates: 0 dial-up, 1 DSL.
    int m_nSpeed = 1;
    // The page the preview shows last.
    std::string m_sPreviewPage;

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void OnSelect();
    void ShowParameters();
    // The preloader the grid edits, when it has rows.
    CMotionScriptEffect* EditedPreloader() const;
    // A row's value changed in the grid: the preloader reads them all.
    void TakeRows();
    // The colour, gradient and movie-file rows, edited in their choosers.
    void EditColourRow();
    void EditGradientRow();
    void EditMovieFileRow();
    void SetRowText(int row, const std::string& text);
    void Preview();
    void Replay();
    void StopTimer();

    CZevDoc& m_Doc;
    std::vector<PreloaderEntry> m_Entries;
    // The preloader the document had, put back on Cancel once another was
    // picked.
    std::unique_ptr<CEffect> m_Saved;
    bool m_Taken = false;
    int m_HadPreloader = 0;
    int m_Selection = -1;
    // A preview is being built: it pumps messages, and what would end the
    // dialog or start another waits.
    bool m_Busy = false;
    int m_Resizes = 0;
    bool m_TimerSet = false;
    ui::CToolTipCtrl m_ToolTip;

public:
    // The preloader's settings, one row each, edited in place.
    CMotionScriptParmList m_Grid;
};

}  // namespace publish
