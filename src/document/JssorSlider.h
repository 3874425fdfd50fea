// The document's HTML5 slider: its settings and its slides, kept as the
// records they were read from and written back unchanged.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "format/zev/HeldRecord.h"

// A slide taken from the web ("http:", "https:") rather than from a file.
bool IsWebSlide(std::string_view path);

class CJssorSlideItem {
public:
    CJssorSlideItem();
    int Load(CRecordReader& reader) { return m_Record.Load(reader); }
    int Save(CRecordWriter& writer) const;
    CHeldRecord m_Record;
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

    CHeldRecord m_Record;
    std::vector<std::unique_ptr<CJssorSlideItem>> m_Items;
};
