// The program's data tables under "Bin": slide transitions, convolution
// presets, the slider's arrow skins and the character sets of font
// embedding. Each loader runs once per run, failed or not.
#include "app/ZevApp.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "resource.h"

namespace {

// Both limits are counted after ReadLine has removed the carriage return, so a line of 511
// characters passes and one of 512 ends the reading.
constexpr size_t kLongestTableLine = 511;
constexpr size_t kLongestCodePointLine = 19;

bool IsFile(const std::string& storedPath)
{
    std::error_code error;
    return std::filesystem::is_regular_file(platform::MapPath(storedPath), error);
}

void CouldNotOpen(const std::string& path)
{
    platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_OPEN_FILE) + " " + platform::ShownPathOf(path));
}

void LinesIgnored(const std::string& path, size_t kept)
{
    platform::AfxMessageBox(platform::FormatC(platform::LoadString(IDS_TABLE_LINES_IGNORED).c_str(),
                                              static_cast<unsigned long>(kept), path.c_str()));
}

// Reads lines without their line ends; false when a line is longer than
// `longest` (the reading ends there).
bool ReadLine(std::istream& in, std::string& line, size_t longest)
{
    // End of file and an overlong line both give false, so a loader's loop ends the same way for
    // either and keeps the lines read before.
    if (!std::getline(in, line))
        return false;
    // The tables are opened in binary mode, which leaves the carriage return of a Windows line end
    // in place. Without this step it would become part of the last text on the line.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line.size() <= longest;
}

}  // namespace

// "12 xFade" gives "12" and "Fade"; "xFade", with no blank, gives an empty first text and "Fade".
// The length tests matter because substr throws when its start lies beyond the end, as it would
// for a line ending in a blank.
CTransitionID ParseTransitionLine(const std::string& line)
{
    const size_t blank = line.find(' ');
    if (blank == std::string::npos)
        return CTransitionID({}, line.size() > 1 ? line.substr(1) : std::string());
    // The character right after the blank is skipped.
    return CTransitionID(line.substr(0, blank), blank + 2 < line.size() ? line.substr(blank + 2) : std::string());
}

// Sets path and in for the caller, who may use them only after true. False can mean a failure,
// already shown, or just a table handled earlier, so the loaders return quietly on it.
bool CZevApp::OpenTable(int table, const char* name, std::string& path, std::ifstream& in)
{
    if (m_bTableLoaded[table])
        return false;
    // Marked first: a table that fails is not tried again in this run.
    m_bTableLoaded[table] = 1;
    path = m_ProgramFolder + "\\Bin\\" + name;
    if (!IsFile(path)) {
        platform::AfxMessageBox(std::string("can't find ") + name + "in Bin folder");
        return false;
    }
    in.open(platform::MapPath(path), std::ios::binary);
    if (!in) {
        CouldNotOpen(path);
        return false;
    }
    return true;
}

void CZevApp::LoadTransitionIds()
{
    std::string path;
    std::ifstream in;
    if (!OpenTable(kTransitionTable, "transition_id_table.txt", path, in))
        return;
    DeleteTransitionIds();
    std::string line;
    while (ReadLine(in, line, kLongestTableLine)) {
        // Tested before the line is added, so a file with exactly kTransitionSlots lines gives no
        // message; one line more does, and the entries read so far are kept.
        if (m_TransitionIds.size() == static_cast<size_t>(kTransitionSlots)) {
            LinesIgnored(path, kTransitionSlots);
            break;
        }
        m_TransitionIds.push_back(std::make_unique<CTransitionID>(ParseTransitionLine(line)));
    }
    // GetTransitionIdAt checks its index against this count, not against the vector, so the two
    // must be brought into step after every change of the list.
    m_TransitionCount = static_cast<int>(m_TransitionIds.size());
}

const CTransitionID* CZevApp::GetTransitionIdAt(int index) const
{
    return index >= 0 && index < m_TransitionCount ? m_TransitionIds[static_cast<size_t>(index)].get() : nullptr;
}

void CZevApp::DeleteTransitionIds()
{
    m_TransitionIds.clear();
    m_TransitionCount = 0;
}

void CZevApp::LoadConvolutionMatrices()
{
    std::string path;
    std::ifstream in;
    if (!OpenTable(kConvolutionTable, "convolution_matrices.txt", path, in))
        return;
    DeleteConvolutionMatrices();
    std::string line;
    if (!ReadLine(in, line, kLongestTableLine))
        return;
    // The first line tells how many matrices follow. A file with fewer lines is accepted as it is;
    // with 2 declared and 3 present, two are kept and the user is told. A count of 0 refuses the
    // first matrix line.
    const long long declared = platform::ParseIntC(line);
    // Token texts carry over from the line before where a line has fewer.
    std::string tokens[13];
    while (ReadLine(in, line, kLongestTableLine)) {
        if (static_cast<long long>(m_ConvolutionMatrices.size()) >= declared) {
            LinesIgnored(path, m_ConvolutionMatrices.size());
            break;
        }
        size_t at = 0;
        // Runs of blanks count as one separator. Tokens 0 and 1 are whole numbers, 3 to 11 the
        // nine factors and 12 the name, which is therefore a single word; anything after it on the
        // line is dropped.
        for (int t = 0; t < 13; ++t) {
            at = line.find_first_not_of(' ', at);
            if (at == std::string::npos)
                break;
            const size_t end = line.find(' ', at);
            tokens[t] = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // After the last token this is npos. The next search then finds nothing and ends the
            // loop, so the tokens not reached keep their text.
            at = end;
        }
        auto matrix = std::make_unique<CConvolutionMatrix>();
        matrix->m_First = platform::AtoiC(tokens[0]);
        matrix->m_Second = platform::AtoiC(tokens[1]);
        for (int f = 0; f < 9; ++f)
            matrix->m_Factors[f] = static_cast<float>(platform::AtofC(tokens[3 + f]));
        matrix->m_Name = tokens[12];
        m_ConvolutionMatrices.push_back(std::move(matrix));
    }
}

