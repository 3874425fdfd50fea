/*
 * Turns the skin folders on disk into lists of style and skin records. One reader walks a single
 * level of folders for media-player styles; the other walks two, skin and then component kind.
 * Folder names are sorted first, and each recognised file goes to a small text reader built on
 * ReadLines, with ReadKeys writing numbers straight into the record through pointers. Fields that
 * no file sets keep the defaults of their members. The records sit behind unique_ptr, so their
 * addresses hold while the lists grow, and a component can point back at its skin.
 */
#include "model/shape/component/ComponentSkins.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// The skins' text files were read through a line buffer of this size: a
// longer line ends the file there.
constexpr size_t kLineLimit = 2559;

// A file that cannot be opened gives no lines, just like an empty one, so a caller that must tell
// them apart has to check first, as ReadComponentSkins does.
std::vector<std::string> ReadLines(const std::string& storedPath)
{
    std::vector<std::string> lines;
    std::ifstream in(platform::MapPath(storedPath), std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        // Binary mode leaves the carriage returns in, and getline splits only at '\n'. Erasing
        // every '\r' lets "minw\r\n" match the key "minw".
        std::erase(line, '\r');
        // The length counts without carriage returns. A line of 3000 characters is kept as its
        // first 2559, and nothing after it is read.
        if (line.size() > kLineLimit) {
            lines.push_back(line.substr(0, kLineLimit));
            break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A media player's load script: empty lines before the first text go, so
// the player's event script gets no blank lead.
std::string ReadScriptText(const std::string& storedPath)
{
    std::string text;
    for (const std::string& line : ReadLines(storedPath)) {
        // The test is on the text so far, not on the line number, so only leading blanks vanish:
        // the lines "", "a", "", "b" give "a\r\n\r\nb".
        if (!text.empty())
            text += "\r\n";
        text += line;
    }
    return text;
}

// Joins the lines with "\r\n" and keeps leading blanks, unlike ReadScriptText: "", "a" gives
// "\r\na". A line break at the very end of the file is not kept.
std::string ReadText(const std::string& storedPath)
{
    std::string text;
    const std::vector<std::string> lines = ReadLines(storedPath);
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

// Pairs of a key line and a decimal value line; lines that are no key are
// passed over.
void ReadKeys(const std::string& storedPath, const std::map<std::string, int*>& keys,
              const std::function<void(const std::string&)>& seen = {})
{
    const std::vector<std::string> lines = ReadLines(storedPath);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The whole line must equal the key, in the same case and without spaces around it.
        const auto key = keys.find(lines[i]);
        if (key == keys.end())
            continue;
        // The line after a key is used up as its value even if it is a key itself: "minw", "maxw",
        // "300" sets minw to 0, as atoi finds no digits, and leaves maxw alone. A key on the last
        // line also gets 0. When a key comes twice, the later value stands.
        const std::string value = i + 1 < lines.size() ? lines[++i] : std::string();
        *key->second = std::atoi(value.c_str());
        // Runs after the value is stored, so the callback may rely on it.
        if (seen)
            seen(key->first);
    }
}

// The names of the folders, or of the files, in a folder, sorted.
std::vector<std::string> Entries(const std::string& storedFolder, bool folders)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code given, a missing folder yields an empty loop instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(platform::MapPath(storedFolder), error)) {
        std::error_code kind;
        if (folders ? entry.is_directory(kind) : entry.is_regular_file(kind))
            names.push_back(entry.path().filename().string());
    }
    // The iterator promises no order, so the sort keeps the records the same from run to run. It
    // compares bytes: "Zed" comes before "blue".
    std::sort(names.begin(), names.end());
    return names;
}

// Every name in a folder, files and folders alike, sorted.
std::vector<std::string> AllEntries(const std::string& storedFolder)
{
    // Does not ask what an entry is, so a folder named "setup.as" is listed too and ends up among
    // the unreadable paths.
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(platform::MapPath(storedFolder), error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Goes by the text after the last dot, in any case: "a.PNG" passes, while "a.jpeg" and a name
// without a dot do not.
bool IsPicture(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot + 1);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII letters.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "gif" || ext == "jpg" || ext == "png";
}

std::string FirstLine(const std::string& storedPath)
{
    const std::vector<std::string> lines = ReadLines(storedPath);
    return lines.empty() ? std::string() : lines.front();
}

}  // namespace

void CMediaPlayerStyle::GetImage(int index, std::string& out) const
{
    // The range is tested before the cast, as a negative index would turn into a huge size_t.
    // Outside the range the caller's string is emptied, not left as it was.
    out = index >= 0 && index < GetImageCount() ? m_Images[static_cast<size_t>(index)] : std::string();
}

void CAS3ComponentInfo::GetImage(int index, std::string& out) const
{
    out = index >= 0 && index < GetImageCount() ? m_Images[static_cast<size_t>(index)] : std::string();
}

CAS3ComponentInfo* CAS3ComponentSkin::GetComponent(int index) const
{
    // The skin goes on owning the record; the pointer is good only while the skin holds it.
    return index >= 0 && index < GetComponentCount() ? m_Components[static_cast<size_t>(index)].get() : nullptr;
}

// The record must not be null, as its back pointer is set before it is stored. The pointer
// returned survives later additions, because the vector moves the unique_ptrs and not the records.
CAS3ComponentInfo* CAS3ComponentSkin::AddComponent(std::unique_ptr<CAS3ComponentInfo> info)
{
    info->m_pSkin = this;
    m_Components.push_back(std::move(info));
    return m_Components.back().get();
}

const CAS3ComponentInfo* CAS3ComponentSkin::FindComponent(const std::string& name) const
{
    for (const auto& info : m_Components)
        if (info->m_Name == name)
            return info.get();
    return nullptr;
}

// Each folder gives a style, even one with no known files, which then keeps its defaults. Text
// files are matched in exact case, pictures by extension in any case. Two folders such as
// "blue.dark" and "blue.light" yield two styles of the same name.
std::vector<std::unique_ptr<CMediaPlayerStyle>> ReadMediaPlayerStyles(const std::string& programFolder)
{
    std::vector<std::unique_ptr<CMediaPlayerStyle>> styles;
    const std::string root = programFolder + "\\Bin\\media player\\";
    for (const std::string& name : Entries(root, true)) {
        auto style = std::make_unique<CMediaPlayerStyle>();
        // A skin is known by its folder's title: "blue.dark" is "blue".
        style->m_Name = name.substr(0, name.find_last_of('.'));
        const std::string folder = root + name + "\\";
        for (const std::string& file : Entries(folder, false)) {
            if (file == "name.txt") {
                style->m_DisplayName = FirstLine(folder + file);
            } else if (file == "load.as") {
                style->m_LoadScript = ReadScriptText(folder + file);
            } else if (file == "info.txt") {
                CMediaPlayerStyle& s = *style;
                ReadKeys(folder + file,
                         {{"minw", &s.m_nMinWidth}, {"maxw", &s.m_nMaxWidth}, {"minh", &s.m_nMinHeight},
                          {"maxh", &s.m_nMaxHeight}, {"cshadow", &s.m_bShadow}, {"audvid", &s.m_nMediaKinds},
                          {"fd", &s.m_bFrequencyData}, {"pl", &s.m_bPlaylist}, {"drag", &s.m_bDraggable},
                          {"colors", &s.m_nColors}, {"argb", &s.m_nArgb}},
                         [&s](const std::string& key) {
                             // Only "minw" switches the limits on. With "maxw" alone the value is
                             // stored, but CMediaPlayerByFrame::LimitSize ignores it.
                             if (key == "minw")
                                 s.m_bSizeLimits = 1;
                         });
            } else if (IsPicture(file)) {
                // Files come sorted, so the image indexes follow the order of the file names.
                style->AddImage(folder + file);
            }
        }
        styles.push_back(std::move(style));
    }
    return styles;
}

// Every subfolder of a skin becomes a component record under the folder's name, whatever it holds.
// The entries of "imagelist.txt" are stored as written, without blank lines and without a check
// that the pictures exist.
std::vector<std::unique_ptr<CAS3ComponentSkin>> ReadComponentSkins(const std::string& programFolder,
                                                                  std::vector<std::string>* unreadable)
{
    std::vector<std::unique_ptr<CAS3ComponentSkin>> skins;
    const std::string root = programFolder + "\\Bin\\AS3\\Skins\\";
    // A skin's files by their exact names: a "Setup.as" is no "setup.as".
    // One that is there but cannot be read is told and adds nothing.
    const auto readable = [&](const std::string& storedPath) {
        // A trial open follows the type check, since a regular file may still refuse to open. The
        // list of unreadable paths is optional and may be null.
        std::error_code error;
        if (fs::is_regular_file(platform::MapPath(storedPath), error) && std::ifstream(platform::MapPath(storedPath)))
            return true;
        if (unreadable)
            unreadable->push_back(storedPath);
        return false;
    };
    for (const std::string& name : Entries(root, true)) {
        auto skin = std::make_unique<CAS3ComponentSkin>(name);
        skin->m_RootFolder = root;
        const std::string folder = root + name + "\\";
        CAS3ComponentSkin& s = *skin;
        for (const std::string& file : AllEntries(folder)) {
            if (file == "name.txt" && readable(folder + file))
                s.m_DisplayName = FirstLine(folder + file);
            else if (file == "info.txt" && readable(folder + file))
                ReadKeys(folder + file, {{"cshadow", &s.m_bShadow}, {"audvid", &s.m_nMediaKinds},
                                         {"fd", &s.m_bFrequencyData}, {"pl", &s.m_bPlaylist},
                                         {"drag", &s.m_bDraggable}, {"colors", &s.m_nColors}, {"argb", &s.m_nArgb},
                                         {"swfv", &s.m_nFlashVersion}});
        }
        for (const std::string& kind : Entries(folder, true)) {
            auto info = std::make_unique<CAS3ComponentInfo>();
            info->m_Name = kind;
            const std::string at = folder + kind + "\\";
            CAS3ComponentInfo& i = *info;
            for (const std::string& file : AllEntries(at)) {
                const bool script = file == "setup.as" || file == "imports.as" || file == "events.as";
                // Other files are dropped before the readable test, so they never reach the
                // unreadable list.
                if (!script && file != "size.txt" && file != "imagelist.txt")
                    continue;
                if (!readable(at + file))
                    continue;
                if (file == "setup.as")
                    i.m_SetupScript = ReadText(at + file);
                else if (file == "imports.as")
                    i.m_ImportsScript = ReadText(at + file);
                else if (file == "events.as")
                    i.m_EventsScript = ReadText(at + file);
                else if (file == "size.txt")
                    ReadKeys(at + file,
                             {{"minw", &i.m_nMinWidth}, {"maxw", &i.m_nMaxWidth}, {"minh", &i.m_nMinHeight},
                              {"maxh", &i.m_nMaxHeight}},
                             [&i](const std::string& key) {
                                 if (key == "minw")
                                     i.m_bSizeLimits = 1;
                             });
                else
                    for (const std::string& entry : ReadLines(at + file))
                        if (!entry.empty())
                            info->AddImage(entry);
            }
            // The skin already lives on the heap, so the back pointer set here stays right when
            // the unique_ptr moves into the list below.
            skin->AddComponent(std::move(info));
        }
        skins.push_back(std::move(skin));
    }
    return skins;
}
