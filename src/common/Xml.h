// A small reader and writer for the program's own XML menu and list files
// ("language.xml", "libcategories.xml", "cssmenuitems.xml"). The reader is a
// character scanner: it knows tags and the text between them, skips
// declarations and comments, keeps each element's attributes as one raw text
// and decodes no entities. Text is 8-bit in the program's code page.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CXmlElement {
public:
    CXmlElement() = default;
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;

    // The value of the attribute `name` in the raw attribute text: the first
    // place where the name is followed by "=" (a plain search, so "ame" finds
    // "name"), up to the next double quote; empty when the name is missing.
    std::string GetAttribute(const std::string& name) const;
    // Appends name="value" to the raw attribute text, the value escaped
    // (& < > ") so that any text can be stored.
    void SetAttribute(const std::string& name, const std::string& value);

    const std::string& GetName() const { return m_strName; }
    const std::string& GetValue() const { return m_strValue; }
    const std::string& GetAttributes() const { return m_strAttributes; }
    CXmlElement* GetParent() const { return m_pParent; }
    std::size_t GetChildCount() const { return m_Children.size(); }
    bool HasChildren() const { return !m_Children.empty(); }
    CXmlElement* GetChild(std::size_t index) const
    {
        return index < m_Children.size() ? m_Children[index].get() : nullptr;
    }

private:
    friend class CXmlDocument;

    std::string m_strName;
    std::string m_strAttributes;
    std::string m_strValue;
    std::vector<std::unique_ptr<CXmlElement>> m_Children;
    CXmlElement* m_pParent = nullptr;
    // The index where GetNextChild and FindNextChild go on; kNoPosition when
    // there is none.
    static constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);
    std::size_t m_Pos = kNoPosition;
    std::string m_strFind;
};

class CXmlDocument {
public:
    CXmlDocument() = default;
    virtual ~CXmlDocument() = default;
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Reads the file (line breaks and tabs removed) into the tree. False, with
    // the message "can't find <path>", when it cannot be read.
    bool Load(const std::string& path);
    // Replaces the tree with the one scanned from `text`. Always true.
    bool Parse(const std::string& text);
    // Writes GetXml(). False on a file error; no message.
    bool Save(const std::string& path);
    // The declaration, then the tree indented by one blank per level, CR LF line ends.
    std::string GetXml();
    void Clear();

    CXmlElement* GetRoot() { return &m_Root; }
    // A new last child of `parent` named `name` (trimmed). The value is stored
    // with & < > escaped; the attribute text is stored as given.
    CXmlElement* AddElement(CXmlElement* parent, const std::string& name, const char* value = nullptr,
                            const char* attributes = nullptr);

    CXmlElement* GetFirstChild(CXmlElement* element);
    CXmlElement* GetNextChild(CXmlElement* element);
    // Children named `name` without regard to case.
    CXmlElement* FindFirstChild(CXmlElement* element, const std::string& name);
    CXmlElement* FindNextChild(CXmlElement* element);

private:
    static void NameFromBody(const std::string& body, CXmlElement& element);
    void WriteElement(const CXmlElement& element, std::string& out);

    int m_nDepth = -1;
    std::string m_strText;
    CXmlElement m_Root;
    CXmlElement* m_pCurrent = &m_Root;
};

// `text` with & < > replaced by their entities, and with `quotes` the
// double quote too.
std::string XmlEscape(const std::string& text, bool quotes = true);
