// "Preloader": picks the document's preloader, the small movie an exported
// SWF shows while the rest loads, and shows the settings of the one picked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"

class CEffect;
class CZevDoc;

namespace publish {

// The preloader classes the program ships for ActionScript 3 movies: one
// folder each under "Bin/AS3/Preloader frames", in name order.
std::vector<std::string> LoadPreloaderClassNames();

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

class CPreloaderDlg : public ui::CDialog {
public:
    CPreloaderDlg(CZevDoc& doc, ui::CWnd* parent = nullptr);
    ~CPreloaderDlg() override;
    bool OnInitDialog() override;

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    void OnSelect();
    void ShowParameters();

    CZevDoc& m_Doc;
    std::vector<PreloaderEntry> m_Entries;
    // The preloader the document had, put back on Cancel once another was
    // picked.
    std::unique_ptr<CEffect> m_Saved;
    bool m_Taken = false;
    int m_HadPreloader = 0;
    int m_Selection = -1;
};

}  // namespace publish
