#include <cstdio>
#include <fstream>
#include <string>

#include "document/ZevDoc.h"
#include "model/movie/MovieTree.h"
#include "model/movie/ZevMovie.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "ui/dialogs/CantFindFile.h"

bool CZevDoc::FindInAlternateFolder(const std::string& path, std::string& found)
{
    if (m_AlternateFolder.empty())
        return false;
    // The name after the last separator of either kind: paths come from
    // documents written on other systems too.
    const size_t slash = path.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return false;
    std::string candidate = m_AlternateFolder;
    if (candidate.back() != '\\' && candidate.back() != '/')
        candidate += '\\';
    candidate += name;
    std::string problem;
    std::FILE* file = platform::OpenRegularFile(platform::MapPath(candidate), platform::kMaxMediaFile, problem);
    if (!file)
        return false;
    std::fclose(file);
    found = MakeRelativePath(candidate);
    return true;
}

bool CZevDoc::AskForMissingFile(const std::string& message, const std::string& path, std::string& chosen,
                                MissingFileKind kind)
{
    if (!m_AskForMissingFiles) {
        platform::AfxMessageBox(message, platform::MB_OK);
        return false;
    }
    CCantFindFile dialog({m_AlternateFolder, m_LookInAlternateFirst,
                          [this](const std::string& full) { return MakeRelativePath(full); }},
                         path, kind == MissingFileKind::Image, kind == MissingFileKind::Sound, message,
                         m_LookInAlternateFirst);
    if (dialog.DoModal() != platform::IDOK)
        return false;
    chosen = dialog.m_strPathText;
    return true;
}

void CZevDoc::LocateMissingPictures()
{
    auto locate = [this](CZevMovie& movie) {
        for (int i = 0; i < movie.GetShapeBitmapCount(); ++i) {
            CShapeBitmap* bitmap = movie.m_ShapeBitmaps.GetAt(i);
            if (!bitmap || bitmap->HasImageData() || bitmap->m_LoadFailed || bitmap->IsBeingLocated())
                continue;
            bitmap->m_Locating = 1;
            bitmap->LocateFile(*this);
            bitmap->m_Locating = 0;
        }
    };
    if (m_MainMovie)
        movie_tree::ForEachMovie(*m_MainMovie, locate);
    for (int i = 0; i < GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = GetLibMovieClip(i); clip && !clip->m_IsComponent && clip->GetMovie())
            movie_tree::ForEachMovie(*clip->GetMovie(), locate);
}

void CZevDoc::MakeWebPath(const std::string& path, std::string& webPath)
{
    const std::string absolute = ResolvePath(path);
    // The folder without its closing separator: the relative form is then
    // made even when the document lies in the working folder.
    const std::string folder = m_DocumentFolder;
    if (!m_DocumentFolder.empty() && m_DocumentFolder.back() == '\\')
        m_DocumentFolder.pop_back();
    std::string relative = MakeRelativePath(absolute);
    m_DocumentFolder = folder;
    if (relative.rfind(".\\", 0) == 0)
        relative.erase(0, 2);
    webPath.clear();
    for (char c : relative) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            webPath += '/';
        else if (c == '\'' || c == '"')
            webPath += std::string("\\") + c;
        else if (c == '<')
            // "</script>" inside the string would end the script.
            webPath += "\\x3C";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            webPath += escaped;
        } else
            webPath += c;
    }
}
