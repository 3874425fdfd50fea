// The script library: a folder tree of XML files, each one reusable script,
// read once per run into folder and file nodes and a keyword index.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/tree/TreeItem.h"

class CScriptLibraryTreeItem : public CTreeItem {
public:
    CScriptLibraryTreeItem(std::string path, std::string name, std::string title);

    virtual int GetChildCount() const { return 0; }
    virtual int GetParameterCount() const { return 0; }
    // Folders keep the node; the others let it go.
    virtual void AddChild(std::unique_ptr<CScriptLibraryTreeItem> /*node*/) {}
    virtual CScriptLibraryTreeItem* GetChildAt(int /*index*/) const { return nullptr; }
    virtual bool IsFolder() const { return false; }

    std::string m_Path;
    std::string m_Name;
    std::string m_Title;
};

class CScriptLibraryFolder : public CScriptLibraryTreeItem {
public:
    using CScriptLibraryTreeItem::CScriptLibraryTreeItem;
    int GetChildCount() const override { return static_cast<int>(m_Children.size()); }
    void AddChild(std::unique_ptr<CScriptLibraryTreeItem> node) override { m_Children.push_back(std::move(node)); }
    CScriptLibraryTreeItem* GetChildAt(int index) const override;
    bool IsFolder() const override { return true; }

    std::vector<std::unique_ptr<CScriptLibraryTreeItem>> m_Children;
};

class CScriptLibraryFile : public CScriptLibraryTreeItem {
public:
    using CScriptLibraryTreeItem::CScriptLibraryTreeItem;
    int GetParameterCount() const override { return static_cast<int>(m_CurrentValues.size()); }

    std::string m_Description;
    std::string m_Author;
    std::string m_Code;
    std::vector<std::string> m_DefaultValues;
    std::vector<std::string> m_CurrentValues;
    std::vector<std::string> m_ParameterDescriptions;
};

// A keyword and the file it names (not owned).
class CScriptLibraryIndex {
public:
    CScriptLibraryIndex(std::string keyword, CScriptLibraryFile* file) : m_Keyword(std::move(keyword)), m_File(file) {}
    std::string m_Keyword;
    CScriptLibraryFile* m_File;
};

// What one script file holds: its root's attributes and its code.
struct ScriptLibraryEntry {
    std::string description;
    std::string author;
    std::string keywords;
    std::string code;
};
// Parses a script file's text with the XML kit. False with the kit's error
// text when it is not well formed.
bool ParseScriptLibraryText(const std::string& text, ScriptLibraryEntry& entry, std::string& error);
// The keywords split at ",", trimmed, at most 100 pieces.
std::vector<std::string> SplitScriptKeywords(const std::string& keywords);
