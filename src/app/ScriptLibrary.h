// The script library: a folder tree of XML files, each one reusable script,
// read once per run into folder and file nodes and a keyword index. The
// nodes live until the program ends, and with them what the library dialog
// left in them: which were selected and the parameter values typed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/tree/TreeItem.h"

class CScriptLibraryDlg;
class CTreeCtrlEx;

class CScriptLibraryTreeItem : public CTreeItem {
public:
    CScriptLibraryTreeItem(std::string path, std::string name, std::string title);

    virtual int GetChildCount() const { return 0; }
    virtual int GetParameterCount() const { return 0; }
    // Folders keep the node; the others let it go.
    virtual void AddChild(std::unique_ptr<CScriptLibraryTreeItem> /*node*/) {}
    virtual CScriptLibraryTreeItem* GetChildAt(int /*index*/) const { return nullptr; }
    virtual bool IsFolder() const { return false; }

    // The dialog's tree: rows made under `parent`, the remembered selection
    // shown again, the selection read back.
    virtual void InsertIntoTree(::CTreeCtrlEx& /*tree*/, ::HTREEITEM /*parent*/) {}
    virtual void RestoreSelection(::CTreeCtrlEx& /*tree*/) {}
    virtual void ClearTreeSelection(::CTreeCtrlEx& /*tree*/) {}
    virtual void ReselectInTree(::CTreeCtrlEx& /*tree*/, bool& /*first*/) {}
    virtual void UpdateSelection(::CTreeCtrlEx& /*tree*/) {}
    // Reads the file's description, parameters and code when not yet read.
    virtual void LoadDetails() {}
    // What a selected node shows in the dialog; the last one in tree order wins.
    virtual void ShowInDialog(CScriptLibraryDlg& /*dialog*/) {}
    virtual void PushScriptToDialog(CScriptLibraryDlg& /*dialog*/) const {}
    virtual void SetParameterValue(int /*index*/, const std::string& /*text*/) {}
    virtual void GetParameterValue(int /*index*/, std::string& /*out*/) const {}
    virtual void GetParameterDescription(int /*index*/, std::string& /*out*/) const {}

    std::string m_Path;
    std::string m_Name;
    std::string m_Title;
    bool m_bSelected = false;  // kept from one opening of the dialog to the next
    // Chosen for the document: its row in the library tree carries the marker.
    bool IsMarked() const { return m_bSelected; }
};

class CScriptLibraryFolder : public CScriptLibraryTreeItem {
public:
    using CScriptLibraryTreeItem::CScriptLibraryTreeItem;
    int GetChildCount() const override { return static_cast<int>(m_Children.size()); }
    void AddChild(std::unique_ptr<CScriptLibraryTreeItem> node) override { m_Children.push_back(std::move(node)); }
    CScriptLibraryTreeItem* GetChildAt(int index) const override;
    bool IsFolder() const override { return true; }
    void InsertIntoTree(::CTreeCtrlEx& tree, ::HTREEITEM parent) override;
    void RestoreSelection(::CTreeCtrlEx& tree) override;
    void UpdateSelection(::CTreeCtrlEx& tree) override;
    void ShowInDialog(CScriptLibraryDlg& dialog) override;

    std::vector<std::unique_ptr<CScriptLibraryTreeItem>> m_Children;
};

class CScriptLibraryFile : public CScriptLibraryTreeItem {
public:
    using CScriptLibraryTreeItem::CScriptLibraryTreeItem;
    int GetParameterCount() const override { return static_cast<int>(m_Values.size()); }
    void InsertIntoTree(::CTreeCtrlEx& tree, ::HTREEITEM parent) override;
    void RestoreSelection(::CTreeCtrlEx& tree) override;
    void ClearTreeSelection(::CTreeCtrlEx& tree) override;
    void ReselectInTree(::CTreeCtrlEx& tree, bool& first) override;
    void UpdateSelection(::CTreeCtrlEx& tree) override;
    void LoadDetails() override;
    void ShowInDialog(CScriptLibraryDlg& dialog) override;
    void PushScriptToDialog(CScriptLibraryDlg& dialog) const override;
    void SetParameterValue(int index, const std::string& text) override;
    void GetParameterValue(int index, std::string& out) const override;
    void GetParameterDescription(int index, std::string& out) const override;

    std::string m_Description;
    std::string m_Author;
    // Read with the parameters by `LoadDetails`; the loader only checks the
    // file has code.
    std::string m_Code;
    // Per parameter: the text standing for it in the code, its current value
    // (the placeholder until the user types one) and its row label.
    std::vector<std::string> m_Placeholders;
    std::vector<std::string> m_Values;
    std::vector<std::string> m_Descriptions;
};

// A keyword and the file it names (not owned).
class CScriptLibraryIndex {
public:
    CScriptLibraryIndex(std::string keyword, CScriptLibraryFile* file) : m_Keyword(std::move(keyword)), m_File(file) {}
    std::string m_Keyword;
    CScriptLibraryFile* m_File;
};

// What one script file holds: its root's attributes, its parameters and its
// code.
struct ScriptLibraryEntry {
    std::string description;
    std::string author;
    std::string keywords;
    std::string code;
    std::vector<std::string> placeholders;
    std::vector<std::string> parameterDescriptions;
};
// Parses a script file's text with the XML kit. False with the kit's error
// text when it is not well formed.
bool ParseScriptLibraryText(const std::string& text, ScriptLibraryEntry& entry, std::string& error);
// The keywords split at ",", trimmed, at most 100 pieces.
std::vector<std::string> SplitScriptKeywords(const std::string& keywords);

// The code with each placeholder followed by a blank, ".", ",", "(", ")",
// a double quote or ":" replaced by its value; a placeholder before anything
// else, or ending a line or the code, stays. `valueRanges` gets where each
// value landed (start, length), in order.
std::string FillScriptPlaceholders(const std::string& code, const std::vector<std::string>& placeholders,
                                   const std::vector<std::string>& values,
                                   std::vector<std::pair<size_t, size_t>>* valueRanges = nullptr);
// The filled code as the preview's RTF document: the values in dark red
// (colour 1), line ends as paragraphs, braces and backslashes escaped.
std::string ScriptPreviewRtf(const std::string& code, const std::vector<std::string>& placeholders,
                             const std::vector<std::string>& values);