const CConvolutionMatrix* CZevApp::GetConvolutionMatrixAt(int index) const
{
    return index >= 0 && index < GetConvolutionMatrixCount() ? m_ConvolutionMatrices[static_cast<size_t>(index)].get()
                                                               : nullptr;
}

void CZevApp::DeleteConvolutionMatrices() { m_ConvolutionMatrices.clear(); }

void CZevApp::LoadJssorArrowSkins(int)
{
    if (m_bTableLoaded[kArrowSkinTable])
        return;
    m_bTableLoaded[kArrowSkinTable] = 1;
    // The two lists belong together by index: the folder at a position goes with the name at the
    // same one. Clear and fill them together.
    m_ArrowSkinFolders.clear();
    m_ArrowSkinNames.clear();
    const std::string folder = m_ProgramFolder + "\\bin\\Jssor\\arrow navigation";
    std::error_code error;
    // A missing folder gives an empty loop, so the lists stay empty and no message appears.
    for (const auto& entry : std::filesystem::directory_iterator(platform::MapPath(folder), error)) {
        if (!entry.is_directory(error))
            continue;
        const std::string name = platform::FromUtf8(entry.path().filename().string());
        m_ArrowSkinFolders.push_back(folder + "\\" + name);
        m_ArrowSkinNames.push_back(platform::FromUtf8(entry.path().stem().string()));
    }
}

const CZevApp::CodePointFile& CZevApp::ReadCodePointFile(const std::string& name)
{
    auto found = m_CodePointFiles.find(name);
    if (found != m_CodePointFiles.end())
        return found->second;
    // The entry is made before the file is read, so a failure is remembered too: later calls get
    // an empty text with readable false, and the message is shown once.
    CodePointFile& file = m_CodePointFiles[name];
    const std::string path = m_ProgramFolder + "\\Bin\\" + name;
    std::ifstream in(platform::MapPath(path), std::ios::binary);
    std::string line;
    if (!in || !ReadLine(in, line, kLongestCodePointLine)) {
        CouldNotOpen(path);
        return file;
    }
    file.readable = true;
    const long long declared = platform::ParseIntC(line);
    std::u16string points;
    while (ReadLine(in, line, kLongestCodePointLine)) {
        if (static_cast<long long>(points.size()) >= declared) {
            LinesIgnored(path, points.size());
            break;
        }
        // Each line gives one UTF-16 unit, so 65 becomes "A". The text is converted in one piece
        // after the loop.
        points.push_back(static_cast<char16_t>(platform::ParseIntC(line)));
    }
    file.text = platform::FromUtf16(points);
    return file;
}

void CZevApp::BuildCharacterSet(int flags, int fontCharSet, const std::string& customCharacters, std::string& result)
{
    static const char kUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const char kLower[] = "abcdefghijklmnopqrstuvwxyz";
    static const char kDigits[] = "0123456789";
    static const char kPunctuation[] = "!()-:;\"',.?/";
    static const char kSymbols[] = "#$%&*+<=>@[\\]^_`{|}~";
    const bool japanese = fontCharSet == kShiftJisCharSet;
    // The result is replaced, not extended, and begins with a blank for any flags. Upper case plus
    // digits, for example, give 1 + 26 + 10 = 37 characters.
    result = " ";
    // This flag overrides the others, and the custom characters are left out. If the code point
    // file can't be read, its text is empty and the fixed sets remain.
    if (flags & kCharacterSetAll) {
        result += kUpper;
        result += kLower;
        result += kDigits;
        result += kPunctuation;
        result += kSymbols;
        result += ReadCodePointFile(japanese ? "jpncodepoints.txt" : "ansicodepoints.txt").text;
        return;
    }
    if (flags & kCharacterSetUpper)
        result += kUpper;
    if (flags & kCharacterSetLower)
        result += kLower;
    if (flags & kCharacterSetDigits)
        result += kDigits;
    bool customAllowed = true;
    if (flags & kCharacterSetPunctuation) {
        result += kPunctuation;
        if (japanese) {
            const CodePointFile& punctuation = ReadCodePointFile("jpnpunccodes.txt");
            result += punctuation.text;
            // If the Japanese punctuation file can't be read, the custom characters are left out
            // as well, even when their flag is set.
            customAllowed = punctuation.readable;
        }
    }
    if ((flags & kCharacterSetCustom) && customAllowed)
        result += customCharacters;
}
