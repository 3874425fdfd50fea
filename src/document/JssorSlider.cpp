#include "document/JssorSlider.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "format/zev/RecordWriter.h"

namespace {

using F = HeldFieldLayout;
constexpr HeldField kFlag = HeldField::Flag;

// A slider made here rather than read has the values a new document has.
constexpr F kSlider[] = {{"$rj$", kFlag, "1"}, {"$ga$", kFlag, "0"}, {"$lg$", kFlag, "1"}, {"$ju$", kFlag, "0"},
    {"$jb$", kFlag, "1"}, {"$ja$", kFlag, "0"}, {"$hp$", kFlag, "1", 112}, {"$bw$", HeldField::Value, "10"},
    {"$bh$", HeldField::Value, "10"}, {"$bs$", HeldField::Value, "10"}, {"$bx$", HeldField::Value, "40"},
    {"$by$", HeldField::Value, "20"}, {"$bo$", HeldField::Value, "0.6"}, {"$bt$", HeldField::Value, "1"},
    {"$bsh$", HeldField::Value, "0"}, {"$bxc$", HeldField::Value, "0"}, {"$byc$", HeldField::Value, "0"},
    {"$nf$", HeldField::Value, ""}, {"$mo$", HeldField::Value, "5"}, {"$du$", HeldField::Value, "3000"},
    {"$bc$", HeldField::Value, "7895160"}, {"$nc$", HeldField::Value, "10526880"},
    {"$ac$", HeldField::Value, "16777215"}, {"$hc$", HeldField::Value, "13882323"},
    {"$dc$", HeldField::Value, "3618615"}};
constexpr HeldLayout kSliderLayout{"$jssl$", "CJssorSlider", kSlider};

constexpr F kSlideItem[] = {{"$file$"}, {"$w$"}, {"$h$"}, {"$hyp$", HeldField::Value, ""},
    {"$code$", HeldField::Value, "{}"}, {"$sce$", HeldField::Value, "-1"}};
constexpr HeldLayout kSlideItemLayout{"$jssi$", "CJssorSlideItem", kSlideItem};

}  // namespace

CJssorSlideItem::CJssorSlideItem() : m_Record(kSlideItemLayout) {}

int CJssorSlideItem::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    return writer.Ok() ? 1 : 0;
}

CJssorSlider::CJssorSlider() : m_Record(kSliderLayout) {}

int CJssorSlider::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    for (const auto& item : m_Items)
        if (!item->Save(writer))
            return 0;
    return writer.Ok() ? 1 : 0;
}

bool IsWebSlide(std::string_view path)
{
    std::string head(path.substr(0, 6));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("http:") || head.starts_with("https:");
}
