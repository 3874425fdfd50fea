// The document's HTML5 slider: its settings, kept as the record they were
// read from and written back unchanged, and its slides.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "format/zev/HeldRecord.h"

class CDocumentHost;

// A slide taken from the web ("http:", "https:") rather than from a file.
bool IsWebSlide(std::string_view path);

// One slide: a picture, the link it opens and the script of its transition
// in the slider library's own notation.
class CJssorSlideItem {
public:
    static constexpr const char* kDefaultTransition = "{$Duration:1200,$Opacity:2}";
    // As the reader makes it, before its record fills it.
    CJssorSlideItem() = default;
    // A slide added by the user: the default fade.
    CJssorSlideItem(std::string imageFile, int width, int height);

    // The lines after "$jssi$"; 0 after the reader's message.
    int Load(CRecordReader& reader);
    int Save(CRecordWriter& writer) const;
    // 1 when the picture can be exported: a web address, the file where the
    // path leads, in the alternate media folder, or one the user chose;
    // else the item is marked missing.
    int CheckImageFile(CDocumentHost& document);

    int m_bMissing = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::string m_sImageFile;
    std::string m_sHyperlink;
    std::string m_sTransitionCode = "{}";
};

class CJssorSlider {
public:
    CJssorSlider();
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    // "$jssl$", the settings, then each slide's record.
    int Save(CRecordWriter& writer) const;
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    CJssorSlideItem* GetItem(int index) const { return m_Items.at(static_cast<size_t>(index)).get(); }
    void AddItem(std::unique_ptr<CJssorSlideItem> item) { m_Items.push_back(std::move(item)); }
    void InsertItem(int index, std::unique_ptr<CJssorSlideItem> item);
    void RemoveItem(int index);
    void SwapItems(int a, int b);

    CHeldRecord m_Record;
    std::vector<std::unique_ptr<CJssorSlideItem>> m_Items;
};
