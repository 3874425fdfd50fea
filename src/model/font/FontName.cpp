#include "model/font/FontName.h"

#include <algorithm>
#include <fstream>

#include "platform/Folders.h"
#include "platform/fonts/GlyphOutline.h"

namespace {

constexpr int kOther = CFontName::kCharSetCount - 1;

// The table place of a set number; "Other" for one not listed.
int PlaceOf(int number)
{
    const auto& sets = CFontName::CharSets();
    for (int i = 0; i < kOther; ++i)
        if (sets[static_cast<size_t>(i)].number == number)
            return i;
    return kOther;
}

}  // namespace

const std::array<CFontName::CharSet, CFontName::kCharSetCount>& CFontName::CharSets()
{
    static const std::array<CharSet, kCharSetCount> sets = {{
        {0, "Western"},
        {186, "Baltic"},
        {238, "Central European"},
        {161, "Greek"},
        {162, "Turkish"},
        {2, "Symbol"},
        {129, "Taiwanese"},
        {204, "Cyrillic"},
        {134, "Chinese Simplified"},
        {136, "Chinese"},
        {128, "Japanese"},
        {177, "Hebrew"},
        {178, "Arabic"},
        {130, "Korean"},
        {222, "Thai"},
        {163, "Vietnamese"},
        {255, "OEM/DOS"},
        {1, "Other"},
    }};
    return sets;
}

CFontName::CFontName(const std::string& faceName, int charSet) : m_FaceName(faceName), m_DisplayName(faceName)
{
    AddCharSet(charSet);
}

void CFontName::AddCharSet(int number)
{
    m_CharSetFlags[static_cast<size_t>(PlaceOf(number))] = 1;
}

int CFontName::GetCharSetCount() const
{
    int count = 0;
    for (int flag : m_CharSetFlags)
        count += flag != 0;
    return count;
}

int CFontName::IndexOfCharSet(int number) const
{
    const int place = number == 1 ? kOther : PlaceOf(number);
    if (place == kOther && number != 1)
        return -1;
    if (!m_CharSetFlags[static_cast<size_t>(place)])
        return -1;
    int index = 0;
    for (int i = 0; i < place; ++i)
        index += m_CharSetFlags[static_cast<size_t>(i)] != 0;
    return index;
}

void CFontName::GetCharSetAt(int index, int& number, std::string& label) const
{
    int seen = 0;
    for (int i = 0; i < kCharSetCount; ++i) {
        if (!m_CharSetFlags[static_cast<size_t>(i)])
            continue;
        if (seen++ == index) {
            number = CharSets()[static_cast<size_t>(i)].number;
            label = CharSets()[static_cast<size_t>(i)].label;
            return;
        }
    }
}

std::unique_ptr<CFontName> CFontName::Clone() const
{
    auto copy = std::make_unique<CFontName>(*this);
    copy->m_OwnedByDialog = 0;
    return copy;
}

std::vector<std::unique_ptr<CFontName>> BuildInstalledFontNames()
{
    std::vector<std::unique_ptr<CFontName>> names;
    for (const platform::InstalledFace& face : platform::ListInstalledFaces()) {
        CFontName* entry = nullptr;
        for (auto& name : names)
            if (name->GetFaceName() == face.family)
                entry = name.get();
        for (int charSet : face.charSets) {
            if (entry)
                entry->AddCharSet(charSet);
            else
                entry = names.emplace_back(std::make_unique<CFontName>(face.family, charSet)).get();
        }
    }
    return names;
}

std::string ExcludedFontsFile() { return (platform::ProgramFolder() / "Bin" / "excludefonts.txt").string(); }

void RemoveExcludedFontNames(std::vector<std::unique_ptr<CFontName>>& names, const std::string& path)
{
    constexpr std::size_t kLongestLine = 255;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        // The line's own end only: a trailing blank is part of the name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kLongestLine)
            break;
        const auto it = std::find_if(names.begin(), names.end(),
                                     [&](const auto& name) { return name && name->GetFaceName() == line; });
        if (it != names.end())
            names.erase(it);
    }
}

const std::vector<std::unique_ptr<CFontName>>& InstalledFontNames()
{
    static const std::vector<std::unique_ptr<CFontName>> names = [] {
        std::vector<std::unique_ptr<CFontName>> list = BuildInstalledFontNames();
        RemoveExcludedFontNames(list, ExcludedFontsFile());
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a->GetFaceName() < b->GetFaceName(); });
        return list;
    }();
    return names;
}
