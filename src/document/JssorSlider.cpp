/*
 * Reads, edits and writes the slider's record and its ordered list of slides. The settings live in
 * a held record laid out by kSliderLayout, while each slide loads and saves its own record. Saving
 * writes the settings first, then the slides in list order, and stops at the first slide that
 * reports failure. Slide pictures are either web addresses, told apart by their scheme, or files
 * that are searched for through the document host.
 */
#include "document/JssorSlider.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/SharedMedia.h"

namespace {

using F = HeldFieldLayout;
constexpr HeldField kFlag = HeldField::Flag;
constexpr HeldField kInt = HeldField::Number;
constexpr HeldField kColour = HeldField::Colour;

// A slider made here rather than read has the values a new document has.
constexpr F kSlider[] = {{"$rj$", kFlag, "1"}, {"$ga$", kFlag, "0"}, {"$lg$", kFlag, "1"}, {"$ju$", kFlag, "0"},
    {"$jb$", kFlag, "1"}, {"$ja$", kFlag, "0"}, {"$hp$", kFlag, "1", 112}, {"$bw$", kInt, "10"}, {"$bh$", kInt, "10"},
    {"$bs$", kInt, "10"}, {"$bx$", kInt, "40"}, {"$by$", kInt, "20"}, {"$bo$", HeldField::Real, "0.6"},
    {"$bt$", kInt, "1"}, {"$bsh$", kInt, "0"}, {"$bxc$", kInt, "0"}, {"$byc$", kInt, "0"},
    {"$nf$", HeldField::Value, ""}, {"$mo$", kInt, "5"}, {"$du$", kInt, "3000"}, {"$bc$", kColour, "7895160"},
    {"$nc$", kColour, "10526880"}, {"$ac$", kColour, "16777215"}, {"$hc$", kColour, "13882323"},
    {"$dc$", kColour, "3618615"}};
constexpr HeldLayout kSliderLayout{"$jssl$", "CJssorSlider", kSlider};

// A value is one line of the record: a line break pasted into a script or
// a link would end it early and shift every tag after it.
std::string OneLine(std::string_view value)
{
    std::string line(value);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace

CJssorSlideItem::CJssorSlideItem(std::string imageFile, int width, int height)
    : m_nWidth(width), m_nHeight(height), m_sImageFile(std::move(imageFile)), m_sTransitionCode(kDefaultTransition)
{
}

// Asks for the lines in the order Save writes them and stops at the first one that fails, so a 0
// can leave the item partly filled. The "$sce$" value is read only to step past its line; Save
// writes -1 there whatever was read.
int CJssorSlideItem::Load(CRecordReader& reader)
{
    reader.SetClass("CJssorSlideItem");
    std::string width, height, ignored;
    if (!reader.Text(m_sImageFile, "$file$") || !reader.Text(width, "$w$") || !reader.Text(height, "$h$") ||
        !reader.Text(m_sHyperlink, "$hyp$") || !reader.Text(m_sTransitionCode, "$code$") ||
        !reader.Text(ignored, "$sce$"))
        return 0;
    // Sizes read as the C library reads a number: what follows the digits is dropped.
    m_nWidth = ParseRecordInt(width);
    m_nHeight = ParseRecordInt(height);
    return 1;
}

int CJssorSlideItem::Save(CRecordWriter& writer) const
{
    writer.Tag("$jssi$");
    writer.Text("$file$", OneLine(m_sImageFile));
    writer.Int("$w$", m_nWidth);
    writer.Int("$h$", m_nHeight);
    writer.Text("$hyp$", OneLine(m_sHyperlink));
    writer.Text("$code$", OneLine(m_sTransitionCode));
    writer.Int("$sce$", -1);
    return writer.Ok() ? 1 : 0;
}

// A web address counts as present without being fetched. For a file the path is handed to
// LocateStoredFile, and m_bMissing is set only when that fails too.
int CJssorSlideItem::CheckImageFile(CDocumentHost& document)
{
    if (IsWebSlide(m_sImageFile))
        return 1;
    if (LocateStoredFile(document, m_sImageFile, ModelString(IDS_CANT_FIND_IMAGE_FILE),
                         CDocumentHost::MissingFileKind::Image))
        return 1;
    m_bMissing = 1;
    return 0;
}

CJssorSlider::CJssorSlider() : m_Record(kSliderLayout) {}

void CJssorSlider::InsertItem(int index, std::unique_ptr<CJssorSlideItem> item)
{
    // An index outside the list is pulled to its nearest end: with three slides, -1 inserts at the
    // front and 9 appends.
    m_Items.insert(m_Items.begin() + std::clamp(index, 0, GetItemCount()), std::move(item));
}

void CJssorSlider::RemoveItem(int index)
{
    if (index >= 0 && index < GetItemCount())
        m_Items.erase(m_Items.begin() + index);
}

void CJssorSlider::SwapItems(int a, int b)
{
    // Only the owning pointers change places, so a CJssorSlideItem pointer obtained earlier still
    // points to the same slide.
    if (a >= 0 && b >= 0 && a < GetItemCount() && b < GetItemCount())
        std::swap(m_Items[static_cast<size_t>(a)], m_Items[static_cast<size_t>(b)]);
}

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
    // Six characters are enough to hold "https:", and a shorter path is simply taken whole.
    // Lower-casing makes "HTTP:" match as well.
    std::string head(path.substr(0, 6));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("http:") || head.starts_with("https:");
}
